/*
 * Builds the record card's widgets and helpers, puts the card into the main window and joins the
 * parts by signals: the page list sets the controller's page and the theme menu its theme. The
 * order in build follows what each part needs: the controller takes the pane, the pop-up menu
 * takes the page list and the themes, and printing comes last because it uses parts already filled
 * in. The print commands read the contact list when they are triggered, so they work on the
 * contacts and selection of that moment.
 */
#include "ui/contacts/RecordCardParts.h"

#include "core/document/ContactDocument.h"
#include "core/model/Folder.h"
#include "core/settings/SettingsStore.h"
#include "ui/card/CardActions.h"
#include "ui/card/CardPageList.h"
#include "ui/card/CardPopupMenu.h"
#include "ui/card/CardPrinter.h"
#include "ui/card/NotesView.h"
#include "ui/card/RecordCardController.h"
#include "ui/card/RecordCardPane.h"
#include "ui/card/RecordCardView.h"
#include "ui/card/ThemeMenuBuilder.h"
#include "ui/common/CommandHost.h"
#include "ui/common/EditActions.h"
#include "ui/common/MessagePresenter.h"
#include "ui/contacts/ContactListModel.h"
#include "ui/contacts/ContactListView.h"

#include <QAction>
#include <QTextEdit>
#include <QTreeView>

namespace {

// The pane holds both views, so the notes placeholder goes and the card pane takes the card's place.
RecordCardPane* placeCardPane(CommandHost& host) {
    auto* pane = new RecordCardPane;
    host.placePane(CommandHost::Pane::Card, pane);
    return pane;
}

// The contacts of the list in its order, all of them or the selected ones.
std::vector<const ContactRecord*> listedContacts(const ContactListView& list, bool selectedOnly) {
    // The pointers are the model's own records, not copies, so the result is meant for use at
    // once, before the list changes.
    const ContactListModel& rows = *list.contacts();
    const std::vector<bool> selected = selectedOnly ? list.selectedRows() : std::vector<bool>();
    std::vector<const ContactRecord*> contacts;
    // With selected rows {no, yes, yes} the result holds rows 1 and 2. A row past the end of that
    // vector counts as not selected, and when all contacts are wanted the empty vector is not
    // read.
    for (int row = 0; row < rows.contactCount(); ++row)
        if (!selectedOnly || (row < static_cast<int>(selected.size()) && selected[row]))
            contacts.push_back(rows.contactView(row));
    return contacts;
}

// Empty when no folder is focused.
QString focusedFolderName(CommandHost& host) {
    const Folder* folder = host.document().tree().focused();
    return folder ? folder->record.name() : QString();
}

void connectPrinting(CommandHost& host, const CardActions& actions, const RecordCardParts& parts) {
    // The pointers are copied out because the lambdas below outlive the struct, which is a local
    // of build.
    CardPrinter* printer = parts.printer;
    RecordCardPane* pane = parts.pane;
    RecordCardController* card = parts.controller;
    QObject::connect(actions.printerSetup, &QAction::triggered, printer, &CardPrinter::showPrinterSetup);
    QObject::connect(printer, &CardPrinter::printingFailed, printer,
                     [&host](const QString& message) { host.messages().notice(MessageKind::Error, message); });
    QObject::connect(printer, &CardPrinter::printed, printer,
                     [&host](const QString& statusText) { host.setStatusText(statusText); });
    // The list is in place before the card's parts are built.
    auto* list = qobject_cast<ContactListView*>(host.pane(CommandHost::Pane::ContactList));
    // Without a contact list, printer setup and the printer's messages still work, but the four
    // commands that print contacts stay unconnected.
    if (!list)
        return;
    // The focused contact is printed only if the list has a selection; with nothing selected the
    // command does nothing.
    QObject::connect(actions.printCard, &QAction::triggered, printer, [printer, pane, card, list] {
        if (const ContactRecord* contact = list->hasSelectedContact() ? list->focusedContact() : nullptr)
            printer->printRecordCard(*pane, *card, *contact);
    });
    QObject::connect(actions.printAllPages, &QAction::triggered, printer, [printer, card, list] {
        if (const ContactRecord* contact = list->hasSelectedContact() ? list->focusedContact() : nullptr)
            printer->printAllPages(*card, *contact);
    });
    QObject::connect(actions.printSelected, &QAction::triggered, printer, [printer, card, list, &host] {
        printer->printCards(*card, listedContacts(*list, true), focusedFolderName(host));
    });
    // Takes the whole list whatever is selected, unlike the command above.
    QObject::connect(actions.printFolder, &QAction::triggered, printer, [printer, list, &host] {
        printer->printFolderList(focusedFolderName(host), listedContacts(*list, false));
    });
}

} // namespace

RecordCardParts RecordCardParts::build(CommandHost& host, const CardActions& actions, const EditActions& edit) {
    RecordCardParts parts;
    parts.pane = placeCardPane(host);
    parts.controller = new RecordCardController(*parts.pane, host.settings(), host.window());

    parts.pageList = new CardPageList(*qobject_cast<QTreeView*>(host.pane(CommandHost::Pane::PageList)), host.window());
    parts.pageList->setBulkUpdateFlag(&host.document().bulkUpdate());
    parts.pageList->adoptPageActions(actions.pageItems);
    QObject::connect(parts.pageList, &CardPageList::currentPageChanged, parts.controller,
                     &RecordCardController::setCurrentPage);

    SettingsStore& settings = host.settings();
    // The theme name is read through the function at each call, so the menu sees the current
    // setting rather than the one at build time.
    parts.themes = new ThemeMenuBuilder([&settings] { return settings.themeName; }, host.window());
    parts.themes->attach(*actions.themeMenu);
    QObject::connect(parts.themes, &ThemeMenuBuilder::themeChosen, parts.controller,
                     &RecordCardController::setThemeName);

    parts.popup = new CardPopupMenu(*parts.pane, *parts.pageList, *parts.themes,
                                    {edit.copy, actions.printCard, actions.printAllPages}, host.window());
    parts.printer = new CardPrinter(host.window(), host.window());
    // Needs the pane, the controller and the printer in place, as their pointers are copied out of
    // parts here.
    connectPrinting(host, actions, parts);
    return parts;
}

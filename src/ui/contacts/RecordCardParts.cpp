#include "ui/contacts/RecordCardParts.h"

#include "ui/card/CardPageList.h"
#include "ui/card/CardPopupMenu.h"
#include "ui/card/CardPrinter.h"
#include "ui/card/NotesView.h"
#include "ui/card/RecordCardController.h"
#include "ui/card/RecordCardPane.h"
#include "ui/card/RecordCardView.h"
#include "ui/card/ThemeMenuBuilder.h"
#include "ui/shell/AddressBookForm.h"
#include "ui/common/DynaMess.h"

#include <QAction>
#include <QTextEdit>
#include <QTreeView>

namespace {

// The pane holds both views, so the notes placeholder goes and the card pane takes the card's place.
RecordCardPane* placeCardPane(AddressBookForm& form) {
    MainPanes& panes = form.panes();
    auto* pane = new RecordCardPane;
    delete panes.rv;
    panes.rv = pane->notesView();
    form.replacePane(panes.fv2, pane);
    panes.fv2 = pane->cardView();
    return pane;
}

void connectPrinting(AddressBookForm& form, const RecordCardParts& parts) {
    MainActions& actions = form.actions();
    CardPrinter* printer = parts.printer;
    RecordCardPane* pane = parts.pane;
    QObject::connect(actions.printCard, &QAction::triggered, printer,
                     [printer, pane] { printer->printRecordCard(*pane); });
    QObject::connect(actions.printerSetup, &QAction::triggered, printer, &CardPrinter::showPrinterSetup);
    for (QAction* dialogOnly : {actions.printFolder, actions.printSelected})
        QObject::connect(dialogOnly, &QAction::triggered, printer, &CardPrinter::showPrintDialogOnly);
    QObject::connect(printer, &CardPrinter::printingFailed, printer,
                     [](const QString& message) { DynaMess::notice(MessageKind::Error, message); });
}

} // namespace

RecordCardParts RecordCardParts::build(AddressBookForm& form) {
    RecordCardParts parts;
    parts.pane = placeCardPane(form);
    parts.controller = new RecordCardController(*parts.pane, form.settings(), &form);

    parts.pageList = new CardPageList(*form.panes().vstHeadPage, &form);
    parts.pageList->setBulkUpdateFlag(&form.bulkUpdate());
    parts.pageList->adoptPageActions(form.actions().pageItems);
    QObject::connect(parts.pageList, &CardPageList::currentPageChanged, parts.controller,
                     &RecordCardController::setCurrentPage);

    SettingsStore& settings = form.settings();
    parts.themes = new ThemeMenuBuilder([&settings] { return settings.themeName; }, &form);
    parts.themes->attach(*form.actions().themeMenu);
    QObject::connect(parts.themes, &ThemeMenuBuilder::themeChosen, parts.controller,
                     &RecordCardController::setThemeName);

    parts.popup = new CardPopupMenu(*parts.pane, *parts.pageList, *parts.themes, form.actions().copy, &form);
    parts.printer = new CardPrinter(&form, &form);
    connectPrinting(form, parts);
    return parts;
}

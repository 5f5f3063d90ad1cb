#include "ui/contacts/RecordCardParts.h"

#include "ui/card/CardPageList.h"
#include "ui/card/CardPopupMenu.h"
#include "ui/card/CardPrinter.h"
#include "ui/card/NotesView.h"
#include "ui/card/RecordCardController.h"
#include "ui/card/RecordCardPane.h"
#include "ui/card/RecordCardView.h"
#include "ui/card/ThemeMenuBuilder.h"
#include "core/document/ContactDocument.h"
#include "core/settings/SettingsStore.h"
#include "ui/common/CommandHost.h"
#include "ui/common/MessagePresenter.h"
#include "ui/shell/MainActions.h"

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

void connectPrinting(CommandHost& host, const RecordCardParts& parts) {
    MainActions& actions = host.actions();
    CardPrinter* printer = parts.printer;
    RecordCardPane* pane = parts.pane;
    QObject::connect(actions.printCard, &QAction::triggered, printer,
                     [printer, pane] { printer->printRecordCard(*pane); });
    QObject::connect(actions.printerSetup, &QAction::triggered, printer, &CardPrinter::showPrinterSetup);
    for (QAction* dialogOnly : {actions.printFolder, actions.printSelected})
        QObject::connect(dialogOnly, &QAction::triggered, printer, &CardPrinter::showPrintDialogOnly);
    QObject::connect(printer, &CardPrinter::printingFailed, printer,
                     [&host](const QString& message) { host.messages().notice(MessageKind::Error, message); });
}

} // namespace

RecordCardParts RecordCardParts::build(CommandHost& host) {
    RecordCardParts parts;
    parts.pane = placeCardPane(host);
    parts.controller = new RecordCardController(*parts.pane, host.settings(), host.window());

    parts.pageList = new CardPageList(*qobject_cast<QTreeView*>(host.pane(CommandHost::Pane::PageList)), host.window());
    parts.pageList->setBulkUpdateFlag(&host.document().bulkUpdate());
    parts.pageList->adoptPageActions(host.actions().pageItems);
    QObject::connect(parts.pageList, &CardPageList::currentPageChanged, parts.controller,
                     &RecordCardController::setCurrentPage);

    SettingsStore& settings = host.settings();
    parts.themes = new ThemeMenuBuilder([&settings] { return settings.themeName; }, host.window());
    parts.themes->attach(*host.actions().themeMenu);
    QObject::connect(parts.themes, &ThemeMenuBuilder::themeChosen, parts.controller,
                     &RecordCardController::setThemeName);

    parts.popup = new CardPopupMenu(*parts.pane, *parts.pageList, *parts.themes, host.actions().copy, host.window());
    parts.printer = new CardPrinter(host.window(), host.window());
    connectPrinting(host, parts);
    return parts;
}

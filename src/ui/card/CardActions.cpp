#include "ui/card/CardActions.h"

#include "ui/common/ActionMaking.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

using namespace ActionMaking;
using Icons::Name;

void CardActions::create(QWidget* o) {
    printerSetup = make(o, "actionPrinterSetup", QStringLiteral("Prin&ter setup"), Name::PrinterSetup);
    printFolder = makePlain(o, "actionPrintFolder", QStringLiteral("Print all Contacts in selected &folder"));
    printSelected = makePlain(o, "actionPrintSelected", QStringLiteral("Print se&lected contacts"));
    printPreview = makePlain(o, "actionPrintPreview", QStringLiteral("Print preview Contact Record Card"));
    printPreview->setVisible(false);
    printCard = make(o, "actionPrintCard", QStringLiteral("Print Contact R&ecord Card"), Name::Print,
                     QStringLiteral("Print this page of the card"), QKeySequence::Print);
    printAllPages = makePlain(o, "actionPrintAllPages", QStringLiteral("Print all pa&ges of the card"),
                              QKeySequence(QStringLiteral("Ctrl+Shift+P")));
    goToPageMenu = makeMenu(o, "goToPageMenu", QStringLiteral("Go to Contact Page"), Name::Page);
    const char* pages[] = {"Home",           "Work - Address",          "Work - Job",
                           "Work - Company", "Contact - Phone and ICQ", "Contact - E-mail and URLs",
                           "Profile - Main", "Profile - Details",       "Family Members",
                           "Holidays",       "Financial Info",          "General Notes"};
    auto* onePage = new QActionGroup(goToPageMenu); // one page at a time: radio items
    for (int i = 0; i < 12; ++i) {
        QAction* item = goToPageMenu->addAction(QLatin1String(pages[i]));
        onePage->addAction(item);
        item->setObjectName(QStringLiteral("goToPage%1").arg(i));
        item->setData(i);
        item->setCheckable(true);
        item->setChecked(i == 0);
        pageItems.append(item);
    }
    themeMenu = makeMenu(o, "themeMenu", QStringLiteral("Theme"), Name::Theme);
}

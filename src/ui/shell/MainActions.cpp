/*
 * Creates the window's actions group by group and then gathers two lists from them. create() runs
 * the create step of each inherited group, makes the view, tools and help actions itself, and
 * fills the lists last. The help actions carry tags that match the cases in HelpMenu::run(), so a
 * menu item and a button with the same tag do the same thing.
 */
#include "ui/shell/MainActions.h"

#include "ui/common/ActionMaking.h"
#include "ui/common/MakerAddresses.h"

#include <QAction>
#include <QIcon>
#include <QMenu>

using namespace ActionMaking;
using Icons::Name;

void MainActions::create(QWidget* o) {
    FileActions::create(o);
    CardActions::create(o);
    EditActions::create(o);
    createViewActions(o);
    SearchActions::create(o);
    FolderActions::create(o);
    ContactActions::create(o);
    ImageActions::create(o);
    createToolsAndHelpActions(o);

    // The lists take the members' values as they are now, so they must follow the calls that set
    // them; showSearchBar and showDetails, for instance, come from createViewActions(). An action
    // added to a list has to be created above.
    contactActions = {printFolder,    printSelected, printPreview, printCard, printAllPages, editContact,
                      deleteContacts, composeMail,   addImage,     moveUp,    moveDown};
    folderActions = {showSearchBar, showDetails, details,     cut,           copy,      renameFolder, deleteFolder,
                     addContact,    selectAll,   deselectAll, searchForText, findFirst, findNext};
}

void MainActions::createViewActions(QWidget* o) {
    showSearchBar = checkable(makePlain(o, "actionShowSearchBar", QStringLiteral("Show &Search/Find bar")));
    showMainToolbar = checkable(makePlain(o, "actionShowMainToolbar", QStringLiteral("Show &Main toolbar")));
    showFolders = checkable(makePlain(o, "actionShowFolders", QStringLiteral("Show &Folders")));
    showDetails = checkable(makePlain(o, "actionShowDetails", QStringLiteral("Show item details")));
    switchView = make(o, "actionSwitchView", QStringLiteral("Switch to Vertical Small View"), Name::VerticalView, {},
                      QKeySequence(Qt::Key_F8));
    showUpcoming = makePlain(o, "actionShowUpcoming", QStringLiteral("&Upcoming birthdays and dates..."),
                             QKeySequence(QStringLiteral("Ctrl+Shift+U")));
    findDuplicates = makePlain(o, "actionFindDuplicates", QStringLiteral("Find d&uplicates..."),
                               QKeySequence(QStringLiteral("Ctrl+Shift+D")));
    // Given no shortcut, which leaves F8 to switchView: Qt treats one key on two active actions as
    // ambiguous and triggers neither.
    viewButton = make(o, "actionViewButton", QStringLiteral("View"), Name::VerticalView,
                      QStringLiteral("Switch to vert or horiz view"));
}

void MainActions::createToolsAndHelpActions(QWidget* o) {
    toolsMenu = makeMenu(o, "toolsMenu", QStringLiteral("&Tools"));
    settings = make(o, "actionSettings", QStringLiteral("&Settings and preferences"), Name::Settings,
                    QStringLiteral("Settings and preferences"), QKeySequence(QStringLiteral("Ctrl+T")));
    tooltips =
        checkable(make(o, "actionTooltips", QStringLiteral("Tooltips"), Name::Tooltips, QStringLiteral("Tooltips")));
    syncAccount = makePlain(o, "actionSyncAccount", QStringLiteral("CardDAV &account..."));
    syncNow = make(o, "actionSyncNow", QStringLiteral("S&ync now"), Name::Tools,
                   QStringLiteral("Sync the bound folders with their address books"), QKeySequence(Qt::Key_F9));
    // Uses the desktop theme's refresh icon where there is one. The fallback is the icon that
    // make() has just set, so this line has to come after it.
    syncNow->setIcon(QIcon::fromTheme(QStringLiteral("view-refresh"), syncNow->icon()));
    // The last argument is the tag: 0 opens the welcome topic in HelpMenu::run(). A number changed
    // here has to change there too.
    gettingStarted =
        tagged(make(o, "actionGettingStarted", QStringLiteral("&Getting started with Quorvin"), Name::Page), 0);
    helpOnQuorvin = tagged(
        make(o, "actionHelpOnQuorvin", QStringLiteral("&Help on Quorvin"), Name::Help, {}, QKeySequence(Qt::Key_F1)),
        1);
    // Carries no tag, as HelpMenu::run() has no case for the tips.
    tips = make(o, "actionTips", QStringLiteral("Quorvin Tips and Tricks"), Name::Tips);
    otherProducts = tagged(make(o, "actionOtherProducts", QStringLiteral("&Other Lorq Products"), Name::Website), 2);
    supportMail = tagged(make(o, "actionSupportMail", QStringLiteral("Customer &Support EMail"), Name::Email), 3);
    website = tagged(make(o, "actionWebsite", QStringLiteral("Lorq Quorvin website"), Name::Website), 6);
    about = tagged(make(o, "actionAbout", QStringLiteral("&About Lorq Quorvin"), Name::About), 5);
    // Shares tag 6 with the website action, so both open the same address; mailButton and
    // supportMail share tag 3 in the same way.
    webButton = tagged(make(o, "actionWebButton", QLatin1String(MakerAddresses::kWebsiteCaption), Name::Website,
                            QStringLiteral("Visit the Lorq website")),
                       6);
    mailButton = tagged(make(o, "actionMailButton", QLatin1String(MakerAddresses::kSupportMail), Name::Email,
                             QStringLiteral("E-mail Lorq customer support")),
                        3);
    // Tag 1 opens the introduction, as helpOnQuorvin does; F1 is set on that action and not on
    // this one.
    helpButton =
        tagged(make(o, "actionHelpButton", QStringLiteral("Help"), Name::Help, QStringLiteral("Help on Quorvin")), 1);
}

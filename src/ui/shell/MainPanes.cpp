/*
 * Builds the widget tree of the main window and keeps pointers to the panes for other code.
 * build() makes a horizontal splitter with the navigator side on the left and a stack of welcome
 * panel and contact pane on the right, then attaches the toolbars, the menu bar corner and the
 * status bar. Most widgets are made without a parent and get one from the layout, splitter or
 * window they are put into, so the stored pointers own nothing. chainTabOrder() is a separate,
 * later step that needs the final widgets in place.
 */
#include "ui/shell/MainPanes.h"

#include "ui/resources/Icons.h"
#include "ui/shell/CaptionBar.h"
#include "ui/shell/MainActions.h"
#include "ui/shell/WelcomePanel.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTextBrowser>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

// Only body has a stretch factor, so it takes the spare height while top stays near its preferred
// height. The box has no parent yet; the caller's splitter becomes its owner.
QWidget* column(QWidget* top, QWidget* body) {
    auto* box = new QWidget;
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(top);
    layout->addWidget(body, 1);
    return box;
}

QSplitter* splitter(Qt::Orientation orientation, const char* name) {
    auto* s = new QSplitter(orientation);
    s->setObjectName(QLatin1String(name));
    s->setChildrenCollapsible(true);
    s->setHandleWidth(5);
    return s;
}

QTreeView* placeholderTree(const char* name) {
    auto* tree = new QTreeView;
    tree->setObjectName(QLatin1String(name));
    tree->setHeaderHidden(true);
    tree->setRootIsDecorated(false);
    return tree;
}

QLabel* statusPanel(QStatusBar* bar, const char* name, int minimumWidth, int stretch) {
    auto* panel = new QLabel(bar);
    panel->setObjectName(QLatin1String(name));
    panel->setMinimumWidth(minimumWidth);
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setFrameShadow(QFrame::Sunken);
    bar->addWidget(panel, stretch);
    return panel;
}

} // namespace

void MainPanes::build(QMainWindow* window, MainActions& actions) {
    mainSplitter = splitter(Qt::Horizontal, "mainSplitter");
    mainSplitter->addWidget(buildNavigatorSide(actions));
    contactSide = new QStackedWidget;
    contactSide->setObjectName(QStringLiteral("contactSide"));
    welcome = new WelcomePanel;
    // The first widget added to a stack becomes the current one, so the window starts on the
    // welcome panel until contactSide is switched to index 1, the contact pane.
    contactSide->addWidget(welcome);
    contactSide->addWidget(buildContactPane(actions));
    mainSplitter->addWidget(contactSide);
    // Factors 0 and 1 send a resize to the contact side: if the splitter grows by 200 pixels, the
    // navigator keeps its width and the right side gets the 200.
    mainSplitter->setStretchFactor(0, 0);
    mainSplitter->setStretchFactor(1, 1);
    auto* central = new QWidget;
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(3, 3, 3, 0);
    layout->addWidget(mainSplitter);
    window->setCentralWidget(central);
    buildToolBars(window, actions);
    buildStatusBar(window);
}

// Returns two nested vertical splitters: the navigator with its caption on top, and below it the
// page list over the image pane. The lower block can thus be sized as one against the navigator,
// and its two parts against each other.
QWidget* MainPanes::buildNavigatorSide(MainActions& actions) {
    navigatorCaption = new CaptionBar(QStringLiteral(" Navigator"));
    navigatorCaption->setObjectName(QStringLiteral("navigatorCaption"));
    navigatorCaption->toolBar()->addActions(
        {actions.addFolder, actions.addSubFolder, actions.renameFolder, actions.deleteFolder});
    navigatorView = new QTreeView;
    navigatorView->setObjectName(QStringLiteral("vst"));
    navigatorBox = column(navigatorCaption, navigatorView);
    navigatorBox->setObjectName(QStringLiteral("navigatorBox"));

    pageListCaption = new CaptionBar(QStringLiteral(" Contact Detail Headers"));
    pageListCaption->setObjectName(QStringLiteral("pageListCaption"));
    pageListView = placeholderTree("vstHeadPage");
    pageListSplitter = splitter(Qt::Vertical, "pageListSplitter");
    pageListSplitter->addWidget(column(pageListCaption, pageListView));
    pageListSplitter->addWidget(buildImagePane(actions));

    navigatorSplitter = splitter(Qt::Vertical, "navigatorSplitter");
    navigatorSplitter->addWidget(navigatorBox);
    navigatorSplitter->addWidget(pageListSplitter);
    navigatorSplitter->setStretchFactor(0, 0);
    navigatorSplitter->setStretchFactor(1, 1);
    // Lower panes may be dragged down to a sliver; past the fold share they close (ViewLayout).
    pageListSplitter->setMinimumHeight(1);
    return navigatorSplitter;
}

QWidget* MainPanes::buildImagePane(MainActions& actions) {
    imagePane = new QWidget;
    imagePane->setObjectName(QStringLiteral("imagePane"));
    auto* layout = new QVBoxLayout(imagePane);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    imageToolBar = new QToolBar;
    imageToolBar->setObjectName(QStringLiteral("imageToolBar"));
    imageToolBar->setIconSize(QSize(16, 16));
    imageToolBar->addActions({actions.firstImage, actions.previousImage, actions.nextImage, actions.lastImage});
    imageToolBar->addSeparator();
    imageToolBar->addActions({actions.addImage, actions.removeImage, actions.showImage});
    layout->addWidget(imageToolBar);
    imageArea = new QLabel;
    imageArea->setObjectName(QStringLiteral("imageArea"));
    imageArea->setAlignment(Qt::AlignCenter);
    imageArea->setCursor(Qt::PointingHandCursor);
    // A label normally lets its parent's background show through. Filling must be on for the Base
    // role below to be seen.
    imageArea->setAutoFillBackground(true);
    imageArea->setBackgroundRole(QPalette::Base);
    imageArea->setFrameShape(QFrame::StyledPanel);
    // With this policy Qt builds the context menu from the label's own action list, so the actions
    // added next are the popup, in that order.
    imageArea->setContextMenuPolicy(Qt::ActionsContextMenu);
    imageArea->addActions({actions.firstImage, actions.previousImage, actions.nextImage, actions.lastImage,
                           actions.addImage, actions.removeImage, actions.showImage});
    layout->addWidget(imageArea, 1);
    imageArea->setMinimumHeight(36);
    return imagePane;
}

// Stacks the list caption, a splitter with the contact list over the card, and the search bar.
// Only the splitter has stretch, so the caption and the search bar keep their height when the
// window grows.
QWidget* MainPanes::buildContactPane(MainActions& actions) {
    contactListCaption = new CaptionBar(QStringLiteral(" Contact List"));
    contactListCaption->setObjectName(QStringLiteral("contactListCaption"));
    QToolBar* listTools = contactListCaption->toolBar();
    // Tool buttons show an action's icon text, menus its text. Setting only the icon text shortens
    // the button to Add, Edit or Del and leaves the menu captions alone, but it holds for any
    // other toolbar that shows the same action.
    auto shortText = [](QAction* a, const QString& text) {
        a->setIconText(text);
        return a;
    };
    listTools->addActions({shortText(actions.addContact, QStringLiteral("Add")),
                           shortText(actions.editContact, QStringLiteral("Edit")),
                           shortText(actions.deleteContacts, QStringLiteral("Del"))});
    listTools->addSeparator();
    listTools->addAction(actions.composeMail);
    listTools->addAction(actions.moveUp);
    listTools->addAction(actions.moveDown);
    listTools->addAction(actions.details);
    contactListCaption->keepPictureOnly({actions.composeMail, actions.moveUp, actions.moveDown});
    contactListCaption->showCaptionsWhenRoom();

    contactListView = new QTreeView;
    contactListView->setObjectName(QStringLiteral("vdt"));
    contactListView->setRootIsDecorated(false);
    contactListView->setAlternatingRowColors(true);

    cardCaption = new CaptionBar(QStringLiteral(" Contact Details"));
    cardCaption->setObjectName(QStringLiteral("cardCaption"));
    for (QMenu* menu : {actions.goToPageMenu, actions.themeMenu}) {
        cardCaption->toolBar()->addAction(menu->menuAction());
        // Clicking a menu's own action carries out no command, so the button has to open the menu
        // at once; the default mode would need it held down.
        if (auto* button = qobject_cast<QToolButton*>(cardCaption->toolBar()->widgetForAction(menu->menuAction())))
            button->setPopupMode(QToolButton::InstantPopup);
    }
    cardCaption->showCaptionsWhenRoom();
    cardView = new QTextBrowser;
    cardView->setObjectName(QStringLiteral("fv2"));
    // A clicked link is then only reported through anchorClicked, and the browser does not load it
    // in place of the card.
    cardView->setOpenLinks(false);
    notesView = new QTextEdit;
    notesView->setObjectName(QStringLiteral("rv"));
    notesView->setReadOnly(true);
    // A hidden widget takes no room in a layout, so cardView gets the whole area below the
    // caption. Both views have stretch 1, so showing them together would split the height.
    notesView->hide();
    cardArea = new QWidget;
    cardArea->setObjectName(QStringLiteral("cardArea"));
    auto* cardLayout = new QVBoxLayout(cardArea);
    cardLayout->setContentsMargins(0, 0, 0, 0);
    cardLayout->setSpacing(0);
    cardLayout->addWidget(cardCaption);
    cardLayout->addWidget(cardView, 1);
    cardLayout->addWidget(notesView, 1);

    contactListSplitter = splitter(Qt::Vertical, "contactListSplitter");
    contactListSplitter->addWidget(contactListView);
    contactListSplitter->addWidget(cardArea);
    // An explicit minimum overrides the larger one the card's layout asks for, so the splitter can
    // shrink the card to a sliver. It is 1 because 0 counts as no minimum set.
    cardArea->setMinimumHeight(1);
    contactListSplitter->setStretchFactor(0, 0);
    contactListSplitter->setStretchFactor(1, 1);

    contactPane = new QWidget;
    contactPane->setObjectName(QStringLiteral("contactPane"));
    auto* layout = new QVBoxLayout(contactPane);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(contactListCaption);
    layout->addWidget(contactListSplitter, 1);
    layout->addWidget(buildSearchBar(actions));
    return contactPane;
}

QWidget* MainPanes::buildSearchBar(MainActions& actions) {
    searchBar = new QWidget;
    searchBar->setObjectName(QStringLiteral("searchBar"));
    auto* row = new QHBoxLayout(searchBar);
    row->setContentsMargins(4, 3, 4, 3);
    row->addWidget(new QLabel(QStringLiteral("Search for")));
    searchScope = new QComboBox;
    searchScope->setObjectName(QStringLiteral("searchScope"));
    searchScope->addItems({QStringLiteral("Selected folder"), QStringLiteral("Search all folders")});
    row->addWidget(searchScope);
    searchBox = new QComboBox;
    searchBox->setObjectName(QStringLiteral("searchBox"));
    searchBox->setEditable(true);
    searchBox->setMaxVisibleItems(12);
    // Without this, pressing Return would add the typed text to the list by itself. Entries appear
    // only when code inserts them.
    searchBox->setInsertPolicy(QComboBox::NoInsert);
    searchBox->setMinimumWidth(120);
    row->addWidget(searchBox, 1);
    auto* tools = new QToolBar;
    tools->setIconSize(QSize(16, 16));
    tools->addActions({actions.searchBarFindFirst, actions.searchBarFindNext, actions.clearSearch});
    row->addWidget(tools);
    return searchBar;
}

void MainPanes::chainTabOrder() {
    // The card shows a page to read: Tab leaves it rather than walking its links or inserting a tab.
    cardView->setTabChangesFocus(true);
    notesView->setTabChangesFocus(true);
    QList<QWidget*> order;
    order << navigatorView << contactListView << cardView << notesView << pageListView << searchScope << searchBox;
    // setTabOrder() links one pair, so the chain needs its pairs in sequence: seven widgets give
    // six calls, from navigatorView and contactListView to searchScope and searchBox. Both widgets
    // of a pair must already be in the same window, so build() has to come first.
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

void MainPanes::buildToolBars(QMainWindow* window, MainActions& actions) {
    mainToolBar = window->addToolBar(QStringLiteral("Main toolbar"));
    mainToolBar->setObjectName(QStringLiteral("mainToolBar"));
    mainToolBar->setMovable(false);
    mainToolBar->setIconSize(QSize(24, 24));
    mainToolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    mainToolBar->addAction(actions.newFile);
    mainToolBar->addAction(actions.reopen);
    // Splits the button: the main part triggers reopen, and the arrow opens the menu that
    // MainMenus::build() sets on the action.
    if (auto* button = qobject_cast<QToolButton*>(mainToolBar->widgetForAction(actions.reopen)))
        button->setPopupMode(QToolButton::MenuButtonPopup);
    mainToolBar->addAction(actions.save);
    mainToolBar->addSeparator();
    mainToolBar->addActions({actions.cut, actions.copy, actions.paste});
    mainToolBar->addSeparator();
    mainToolBar->addAction(actions.settings);
    mainToolBar->addAction(actions.syncNow);
    mainToolBar->addSeparator();
    mainToolBar->addAction(actions.tooltips);
    auto* spacer = new QWidget;
    // The empty expanding widget takes the free width and so pushes viewButton to the right end.
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    mainToolBar->addWidget(spacer);
    mainToolBar->addAction(actions.viewButton);

    // At the right of the menu bar: the maker's programs, the maker's buttons and a small picture.
    auto* corner = new QWidget;
    auto* row = new QHBoxLayout(corner);
    row->setContentsMargins(0, 0, 4, 0);
    row->setSpacing(2);
    otherProgramsBar = new QToolBar;
    otherProgramsBar->setObjectName(QStringLiteral("otherProgramsBar"));
    otherProgramsBar->setIconSize(QSize(16, 16));
    otherProgramsBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // The buttons start hidden and are listed in the order of the names, so index 0 is Notes and
    // index 3 is Tasks. Each object name joins a prefix and the name, as in otherProgramNotes.
    for (const char* name : {"Notes", "Diary", "Passwords", "Tasks"}) {
        QAction* button = otherProgramsBar->addAction(QLatin1String(name));
        button->setObjectName(QStringLiteral("otherProgram") + QLatin1String(name));
        button->setVisible(false);
        otherProgramButtons.append(button);
    }
    row->addWidget(otherProgramsBar);
    menuBarButtons = new QToolBar;
    menuBarButtons->setObjectName(QStringLiteral("menuBarButtons"));
    menuBarButtons->setIconSize(QSize(16, 16));
    menuBarButtons->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    menuBarButtons->addActions({actions.webButton, actions.mailButton, actions.helpButton});
    row->addWidget(menuBarButtons);
    auto* picture = new QLabel;
    picture->setObjectName(QStringLiteral("menuBarPicture"));
    picture->setPixmap(Icons::icon(Icons::Name::Application).pixmap(20, 20));
    row->addWidget(picture);
    // The menu bar becomes the corner's parent. MenuBarFit fetches the widget from this same
    // corner to measure and hide it.
    window->menuBar()->setCornerWidget(corner, Qt::TopRightCorner);
}

// The panels stand from left to right in the order of these calls. The first three have stretch 0
// and stay near their own width, at least 80, 80 and 90 pixels, while statusMessage has stretch 1
// and takes the rest.
void MainPanes::buildStatusBar(QMainWindow* window) {
    QStatusBar* bar = window->statusBar();
    bar->setSizeGripEnabled(true);
    statusImages = statusPanel(bar, "statusImages", 80, 0);
    statusFolders = statusPanel(bar, "statusFolders", 80, 0);
    statusContacts = statusPanel(bar, "statusContacts", 90, 0);
    statusMessage = statusPanel(bar, "statusMessage", 120, 1);
}

/*
 * Sets up the main window and keeps its parts in step with the document and the settings. The
 * constructor makes the actions, panes and menus and then the helpers that use them. startUp reads
 * and applies the settings and announces its stages through m_events, which attached parts such as
 * the search listen to. refreshCommandState turns the state of the document and the contacts into
 * the title, the status panels and the enabled commands. On closing, the guard is asked first and
 * the settings are written after it agrees.
 */
#include "ui/shell/AddressBookForm.h"

#include "core/settings/AppPaths.h"
#include "core/shell/CommandState.h"
#include "core/shell/FirstStartPlacement.h"
#include "core/shell/MinimizePlace.h"
#include "core/shell/ToolsCatalogue.h"
#include "ui/common/HelpWindow.h"
#include "ui/common/MessagePresenter.h"
#include "ui/resources/Icons.h"
#include "ui/shell/CaptionBar.h"
#include "ui/shell/HelpMenu.h"
#include "ui/shell/MainBars.h"
#include "ui/shell/MainMenus.h"
#include "ui/shell/MenuBarFit.h"
#include "ui/shell/SettingsForm.h"
#include "ui/shell/ToolsMenu.h"
#include "ui/shell/TooltipSwitch.h"
#include "ui/shell/TrayIcon.h"
#include "ui/shell/ViewLayout.h"
#include "ui/shell/WelcomePanel.h"
#include "ui/shell/WinMagnet.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QScopedValueRollback>
#include <QScreen>
#include <QSplitter>
#include <QStackedWidget>
#include <QTextBrowser>
#include <QTextEdit>
#include <QToolBar>
#include <QTreeView>

AddressBookForm::AddressBookForm(MessagePresenter* messages, QWidget* parent)
    : QMainWindow(parent), m_messages(messages ? messages : &MessagePresenter::dialogs()) {
    setObjectName(QStringLiteral("AddressBookForm"));
    setWindowIcon(Icons::icon(Icons::Name::Application));
    // The order counts: panes and menus are built from the actions, and the helpers after them
    // take widgets and actions that exist only by then.
    m_actions.create(this);
    m_panes.build(this, m_actions);
    MainMenus::build(this, m_actions);
    m_view = new ViewLayout(this, m_panes, m_actions, m_settings);
    m_tray = new TrayIcon(this, m_actions.toolsMenu, m_actions.helpOnQuorvin, m_actions.about, m_actions.exit);
    m_tools = new ToolsMenu(m_actions.toolsMenu, m_panes.otherProgramButtons, *m_messages, this);
    m_tooltips = new TooltipSwitch(this);
    // The magnet gets a function rather than values, so each call reads the settings as they stand
    // at that time.
    m_magnet = new WinMagnet(this, [this] {
        return WindowSnapping::Rules{m_settings.snapToDesk, m_settings.snapThreshold, m_settings.keepInsideDesktop};
    });
    m_menuBarFit = new MenuBarFit(menuBar(), m_panes.menuBarButtons);
    connectCommands();
    setWindowTitle(QStringLiteral("Lorq - Quorvin"));
    // A size to begin with; startUp sets the stored geometry unless the window is to open
    // maximized.
    resize(632, 414);
}

AddressBookForm::~AddressBookForm() {
    // The navigator view and the parts attached to the window (models, commands) go before the
    // document they work on, which as a member would otherwise be gone first.
    delete m_panes.navigatorView;
    // The parts are collected first, since deleting a child changes the list that children()
    // returns. Deleting one part may also delete another; its QPointer then turns null and the
    // delete does nothing. Widgets, layouts and actions are left to the base class.
    QList<QPointer<QObject>> parts;
    for (QObject* child : children())
        if (!child->isWidgetType() && !qobject_cast<QLayout*>(child) && !qobject_cast<QAction*>(child))
            parts << child;
    for (const QPointer<QObject>& part : parts)
        delete part.data();
}

void AddressBookForm::connectCommands() {
    connect(m_actions.exit, &QAction::triggered, this, &QWidget::close);
    // toggled also fires when applySettings changes the check mark, not only when the user does.
    connect(m_actions.tooltips, &QAction::toggled, this, [this](bool on) {
        m_settings.showHints = on;
        m_tooltips->setEnabled(on);
    });
    connect(m_actions.settings, &QAction::triggered, this, &AddressBookForm::showSettingsDialog);
    // One handler serves all these commands: the number each action carries as its data tells
    // HelpMenu what to do. The second argument is the callback that asks for the About window
    // through m_events.
    for (QAction* help :
         {m_actions.gettingStarted, m_actions.helpOnQuorvin, m_actions.otherProducts, m_actions.supportMail,
          m_actions.website, m_actions.about, m_actions.webButton, m_actions.mailButton, m_actions.helpButton})
        connect(help, &QAction::triggered, this,
                [this, help] { HelpMenu::run(help->data().toInt(), [this] { emit m_events.aboutRequested(); }); });
    connect(m_actions.tips, &QAction::triggered, &m_events, &ShellEvents::tipsRequested);
    // The search bar may be hidden, so it is shown before its box is given the focus, and the
    // check mark is set to agree with it.
    connect(m_actions.searchForText, &QAction::triggered, this, [this] {
        m_actions.showSearchBar->setChecked(true);
        m_panes.searchBar->setVisible(true);
        m_panes.searchBox->setFocus();
    });
    connect(&m_document, &ContactDocument::modifiedChanged, this, &AddressBookForm::refreshCommandState);
    connect(&m_document, &ContactDocument::fileNameChanged, this, &AddressBookForm::refreshCommandState);
    connect(m_panes.welcome, &WelcomePanel::helpRequested, m_actions.helpOnQuorvin, &QAction::trigger);
    connect(m_panes.welcome, &WelcomePanel::supportMailRequested, m_actions.supportMail, &QAction::trigger);
}

void AddressBookForm::showSettingsDialog() {
    // The View menu may have shown or hidden bars since the store last heard of them.
    if (auto* bars = findChild<MainBars*>(QString(), Qt::FindDirectChildrenOnly))
        bars->take(m_settings);
    SettingsForm dialog(m_settings, this);
    connect(&dialog, &SettingsForm::helpRequested, this, [](const QString& topic) { HelpWindow::showTopic(topic); });
    connect(&dialog, &SettingsForm::applied, this, [this] {
        // An error is told but does not stop the rest, so the window still takes the settings as
        // they now are.
        if (!m_settings.errorString().isEmpty())
            m_messages->notice(MessageKind::Error, m_settings.errorString());
        applySettings();
        m_panes.navigatorView->viewport()->update();
        // Sent after applySettings, so listeners find the window already changed. The search
        // history is written at this signal.
        emit m_events.settingsApplied();
        refreshCommandState();
    });
    dialog.exec();
}

void AddressBookForm::startUp() {
    // The defaults go in first, so there are values to start with even when the read further down
    // fails.
    m_settings.resetToDefaults();
    m_document.setWarmsSearchAfterOpen(true);
    m_document.reset();
    AppPaths::createDataFolders();
    m_tools->build(ToolsCatalogue::defaultFile(), QCoreApplication::applicationFilePath());
    if (!m_settings.read())
        m_messages->notice(MessageKind::Error, m_settings.errorString());
    // Has to come after the read and before setGeometry: placeForFirstStart writes its result into
    // the same settings fields that a stored position would fill.
    if (!SettingsStore::horizontalViewStored())
        placeForFirstStart();
    if (!m_settings.mainWindowMaximized)
        setGeometry(m_settings.mainWindowLeft, m_settings.mainWindowTop, m_settings.mainWindowWidth,
                    m_settings.mainWindowHeight);
    // Applied before it is announced, because the first call makes the bars; parts that answer
    // settingsRead then find them in place.
    applySettings();
    emit m_events.settingsRead(); // the parts take their settings; the last file is opened
    m_view->applyView();
    // Adds the maximized bit and leaves the other window states as they are.
    if (m_settings.mainWindowMaximized)
        setWindowState(windowState() | Qt::WindowMaximized);
    emit m_events.startedUp();
    refreshCommandState();
}

// Never placed before: a good share of the screen, centred, rather than the small stored defaults.
void AddressBookForm::placeForFirstStart() {
    // The window's own screen is preferred, then the primary one. With no screen at all the
    // settings keep the values they had.
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const SettingsStore::ViewGeometry view =
        FirstStartPlacement::horizontalView(screen->availableGeometry(), m_view->pageListFitHeight());
    // The geometry is kept twice: as that of the horizontal view, and in the main window fields
    // that startUp passes to setGeometry.
    m_settings.views[SettingsStore::kHorizontalView] = view;
    m_settings.mainWindowLeft = view.left;
    m_settings.mainWindowTop = view.top;
    m_settings.mainWindowWidth = view.clientWidth;
    m_settings.mainWindowHeight = view.clientHeight;
}

void AddressBookForm::applySettings() {
    m_tray->setShown(m_settings.minimizeToTray);
    m_actions.tooltips->setChecked(m_settings.showHints);
    m_tooltips->setEnabled(m_settings.showHints);
    const QSize minimum = m_settings.mainWindowMinimumSize();
    setMinimumSize(minimum);
    // The panes' own minimums would otherwise hold the window larger than the setting allows.
    const QSize paneMinimum = m_settings.allowFullResizing ? QSize(0, 0) : minimum;
    centralWidget()->setMinimumSize(paneMinimum);
    // With full resizing allowed, the central widget has a minimum of 0 by 0, which to Qt means
    // none, and the layout no longer forces a minimum of its own on the window. Both are needed,
    // as either could hold the window larger.
    layout()->setSizeConstraint(m_settings.allowFullResizing ? QLayout::SetNoConstraint
                                                             : QLayout::SetDefaultConstraint);
    m_panes.navigatorView->setAutoScroll(m_settings.autoScrollNavigatorOnDrag);
    // Only direct children are searched, which is where the bars are made below with this window
    // as parent.
    auto* bars = findChild<MainBars*>(QString(), Qt::FindDirectChildrenOnly);
    if (!bars) // made on the first call, at start-up, and kept with the window
        bars = new MainBars(m_panes, m_actions, m_events, this);
    bars->apply(m_settings);
}

// Gives the widget that stands in the place now. placePane deletes the old one, so a pointer
// fetched before a replacement must not be used after it.
QWidget* AddressBookForm::pane(Pane which) {
    switch (which) {
    case Pane::ContactList:
        return m_panes.contactListView;
    case Pane::PageList:
        return m_panes.pageListView;
    case Pane::Card:
        return m_panes.cardView;
    }
    return nullptr;
}

void AddressBookForm::placePane(Pane which, QWidget* replacement) {
    QWidget* placeholder = pane(which);
    // An unknown pane or a widget that is already in place leaves everything as it is; going on
    // with the latter would delete the very widget to be kept.
    if (!placeholder || placeholder == replacement)
        return;
    if (auto* splitter = qobject_cast<QSplitter*>(placeholder->parentWidget())) {
        // The replacement takes the placeholder's index, so the order of the panes in the splitter
        // stays.
        splitter->replaceWidget(splitter->indexOf(placeholder), replacement);
    } else if (QWidget* parent = placeholder->parentWidget(); parent && parent->layout()) {
        // replaceWidget hands back the old layout item, which then belongs to the caller; the
        // delete frees that item, not the placeholder widget.
        delete parent->layout()->replaceWidget(placeholder, replacement);
    }
    // The pane pointers have to follow the replacement. Where it is a container, the view inside
    // is found by its object name, so those names must stay as they are; if none matches, the
    // pointer becomes null and pane() returns null.
    switch (which) {
    case Pane::ContactList: // the list itself, or a pane around it
        m_panes.contactListView = qobject_cast<QTreeView*>(replacement);
        if (!m_panes.contactListView)
            m_panes.contactListView = replacement->findChild<QTreeView*>(QStringLiteral("vdt"));
        break;
    case Pane::PageList:
        m_panes.pageListView = qobject_cast<QTreeView*>(replacement);
        break;
    case Pane::Card:
        delete m_panes.notesView; // the card pane brings its own notes view
        m_panes.cardView = replacement->findChild<QTextBrowser*>(QStringLiteral("fv2"));
        m_panes.notesView = replacement->findChild<QTextEdit*>(QStringLiteral("rv"));
        break;
    }
    // Deleted last, as its parent was needed above to find the place for the replacement.
    delete placeholder;
}

void AddressBookForm::showWelcomePanel(bool shown) {
    m_panes.contactSide->setCurrentWidget(shown ? static_cast<QWidget*>(m_panes.welcome) : m_panes.contactPane);
}

void AddressBookForm::refreshCommandState() {
    // A change made during a refresh can lead back here through signals; the flag turns such an
    // inner call into nothing, and the guard resets it on the way out.
    if (m_refreshing)
        return;
    QScopedValueRollback<bool> guard(m_refreshing, true);
    CommandInput in;
    in.fileName = m_document.fileName();
    in.modified = m_document.isModified();
    const Folder* focused = m_document.tree().focused();
    // With no focused folder, both folder flags are false and the contact count is 0.
    in.hasFocusedFolder = focused;
    in.focusedIsHome = focused && focused->record.isHome();
    in.folderCount = m_document.tree().folderCount();
    in.contactCount = focused ? focused->record.contactCount() : 0;
    // The provider of the contact state is optional. Without one, the contact and image fields
    // keep the defaults of CommandInput.
    if (m_contactState) {
        const ContactState c = m_contactState->contactState();
        in.hasFocusedContact = c.hasFocusedContact;
        in.hasSelectedContact = c.hasSelectedContact;
        in.imageCount = c.imageCount;
        in.imageIndex = c.imageIndex;
    }
    const CommandState s = computeCommandState(in);
    setWindowTitle(s.title);
    // A message stays until the next one: "Deleted 3 contacts - Ctrl+Z to undo" outlives the
    // selection settling after the delete.
    if (!s.messagePanel.isEmpty())
        m_panes.statusMessage->setText(s.messagePanel);
    m_panes.statusFolders->setText(s.folderPanel);
    m_panes.statusContacts->setText(s.contactPanel);
    m_panes.statusImages->setText(s.imagePanel);
    m_actions.save->setEnabled(s.save);
    for (QAction* a : m_actions.contactActions)
        a->setEnabled(s.contactCommands);
    for (QAction* a : m_actions.folderActions)
        a->setEnabled(s.folderCommands);
    // Disabling a menu's own action greys the entry that opens it, so the commands inside cannot
    // be reached from there.
    for (QMenu* menu : {m_actions.searchMenu, m_actions.contactsMenu, m_actions.folderIconMenu})
        menu->menuAction()->setEnabled(s.folderCommands);
    // The image commands go in pairs that share one condition: first with previous, last with
    // next, and remove with show.
    m_actions.firstImage->setEnabled(s.firstPreviousImage);
    m_actions.previousImage->setEnabled(s.firstPreviousImage);
    m_actions.lastImage->setEnabled(s.lastNextImage);
    m_actions.nextImage->setEnabled(s.lastNextImage);
    m_actions.removeImage->setEnabled(s.removeViewImage);
    m_actions.showImage->setEnabled(s.removeViewImage);
}

void AddressBookForm::setStatusText(const QString& text) {
    m_panes.statusMessage->setText(text);
}

void AddressBookForm::secondCopyStarted() {
    // showNormal would also take a maximized window out of that state, so it is used only when the
    // window is minimized or hidden.
    if (isMinimized() || !isVisible())
        showNormal();
    show();
    raise();
    activateWindow();
    m_tray->windowShown();
}

void AddressBookForm::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // A show event comes again each time the hidden window returns, for instance from the tray;
    // the steps below are meant for the first time only.
    if (m_firstShown)
        return;
    m_firstShown = true;
    m_view->applySplitterPositions(); // now that the window has its real size
    // Queued, so the tips open from the event loop after this event is done, not in the middle of
    // showing the window.
    if (m_settings.showAppTipsOnStartup)
        QMetaObject::invokeMethod(&m_events, &ShellEvents::tipsRequested, Qt::QueuedConnection);
    emit m_events.firstShown();
}

bool AddressBookForm::writeSettings() {
    m_settings.mainWindowMaximized = isMaximized();
    // While maximized, only the flag is stored; position and size keep their earlier values
    // instead of taking those that fill the screen.
    if (!isMaximized()) {
        m_settings.mainWindowLeft = x();
        m_settings.mainWindowTop = y();
        m_settings.mainWindowWidth = width();
        m_settings.mainWindowHeight = height();
        m_view->rememberCurrentView();
    }
    // An untitled window never makes the program forget the last file it was not given to read.
    if (!m_document.isUntitled())
        m_settings.lastOpenFileName = m_document.fileName();
    // Listeners can still put their values into the settings here, so this must come before the
    // write.
    emit m_events.settingsStoring(m_settings);
    if (m_settings.write())
        return true;
    m_messages->notice(MessageKind::Error, m_settings.errorString());
    return false;
}

void AddressBookForm::closeEvent(QCloseEvent* event) {
    // The guard is optional. When it refuses, the window stays open and nothing has been written
    // or closed yet.
    if (m_closeGuard && !m_closeGuard->mayClose()) {
        event->ignore();
        return;
    }
    // The result is not looked at: a failed write has already been told to the user and does not
    // keep the window open.
    writeSettings();
    HelpWindow::closeAll();
    m_tray->setShown(false);
    event->accept();
}

void AddressBookForm::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // A minimized window goes to the tray only when minimizePlace chooses so from the setting and
    // from whether a tray is available; otherwise it is minimized as usual.
    if (event->type() == QEvent::WindowStateChange && isMinimized() &&
        minimizePlace(m_settings.minimizeToTray, TrayIcon::isAvailable()) == MinimizePlace::Tray) {
        m_tray->windowHidden();
        // Queued, so the window is hidden after Qt has finished handling the state change rather
        // than within it.
        QMetaObject::invokeMethod(this, &QWidget::hide, Qt::QueuedConnection);
    }
}

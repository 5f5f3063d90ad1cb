#include "ui/shell/AddressBookForm.h"

#include "core/storage/AutoSaveClock.h"

#include "ui/shell/CaptionBar.h"

#include "core/settings/AppPaths.h"
#include "core/shell/CommandState.h"
#include "core/shell/HelpTopics.h"
#include "core/shell/ToolsCatalogue.h"
#include "ui/navigator/FolderTreeModel.h"
#include "ui/resources/Icons.h"
#include "ui/common/DynaMess.h"
#include "ui/shell/HelpMenu.h"
#include "ui/common/HelpWindow.h"
#include "ui/shell/MainMenus.h"
#include "ui/shell/NavigatorSync.h"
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
#include <QFileInfo>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QScopedValueRollback>
#include <QSplitter>
#include <QStackedWidget>
#include <QToolBar>
#include <QTreeView>

AddressBookForm::AddressBookForm(QWidget* parent) : QMainWindow(parent), m_fileName(AutoSaveClock::untitledFileName()) {
    setObjectName(QStringLiteral("AddressBookForm"));
    setWindowIcon(Icons::icon(Icons::Name::Application));
    m_actions.create(this);
    m_panes.build(this, m_actions);
    MainMenus::build(this, m_actions);
    m_model = new FolderTreeModel(m_tree, this);
    m_navigatorSync = new NavigatorSync(m_panes.vst, m_model);
    m_view = new ViewLayout(this, m_panes, m_actions, m_settings);
    m_tray = new TrayIcon(this, m_actions.toolsMenu, m_actions.helpOnQuorvin, m_actions.about, m_actions.exit);
    m_tools = new ToolsMenu(m_actions.toolsMenu, m_panes.otherProgramButtons, this);
    m_tooltips = new TooltipSwitch(this);
    m_magnet = new WinMagnet(this, [this] {
        return WindowSnapping::Rules{m_settings.snapToDesk, m_settings.snapThreshold, m_settings.keepInsideDesktop};
    });
    m_timer.setInterval(1000);
    connectCommands();
    setWindowTitle(QStringLiteral("Lorq - Quorvin"));
    resize(632, 414);
}

AddressBookForm::~AddressBookForm() {
    // The views go before the tree they show.
    delete m_panes.vst;
    delete m_model;
}

void AddressBookForm::connectCommands() {
    connect(m_actions.exit, &QAction::triggered, this, &QWidget::close);
    connect(m_actions.tooltips, &QAction::toggled, this, [this](bool on) {
        m_settings.showHints = on;
        m_tooltips->setEnabled(on);
    });
    connect(m_actions.settings, &QAction::triggered, this, [this] {
        m_timer.stop();
        if (m_hooks.showSettings)
            m_hooks.showSettings();
        else
            showSettingsDialog();
        m_timer.start();
    });
    for (QAction* help :
         {m_actions.gettingStarted, m_actions.helpOnQuorvin, m_actions.otherProducts, m_actions.supportMail,
          m_actions.website, m_actions.about, m_actions.webButton, m_actions.mailButton, m_actions.helpButton})
        connect(help, &QAction::triggered, this,
                [this, help] { HelpMenu::run(help->data().toInt(), m_hooks.showAbout); });
    connect(m_actions.tips, &QAction::triggered, this, &AddressBookForm::openTips);
    connect(m_actions.reopen, &QAction::triggered, m_actions.openFile, &QAction::trigger);
    connect(m_actions.reopenMenu, &QMenu::aboutToShow, this, &AddressBookForm::fillReopenMenus);
    connect(m_actions.reopen->menu(), &QMenu::aboutToShow, this, &AddressBookForm::fillReopenMenus);
    connect(m_actions.searchForText, &QAction::triggered, this, [this] {
        m_actions.showSearchBar->setChecked(true);
        m_panes.searchBar->setVisible(true);
        m_panes.searchBox->setFocus();
    });
    connect(m_model, &FolderTreeModel::focusEntered, this, [this] {
        if (m_bulk.isSet())
            return;
        showContactSide();
        refreshCommandState();
    });
    connect(m_panes.welcome, &WelcomePanel::helpRequested, m_actions.helpOnQuorvin, &QAction::trigger);
    connect(m_panes.welcome, &WelcomePanel::supportMailRequested, m_actions.supportMail, &QAction::trigger);
}

void AddressBookForm::showSettingsDialog() {
    const ShownBars shown{!m_panes.mainToolBar->isHidden(), !m_panes.navigatorCaption->isHidden(),
                          !m_panes.contactListCaption->isHidden(), !m_panes.searchBar->isHidden()};
    SettingsForm dialog(m_settings, shown, this);
    connect(&dialog, &SettingsForm::helpRequested, this, [](const QString& topic) { HelpWindow::showTopic(topic); });
    connect(&dialog, &SettingsForm::applied, this, [this, &dialog] {
        const ShownBars bars = dialog.shownBars();
        m_panes.mainToolBar->setVisible(bars.mainToolbar);
        m_actions.showMainToolbar->setChecked(bars.mainToolbar);
        m_panes.navigatorCaption->setVisible(bars.navigatorBar);
        m_panes.contactListCaption->setVisible(bars.contactListBar);
        m_panes.searchBar->setVisible(bars.searchBar);
        m_actions.showSearchBar->setChecked(bars.searchBar);
        if (!m_settings.errorString().isEmpty())
            DynaMess::notice(MessageKind::Error, m_settings.errorString());
        applySettings();
        m_panes.vst->viewport()->update();
        if (m_hooks.settingsApplied)
            m_hooks.settingsApplied();
        refreshCommandState();
    });
    dialog.exec();
}

void AddressBookForm::startUp() {
    m_settings.resetToDefaults();
    m_passwordHash.clear();
    m_fileName = AutoSaveClock::untitledFileName();
    m_modified = false;
    m_tree.setLastFolderId(100);
    m_details.clear();
    m_panes.searchScope->setCurrentIndex(0);
    AppPaths::createDataFolders();
    m_tools->build(ToolsCatalogue::defaultFile(), QCoreApplication::applicationFilePath());
    if (!m_settings.read())
        DynaMess::notice(MessageKind::Error, m_settings.errorString());
    if (!m_settings.mainWindowMaximized)
        setGeometry(m_settings.mainWindowLeft, m_settings.mainWindowTop, m_settings.mainWindowWidth,
                    m_settings.mainWindowHeight);
    m_fileName = m_settings.lastOpenFileName.isEmpty() ? AutoSaveClock::untitledFileName() : m_settings.lastOpenFileName;
    applySettings();
    if (m_hooks.settingsRead)
        m_hooks.settingsRead();
    if (m_settings.openLastFile && QFileInfo::exists(m_fileName)) {
        // A refused file must never be overwritten by what is open instead, so the window goes on
        // under the untitled name.
        if (!readContactFile(m_fileName))
            m_fileName = AutoSaveClock::untitledFileName();
    } else {
        m_tree.buildNewFile();
    }
    m_view->applyView();
    if (m_settings.mainWindowMaximized)
        setWindowState(windowState() | Qt::WindowMaximized);
    focusFirstFolder();
    if (m_hooks.showFirstPage)
        m_hooks.showFirstPage();
    showContactSide();
    refreshCommandState();
}

void AddressBookForm::applySettings() {
    m_tray->setShown(m_settings.minimizeToTray);
    m_actions.tooltips->setChecked(m_settings.showHints);
    m_tooltips->setEnabled(m_settings.showHints);
    setMinimumSize(m_settings.mainWindowMinimumSize());
    m_panes.vst->setAutoScroll(m_settings.autoScrollNavigatorOnDrag);
}

bool AddressBookForm::readContactFile(const QString& path) {
    ContactFile::ReadResult result;
    {
        BulkUpdateFlag::Scope bulk(m_bulk);
        FolderTree fresh;
        const ContactFile::PasswordPrompt prompt =
            m_hooks.passwordPrompt ? m_hooks.passwordPrompt : [] { return std::optional<QString>(); };
        result = ContactFile::read(path, fresh, prompt);
        // A refused file leaves the open folders, their password and the modified flag as they were.
        if (result.ok()) {
            m_tree.takeContentFrom(fresh);
            m_passwordHash = result.passwordHash;
            m_modified = false;
        }
    }
    if (result.status == ContactFile::ReadStatus::WrongPassword)
        DynaMess::notice(MessageKind::Error, result.message, HelpTopics::incorrectPassword());
    else if (result.status == ContactFile::ReadStatus::Damaged)
        DynaMess::notice(
            MessageKind::Error,
            QStringLiteral("The file \"%1\" could not be read: %2").arg(QFileInfo(path).fileName(), result.message));
    if (result.ok())
        m_model->announceFocus();
    return result.ok();
}

void AddressBookForm::focusFirstFolder() {
    Folder* first = m_tree.first();
    if (m_tree.focused() || !first)
        return;
    m_tree.setSelected(first, true);
    m_tree.setFocused(first);
}

void AddressBookForm::showContactSide() {
    const Folder* focused = m_tree.focused();
    const bool contacts = focused && !focused->record.isHome();
    m_panes.contactSide->setCurrentWidget(contacts ? m_panes.contactPane : static_cast<QWidget*>(m_panes.welcome));
}

void AddressBookForm::refreshCommandState() {
    if (m_refreshing)
        return;
    QScopedValueRollback<bool> guard(m_refreshing, true);
    CommandInput in;
    in.fileName = m_fileName;
    in.modified = m_modified;
    const Folder* focused = m_tree.focused();
    in.hasFocusedFolder = focused;
    in.focusedIsHome = focused && focused->record.isHome();
    in.folderCount = m_tree.folderCount();
    in.contactCount = focused ? focused->record.contactCount() : 0;
    if (m_hooks.contactState) {
        const ContactState c = m_hooks.contactState();
        in.hasFocusedContact = c.hasFocusedContact;
        in.hasSelectedContact = c.hasSelectedContact;
        in.imageCount = c.imageCount;
        in.imageIndex = c.imageIndex;
    }
    const CommandState s = computeCommandState(in);
    setWindowTitle(s.title);
    m_panes.statusMessage->setText(s.messagePanel);
    m_panes.statusFolders->setText(s.folderPanel);
    m_panes.statusContacts->setText(s.contactPanel);
    m_panes.statusImages->setText(s.imagePanel);
    m_actions.save->setEnabled(s.save);
    for (QAction* a : m_actions.contactActions)
        a->setEnabled(s.contactCommands);
    for (QAction* a : m_actions.folderActions)
        a->setEnabled(s.folderCommands);
    for (QMenu* menu : {m_actions.searchMenu, m_actions.contactsMenu, m_actions.folderIconMenu})
        menu->menuAction()->setEnabled(s.folderCommands);
    m_actions.firstImage->setEnabled(s.firstPreviousImage);
    m_actions.previousImage->setEnabled(s.firstPreviousImage);
    m_actions.lastImage->setEnabled(s.lastNextImage);
    m_actions.nextImage->setEnabled(s.lastNextImage);
    m_actions.removeImage->setEnabled(s.removeViewImage);
    m_actions.showImage->setEnabled(s.removeViewImage);
}

void AddressBookForm::setStatusMessage(const QString& text) {
    m_panes.statusMessage->setText(text);
}

void AddressBookForm::replacePane(QWidget* placeholder, QWidget* replacement) {
    if (auto* splitter = qobject_cast<QSplitter*>(placeholder->parentWidget())) {
        splitter->replaceWidget(splitter->indexOf(placeholder), replacement);
    } else if (QWidget* parent = placeholder->parentWidget(); parent && parent->layout()) {
        delete parent->layout()->replaceWidget(placeholder, replacement);
    }
    if (placeholder == m_panes.vdt)
        m_panes.vdt = qobject_cast<QTreeView*>(replacement);
    if (placeholder == m_panes.vstHeadPage)
        m_panes.vstHeadPage = qobject_cast<QTreeView*>(replacement);
    delete placeholder;
}

void AddressBookForm::fillReopenMenus() {
    const RecentFiles& recent = m_settings.recentFiles;
    QMenu* dropDown = m_actions.reopen->menu();
    m_actions.reopenMenu->clear();
    dropDown->clear();
    dropDown->addAction(m_actions.openFile);
    dropDown->addSeparator();
    for (int k = 0; k < recent.count(); ++k) {
        const QString path = recent.files().at(k);
        const QString caption = recent.caption(k, m_settings.hidePathExtension);
        for (QMenu* menu : {m_actions.reopenMenu, dropDown}) {
            QAction* item = menu->addAction(caption);
            item->setData(path);
            item->setToolTip(path);
            connect(item, &QAction::triggered, this, [this, path] { emit reopenRequested(path); });
        }
    }
    m_actions.reopenMenu->setEnabled(true);
}

void AddressBookForm::openTips() {
    if (m_hooks.showTips)
        m_hooks.showTips();
}

void AddressBookForm::secondCopyStarted() {
    if (isMinimized() || !isVisible())
        showNormal();
    show();
    raise();
    activateWindow();
    m_tray->windowShown();
}

void AddressBookForm::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (m_firstShown)
        return;
    m_firstShown = true;
    m_view->applySplitterPositions(); // now that the window has its real size
    if (m_settings.showAppTipsOnStartup)
        QMetaObject::invokeMethod(this, &AddressBookForm::openTips, Qt::QueuedConnection);
    m_timer.start();
    emit firstShown();
}

bool AddressBookForm::saveFile() {
    if (m_hooks.save)
        return m_hooks.save();
    if (AutoSaveClock::isUntitled(m_fileName))
        return false;
    const SafeFileWriter::Result result = ContactFile::save(m_fileName, m_tree, m_passwordHash, m_settings.makeBakFile);
    if (!result.ok) {
        DynaMess::notice(MessageKind::Error, result.error);
        return false;
    }
    m_modified = false;
    return true;
}

bool AddressBookForm::askToCloseFile() {
    if (m_modified && m_settings.saveFileOnExit)
        return saveFile();
    return askToSaveChanges();
}

bool AddressBookForm::askToSaveChanges() {
    if (!m_modified)
        return true;
    switch (DynaMess::askYesNoCancel(MessageKind::Confirmation,
                                     QStringLiteral("Do you want to save changes to ") + m_fileName,
                                     HelpTopics::closeWithoutSaving())) {
    case ResultYes:
        return saveFile();
    case ResultNo:
        return true;
    default:
        return false;
    }
}

bool AddressBookForm::writeSettings() {
    m_settings.mainWindowMaximized = isMaximized();
    if (!isMaximized()) {
        m_settings.mainWindowLeft = x();
        m_settings.mainWindowTop = y();
        m_settings.mainWindowWidth = width();
        m_settings.mainWindowHeight = height();
        m_view->rememberCurrentView();
    }
    m_settings.lastOpenFileName = m_fileName;
    if (m_hooks.storeSettings)
        m_hooks.storeSettings(m_settings);
    if (m_settings.write())
        return true;
    DynaMess::notice(MessageKind::Error, m_settings.errorString());
    return false;
}

void AddressBookForm::closeEvent(QCloseEvent* event) {
    if (m_hooks.packFocusedFolder)
        m_hooks.packFocusedFolder();
    if (!askToCloseFile()) {
        event->ignore();
        return;
    }
    m_timer.stop();
    writeSettings();
    HelpWindow::closeAll();
    m_tray->setShown(false);
    event->accept();
}

void AddressBookForm::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && isMinimized() && m_settings.minimizeToTray) {
        m_tray->windowHidden();
        QMetaObject::invokeMethod(this, &QWidget::hide, Qt::QueuedConnection);
    }
}

void AddressBookForm::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    // The maker's buttons show their captions beside their pictures when the menu bar has room.
    const bool roomy = width() >= 980;
    m_panes.menuBarButtons->setToolButtonStyle(roomy ? Qt::ToolButtonTextBesideIcon : Qt::ToolButtonIconOnly);
}

#pragma once

#include "core/document/ContactDocument.h"
#include "core/settings/SettingsStore.h"
#include "ui/common/CommandHost.h"
#include "ui/common/ShellEvents.h"
#include "ui/shell/MainActions.h"
#include "ui/shell/MainPanes.h"

#include <QMainWindow>

class MenuBarFit;
class ToolsMenu;
class TooltipSwitch;
class TrayIcon;
class ViewLayout;
class WinMagnet;

// The main window: it lays out every pane, keeps the window title, status bar and command states up
// to date, and remembers its place. The open file is the ContactDocument it holds; the contact list,
// the record card, the navigator and the commands plug in through the CommandHost interface.
class AddressBookForm final : public QMainWindow, public CommandHost {
    Q_OBJECT
public:
    // `messages` answers every question and notice; the message dialog when none is given.
    explicit AddressBookForm(MessagePresenter* messages = nullptr, QWidget* parent = nullptr);
    ~AddressBookForm() override;

    // The start-up order once the parts are attached: defaults, data folders, Tools menu, settings
    // (the parts take theirs and the last file is opened then), view, commands.
    void startUp();

    // CommandHost
    QWidget* window() override { return this; }
    MainActions& actions() { return m_actions; }
    ContactDocument& document() override { return m_document; }
    SettingsStore& settings() override { return m_settings; }
    MessagePresenter& messages() override { return *m_messages; }
    ShellEvents& events() override { return m_events; }
    QTreeView* navigatorView() override { return m_panes.navigatorView; }
    QWidget* pane(Pane which) override;
    void placePane(Pane which, QWidget* replacement) override;
    void showWelcomePanel(bool shown) override;
    void setContactStateSource(const ContactStateSource* source) override { m_contactState = source; }
    void setCloseGuard(CloseGuard* guard) override { m_closeGuard = guard; }
    void refreshCommandState() override;
    void setStatusText(const QString& text) override;

    // The window's own parts, for its tests.
    MainPanes& panes() { return m_panes; }
    ViewLayout* viewLayout() const { return m_view; }
    TrayIcon* trayIcon() const { return m_tray; }

    // Applies the settings the window shows at once: tray, tooltips, minimum size.
    void applySettings();
    // Takes the window's live state into the store and writes it.
    bool writeSettings();

public slots:
    // Another copy was started: come to the front.
    void secondCopyStarted();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void placeForFirstStart();
    void connectCommands();
    void showSettingsDialog();

    ContactDocument m_document;
    SettingsStore m_settings;
    MessagePresenter* m_messages;
    ShellEvents m_events;
    MainActions m_actions;
    MainPanes m_panes;
    ViewLayout* m_view = nullptr;
    TrayIcon* m_tray = nullptr;
    ToolsMenu* m_tools = nullptr;
    TooltipSwitch* m_tooltips = nullptr;
    WinMagnet* m_magnet = nullptr;
    MenuBarFit* m_menuBarFit = nullptr;
    const ContactStateSource* m_contactState = nullptr;
    CloseGuard* m_closeGuard = nullptr;
    bool m_firstShown = false;
    bool m_refreshing = false;
};

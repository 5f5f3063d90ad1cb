#pragma once

#include "core/contacts/BulkUpdateFlag.h"
#include "core/model/FocusedContactDetails.h"
#include "core/model/FolderTree.h"
#include "core/settings/SettingsStore.h"
#include "core/storage/ContactFile.h"
#include "ui/shell/MainActions.h"
#include "ui/shell/MainPanes.h"

#include <QMainWindow>
#include <QTimer>

#include <functional>

class FolderTreeModel;
class NavigatorSync;
class ToolsMenu;
class TooltipSwitch;
class TrayIcon;
class ViewLayout;
class WinMagnet;

// The main window: it owns the folder tree, the settings and the open file's state, lays out every
// pane, and keeps the window title, status bar and command states up to date. The contact list,
// the record card, the file and navigator commands and the other windows plug into it through its
// actions, its panes and the hooks below.
class AddressBookForm : public QMainWindow {
    Q_OBJECT
public:
    // What the contact list and the image pane tell the command-state refresh.
    struct ContactState {
        bool hasFocusedContact = false;
        bool hasSelectedContact = false;
        int imageCount = 0;
        int imageIndex = 0;
    };

    // Work done by other parts of the program; each has a harmless default until one is set.
    struct Hooks {
        std::function<void()> packFocusedFolder;           // before closing and saving
        std::function<bool()> save;                        // the Save command; false when nothing was written
        ContactFile::PasswordPrompt passwordPrompt;        // asks the password of a protected file
        std::function<ContactState()> contactState;        // the contact list's focus, selection and images
        std::function<void()> showTips;                    // the tips window
        std::function<void()> showAbout;                   // the about box
        std::function<void()> showSettings;                // replaces the settings dialog (tests)
        std::function<void()> settingsApplied;             // the settings dialog stored new values
        std::function<void()> showFirstPage;               // focus the first row of the page list
        std::function<void(SettingsStore&)> storeSettings; // put the panes' own values into the store before writing
        std::function<void()> settingsRead;                // the store was read: panes take their values
    };

    explicit AddressBookForm(QWidget* parent = nullptr);
    ~AddressBookForm() override;

    // The start-up order once the window exists and the hooks are set: defaults, data folders,
    // geometry defaults, Tools menu, settings, last file or a new file, view, first folder, commands.
    void startUp();

    MainActions& actions() { return m_actions; }
    MainPanes& panes() { return m_panes; }
    Hooks& hooks() { return m_hooks; }
    FolderTree& folderTree() { return m_tree; }
    FolderTreeModel* folderModel() const { return m_model; }
    SettingsStore& settings() { return m_settings; }
    FocusedContactDetails& focusedDetails() { return m_details; }
    BulkUpdateFlag& bulkUpdate() { return m_bulk; }
    ViewLayout* viewLayout() const { return m_view; }
    TrayIcon* trayIcon() const { return m_tray; }
    ToolsMenu* toolsMenu() const { return m_tools; }
    QTimer* secondTimer() { return &m_timer; } // the one-second timer (auto-save)

    QString currentFileName() const { return m_fileName; }
    void setCurrentFileName(const QString& name) { m_fileName = name; }
    bool isModified() const { return m_modified; }
    void setModified(bool on) { m_modified = on; }
    QByteArray passwordHash() const { return m_passwordHash; }
    void setPasswordHash(const QByteArray& hash) { m_passwordHash = hash; }

    // Reads a contact file into the navigator. A refused or cancelled read leaves the open folders,
    // password and modified flag as they were; a wrong password or a damaged file is told in a message.
    bool readContactFile(const QString& path);

    // Title, status panels and the enabled state of every command. A refresh started during a
    // refresh returns at once.
    void refreshCommandState();
    void setStatusMessage(const QString& text);

    // Puts `replacement` where `placeholder` stands (the contact list `vdt`, the page list
    // `vstHeadPage`, the card view `fv2`); the placeholder is deleted.
    void replacePane(QWidget* placeholder, QWidget* replacement);

    // The unsaved-changes question. Yes goes on only once the file is written, so a failed or
    // cancelled save keeps the changes open rather than dropping them.
    bool askToSaveChanges();

    // Applies the settings the window shows at once: tray, tooltips, minimum size.
    void applySettings();
    // Takes the window's live state into the store and writes it.
    bool writeSettings();

public slots:
    // Another copy was started: come to the front.
    void secondCopyStarted();
    void openTips();

signals:
    void reopenRequested(const QString& path);
    void firstShown();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void connectCommands();
    void showSettingsDialog();
    bool askToCloseFile();
    bool saveFile();
    void fillReopenMenus();
    void focusFirstFolder();
    void showContactSide();

    MainActions m_actions;
    MainPanes m_panes;
    Hooks m_hooks;
    FolderTree m_tree;
    FolderTreeModel* m_model = nullptr;
    NavigatorSync* m_navigatorSync = nullptr;
    SettingsStore m_settings;
    FocusedContactDetails m_details;
    BulkUpdateFlag m_bulk;
    ViewLayout* m_view = nullptr;
    TrayIcon* m_tray = nullptr;
    ToolsMenu* m_tools = nullptr;
    TooltipSwitch* m_tooltips = nullptr;
    WinMagnet* m_magnet = nullptr;
    QTimer m_timer;
    QString m_fileName;
    QByteArray m_passwordHash;
    bool m_modified = false;
    bool m_firstShown = false;
    bool m_refreshing = false;
};

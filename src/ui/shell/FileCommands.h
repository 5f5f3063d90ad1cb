#pragma once

#include "core/document/ContactDocument.h"
#include "core/storage/ContactFile.h"
#include "ui/common/CommandHost.h"
#include "ui/shell/FileDialogs.h"

#include <QObject>
#include <QString>

class AutoSaveTicker;
class OpenFileWatch;
struct FileActions;

// The File commands: New, Open, Reopen, Save, Save As, the password command, the auto-save, the
// last file at start and the unsaved-changes question before closing. They work on the open
// document; a refused read leaves it as it was: its folders, password, name and modified flag.
class FileCommands final : public QObject, public CommandHost::CloseGuard {
    Q_OBJECT
public:
    FileCommands(CommandHost& host, const FileActions& actions, QObject* parent = nullptr);

    void setDialogs(FileDialogs dialogs) { m_dialogs = std::move(dialogs); }
    AutoSaveTicker* autoSave() const { return m_autoSave; }

    // Connects the commands to the window's actions, its start-up and its closing.
    void connectToHost();

    // Closing: saves without asking ("SaveFileOnExit") or asks about unsaved changes.
    bool mayClose() override;

public slots:
    void newFile();
    void open();
    void reopen(const QString& path);
    // Both return false when nothing was written (cancelled or failed).
    bool save();
    bool saveAs();
    void changePassword();
    // At start: the last file, when the settings ask for it and it is there.
    void openLastFile();

private:
    void showSaved();
    bool askToSaveChanges();
    bool openFile(const QString& path);
    ContactFile::PasswordPrompt passwordPrompt();
    void showWrongPassword();
    void tellNotOpened(const QString& path);
    bool writeTo(const QString& path);
    ContactDocument::SaveResult write(const QString& path, ContactDocument::SaveConsent consent);
    enum class ChangedFileChoice { SaveAs, Overwrite, Cancel };
    ChangedFileChoice askAboutChangedFile(const QString& reason);
    void fileChangedOnDisk(ContactDocument::DiskState state);
    void showReadRefusal(const QString& path, const ContactFile::ReadResult& result);
    void fillReopenMenus();
    QString openStartFolder() const;
    QString saveStartFolder();

    CommandHost& m_host;
    const FileActions& m_actions;
    FileDialogs m_dialogs;
    AutoSaveTicker* m_autoSave = nullptr;
    OpenFileWatch* m_watch = nullptr;
    QString m_openFolder; // where the open dialog starts: the folder of the file opened last
    QString m_saveFolder; // where the save dialog starts
};

#pragma once

#include "ui/shell/FileDialogs.h"

#include <QObject>
#include <QString>

class AddressBookForm;
class AutoSaveTicker;

// The File commands of the main window: New, Open, Reopen, Save, Save As, the password command and
// the auto-save. A refused read leaves the open file as it was: its folders, password, name and
// modified flag.
class FileCommands : public QObject {
    Q_OBJECT
public:
    explicit FileCommands(AddressBookForm& form, QObject* parent = nullptr);

    void setDialogs(FileDialogs dialogs) { m_dialogs = std::move(dialogs); }
    AutoSaveTicker* autoSave() const { return m_autoSave; }

    // Connects the commands' actions, the recent-files entries and the window's hooks.
    void connectToForm();

public slots:
    void newFile();
    void open();
    void reopen(const QString& path);
    // Both return false when nothing was written (cancelled or failed).
    bool save();
    bool saveAs();
    void changePassword();

private:
    bool askToSaveChanges();
    bool openFile(const QString& path);
    bool writeTo(const QString& path);
    void packFocusedFolder();
    void refresh();
    QString openStartFolder() const;
    QString saveStartFolder();
    bool isUntitled() const;

    AddressBookForm& m_form;
    FileDialogs m_dialogs;
    AutoSaveTicker* m_autoSave = nullptr;
    QString m_openFolder; // where the open dialog starts: the folder of the file opened last
    QString m_saveFolder; // where the save dialog starts
};

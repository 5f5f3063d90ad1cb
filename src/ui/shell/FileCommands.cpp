#include "ui/shell/FileCommands.h"

#include "core/settings/AppPaths.h"
#include "core/shell/HelpTopics.h"
#include "core/storage/AutoSaveClock.h"
#include "core/storage/ContactFile.h"
#include "ui/shell/AddressBookForm.h"
#include "ui/shell/AutoSaveTicker.h"
#include "ui/common/DynaMess.h"
#include "ui/shell/InputForm.h"
#include "ui/shell/TimerPause.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

FileCommands::FileCommands(AddressBookForm& form, QObject* parent)
    : QObject(parent), m_form(form), m_dialogs(FileDialogs::standard(&form)),
      m_autoSave(new AutoSaveTicker(
          form, [this] { return save(); }, this)) {}

void FileCommands::connectToForm() {
    MainActions& actions = m_form.actions();
    connect(actions.newFile, &QAction::triggered, this, &FileCommands::newFile);
    connect(actions.openFile, &QAction::triggered, this, &FileCommands::open);
    connect(actions.save, &QAction::triggered, this, &FileCommands::save);
    connect(actions.saveAs, &QAction::triggered, this, &FileCommands::saveAs);
    connect(actions.setPassword, &QAction::triggered, this, &FileCommands::changePassword);
    connect(&m_form, &AddressBookForm::reopenRequested, this, &FileCommands::reopen);
    AddressBookForm* form = &m_form;
    m_form.hooks().save = [this] { return save(); };
    m_form.hooks().passwordPrompt = [form] { return InputForm::askPassword(form); };
}

void FileCommands::newFile() {
    TimerPause pause(m_form.secondTimer());
    if (!askToSaveChanges())
        return;
    m_form.setModified(true);
    m_form.setCurrentFileName(AutoSaveClock::untitledFileName());
    // The password in force stays: a new file is written under it until it is changed.
    m_form.folderTree().buildNewFile();
    refresh();
}

void FileCommands::open() {
    TimerPause pause(m_form.secondTimer());
    if (!askToSaveChanges())
        return;
    const QString path = m_dialogs.chooseFileToOpen(openStartFolder());
    if (!path.isEmpty())
        openFile(path);
}

void FileCommands::reopen(const QString& path) {
    if (!QFileInfo::exists(path) || !askToSaveChanges())
        return;
    TimerPause pause(m_form.secondTimer());
    openFile(path);
}

bool FileCommands::save() {
    if (isUntitled())
        return saveAs();
    QDir().mkpath(QFileInfo(m_form.currentFileName()).absolutePath());
    TimerPause pause(m_form.secondTimer());
    packFocusedFolder();
    const bool written = writeTo(m_form.currentFileName());
    refresh();
    return written;
}

bool FileCommands::saveAs() {
    TimerPause pause(m_form.secondTimer());
    packFocusedFolder();
    const QString chosen = FileDialogs::withDefaultExtension(m_dialogs.chooseFileToSave(saveStartFolder()));
    if (chosen.isEmpty())
        return false;
    const QFileInfo file(chosen);
    const bool written = writeTo(file.absoluteFilePath());
    if (written) {
        m_form.setCurrentFileName(file.absoluteFilePath());
        m_saveFolder = file.absolutePath();
    }
    refresh();
    return written;
}

void FileCommands::changePassword() {
    TimerPause pause(m_form.secondTimer());
    const std::optional<QByteArray> hash =
        m_dialogs.changePassword(!m_form.passwordHash().isEmpty(), m_form.settings().showHints);
    if (!hash)
        return;
    m_form.setPasswordHash(*hash);
    m_form.setModified(true);
    refresh();
}

bool FileCommands::askToSaveChanges() { return m_form.askToSaveChanges(); }

// The window takes the file's name before reading, as its messages name it; a refused read gives
// the previous name and modified flag back, so a later save never writes the old folders over the
// refused file.
bool FileCommands::openFile(const QString& path) {
    const QString previousName = m_form.currentFileName();
    const bool previousModified = m_form.isModified();
    const QString fullPath = QFileInfo(path).absoluteFilePath();
    m_form.setCurrentFileName(fullPath);
    const bool read = m_form.readContactFile(fullPath);
    if (read) {
        m_form.setModified(false);
        m_form.settings().recentFiles.add(fullPath);
        m_openFolder = QFileInfo(fullPath).absolutePath();
        m_autoSave->restart();
    } else {
        m_form.setCurrentFileName(previousName);
        m_form.setModified(previousModified);
    }
    refresh();
    return read;
}

bool FileCommands::writeTo(const QString& path) {
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    m_autoSave->setSaving(true);
    m_autoSave->restart();
    const SafeFileWriter::Result result =
        ContactFile::save(path, m_form.folderTree(), m_form.passwordHash(), m_form.settings().makeBakFile);
    m_autoSave->setSaving(false);
    QGuiApplication::restoreOverrideCursor();
    if (!result.ok) {
        DynaMess::notice(MessageKind::Error, result.error);
        return false;
    }
    m_form.setModified(false);
    m_form.settings().recentFiles.add(path);
    return true;
}

void FileCommands::packFocusedFolder() {
    if (m_form.hooks().packFocusedFolder)
        m_form.hooks().packFocusedFolder();
}

void FileCommands::refresh() {
    m_form.refreshCommandState();
}

QString FileCommands::openStartFolder() const {
    QString folder = m_openFolder;
    if (folder.isEmpty() && !isUntitled())
        folder = QFileInfo(m_form.currentFileName()).absolutePath();
    return folder.isEmpty() ? AppPaths::contactsFolder() : folder;
}

QString FileCommands::saveStartFolder() {
    if (!isUntitled())
        m_saveFolder = QFileInfo(m_form.currentFileName()).absolutePath();
    if (m_saveFolder.isEmpty())
        m_saveFolder = AppPaths::contactsFolder();
    return m_saveFolder;
}

bool FileCommands::isUntitled() const {
    return AutoSaveClock::isUntitled(m_form.currentFileName());
}

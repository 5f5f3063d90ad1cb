/*
 * Carries out the File commands and answers whether the window may close. New, open and reopen
 * first settle unsaved changes in askToSaveChanges(), and reading goes through openFile(). Saving
 * goes through writeTo(), which repeats write() with more consent until the file is written or the
 * user declines. The timed save uses the same save() as the menu, and a change seen on disk can
 * lead back to openFile(). connectToHost() has to run before the commands respond.
 */
#include "ui/shell/FileCommands.h"

#include "core/document/ContactDocument.h"
#include "core/document/OpenFileWatch.h"
#include "core/settings/AppPaths.h"
#include "core/settings/SettingsStore.h"
#include "core/shell/HelpTopics.h"
#include "core/storage/AutoSaveClock.h"
#include "ui/common/MessagePresenter.h"
#include "ui/common/ShellEvents.h"
#include "ui/common/WaitCursor.h"
#include "ui/shell/AutoSaveTicker.h"
#include "ui/shell/FileActions.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>

// The timed save is given save() itself, so it asks the same questions and shows the same errors
// as the menu command.
FileCommands::FileCommands(CommandHost& host, const FileActions& actions, QObject* parent)
    : QObject(parent), m_host(host), m_actions(actions), m_dialogs(FileDialogs::standard(host.window())),
      m_autoSave(new AutoSaveTicker(
          host, [this] { return save(); }, this)),
      m_watch(new OpenFileWatch(host.document(), this)) {
    connect(m_watch, &OpenFileWatch::changedOnDisk, this, &FileCommands::fileChangedOnDisk);
}

void FileCommands::connectToHost() {
    const FileActions& actions = m_actions;
    connect(actions.newFile, &QAction::triggered, this, &FileCommands::newFile);
    connect(actions.openFile, &QAction::triggered, this, &FileCommands::open);
    connect(actions.save, &QAction::triggered, this, &FileCommands::save);
    connect(actions.saveAs, &QAction::triggered, this, &FileCommands::saveAs);
    connect(actions.setPassword, &QAction::triggered, this, &FileCommands::changePassword);
    // A click on the button itself acts as Open; the recent files are in its drop-down.
    connect(actions.reopen, &QAction::triggered, actions.openFile, &QAction::trigger);
    connect(actions.reopenMenu, &QMenu::aboutToShow, this, &FileCommands::fillReopenMenus);
    // The drop-down must already be set on the action when this runs. One slot fills both menus.
    connect(actions.reopen->menu(), &QMenu::aboutToShow, this, &FileCommands::fillReopenMenus);
    // The last file's name and the switch for opening it come from the settings, so this waits
    // until they are read.
    connect(&m_host.events(), &ShellEvents::settingsRead, this, &FileCommands::openLastFile);
    m_host.setCloseGuard(this);
}

void FileCommands::newFile() {
    if (!askToSaveChanges())
        return;
    m_host.document().newFile();
    m_host.refreshCommandState();
}

void FileCommands::open() {
    if (!askToSaveChanges())
        return;
    // The question about changes comes before the file dialog. Cancelling the dialog after
    // answering No still loses nothing, as the document is replaced only in openFile().
    const QString path = m_dialogs.chooseFileToOpen(openStartFolder());
    if (!path.isEmpty())
        openFile(path);
}

void FileCommands::reopen(const QString& path) {
    // A file that no longer exists is passed over before the user is asked anything.
    if (!QFileInfo::exists(path) || !askToSaveChanges())
        return;
    openFile(path);
}

void FileCommands::openLastFile() {
    const SettingsStore& settings = m_host.settings();
    const QString last = settings.lastOpenFileName;
    // A last file that is not read leaves the window untitled, so no save can write a new, empty
    // tree over it; the settings keep its name for the next start.
    if (settings.openLastFile && !last.isEmpty() && !AutoSaveClock::isUntitled(last) && QFileInfo::exists(last) &&
        !openFile(last))
        tellNotOpened(last);
}

// The window would otherwise show a new, empty file as if the last one had never been there. Said
// again once the window is up, as the start-up's own refresh empties the status bar.
void FileCommands::tellNotOpened(const QString& path) {
    const QString text =
        QStringLiteral(" \"%1\" was not opened; File > Reopen opens it").arg(QFileInfo(path).fileName());
    m_host.setStatusText(text);
    connect(
        &m_host.events(), &ShellEvents::firstShown, this, [this, text] { m_host.setStatusText(text); },
        Qt::SingleShotConnection);
}

// True means the file was written. The closing question and the timed save both rely on this, so a
// cancelled Save As must come back as false.
bool FileCommands::save() {
    if (m_host.document().isUntitled())
        return saveAs();
    const bool written = writeTo(m_host.document().fileName());
    m_host.refreshCommandState();
    if (written)
        showSaved();
    return written;
}

bool FileCommands::saveAs() {
    const QString chosen = FileDialogs::withDefaultExtension(m_dialogs.chooseFileToSave(saveStartFolder()));
    // An empty name counts as a cancelled dialog: nothing is written and the document stays as it
    // was.
    if (chosen.isEmpty())
        return false;
    const QFileInfo file(chosen);
    // The absolute path is passed on because writeTo() also puts it in the recent files, where a
    // relative one would depend on the working folder.
    const bool written = writeTo(file.absoluteFilePath());
    if (written)
        m_saveFolder = file.absolutePath();
    m_host.refreshCommandState();
    if (written)
        showSaved();
    return written;
}

// After the command states.
void FileCommands::showSaved() {
    m_host.setStatusText(QStringLiteral(" Saved ") + QFileInfo(m_host.document().fileName()).fileName());
}

void FileCommands::changePassword() {
    ContactDocument& document = m_host.document();
    // An empty optional means the dialog was cancelled. A value is handed to the document as it
    // is, and isProtected() then tells whether a password is left.
    std::optional<std::shared_ptr<const FileKey>> key =
        m_dialogs.changePassword(document.isProtected(), m_host.settings().showHints);
    if (!key)
        return;
    // Read before the key is replaced, as the old state is gone afterwards. Unprotected to
    // protected is recorded as "Set password", protected to protected as "Change password", and
    // ending unprotected as "Remove password".
    const bool wasProtected = document.isProtected();
    document.setFileKey(std::move(*key));
    document.recordChange(!document.isProtected() ? QStringLiteral("Remove password")
                          : wasProtected          ? QStringLiteral("Change password")
                                                  : QStringLiteral("Set password"));
    m_host.refreshCommandState();
}

bool FileCommands::mayClose() {
    // With saveFileOnExit a modified file is saved without a question. If that save fails or is
    // cancelled the answer is false, the same as Cancel.
    if (m_host.document().isModified() && m_host.settings().saveFileOnExit)
        return save();
    return askToSaveChanges();
}

// Yes goes on only once the file is written, so a failed or cancelled save keeps the changes open
// rather than dropping them.
bool FileCommands::askToSaveChanges() {
    const ContactDocument& document = m_host.document();
    if (!document.isModified())
        return true;
    switch (m_host.messages().askYesNoCancel(MessageKind::Confirmation,
                                             QStringLiteral("Do you want to save changes to ") + document.fileName(),
                                             HelpTopics::closeWithoutSaving())) {
    case MessageResult::Yes:
        return save();
    case MessageResult::No:
        return true;
    case MessageResult::Cancel:
        return false;
    }
    // A result outside the three cases counts as Cancel, so changes are not dropped by accident.
    return false;
}

// Does not ask about unsaved changes, so the caller has to settle them first. The commands do so
// through askToSaveChanges(), and fileChangedOnDisk() calls it only for an unmodified document.
bool FileCommands::openFile(const QString& path) {
    ContactDocument& document = m_host.document();
    const ContactFile::ReadResult result = document.open(path, passwordPrompt());
    if (result.ok()) {
        // The document's own file name is recorded, not the path that was passed in.
        m_host.settings().recentFiles.add(document.fileName());
        m_openFolder = QFileInfo(document.fileName()).absolutePath();
        // The auto-save interval counts from the opening, not from the last save of the previous
        // file.
        m_autoSave->restart();
    } else {
        showReadRefusal(path, result);
    }
    m_host.refreshCommandState();
    return result.ok();
}

// Each wrong entry is told before the next try; the last one is told as the refusal.
ContactFile::PasswordPrompt FileCommands::passwordPrompt() {
    // Without an askPassword hook an empty prompt is handed to the document.
    if (!m_dialogs.askPassword)
        return {};
    return [this](const ContactFile::PasswordRequest& request) {
        // The first request has no wrong tries and shows no message. With one wrong try the
        // message appears, then the password is asked for again.
        if (request.wrongTries > 0)
            showWrongPassword();
        return m_dialogs.askPassword(request);
    };
}

void FileCommands::showWrongPassword() {
    m_host.messages().notice(MessageKind::Error, ContactFile::wrongPasswordText(), HelpTopics::incorrectPassword());
}

void FileCommands::showReadRefusal(const QString& path, const ContactFile::ReadResult& result) {
    const QString name = QFileInfo(path).fileName();
    switch (result.status) {
    case ContactFile::ReadStatus::WrongPassword:
        showWrongPassword();
        break;
    case ContactFile::ReadStatus::Damaged:
    case ContactFile::ReadStatus::Unreadable:
        // Both values go into one arg() call, so a "%2" inside a file name is not taken for the
        // second placeholder.
        m_host.messages().notice(MessageKind::Error,
                                 QStringLiteral("The file \"%1\" could not be read: %2").arg(name, result.message));
        break;
    default:
        break; // a missing file is skipped; a file of another kind and a cancelled prompt say nothing
    }
}

// Asks before writing over another program's changes or a read-only file; a refusal says why.
bool FileCommands::writeTo(const QString& path) {
    // No consent is given at the start. Each Yes sets one flag, which stays set for the following
    // rounds. A file that was changed and is also read-only may take three: Overwrite after the
    // first, Yes after the second, saved in the third.
    ContactDocument::SaveConsent consent{};
    for (;;) {
        const ContactDocument::SaveResult result = write(path, consent);
        using Status = ContactDocument::SaveResult::Status;
        switch (result.status) {
        case Status::Saved:
            m_host.settings().recentFiles.add(path);
            // An error text with this status is only a remark on a write that succeeded, so the
            // result stays true.
            if (!result.error.isEmpty())
                m_host.messages().notice(MessageKind::Warning,
                                         QStringLiteral("The file was saved, but ") + result.error);
            return true;
        case Status::ChangedOnDisk:
            switch (askAboutChangedFile(result.error)) {
            case ChangedFileChoice::Overwrite:
                consent.overwriteChangedFile = true;
                // Inside the switches "continue" goes on with the for loop, which writes again
                // with the wider consent.
                continue;
            case ChangedFileChoice::SaveAs:
                // Starts over with a new name and empty consent, so what was allowed for this file
                // does not carry over to another one.
                return saveAs();
            case ChangedFileChoice::Cancel:
                return false;
            }
            return false;
        case Status::ReadOnly:
            if (m_host.messages().askYesNo(MessageKind::Warning,
                                           result.error + QStringLiteral("\r\n\r\nReplace it anyway?")) !=
                MessageResult::Yes)
                return false;
            consent.replaceReadOnlyFile = true;
            continue;
        case Status::TextsShortened:
            if (m_host.messages().askYesNo(MessageKind::Warning,
                                           result.error + QStringLiteral("\r\n\r\nSave them shortened? Choose No to "
                                                                         "shorten or split them yourself first.")) !=
                MessageResult::Yes)
                return false;
            consent.shortenTexts = true;
            continue;
        // No consent can help here, so the error is shown and nothing is tried again.
        case Status::Busy:
        case Status::Failed:
            m_host.messages().notice(MessageKind::Error, result.error);
            return false;
        }
        return false;
    }
}

// One write with the hourglass; the auto-save waits meanwhile and counts again from now.
ContactDocument::SaveResult FileCommands::write(const QString& path, ContactDocument::SaveConsent consent) {
    // The hourglass lasts until this method returns, so the questions in writeTo() come up without
    // it.
    const WaitCursor wait;
    m_autoSave->setSaving(true);
    m_autoSave->restart();
    const ContactDocument::SaveResult result = m_host.document().saveAs(path, m_host.settings().makeBakFile, consent);
    m_autoSave->setSaving(false);
    return result;
}

// Another program changed the file: its work is never written over unasked.
FileCommands::ChangedFileChoice FileCommands::askAboutChangedFile(const QString& reason) {
    const QString text =
        reason + QStringLiteral("\r\n\r\nSave As keeps that file as it is and saves your version under "
                                "another name. Overwrite replaces it with your version. Cancel saves "
                                "nothing; File > Reopen then shows the other version.");
    // The standard buttons get new meanings: Yes is Save As and No is Overwrite. The switch below
    // has to keep that mapping, or a click on Save As would replace the other program's file.
    DynaMess::Message question{MessageKind::Warning, DynaMess::Buttons::YesNoCancel, text, {}};
    question.yesText = QStringLiteral("Save &As...");
    question.noText = QStringLiteral("&Overwrite");
    switch (m_host.messages().present(question)) {
    case MessageResult::Yes:
        return ChangedFileChoice::SaveAs;
    case MessageResult::No:
        return ChangedFileChoice::Overwrite;
    case MessageResult::Cancel:
        return ChangedFileChoice::Cancel;
    }
    // An unexpected result writes nothing.
    return ChangedFileChoice::Cancel;
}

// The open file changed on disk while it is open here: an unchanged document offers the other
// version at once; changes made here wait for the question at the next save.
void FileCommands::fileChangedOnDisk(ContactDocument::DiskState state) {
    ContactDocument& document = m_host.document();
    const QString name = QFileInfo(document.fileName()).fileName();
    // A status text is enough here, as the contacts are still in memory.
    if (state == ContactDocument::DiskState::Missing) {
        m_host.setStatusText(QStringLiteral(" \"%1\" was removed from the disk; Save writes it again").arg(name));
        return;
    }
    if (document.isModified()) {
        m_host.setStatusText(
            QStringLiteral(" \"%1\" was changed by another program; you will be asked before your changes are saved")
                .arg(name));
        return;
    }
    // Only an unmodified document gets this far, so reading the file again loses no changes made
    // here.
    if (m_host.messages().askYesNo(MessageKind::Confirmation,
                                   QStringLiteral("\"%1\" was changed on disk by another program.\r\n\r\nRead it again "
                                                  "to show those changes?")
                                       .arg(name)) == MessageResult::Yes)
        openFile(document.fileName());
}

void FileCommands::fillReopenMenus() {
    const SettingsStore& settings = m_host.settings();
    const RecentFiles& recent = settings.recentFiles;
    const FileActions& actions = m_actions;
    QMenu* dropDown = actions.reopen->menu();
    // Clearing deletes the entries each menu owns. The shared openFile action belongs to another
    // owner and survives, so it can be added again.
    actions.reopenMenu->clear();
    dropDown->clear();
    dropDown->addAction(actions.openFile);
    dropDown->addSeparator();
    for (int k = 0; k < recent.count(); ++k) {
        const QString path = recent.files().at(k);
        const QString caption = recent.caption(k, settings.hidePathExtension);
        for (QMenu* menu : {actions.reopenMenu, dropDown}) {
            QAction* item = menu->addAction(caption);
            item->setData(path);
            item->setToolTip(path);
            // The path is captured by value. Opening a file changes the recent list, so an index
            // could point to a different file by the time of the click.
            connect(item, &QAction::triggered, this, [this, path] { reopen(path); });
        }
    }
    // Stays enabled even with no recent files, because a disabled menu would not open and so would
    // not be refilled.
    actions.reopenMenu->setEnabled(true);
}

QString FileCommands::openStartFolder() const {
    // The folder last opened from comes first, then the document's folder, then the contacts
    // folder. After opening a file in /a and saving it as one in /b, Open still starts in /a while
    // Save As starts in /b.
    QString folder = m_openFolder;
    if (folder.isEmpty() && !m_host.document().isUntitled())
        folder = QFileInfo(m_host.document().fileName()).absolutePath();
    return folder.isEmpty() ? AppPaths::contactsFolder() : folder;
}

QString FileCommands::saveStartFolder() {
    // The folder of a named document wins over the remembered one and is stored, so a new untitled
    // file started later is offered the same folder.
    if (!m_host.document().isUntitled())
        m_saveFolder = QFileInfo(m_host.document().fileName()).absolutePath();
    if (m_saveFolder.isEmpty())
        m_saveFolder = AppPaths::contactsFolder();
    return m_saveFolder;
}

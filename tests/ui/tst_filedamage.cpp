// The open file changed under the program: touched, cut short or saved by another program, read-only,
// refused at start, or not readable at all. No contact is lost and nobody's changes are written over
// unasked.
#include "../core/ContactFixtures.h"
#include "ScriptedMessages.h"
#include "UiTestHome.h"

#include "core/document/OpenFileWatch.h"
#include "core/settings/AppPaths.h"
#include "core/settings/SettingsFile.h"
#include "core/storage/ContactFile.h"
#include "ui/assembly/AttachedParts.h"
#include "ui/contacts/ContactListModel.h"
#include "ui/contacts/ContactListView.h"
#include "ui/shell/AddressBookForm.h"
#include "ui/shell/AutoSaveTicker.h"
#include "ui/shell/FileCommands.h"

#include <QAction>
#include <QDialog>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>

#include <sys/time.h>
#include <unistd.h>

// Each test runs a real AddressBookForm in a temporary home folder of its own. Nothing waits for a
// user: messages go to g_messages, which records what was asked and hands out queued answers, and
// the file and password dialogs take their answers from the lists below.
class FileDamageTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void touchedOrCutFileCostsNoContact();
    void anotherProgramsChangesAreNeverDroppedSilently();
    void anUnchangedWindowOffersTheOtherVersion();
    void readOnlyFileIsReplacedOnlyWhenAgreed();
    void untitledStartNeverWritesOverTheLastFile_data();
    void untitledStartNeverWritesOverTheLastFile();
    void fileThatCannotBeOpenedSaysWhy();
    void autoSaveWaitsWhileAQuestionIsOpen();
    void fullResizingLetsTheWindowShrink();

private:
    static QByteArray bytesOf(const QString& path);
    static QStringList foldersOnDisk(const QString& path);
    void openInWindow(const QString& path);
    void startForm();
    QString writeContacts(const QString& name, const QString& password = {}) const;
    Folder* folder(const QString& name) const;
    void focus(const QString& name);
    int listedContacts() const;

    // Declared before m_form so that, even without cleanup, the form is destroyed while its home
    // folder still exists.
    std::unique_ptr<QTemporaryDir> m_home;
    std::unique_ptr<AddressBookForm> m_form;
    // Set by startForm, so a test may use it only after that call.
    FileCommands* m_commands = nullptr;
    // Answers are taken from the front, one for each dialog. An empty list gives an empty path,
    // which stands for a cancelled dialog.
    QStringList m_openAnswers;
    QStringList m_saveAnswers;
    // An entry of nullopt is a cancelled prompt, and so is an empty list.
    QList<std::optional<QString>> m_passwordAnswers;
};

// The home folder is put in place before any form exists, because a form looks for its settings
// while it starts. g_messages is shared by all tests, so questions and answers left from the one
// before have to go.
void FileDamageTest::init() {
    m_home = std::make_unique<QTemporaryDir>();
    QVERIFY(m_home->isValid());
    useAsHome(*m_home);
    g_messages.clear();
    m_openAnswers.clear();
    m_saveAnswers.clear();
    m_passwordAnswers.clear();
}

// The form goes first, while its files are still there. Clearing the messages after it also drops
// what it may have asked while being destroyed.
void FileDamageTest::cleanup() {
    m_form.reset();
    g_messages.clear();
    m_home.reset();
}

// The order matters: the parts are attached, then the scripted dialogs are set, and only then does
// startUp run. Starting may already open the last file and ask for its password, and that prompt
// has to reach m_passwordAnswers.
void FileDamageTest::startForm() {
    m_form = std::make_unique<AddressBookForm>(&g_messages);
    m_commands = attachParts(*m_form);
    FileDialogs dialogs;
    // The list is read when the dialog is called, not when it is set up, so a test can add answers
    // after startForm.
    dialogs.chooseFileToOpen = [this](const QString&) {
        return m_openAnswers.isEmpty() ? QString() : m_openAnswers.takeFirst();
    };
    dialogs.chooseFileToSave = [this](const QString&) {
        return m_saveAnswers.isEmpty() ? QString() : m_saveAnswers.takeFirst();
    };
    dialogs.askPassword = [this](const ContactFile::PasswordRequest&) {
        return m_passwordAnswers.isEmpty() ? std::nullopt : m_passwordAnswers.takeFirst();
    };
    // The outer optional is empty, which is a different value from one that holds a null key.
    dialogs.changePassword = [](bool, bool) { return std::optional<std::shared_ptr<const FileKey>>(); };
    m_commands->setDialogs(dialogs);
    m_form->startUp();
}

// A home folder with "Alpha" (three contacts), "Beta" (two) and "Gamma" (two), in that order on disk.
QString FileDamageTest::writeContacts(const QString& name, const QString& password) const {
    FolderTree tree;
    Folder* home = addFolder(tree, nullptr, QStringLiteral("Quorvin"), 0);
    addFolder(
        tree, home, QStringLiteral("Alpha"), 101,
        {makeContact(QStringLiteral("Ann")), makeContact(QStringLiteral("Abe")), makeContact(QStringLiteral("Amy"))});
    addFolder(tree, home, QStringLiteral("Beta"), 102,
              {makeContact(QStringLiteral("Bob")), makeContact(QStringLiteral("Bea"))});
    addFolder(tree, home, QStringLiteral("Gamma"), 103,
              {makeContact(QStringLiteral("Gus")), makeContact(QStringLiteral("Gil"))});
    // Matches the highest id handed out above, 103 for Gamma.
    tree.setLastFolderId(103);
    const QString path = m_home->filePath(name);
    // Without a password the key stays null and the file is written unprotected.
    const std::shared_ptr<const FileKey> key = password.isEmpty() ? nullptr : FileKey::create(password);
    // A failed save gives an empty path, so the tests that open the file fail at their first
    // comparison.
    return ContactFile::save(path, tree, key.get(), false).ok ? path : QString();
}

// Walks the whole tree and keeps the last match, so with two folders of one name the later one is
// returned. Null means that no folder has the name, which the tests also use to show that a folder
// is gone.
Folder* FileDamageTest::folder(const QString& name) const {
    Folder* found = nullptr;
    m_form->document().tree().forEach([&](Folder& f) {
        if (f.record.name() == name)
            found = &f;
    });
    return found;
}

// Clears the old selection first, so that the named folder is the only one selected as well as the
// focused one. The folder has to exist.
void FileDamageTest::focus(const QString& name) {
    FolderTree& tree = m_form->document().tree();
    tree.clearSelection();
    tree.setSelected(folder(name), true);
    tree.setFocused(folder(name));
}

// Counts in the model behind the contact list pane, so the tests check what the window shows and
// not only what the document holds.
int FileDamageTest::listedContacts() const {
    return qobject_cast<ContactListView*>(m_form->pane(CommandHost::Pane::ContactList))->contacts()->contactCount();
}

// A file that cannot be opened gives the same empty array as an empty file.
QByteArray FileDamageTest::bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Each folder as "name count", read from the file on disk.
QStringList FileDamageTest::foldersOnDisk(const QString& path) {
    // A tree of its own, filled from the file, keeps the result independent of what the window has
    // in memory.
    FolderTree tree;
    // A failed read becomes one odd entry, so a comparison of the lists fails with a readable
    // text.
    if (!ContactFile::read(path, tree, {}).ok())
        return {QStringLiteral("unreadable")};
    QStringList out;
    tree.forEach([&](Folder& f) {
        // The number comes from unpacking the contacts themselves, not from the count kept in the
        // folder's record.
        out << QStringLiteral("%1 %2").arg(f.record.name()).arg(FolderContactBlock::unpackFolder(f).contacts.size());
    });
    return out;
}

// Opens the file through the menu action and focuses Alpha only, so Beta and Gamma have not been
// shown when the test goes on. A failed check in here returns from this helper only; the calling
// test still runs on, but is marked as failed.
void FileDamageTest::openInWindow(const QString& path) {
    startForm();
    m_openAnswers << path;
    m_form->actions().openFile->trigger();
    QCOMPARE(m_form->document().fileName(), path);
    focus(QStringLiteral("Alpha"));
    QCOMPARE(listedContacts(), 3);
}

// First the time stamp changes and the bytes do not: the save must go through without a question
// and keep the contacts of folders never shown. Then the file is halved under the window, which
// must still list Gamma in full.
void FileDamageTest::touchedOrCutFileCostsNoContact() {
    const QString path = writeContacts(QStringLiteral("friends.qrv"));
    openInWindow(path);
    // Beta and Gamma not visited yet; a backup tool touches the file.
    QVERIFY(::utimes(QFile::encodeName(path).constData(), nullptr) == 0);
    // Gives the document a change, so that there is something to save.
    m_form->actions().addFolder->trigger();
    QVERIFY(m_form->document().isModified());
    QVERIFY(m_commands->save());
    QVERIFY2(g_messages.asked().isEmpty(), qPrintable(g_messages.asked().value(0).text));
    // Only the first four entries are compared, which leaves out the folder just added.
    QCOMPARE(foldersOnDisk(path).mid(0, 4), QStringList({QStringLiteral("Quorvin 0"), QStringLiteral("Alpha 3"),
                                                         QStringLiteral("Beta 2"), QStringLiteral("Gamma 2")}));

    // Cut short on disk afterwards: the open file still shows every contact.
    QFile file(path);
    // Gamma is focused for the first time after this cut, so its contacts cannot come from an
    // earlier display.
    QVERIFY(file.resize(file.size() / 2));
    focus(QStringLiteral("Gamma"));
    QCOMPARE(listedContacts(), 2);
    QVERIFY(g_messages.asked().isEmpty());
}

// A second ContactDocument plays the other program. The window then saves twice over the changed
// file: the first question is answered with Cancel, the second with Yes and a new name.
void FileDamageTest::anotherProgramsChangesAreNeverDroppedSilently() {
    const QString path = writeContacts(QStringLiteral("friends.qrv"));
    openInWindow(path);
    // Another program adds a thousand contacts to Gamma and saves by rename.
    {
        // The inner scope ends this document's life before the window tries to save.
        ContactDocument other;
        QVERIFY(other.open(path, {}).ok());
        Folder* gamma = nullptr;
        other.tree().forEach([&](Folder& f) {
            if (f.record.name() == QStringLiteral("Gamma"))
                gamma = &f;
        });
        std::vector<ContactRecord> added;
        for (int i = 0; i < 1000; ++i)
            added.push_back(makeContact(QStringLiteral("Imported %1").arg(i)));
        // The callback appends the packed contacts to Gamma's block and returns how many it added,
        // so the 1000 has to match the loop above. With Gus and Gil the folder then holds 1002.
        QVERIFY(other
                    .addContacts(*gamma,
                                 [&](QByteArray& block) {
                                     block.append(blockOf(added));
                                     return 1000;
                                 })
                    .ok());
        QVERIFY(other.save(false).ok());
    }
    // Their bytes are kept to prove later that neither attempt to save changed the file.
    const QByteArray theirs = bytesOf(path);
    m_form->actions().addFolder->trigger();

    // Cancel: nothing written, the window keeps its changes.
    g_messages.queueAnswer(MessageResult::Cancel);
    QVERIFY(!m_commands->save());
    QCOMPARE(g_messages.asked().size(), 1);
    QVERIFY(g_messages.asked()[0].kind == MessageKind::Warning);
    QVERIFY2(g_messages.asked()[0].text.contains(QStringLiteral("another program")),
             qPrintable(g_messages.asked()[0].text));
    QCOMPARE(bytesOf(path), theirs);
    QVERIFY(m_form->document().isModified());

    // Save As: theirs stays as it is, the window's version goes under the chosen name.
    const QString mine = m_home->filePath(QStringLiteral("mine.qrv"));
    m_saveAnswers << mine;
    // Yes leads on to the Save As dialog, which takes the name from m_saveAnswers.
    g_messages.queueAnswer(MessageResult::Yes);
    QVERIFY(m_commands->save());
    QCOMPARE(bytesOf(path), theirs);
    // From here on the window works on the new file, not on the one the other program changed.
    QCOMPARE(m_form->document().fileName(), mine);
    // Index 3 is Gamma, after Quorvin, Alpha and Beta. The other program's file keeps 2 + 1000
    // contacts, while the window's own version has the 2 it opened with.
    QCOMPARE(foldersOnDisk(path).at(3), QStringLiteral("Gamma 1002"));
    QCOMPARE(foldersOnDisk(mine).at(3), QStringLiteral("Gamma 2"));
}

// The watch is asked directly through checkNow, so the test doesn't depend on when it would look
// by itself. A window without changes is offered the new version, and Yes loads it.
void FileDamageTest::anUnchangedWindowOffersTheOtherVersion() {
    const QString path = writeContacts(QStringLiteral("friends.qrv"));
    openInWindow(path);
    auto* watch = m_commands->findChild<OpenFileWatch*>();
    QVERIFY(watch);
    watch->checkNow();
    QVERIFY(g_messages.asked().isEmpty()); // nothing changed yet

    {
        ContactDocument other;
        QVERIFY(other.open(path, {}).ok());
        // The first folder of the tree is the home folder Quorvin, and its first child is Alpha.
        other.tree().remove(other.tree().firstChild(other.tree().first())); // Alpha goes
        QVERIFY(other.save(false).ok());
    }
    g_messages.queueAnswer(MessageResult::Yes);
    watch->checkNow();
    QCOMPARE(g_messages.asked().size(), 1);
    QVERIFY2(g_messages.asked()[0].text.contains(QStringLiteral("Read it again")),
             qPrintable(g_messages.asked()[0].text));
    // Alpha is missing from the window's own tree, which shows that the file was really read
    // again.
    QVERIFY(!folder(QStringLiteral("Alpha")));
    watch->checkNow();
    QCOMPARE(g_messages.asked().size(), 1); // told once

    // With changes made here, the window only says so; the question comes at the save.
    m_form->actions().addFolder->trigger();
    // Now the window has changes of its own, but only the file's time is new.
    QVERIFY(::utimes(QFile::encodeName(path).constData(), nullptr) == 0);
    watch->checkNow();
    QCOMPARE(g_messages.asked().size(), 1); // a touch is no change
}

// Both answers are tried on one file: No leaves every byte as it was and the save reports failure,
// Yes replaces the file.
void FileDamageTest::readOnlyFileIsReplacedOnlyWhenAgreed() {
    const QString path = writeContacts(QStringLiteral("friends.qrv"));
    openInWindow(path);
    // Takes the write permission from everybody, the owner included.
    QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    const QByteArray before = bytesOf(path);
    m_form->actions().addFolder->trigger();
    g_messages.queueAnswer(MessageResult::No);
    QVERIFY(!m_commands->save());
    QVERIFY2(g_messages.asked().value(0).text.contains(QStringLiteral("read-only")),
             qPrintable(g_messages.asked().value(0).text));
    QCOMPARE(bytesOf(path), before);
    g_messages.queueAnswer(MessageResult::Yes);
    QVERIFY(m_commands->save());
    QVERIFY(!m_form->document().isModified());
    // The new file is still read-only: agreeing once does not lift the protection for later saves.
    QCOMPARE(QFileInfo(path).permissions() & QFileDevice::WriteOwner, QFileDevice::Permissions());
}

// Two ways to start untitled although the settings name a last file: the option is off, or the
// file needs a password and the prompt is cancelled.
void FileDamageTest::untitledStartNeverWritesOverTheLastFile_data() {
    QTest::addColumn<bool>("openLastFile");
    QTest::addColumn<bool>("protectedFile");
    QTest::newRow("opening the last file is off") << false << false;
    QTest::newRow("password prompt cancelled") << true << true;
}

void FileDamageTest::untitledStartNeverWritesOverTheLastFile() {
    QFETCH(bool, openLastFile);
    QFETCH(bool, protectedFile);
    const QString last = writeContacts(QStringLiteral("last.qrv"), protectedFile ? QStringLiteral("pw") : QString());
    QByteArray before;
    {
        QFile file(last);
        QVERIFY(file.open(QIODevice::ReadOnly));
        before = file.readAll();
        // The new home may not have the settings folder yet, so it is made before QSettings writes
        // there.
        QDir().mkpath(QFileInfo(SettingsFile::path()).path());
        // Lives in the inner scope because QSettings writes pending values at the latest when it
        // is destroyed, and the form must find them when it starts.
        QSettings settings(SettingsFile::path(), QSettings::IniFormat);
        settings.setValue(QStringLiteral("LastOpenFileName"), last);
        settings.setValue(QStringLiteral("OpenLastFile"), openLastFile ? 1 : 0);
    }
    // Has to be queued before startForm, since the prompt comes up during the start.
    m_passwordAnswers << std::nullopt;
    startForm();
    QCOMPARE(m_form->document().fileName(), QStringLiteral("untitled.qrv"));

    m_form->actions().addFolder->trigger();
    QVERIFY(m_form->document().isModified());
    QVERIFY(!m_commands->save()); // Save As, cancelled: an untitled file has no name to write to
    QFile file(last);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);

    // The settings still offer that file at the next start.
    g_messages.queueAnswer(MessageResult::No); // close without saving
    // The document still has changes, so closing asks, and the No queued above lets it close
    // without writing.
    QVERIFY(m_form->close());
    // A new QSettings object reads what is stored after the close: the last file is still named
    // there, not the untitled one.
    QSettings written(SettingsFile::path(), QSettings::IniFormat);
    QCOMPARE(written.value(QStringLiteral("LastOpenFileName")).toString(), last);
}

// Two causes, each of which must give exactly one message with its own reason: a folder whose name
// looks like a contact file, and a file without read permission.
void FileDamageTest::fileThatCannotBeOpenedSaysWhy() {
    startForm();
    const QString folderPath = m_home->filePath(QStringLiteral("looks-like.qrv"));
    QVERIFY(QDir().mkpath(folderPath));
    m_openAnswers << folderPath;
    m_form->actions().openFile->trigger();
    QCOMPARE(g_messages.asked().size(), 1);
    QVERIFY2(g_messages.asked()[0].text.contains(QStringLiteral("folder")), qPrintable(g_messages.asked()[0].text));
    // The failed open leaves the untitled document in place.
    QCOMPARE(m_form->document().fileName(), QStringLiteral("untitled.qrv"));

    if (::geteuid() == 0)
        QSKIP("root reads any file; the permission case needs another user");
    const QString locked = writeContacts(QStringLiteral("locked.qrv"));
    // Only writing is allowed, so even the owner cannot read the file.
    QVERIFY(QFile::setPermissions(locked, QFileDevice::WriteOwner));
    g_messages.clear();
    m_openAnswers << locked;
    m_form->actions().openFile->trigger();
    QCOMPARE(g_messages.asked().size(), 1);
    // Leaves out the first letter so that both "Permission" and "permission" match.
    QVERIFY2(g_messages.asked()[0].text.contains(QStringLiteral("ermission")), qPrintable(g_messages.asked()[0].text));
}

// Auto save is driven by hand: a clock the test controls and direct calls of tick, one while a
// modal dialog is open and one after it.
void FileDamageTest::autoSaveWaitsWhileAQuestionIsOpen() {
    const QString path = writeContacts(QStringLiteral("friends.qrv"));
    startForm();
    m_openAnswers << path;
    m_form->actions().openFile->trigger();
    qint64 now = 0;
    // The clock reads the local variable by reference, so setting now moves the time. It starts at
    // 0 and jumps to 600, with an interval of one minute.
    m_commands->autoSave()->setClock([&now] { return now; });
    m_form->settings().enableAutoSave = true;
    m_form->settings().autoSaveMinutes = 1;
    m_form->document().setModified(true);
    now = 10 * 60; // well past the interval
    bool tickedInside = false;
    QDialog question(m_form.get());
    question.setModal(true);
    // The timer can only fire once exec runs its event loop, so this tick falls inside the open
    // question. The reject at the end is what lets exec return.
    QTimer::singleShot(0, &question, [&] {
        m_commands->autoSave()->tick();
        tickedInside = true;
        question.reject();
    });
    question.exec();
    QVERIFY(tickedInside);
    QVERIFY(m_form->document().isModified()); // nothing was written inside the question
    // The same tick at the same time now saves, so it was the open dialog that held it back and
    // not the interval.
    m_commands->autoSave()->tick();
    QVERIFY(!m_form->document().isModified());
}

// Asks for 120 by 120 twice. With the setting on, the window gets that size; with it off, neither
// side may end below 150. A changed setting takes effect through applySettings.
void FileDamageTest::fullResizingLetsTheWindowShrink() {
    startForm();
    m_form->settings().allowFullResizing = true;
    m_form->applySettings();
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    m_form->resize(120, 120);
    // The window system may apply a new size later, so the check is repeated until it holds or
    // times out.
    QTRY_COMPARE(m_form->size(), QSize(120, 120));

    m_form->settings().allowFullResizing = false;
    m_form->applySettings();
    m_form->resize(120, 120);
    QTRY_VERIFY(m_form->width() >= 150 && m_form->height() >= 150);
}

// The class is declared in a .cpp file, so the moc output has to be included below for its slots
// to be known.
QTEST_MAIN(FileDamageTest)
#include "tst_filedamage.moc"

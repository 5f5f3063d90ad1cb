/*
 * Runs the file commands of the main window end to end: new, open, reopen, save, autosave,
 * passwords and start-up. Every test gets a window in a temporary home folder, with the dialogs
 * replaced by functions that take answers from queues and note what they were asked. A test
 * therefore queues its answers first, then triggers an action, then checks the document, the
 * settings and the messages in the global g_messages. One start-up test leaves the real dialogs in
 * place and answers them from a timer.
 */
#include "ScriptedMessages.h"
#include "UiTestHome.h"
#include "core/settings/AppPaths.h"
#include "core/shell/HelpTopics.h"
#include "core/storage/ContactFile.h"
#include "ui/assembly/AttachedParts.h"
#include "ui/shell/AddressBookForm.h"
#include "ui/shell/AutoSaveTicker.h"
#include "ui/shell/FileCommands.h"
#include "ui/shell/InputForm.h"
#include "ui/shell/SplashForm.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>
#include <optional>

// An empty queue for opening, saving or asking a password counts as a cancelled dialog. The
// password change has no such default, so a test must queue an answer before it triggers
// setPassword.
class FileCommandsTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void newAsksNothingWhenUnmodifiedAndSaveThenOpensSaveAs();
    void cancelledQuestionBeforeOpenChangesNothing();
    void openingARecentFileMovesItToTheTop();
    void autoSaveCountsDownAndWritesNamedFilesOnly();
    void refusedReadKeepsTheOpenFile_data();
    void refusedReadKeepsTheOpenFile();
    void failedSaveShowsTheErrorAndKeepsTheModifiedFlag();
    void passwordIsSetAskedForAndRemoved();
    void wrongPasswordIsAskedAgainNamingTheFile();
    void startUpPromptIsNeverHiddenAndRetries();
    void startUpWithoutTheLastFileSaysSo();

private:
    // Makes `path` the last file of the next start, protected or not.
    void makeLastFile(const QString& path);
    void startForm();
    QString writeFile(const QString& name, const QString& folderName, const QString& password = {});
    QString secondFolderName() const;
    QString messagePanel() const { return m_form->panes().statusMessage->text(); }

    std::unique_ptr<QTemporaryDir> m_home;
    std::unique_ptr<AddressBookForm> m_form;
    FileCommands* m_commands = nullptr;
    QStringList m_openAnswers;
    QStringList m_saveAnswers;
    QStringList m_saveStartFolders;
    // An empty optional is a cancelled prompt, which differs from an empty text entered as the
    // password.
    QList<std::optional<QString>> m_passwordAnswers;
    int m_passwordPrompts = 0;
    QList<ContactFile::PasswordRequest> m_passwordRequests;
    // The optional wraps a pointer that may itself be null: a null key inside it is a real answer
    // and takes the password off the file.
    QList<std::optional<std::shared_ptr<const FileKey>>> m_changeAnswers;
    QList<bool> m_changeInForce;
};

// The home folder has to be in place before the form is built, so that settings and contacts
// folder are looked up there. g_messages is global and would otherwise carry messages and answers
// over from the previous test.
void FileCommandsTest::init() {
    m_home = std::make_unique<QTemporaryDir>();
    QVERIFY(m_home->isValid());
    useAsHome(*m_home);
    g_messages.clear();
    m_openAnswers.clear();
    m_saveAnswers.clear();
    m_saveStartFolders.clear();
    m_passwordAnswers.clear();
    m_passwordPrompts = 0;
    m_passwordRequests.clear();
    m_changeAnswers.clear();
    m_changeInForce.clear();
    startForm();
}

// The form goes first, while its folder still exists: destroying the QTemporaryDir deletes the
// folder from disk.
void FileCommandsTest::cleanup() {
    m_form.reset();
    m_home.reset();
}

// Also called a second time within a test, to act out the next start of the program. The answer
// queues are left alone here, so what a test queued before the call is still there.
void FileCommandsTest::startForm() {
    m_form = std::make_unique<AddressBookForm>(&g_messages);
    m_commands = AttachedParts::fileCommands(*m_form);
    QVERIFY(m_commands);
    FileDialogs dialogs;
    dialogs.chooseFileToOpen = [this](const QString&) {
        return m_openAnswers.isEmpty() ? QString() : m_openAnswers.takeFirst();
    };
    dialogs.chooseFileToSave = [this](const QString& startFolder) {
        m_saveStartFolders << startFolder;
        return m_saveAnswers.isEmpty() ? QString() : m_saveAnswers.takeFirst();
    };
    dialogs.changePassword = [this](bool inForce, bool) {
        m_changeInForce << inForce;
        return m_changeAnswers.takeFirst();
    };
    dialogs.askPassword = [this](const ContactFile::PasswordRequest& request) {
        ++m_passwordPrompts;
        m_passwordRequests << request;
        return m_passwordAnswers.isEmpty() ? std::nullopt : m_passwordAnswers.takeFirst();
    };
    // Must come before startUp(), which may already ask for a password when it opens the last
    // file.
    m_commands->setDialogs(dialogs);
    m_form->startUp();
}

// A new file's tree with its first folder renamed, so tests can tell files apart by what is open.
QString FileCommandsTest::writeFile(const QString& name, const QString& folderName, const QString& password) {
    FolderTree tree;
    tree.buildNewFile();
    tree.firstChild(tree.first())->record.setName(folderName);
    const QString path = QDir(AppPaths::contactsFolder()).filePath(name);
    // Without a password the pointer is null, and key.get() then passes a null key, which gives an
    // unprotected file.
    const std::shared_ptr<const FileKey> key = password.isEmpty() ? nullptr : FileKey::create(password);
    const SafeFileWriter::Result written = ContactFile::save(path, tree, key.get(), false);
    if (!written.ok)
        qWarning() << written.error;
    return path;
}

// Returns an empty text if the tree has no first folder or that has no child, so a test fails on
// the comparison instead of crashing.
QString FileCommandsTest::secondFolderName() const {
    const FolderTree& tree = m_form->document().tree();
    return tree.first() && tree.firstChild(tree.first()) ? tree.firstChild(tree.first())->record.name() : QString();
}

void FileCommandsTest::newAsksNothingWhenUnmodifiedAndSaveThenOpensSaveAs() {
    QVERIFY(!m_form->document().isModified());
    m_form->actions().newFile->trigger();
    QVERIFY(g_messages.asked().isEmpty());
    QCOMPARE(m_form->document().fileName(), QStringLiteral("untitled.qrv"));
    QVERIFY(m_form->windowTitle().endsWith(QStringLiteral("untitled.qrv")));
    // A new file counts as modified from the start, so Save is enabled. Other tests clear the flag
    // after "new" to avoid the question about unsaved changes.
    QVERIFY(m_form->document().isModified());
    QVERIFY(m_form->actions().save->isEnabled());

    // No answer is queued, so the dialog returns an empty path. Name and modified flag have to
    // stay as they were.
    m_form->actions().save->trigger(); // Save As, cancelled
    QCOMPARE(m_saveStartFolders, QStringList{AppPaths::contactsFolder()});
    QCOMPARE(m_form->document().fileName(), QStringLiteral("untitled.qrv"));
    QVERIFY(m_form->document().isModified());

    // Chosen without an extension; the save has to add ".qrv", and the full name is what the
    // document and the recent list then hold.
    const QString chosen = QDir(AppPaths::contactsFolder()).filePath(QStringLiteral("friends"));
    m_saveAnswers << chosen;
    m_form->actions().save->trigger();
    const QString path = chosen + QStringLiteral(".qrv");
    QVERIFY(QFileInfo::exists(path));
    QCOMPARE(m_form->document().fileName(), path);
    QVERIFY(!m_form->document().isModified());
    QVERIFY(!m_form->actions().save->isEnabled());
    QVERIFY(m_form->windowTitle().endsWith(QStringLiteral("friends.qrv")));
    QCOMPARE(messagePanel(), QStringLiteral(" Saved friends.qrv"));
    QCOMPARE(m_form->settings().recentFiles.files().value(0), path);
}

void FileCommandsTest::cancelledQuestionBeforeOpenChangesNothing() {
    const QString path = writeFile(QStringLiteral("a.qrv"), QStringLiteral("Alpha"));
    m_openAnswers << path;
    m_form->actions().openFile->trigger();
    QCOMPARE(m_form->document().fileName(), path);
    m_form->document().setModified(true);
    // Started by hand so the end of the test can tell that a cancelled open leaves the autosave
    // timer running.
    m_commands->autoSave()->timer()->start();

    m_openAnswers << writeFile(QStringLiteral("b.qrv"), QStringLiteral("Beta"));
    g_messages.queueAnswer(MessageResult::Cancel);
    m_form->actions().openFile->trigger();
    // One message in all, so the first open, made with nothing modified, asked nothing.
    QCOMPARE(g_messages.asked().size(), 1);
    QCOMPARE(g_messages.asked().first().text, QStringLiteral("Do you want to save changes to ") + path);
    QCOMPARE(m_openAnswers.size(), 1); // the dialog never opened
    QCOMPARE(m_form->document().fileName(), path);
    QCOMPARE(secondFolderName(), QStringLiteral("Alpha"));
    QVERIFY(m_form->document().isModified());
    QVERIFY(m_commands->autoSave()->timer()->isActive());
}

void FileCommandsTest::openingARecentFileMovesItToTheTop() {
    QStringList paths;
    for (int i = 0; i < 10; ++i) {
        paths << writeFile(QStringLiteral("f%1.qrv").arg(i), QStringLiteral("Folder of %1").arg(i));
        // Fills the recent list directly, so opening f5 has to move an entry that is already
        // there: the list stays at 10 and holds f5 once.
        m_form->settings().recentFiles.add(paths.last());
    }
    m_openAnswers << paths.at(5);
    m_form->actions().openFile->trigger();
    const QStringList recent = m_form->settings().recentFiles.files();
    QCOMPARE(recent.size(), 10);
    QCOMPARE(recent.first(), paths.at(5));
    QCOMPARE(recent.count(paths.at(5)), 1);
    QCOMPARE(secondFolderName(), QStringLiteral("Folder of 5"));

    // The menu is filled when it is about to show. It never pops up in this test, so the signal is
    // sent by hand, and again after the setting changes.
    emit m_form->actions().reopenMenu->aboutToShow();
    const QList<QAction*> items = m_form->actions().reopenMenu->actions();
    QCOMPARE(items.size(), 10);
    QCOMPARE(items.first()->text(), QStringLiteral("&1 f5")); // "HidePathExtension" is on by default
    // Shortcuts run from 1 to 9 and go on with A, so the tenth entry starts with "&A".
    QCOMPARE(items.at(9)->text(), QStringLiteral("&A ") + QFileInfo(recent.at(9)).completeBaseName());
    m_form->settings().hidePathExtension = false;
    emit m_form->actions().reopenMenu->aboutToShow();
    QCOMPARE(m_form->actions().reopenMenu->actions().at(9)->text(), QStringLiteral("&A ") + recent.at(9));

    // The menu still matches the order in recent, because nothing was opened since that list was
    // read. The action is fetched again and not taken from items, which dates from before the
    // second filling.
    m_form->actions().reopenMenu->actions().at(1)->trigger(); // the entry below the top one
    QCOMPARE(m_form->document().fileName(), recent.at(1));
    QCOMPARE(m_form->settings().recentFiles.files().first(), recent.at(1));
    QVERIFY(!m_form->document().isModified());
}

void FileCommandsTest::autoSaveCountsDownAndWritesNamedFilesOnly() {
    qint64 now = 1000;
    // The clock counts seconds and reads now through a reference, so assigning to now moves the
    // time without waiting.
    m_commands->autoSave()->setClock([&now] { return now; });
    m_form->settings().enableAutoSave = true;
    m_form->settings().autoSaveMinutes = 5;
    const QString contacts = AppPaths::contactsFolder();

    m_form->actions().newFile->trigger();
    // Ticks once a minute for 600 seconds, twice the interval of five minutes. A document without
    // a file name must get neither a countdown nor a file.
    for (now = 1000; now <= 1000 + 600; now += 60)
        m_commands->autoSave()->tick();
    // The stem "Autosav" matches both "Autosaving in" and "Autosaved".
    QVERIFY(!messagePanel().contains(QStringLiteral("Autosav")));
    QVERIFY(QDir(contacts).entryList({QStringLiteral("*.qrv")}, QDir::Files).isEmpty());
    QVERIFY(m_form->document().isModified());

    now = 2000;
    const QString path = QDir(contacts).filePath(QStringLiteral("auto.qrv"));
    m_saveAnswers << path;
    QVERIFY(m_commands->saveAs());
    // With the file removed, finding it again later proves that the autosave wrote it. The flag is
    // set by hand because the save has just cleared it.
    QVERIFY(QFile::remove(path));
    m_form->document().setModified(true);

    // The countdown runs from 2000 and is due at 2300. At 2239 there are 61 seconds left and
    // nothing is shown; at 2240 the last 60 seconds begin and the panel starts to count.
    now = 2000 + 239;
    m_commands->autoSave()->tick();
    QVERIFY(!messagePanel().contains(QStringLiteral("Autosav")));
    now = 2000 + 240;
    m_commands->autoSave()->tick();
    QCOMPARE(messagePanel(), QStringLiteral(" Autosaving in 60 seconds"));
    now = 2000 + 299;
    m_commands->autoSave()->tick();
    QCOMPARE(messagePanel(), QStringLiteral(" Autosaving in 1 seconds"));
    QVERIFY(!QFileInfo::exists(path));
    // Exactly 300 seconds after the save the file is written, in the same tick that would have
    // shown 0 seconds.
    now = 2000 + 300;
    m_commands->autoSave()->tick();
    QVERIFY(QFileInfo::exists(path));
    QVERIFY(!m_form->document().isModified());
    QCOMPARE(messagePanel(), QStringLiteral(" Autosaved"));
}

void FileCommandsTest::refusedReadKeepsTheOpenFile_data() {
    QTest::addColumn<QString>("refused");
    QTest::addColumn<bool>("modifiedBefore");
    QTest::addColumn<QString>("message"); // the start of the message shown; empty: none
    QTest::addColumn<QString>("helpTopic");

    const QString incorrect = QStringLiteral("The password you entered was incorrect.");
    // Ends in ": " on purpose: the test takes that as a sign to compare the beginning alone and to
    // expect an explanation behind it.
    const QString damaged = QStringLiteral("The file \"b.qrv\" could not be read: ");
    QTest::newRow("wrong password") << QStringLiteral("wrong password") << false << incorrect
                                    << HelpTopics::incorrectPassword();
    QTest::newRow("wrong password, modified")
        << QStringLiteral("wrong password") << true << incorrect << HelpTopics::incorrectPassword();
    QTest::newRow("cancelled prompt") << QStringLiteral("cancelled prompt") << false << QString() << QString();
    // This refusal shows no message box, like the cancelled prompt, so the test expects none.
    QTest::newRow("not a contact file") << QStringLiteral("not a contact file") << true << QString() << QString();
    QTest::newRow("damaged") << QStringLiteral("damaged") << false << damaged << QString();
}

void FileCommandsTest::refusedReadKeepsTheOpenFile() {
    QFETCH(QString, refused);
    QFETCH(bool, modifiedBefore);
    QFETCH(QString, message);
    QFETCH(QString, helpTopic);

    const QString a = writeFile(QStringLiteral("a.qrv"), QStringLiteral("Alpha"), QStringLiteral("alpha"));
    m_passwordAnswers << QStringLiteral("alpha");
    m_openAnswers << a;
    m_form->actions().openFile->trigger();
    QCOMPARE(m_form->document().fileName(), a);
    // Kept to compare pointers at the end: the document must still hold this very key, not one
    // made anew or that of the refused file.
    const std::shared_ptr<const FileKey> key = m_form->document().fileKey();
    QVERIFY(key);

    QString b = writeFile(QStringLiteral("b.qrv"), QStringLiteral("Beta"), QStringLiteral("beta"));
    if (refused == QLatin1String("wrong password"))
        m_passwordAnswers << QStringLiteral("Beta");
    else if (refused == QLatin1String("cancelled prompt"))
        m_passwordAnswers << std::nullopt;
    QFile file(b);
    // Opening for writing empties the protected file, and 400 letters x take its place.
    if (refused == QLatin1String("not a contact file")) {
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(400, 'x'));
        file.close();
    } else if (refused == QLatin1String("damaged")) {
        // Same path as before, so the QFile made above still refers to it. Without a password the
        // reader gets as far as the contents, where the missing 10 bytes matter.
        b = writeFile(QStringLiteral("b.qrv"), QStringLiteral("Beta")); // no password
        QVERIFY(file.resize(file.size() - 10));                         // ends inside the last folder
    }
    if (modifiedBefore) {
        m_form->document().setModified(true);
        // This answer is queued before the Yes below because the question about unsaved changes
        // comes before the error message.
        g_messages.queueAnswer(MessageResult::No); // open without saving
    }
    g_messages.clearAsked();
    if (!message.isEmpty())
        g_messages.queueAnswer(MessageResult::Yes);

    m_openAnswers << b;
    m_form->actions().openFile->trigger();

    QCOMPARE(m_form->document().fileName(), a);
    // Answering No discards nothing by itself: as the new file is refused, the old one stays open
    // and still counts as modified.
    QCOMPARE(m_form->document().isModified(), modifiedBefore);
    QCOMPARE(m_form->document().fileKey(), key);
    QCOMPARE(secondFolderName(), QStringLiteral("Alpha"));
    QCOMPARE(m_form->settings().recentFiles.files().first(), a);
    QVERIFY(m_form->windowTitle().endsWith(QStringLiteral("a.qrv")));
    QList<DynaMess::Message> asked = g_messages.asked();
    if (modifiedBefore)
        asked.removeFirst(); // the unsaved-changes question
    QCOMPARE(asked.size(), message.isEmpty() ? 0 : 1);
    if (!message.isEmpty()) {
        QVERIFY(asked.first().kind == MessageKind::Error);
        if (message.endsWith(QLatin1String(": "))) // followed by what is wrong
            QVERIFY2(asked.first().text.startsWith(message) && asked.first().text.size() > message.size() + 5,
                     qPrintable(asked.first().text));
        else
            QCOMPARE(asked.first().text, message);
        QCOMPARE(asked.first().helpTopic, helpTopic);
    }
}

void FileCommandsTest::failedSaveShowsTheErrorAndKeepsTheModifiedFlag() {
    // A plain file where the folder should be: no folder can be made there, whoever runs the test.
    const QString blocker = m_home->filePath(QStringLiteral("blocker"));
    QFile file(blocker);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    const QString path = blocker + QStringLiteral("/contacts/friends.qrv");
    m_saveAnswers << path;
    // The document has no file name yet, so save() goes through Save As and takes the blocked
    // path. The queued Yes answers the error message.
    m_form->document().setModified(true);
    g_messages.queueAnswer(MessageResult::Yes);

    QVERIFY(!m_commands->save());
    QVERIFY(m_form->document().isModified());
    // A failed save must not take over the new name, clear the flag, disable Save or add the path
    // to the recent list.
    QCOMPARE(m_form->document().fileName(), QStringLiteral("untitled.qrv"));
    QVERIFY(m_form->actions().save->isEnabled());
    const QList<DynaMess::Message> asked = g_messages.asked();
    QCOMPARE(asked.size(), 1);
    QVERIFY(asked.first().kind == MessageKind::Error);
    QVERIFY2(asked.first().text.contains(QStringLiteral("blocker")), qPrintable(asked.first().text));
    QVERIFY(!m_form->settings().recentFiles.files().contains(path));
}

void FileCommandsTest::passwordIsSetAskedForAndRemoved() {
    const QString path = QDir(AppPaths::contactsFolder()).filePath(QStringLiteral("secret.qrv"));
    // Setting a password on a document that has none: the dialog is told that no password is in
    // force, and the document becomes modified although its contacts did not change.
    m_changeAnswers << FileKey::create(QStringLiteral("gamma"));
    m_form->actions().setPassword->trigger();
    QCOMPARE(m_changeInForce, QList<bool>{false});
    QVERIFY(m_form->document().isModified());
    m_saveAnswers << path;
    QVERIFY(m_commands->save());

    m_form->actions().newFile->trigger();
    // A new file counts as modified; clearing the flag lets the next open go ahead without a
    // question that has no answer queued.
    m_form->document().setModified(false);
    m_passwordAnswers << QStringLiteral("gamma");
    m_openAnswers << path;
    m_form->actions().openFile->trigger();
    QCOMPARE(m_passwordPrompts, 1);
    QCOMPARE(m_form->document().fileName(), path);

    m_changeAnswers << std::shared_ptr<const FileKey>(); // both fields left empty
    m_form->actions().setPassword->trigger();
    QCOMPARE(m_changeInForce, (QList<bool>{false, true}));
    QVERIFY(!m_form->document().isProtected());
    QVERIFY(m_form->document().isModified());
    // No path is queued: the document has a name by now, so it is written there, this time without
    // a key.
    QVERIFY(m_commands->save());
    m_form->actions().newFile->trigger();
    m_form->document().setModified(false);
    m_openAnswers << path;
    m_form->actions().openFile->trigger();
    // The count still stands at 1 from the first opening, so the file on disk no longer needs a
    // password.
    QCOMPARE(m_passwordPrompts, 1); // no longer asked
    QCOMPARE(m_form->document().fileName(), path);
}

void FileCommandsTest::wrongPasswordIsAskedAgainNamingTheFile() {
    const QString path = writeFile(QStringLiteral("delta.qrv"), QStringLiteral("Delta"), QStringLiteral("delta"));
    // The first answer is wrong by the case of one letter, the second is right, so the file opens
    // on the second prompt.
    m_passwordAnswers << QStringLiteral("Delta") << QStringLiteral("delta");
    m_openAnswers << path;
    m_form->actions().openFile->trigger();

    QCOMPARE(m_form->document().fileName(), path);
    QCOMPARE(secondFolderName(), QStringLiteral("Delta"));
    QCOMPARE(m_passwordRequests.size(), 2);
    for (int k = 0; k < 2; ++k) {
        QCOMPARE(m_passwordRequests[k].fileName, path);
        // The request carries the number of wrong tries so far: 0 at the first prompt, 1 at the
        // second.
        QCOMPARE(m_passwordRequests[k].wrongTries, k);
    }
    // The wrong entry is told before the second try.
    QCOMPARE(g_messages.asked().size(), 1);
    QCOMPARE(g_messages.asked().first().text, ContactFile::wrongPasswordText());
    QCOMPARE(g_messages.asked().first().helpTopic, HelpTopics::incorrectPassword());
}

void FileCommandsTest::makeLastFile(const QString& path) {
    m_form->settings().openLastFile = true;
    m_form->settings().lastOpenFileName = path;
    // Settings must reach the disk, because the next start builds a new form, which cannot see the
    // values held by this one.
    QVERIFY(m_form->settings().write());
}

// The program's own password prompt at start, with the splash up as the program shows it: the
// splash is gone before the prompt shows, and a wrong password gets another try.
void FileCommandsTest::startUpPromptIsNeverHiddenAndRetries() {
    const QString path = writeFile(QStringLiteral("Family.qrv"), QStringLiteral("Family"), QStringLiteral("right"));
    makeLastFile(path);
    // The braces matter: with round brackets the line would declare a function instead of creating
    // a splash.
    SplashForm splash{QString()};
    splash.showNow();
    // Checked up front, since finding the splash hidden at the prompts would prove nothing if it
    // had never been visible.
    QVERIFY(splash.isVisible());

    QStringList answers{QStringLiteral("wrong"), QStringLiteral("right")};
    QStringList headings;
    QList<bool> splashShown;
    QTimer answering;
    answering.setInterval(10);
    // startUp() does not return while a modal prompt is open, so the answers have to come from a
    // timer that fires inside the prompt's own event loop.
    connect(&answering, &QTimer::timeout, this, [&] {
        auto* prompt = qobject_cast<InputForm*>(QApplication::activeModalWidget());
        // The timer fires every 10 ms and may meet the same prompt twice before it is gone. The
        // property marks it as answered, so the second answer is kept for the second prompt.
        if (!prompt || answers.isEmpty() || prompt->property("answered").toBool())
            return;
        prompt->setProperty("answered", true);
        headings << prompt->headingText();
        splashShown << splash.isVisible();
        prompt->valueEdit()->setText(answers.takeFirst());
        prompt->accept();
    });
    answering.start();
    // A separate form that never gets setDialogs(), unlike m_form, whose prompts are scripted. It
    // reads the last file from the settings written above.
    AddressBookForm form(&g_messages);
    AttachedParts::fileCommands(form); // the program's own dialogs
    form.startUp();
    splash.finish();

    QCOMPARE(form.document().fileName(), path);
    QCOMPARE(headings.size(), 2);
    QCOMPARE(headings[0], QStringLiteral("Please enter the required password to access \"Family.qrv\"."));
    QVERIFY2(headings[1].endsWith(QStringLiteral("Try 2 of 3.")), qPrintable(headings[1]));
    // Noted while each prompt was up, so the splash was already hidden at the first one, before
    // finish() was called.
    QCOMPARE(splashShown, (QList<bool>{false, false}));
    QCOMPARE(g_messages.asked().size(), 1);
    QCOMPARE(g_messages.asked().first().text, ContactFile::wrongPasswordText());
}

// Cancelled at start, the window is a new, empty one, and says why.
void FileCommandsTest::startUpWithoutTheLastFileSaysSo() {
    const QString path = writeFile(QStringLiteral("Family.qrv"), QStringLiteral("Family"), QStringLiteral("right"));
    makeLastFile(path);
    // Ends the first window before the next start. startForm() alone would build the new form
    // before the assignment destroys the old one.
    m_form.reset();
    startForm(); // the prompt is cancelled
    // The first start, in init(), had no last file to open, so this one prompt belongs to the
    // second start.
    QCOMPARE(m_passwordPrompts, 1);
    QVERIFY(m_form->document().isUntitled());
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    // Read after the window is shown, so the reason must still be in the panel when the user can
    // first see it.
    QCOMPARE(messagePanel(), QStringLiteral(" \"Family.qrv\" was not opened; File > Reopen opens it"));
}

QTEST_MAIN(FileCommandsTest)
#include "tst_filecommands.moc"

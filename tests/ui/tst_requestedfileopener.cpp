/*
 * Drives a RequestedFileOpener against a real main window whose home is a temporary folder, with
 * scripted messages in place of message boxes. init builds the window first and then the opener on
 * the file commands attached to it; the tests put contact files on disk, ask for them directly or
 * through a second SingleInstance, and compare the name of the window's open file. g_messages is
 * shared by all tests, so cleanup empties it.
 */
#include "ScriptedMessages.h"
#include "UiTestHome.h"

#include "ui/assembly/AttachedParts.h"
#include "ui/shell/AddressBookForm.h"
#include "ui/shell/RequestedFileOpener.h"
#include "ui/shell/SingleInstance.h"

#include <QDialog>
#include <QtTest>

#include <unistd.h>

// A contact file asked for from outside the window (the command line, a later start of the program):
// it is opened in the running window after the question about unsaved changes, and never under a
// modal window.
class RequestedFileOpenerTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void laterStartOpensItsFileInTheRunningWindow();
    void unsavedChangesAreAskedAboutFirst_data();
    void unsavedChangesAreAskedAboutFirst();
    void missingFileIsReported();
    void waitsWhileAModalWindowIsOpen();

private:
    QString writeFile(const QString& name) const;

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<AddressBookForm> m_form;
    std::unique_ptr<RequestedFileOpener> m_opener;
};

void RequestedFileOpenerTest::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    useAsHome(*m_dir);
    m_form = std::make_unique<AddressBookForm>(&g_messages);
    FileCommands* files = attachParts(*m_form);
    m_form->startUp();
    m_opener = std::make_unique<RequestedFileOpener>(*files, g_messages);
}

void RequestedFileOpenerTest::cleanup() {
    // The opener was built on the window's file commands, so it goes before the window; the folder
    // that serves as home goes last.
    m_opener.reset();
    m_form.reset();
    g_messages.clear();
    m_dir.reset();
}

QString RequestedFileOpenerTest::writeFile(const QString& name) const {
    ContactDocument document;
    document.newFile();
    const QString path = m_dir->filePath(name);
    // Saved through a document of its own, which leaves the window's document as it was. QVERIFY
    // returns without a value and so cannot be used in a function that returns a QString; qFatal
    // ends the run instead.
    if (!document.saveAs(path, false).ok())
        qFatal("fixture not written");
    return path;
}

void RequestedFileOpenerTest::laterStartOpensItsFileInTheRunningWindow() {
    const QString path = writeFile(QStringLiteral("handed over.qrv"));
    // The process id keeps two runs at the same time apart: process 4711 uses
    // "quorvin-test-open-4711".
    const QString channel = QStringLiteral("quorvin-test-open-%1").arg(::getpid());
    SingleInstance running(channel);
    QVERIFY(running.admit(true));
    connect(&running, &SingleInstance::fileHandedOver, m_opener.get(), &RequestedFileOpener::open);
    SingleInstance later(channel);
    // The first instance holds the channel, so this one is refused, and its path goes to the
    // first.
    QVERIFY(!later.admit(true, path));
    // Keeps the event loop running until the name changes or the time is up, as the handed-over
    // path need not have arrived when admit returns.
    QTRY_COMPARE(m_form->document().fileName(), path);
    QVERIFY(g_messages.asked().isEmpty());
}

void RequestedFileOpenerTest::unsavedChangesAreAskedAboutFirst_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("opened");
    QTest::newRow("No: the file opens, the changes go") << int(MessageResult::No) << true;
    QTest::newRow("Cancel: the changes stay") << int(MessageResult::Cancel) << false;
}

void RequestedFileOpenerTest::unsavedChangesAreAskedAboutFirst() {
    QFETCH(int, answer);
    QFETCH(bool, opened);
    const QString path = writeFile(QStringLiteral("b.qrv"));
    m_form->document().setModified(true);
    // Queued before the call, because the question is asked and answered inside open.
    g_messages.queueAnswer(MessageResult(answer));
    m_opener->open(path);
    QCOMPARE(g_messages.asked().size(), 1);
    QVERIFY(g_messages.asked().first().text.startsWith(QStringLiteral("Do you want to save changes")));
    QCOMPARE(m_form->document().fileName() == path, opened);
    QCOMPARE(m_form->document().isModified(), !opened);
}

void RequestedFileOpenerTest::missingFileIsReported() {
    const QString before = m_form->document().fileName();
    m_opener->open(m_dir->filePath(QStringLiteral("gone.qrv")));
    QCOMPARE(g_messages.asked().size(), 1);
    QCOMPARE(g_messages.asked().first().kind, MessageKind::Error);
    QVERIFY(g_messages.asked().first().text.contains(QStringLiteral("gone.qrv")));
    QCOMPARE(m_form->document().fileName(), before);
}

void RequestedFileOpenerTest::waitsWhileAModalWindowIsOpen() {
    const QString path = writeFile(QStringLiteral("c.qrv"));
    QDialog editor(m_form.get());
    // Starts as true, so that the test also fails if the timer call never runs.
    bool openedUnderIt = true;
    // exec blocks, so the request has to come from its own event loop: the timer fires once the
    // dialog is running.
    QTimer::singleShot(0, &editor, [&] {
        m_opener->open(path);
        openedUnderIt = m_form->document().fileName() == path;
        editor.reject();
    });
    editor.exec();
    QVERIFY(!openedUnderIt);
    // There is no second call of open: the request made under the dialog is carried out after it
    // has closed.
    QTRY_COMPARE(m_form->document().fileName(), path);
}

QTEST_MAIN(RequestedFileOpenerTest)
#include "tst_requestedfileopener.moc"

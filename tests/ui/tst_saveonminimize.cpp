/*
 * Minimizes a shown main window and looks at what reached the disk, the modified flag, the status
 * bar and the messages. A test sets the options, lets namedModifiedFile prepare a document whose
 * file has been deleted again, and calls minimize, which also runs the posted save; a file that is
 * back on disk then proves a save. The file dialog is replaced by a function that counts its calls
 * in m_saveDialogs and returns m_saveAnswer.
 */
#include "ScriptedMessages.h"
#include "UiTestHome.h"
#include "core/settings/AppPaths.h"
#include "ui/assembly/AttachedParts.h"
#include "ui/shell/AddressBookForm.h"
#include "ui/shell/FileCommands.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// "SaveFileOnMinimize": minimizing the main window saves the open file as the auto-save would.
class SaveOnMinimizeTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void minimizingSavesANamedModifiedFileWhenAsked_data();
    void minimizingSavesANamedModifiedFileWhenAsked();
    void aFailedSaveSaysSo();
    void restoringAndMaximizingSaveNothing();

private:
    // A named file on disk, then removed, with the document modified: a save writes it again.
    QString namedModifiedFile(const QString& folder);
    void minimize();

    std::unique_ptr<QTemporaryDir> m_home;
    std::unique_ptr<AddressBookForm> m_form;
    // Belongs to the current window and is fetched anew in init together with it.
    FileCommands* m_commands = nullptr;
    QString m_saveAnswer;
    int m_saveDialogs = 0;
};

void SaveOnMinimizeTest::init() {
    m_home = std::make_unique<QTemporaryDir>();
    QVERIFY(m_home->isValid());
    useAsHome(*m_home);
    g_messages.clear();
    m_saveDialogs = 0;
    m_form = std::make_unique<AddressBookForm>(&g_messages);
    m_commands = AttachedParts::fileCommands(*m_form);
    FileDialogs dialogs;
    // Reads m_saveAnswer when it is called, not when it is installed, so a test can set the path
    // later.
    dialogs.chooseFileToSave = [this](const QString&) {
        ++m_saveDialogs;
        return m_saveAnswer;
    };
    m_commands->setDialogs(dialogs);
    m_form->startUp();
    m_form->show();
    // Minimizing is tested as a change of a window already on screen, so the test waits until it
    // is there.
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
}

void SaveOnMinimizeTest::cleanup() {
    m_form.reset();
    m_home.reset();
}

QString SaveOnMinimizeTest::namedModifiedFile(const QString& folder) {
    QDir().mkpath(folder);
    m_saveAnswer = QDir(folder).filePath(QStringLiteral("minimized.qrv"));
    if (!m_commands->saveAs())
        qWarning("the file could not be saved to begin with");
    // The order matters: saveAs gives the document its name, removing the file makes any later
    // write visible, and the modified flag is set last because a save clears it. saveAs has also
    // raised the dialog count, hence the reset to 0.
    QFile::remove(m_saveAnswer);
    m_form->document().setModified(true);
    m_saveDialogs = 0;
    return m_saveAnswer;
}

// The save follows once the window has gone down: the posted call runs with the next events.
void SaveOnMinimizeTest::minimize() {
    m_form->showMinimized();
    QCoreApplication::processEvents();
}

void SaveOnMinimizeTest::minimizingSavesANamedModifiedFileWhenAsked_data() {
    QTest::addColumn<bool>("saveOnMinimize");
    QTest::addColumn<bool>("toTray");
    QTest::addColumn<bool>("named");
    QTest::addColumn<bool>("saved");
    // The tray column changes nothing in the expected result: the save depends on the setting and
    // on the file having a name.
    QTest::newRow("on, to the taskbar") << true << false << true << true;
    QTest::newRow("on, to the tray") << true << true << true << true;
    QTest::newRow("off") << false << false << true << false;
    QTest::newRow("off, to the tray") << false << true << true << false;
    QTest::newRow("on, untitled file") << true << false << false << false;
}

void SaveOnMinimizeTest::minimizingSavesANamedModifiedFileWhenAsked() {
    QFETCH(bool, saveOnMinimize);
    QFETCH(bool, toTray);
    QFETCH(bool, named);
    QFETCH(bool, saved);
    m_form->settings().saveFileOnMinimize = saveOnMinimize;
    m_form->settings().minimizeToTray = toTray;
    QString path;
    if (named) {
        path = namedModifiedFile(AppPaths::contactsFolder());
    } else {
        m_form->actions().newFile->trigger();
        QVERIFY(m_form->document().isUntitled());
    }
    // The untitled branch never sets the flag itself; it relies on the new file command leaving
    // the document modified, without which that row would prove nothing.
    QVERIFY(m_form->document().isModified());

    minimize();
    // For "on, untitled file" saved is false: the document stays modified, no dialog opens and the
    // status bar does not say "Autosaved".
    QCOMPARE(m_form->document().isModified(), !saved);
    if (named)
        QCOMPARE(QFileInfo::exists(path), saved);
    QCOMPARE(m_saveDialogs, 0); // an untitled file is never saved as anything
    QCOMPARE(m_form->panes().statusMessage->text().contains(QStringLiteral("Autosaved")), saved);
    QVERIFY(g_messages.asked().isEmpty());
}

void SaveOnMinimizeTest::aFailedSaveSaysSo() {
    m_form->settings().saveFileOnMinimize = true;
    const QString path = namedModifiedFile(AppPaths::contactsFolder());
    // Works only because namedModifiedFile has removed the file, which leaves its path free for a
    // folder of the same name.
    QVERIFY(QDir().mkpath(path)); // a folder where the file should go: no write can replace it

    minimize();
    QVERIFY(QFileInfo(path).isDir());
    // The failed save must keep the flag, or the changes would count as stored.
    QVERIFY(m_form->document().isModified());
    QCOMPARE(g_messages.asked().size(), 1);
    QCOMPARE(g_messages.asked().first().kind, MessageKind::Error);
}

void SaveOnMinimizeTest::restoringAndMaximizingSaveNothing() {
    m_form->settings().saveFileOnMinimize = true;
    const QString path = namedModifiedFile(AppPaths::contactsFolder());
    m_form->showMaximized();
    // Gives a save posted by the change of state its chance to run; without this the checks below
    // would pass too early.
    QCoreApplication::processEvents();
    m_form->showNormal();
    QCoreApplication::processEvents();
    // The file was deleted beforehand, so its absence shows that neither change of state wrote it.
    QVERIFY(!QFileInfo::exists(path));
    QVERIFY(m_form->document().isModified());
}

QTEST_MAIN(SaveOnMinimizeTest)
#include "tst_saveonminimize.moc"

// The open file changed under the program: cut short or rewritten on disk by another program, refused
// at start, or not readable at all. Nothing the user has may be written back as empty.
#include "../core/ContactFixtures.h"
#include "ScriptedMessages.h"
#include "UiTestHome.h"

#include "core/settings/AppPaths.h"
#include "core/settings/SettingsFile.h"
#include "core/storage/ContactFile.h"
#include "core/storage/PasswordHash.h"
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

#include <unistd.h>

class FileDamageTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void folderCutOffOnDiskStaysDamagedNeverEmpty();
    void fileRewrittenInPlaceIsReadNoMore();
    void untitledStartNeverWritesOverTheLastFile_data();
    void untitledStartNeverWritesOverTheLastFile();
    void fileThatCannotBeOpenedSaysWhy();
    void autoSaveWaitsWhileAQuestionIsOpen();
    void fullResizingLetsTheWindowShrink();

private:
    void startForm();
    QString writeContacts(const QString& name, const QString& password = {}) const;
    Folder* folder(const QString& name) const;
    void focus(const QString& name);
    int listedContacts() const;

    std::unique_ptr<QTemporaryDir> m_home;
    std::unique_ptr<AddressBookForm> m_form;
    FileCommands* m_commands = nullptr;
    QStringList m_openAnswers;
    QStringList m_saveAnswers;
    QList<std::optional<QString>> m_passwordAnswers;
};

void FileDamageTest::init() {
    m_home = std::make_unique<QTemporaryDir>();
    QVERIFY(m_home->isValid());
    useAsHome(*m_home);
    g_messages.clear();
    m_openAnswers.clear();
    m_saveAnswers.clear();
    m_passwordAnswers.clear();
}

void FileDamageTest::cleanup() {
    m_form.reset();
    g_messages.clear();
    m_home.reset();
}

void FileDamageTest::startForm() {
    m_form = std::make_unique<AddressBookForm>(&g_messages);
    m_commands = attachParts(*m_form);
    FileDialogs dialogs;
    dialogs.chooseFileToOpen = [this](const QString&) {
        return m_openAnswers.isEmpty() ? QString() : m_openAnswers.takeFirst();
    };
    dialogs.chooseFileToSave = [this](const QString&) {
        return m_saveAnswers.isEmpty() ? QString() : m_saveAnswers.takeFirst();
    };
    dialogs.askPassword = [this] { return m_passwordAnswers.isEmpty() ? std::nullopt : m_passwordAnswers.takeFirst(); };
    dialogs.changePassword = [](bool, bool) { return std::optional<QByteArray>(); };
    m_commands->setDialogs(dialogs);
    m_form->startUp();
}

// A home folder with "Alpha" (three contacts), "Beta" (two) and "Gamma" (two), in that order on disk.
QString FileDamageTest::writeContacts(const QString& name, const QString& password) const {
    FolderTree tree;
    Folder* home = addFolder(tree, nullptr, QStringLiteral("Quorvin"), 0);
    addFolder(tree, home, QStringLiteral("Alpha"), 101,
              {makeContact(QStringLiteral("Ann")), makeContact(QStringLiteral("Abe")), makeContact(QStringLiteral("Amy"))});
    addFolder(tree, home, QStringLiteral("Beta"), 102, {makeContact(QStringLiteral("Bob")), makeContact(QStringLiteral("Bea"))});
    addFolder(tree, home, QStringLiteral("Gamma"), 103, {makeContact(QStringLiteral("Gus")), makeContact(QStringLiteral("Gil"))});
    tree.setLastFolderId(103);
    const QString path = m_home->filePath(name);
    const QByteArray hash = password.isEmpty() ? QByteArray() : PasswordHash::hash(password);
    return ContactFile::save(path, tree, hash, false).ok ? path : QString();
}

Folder* FileDamageTest::folder(const QString& name) const {
    Folder* found = nullptr;
    m_form->document().tree().forEach([&](Folder& f) {
        if (f.record.name() == name)
            found = &f;
    });
    return found;
}

void FileDamageTest::focus(const QString& name) {
    FolderTree& tree = m_form->document().tree();
    tree.clearSelection();
    tree.setSelected(folder(name), true);
    tree.setFocused(folder(name));
}

int FileDamageTest::listedContacts() const {
    return qobject_cast<ContactListView*>(m_form->pane(CommandHost::Pane::ContactList))->contacts()->contactCount();
}

void FileDamageTest::folderCutOffOnDiskStaysDamagedNeverEmpty() {
    const QString path = writeContacts(QStringLiteral("friends.qrv"));
    startForm();
    m_openAnswers << path;
    m_form->actions().openFile->trigger();
    QCOMPARE(m_form->document().fileName(), path);
    focus(QStringLiteral("Alpha"));
    QCOMPARE(listedContacts(), 3);

    QFile file(path);
    QVERIFY(file.resize(file.size() - 100)); // Gamma's block is cut; another program did it
    const QByteArray onDisk = [&] {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    focus(QStringLiteral("Gamma"));
    QCOMPARE(listedContacts(), 0);
    QCOMPARE(g_messages.asked().size(), 1);
    QVERIFY(g_messages.asked()[0].kind == MessageKind::Error);
    QVERIFY2(g_messages.asked()[0].text.contains(QStringLiteral("\"Gamma\"")), qPrintable(g_messages.asked()[0].text));
    QCOMPARE(folder(QStringLiteral("Gamma"))->record.contactCount(), 2);

    // Leaving the damaged folder packs nothing into it; Alpha, read before, is whole.
    focus(QStringLiteral("Alpha"));
    QCOMPARE(listedContacts(), 3);
    QCOMPARE(folder(QStringLiteral("Gamma"))->record.contactCount(), 2);
    m_form->document().setModified(true);

    // Save names what the file no longer holds; cancelled, the file on disk stays as it is.
    g_messages.clear();
    g_messages.queueAnswer(MessageResult::Cancel);
    QVERIFY(!m_commands->save());
    QCOMPARE(g_messages.asked().size(), 1);
    const QString question = g_messages.asked()[0].text;
    QVERIFY2(question.contains(QStringLiteral("Beta")) && question.contains(QStringLiteral("Gamma")) &&
                 question.contains(QStringLiteral("cut short")),
             qPrintable(question));
    QFile again(path);
    QVERIFY(again.open(QIODevice::ReadOnly));
    QCOMPARE(again.readAll(), onDisk);
    QVERIFY(m_form->document().isModified());

    // Yes saves under another name and keeps the damaged file for whatever can still be recovered.
    const QString other = m_home->filePath(QStringLiteral("rescued.qrv"));
    m_saveAnswers << other;
    g_messages.queueAnswer(MessageResult::Yes);
    QVERIFY(m_commands->save());
    QCOMPARE(m_form->document().fileName(), other);
    FolderTree rescued;
    QVERIFY(ContactFile::read(other, rescued, {}).ok());
    QCOMPARE(FolderContactBlock::countContacts(rescued.firstChild(rescued.first())->readContacts().value()), 3);
    QFile kept(path);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), onDisk);
}

void FileDamageTest::fileRewrittenInPlaceIsReadNoMore() {
    const QString path = writeContacts(QStringLiteral("friends.qrv"));
    startForm();
    m_openAnswers << path;
    m_form->actions().openFile->trigger();
    // Another program writes the same number of bytes in place: the blocks are no longer ours.
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QByteArray bytes = file.readAll();
        bytes[bytes.size() - 1] = 'x';
        file.seek(0);
        file.write(bytes);
        file.close();
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(5), QFileDevice::FileModificationTime));
    }
    focus(QStringLiteral("Beta"));
    QCOMPARE(listedContacts(), 0);
    QCOMPARE(g_messages.asked().size(), 1);
    QVERIFY2(g_messages.asked()[0].text.contains(QStringLiteral("changed on disk")), qPrintable(g_messages.asked()[0].text));
    QCOMPARE(folder(QStringLiteral("Beta"))->record.contactCount(), 2);
    // No answers: the save is refused at the question's default (Cancel) and nothing is written.
    g_messages.clear();
    g_messages.queueAnswer(MessageResult::Cancel);
    m_form->document().setModified(true);
    QVERIFY(!m_commands->save());
    QVERIFY(m_form->document().isModified());
}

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
        QDir().mkpath(QFileInfo(SettingsFile::path()).path());
        QSettings settings(SettingsFile::path(), QSettings::IniFormat);
        settings.setValue(QStringLiteral("LastOpenFileName"), last);
        settings.setValue(QStringLiteral("OpenLastFile"), openLastFile ? 1 : 0);
    }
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
    QVERIFY(m_form->close());
    QSettings written(SettingsFile::path(), QSettings::IniFormat);
    QCOMPARE(written.value(QStringLiteral("LastOpenFileName")).toString(), last);
}

void FileDamageTest::fileThatCannotBeOpenedSaysWhy() {
    startForm();
    const QString folderPath = m_home->filePath(QStringLiteral("looks-like.qrv"));
    QVERIFY(QDir().mkpath(folderPath));
    m_openAnswers << folderPath;
    m_form->actions().openFile->trigger();
    QCOMPARE(g_messages.asked().size(), 1);
    QVERIFY2(g_messages.asked()[0].text.contains(QStringLiteral("folder")), qPrintable(g_messages.asked()[0].text));
    QCOMPARE(m_form->document().fileName(), QStringLiteral("untitled.qrv"));

    if (::geteuid() == 0)
        QSKIP("root reads any file; the permission case needs another user");
    const QString locked = writeContacts(QStringLiteral("locked.qrv"));
    QVERIFY(QFile::setPermissions(locked, QFileDevice::WriteOwner));
    g_messages.clear();
    m_openAnswers << locked;
    m_form->actions().openFile->trigger();
    QCOMPARE(g_messages.asked().size(), 1);
    QVERIFY2(g_messages.asked()[0].text.contains(QStringLiteral("ermission")), qPrintable(g_messages.asked()[0].text));
}

void FileDamageTest::autoSaveWaitsWhileAQuestionIsOpen() {
    const QString path = writeContacts(QStringLiteral("friends.qrv"));
    startForm();
    m_openAnswers << path;
    m_form->actions().openFile->trigger();
    qint64 now = 0;
    m_commands->autoSave()->setClock([&now] { return now; });
    m_form->settings().enableAutoSave = true;
    m_form->settings().autoSaveMinutes = 1;
    m_form->document().setModified(true);
    now = 10 * 60; // well past the interval
    bool tickedInside = false;
    QDialog question(m_form.get());
    question.setModal(true);
    QTimer::singleShot(0, &question, [&] {
        m_commands->autoSave()->tick();
        tickedInside = true;
        question.reject();
    });
    question.exec();
    QVERIFY(tickedInside);
    QVERIFY(m_form->document().isModified()); // nothing was written inside the question
    m_commands->autoSave()->tick();
    QVERIFY(!m_form->document().isModified());
}

void FileDamageTest::fullResizingLetsTheWindowShrink() {
    startForm();
    m_form->settings().allowFullResizing = true;
    m_form->applySettings();
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    m_form->resize(120, 120);
    QTRY_COMPARE(m_form->size(), QSize(120, 120));

    m_form->settings().allowFullResizing = false;
    m_form->applySettings();
    m_form->resize(120, 120);
    QTRY_VERIFY(m_form->width() >= 150 && m_form->height() >= 150);
}

QTEST_MAIN(FileDamageTest)
#include "tst_filedamage.moc"

/*
 * Drives the main window and the account dialog against a Radicale server that init starts in a
 * temporary home. open() writes a contact file, builds the window over it and focuses "Friends",
 * while putOnServer() plays another client by syncing a throwaway document to the same address
 * book. The tests then trigger the window's actions, wait where needed for the controller's synced
 * signal, and read the contact list and the status bar. A test that uses the window has to call
 * open() first, since it sets m_form and m_sync.
 */
#include "../core/ContactFixtures.h"
#include "../core/RadicaleServer.h"
#include "ScriptedMessages.h"
#include "UiTestHome.h"

#include "core/document/ContactDocument.h"
#include "core/model/FolderContactBlock.h"
#include "core/settings/AppPaths.h"
#include "core/settings/SettingsStore.h"
#include "core/storage/ContactFile.h"
#include "core/sync/CardDavClient.h"
#include "core/sync/FolderSync.h"
#include "ui/assembly/AttachedParts.h"
#include "ui/contacts/ContactListModel.h"
#include "ui/contacts/ContactListView.h"
#include "ui/shell/AddressBookForm.h"
#include "ui/shell/MainActions.h"
#include "ui/shell/MainPanes.h"
#include "ui/sync/PasswordSource.h"
#include "ui/sync/SyncAccountForm.h"
#include "ui/sync/SyncController.h"

#include <QAction>
#include <QApplication>
#include <QDirIterator>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

// The tests' secret store: one password for every account, no desktop service asked.
class FixedPasswords final : public PasswordSource {
public:
    explicit FixedPasswords(QString password) : m_password(std::move(password)) {}
    // The answer is queued on the context's event loop, so it arrives after read() has returned,
    // and not at all if the context is destroyed first. The password is copied into the call, so a
    // later write() does not change an answer already under way.
    void read(const QString&, QObject* context, Answer answer) override {
        QMetaObject::invokeMethod(
            context, [answer, p = m_password] { answer(p); }, Qt::QueuedConnection);
    }
    // The account name is ignored: one write replaces the password that every later read() gives.
    void write(const QString&, const QString& password) override { m_password = password; }
    QString sessionOnlyReason() const override { return {}; }

private:
    QString m_password;
};

} // namespace

// The window against a real Radicale on this machine: a folder bound through "Sync this folder
// with...", then Sync now (F9) brings the server's cards into the contact list and sends the
// folder's own up, the status bar telling what happened.
class SyncTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void bindingAndSyncNowShowTheServersCardsInTheList();
    void wrongPasswordIsToldAndChangesNothing();
    void syncNowWithoutAccountSaysWhereToSetItUp();
    void accountGoesToTheSettingsAndThePasswordOnlyToItsSource_data();
    void accountGoesToTheSettingsAndThePasswordOnlyToItsSource();

private:
    void open(const QString& password, bool withAccount = true);
    void putOnServer(const QString& name);
    QStringList names() const;
    QString status() const { return m_form->panes().statusMessage->text().trimmed(); }
    bool waitForSync();

    std::unique_ptr<QTemporaryDir> m_home;
    std::unique_ptr<RadicaleServer> m_server;
    std::unique_ptr<FixedPasswords> m_passwords;
    std::unique_ptr<AddressBookForm> m_form;
    // Not deleted here; open() sets it anew for each window, so use it only after open() in the
    // same test.
    SyncController* m_sync = nullptr;
};

// The temporary home comes first because the server's folder and the contact file are both made
// inside it. Where Radicale is not installed the tests are skipped, not failed.
void SyncTest::init() {
    if (!RadicaleServer::available())
        QSKIP("radicale is not installed (apt-get install radicale): the sync test needs a real CardDAV server");
    m_home = std::make_unique<QTemporaryDir>();
    QVERIFY(m_home->isValid());
    useAsHome(*m_home);
    m_server = std::make_unique<RadicaleServer>(m_home->filePath(QStringLiteral("radicale")));
    QVERIFY2(m_server->start(), qPrintable(m_server->error()));
}

// The order matters: the window goes before the password source, which its sync part was given by
// reference, and the server stops before the home that holds its folder is removed.
void SyncTest::cleanup() {
    m_form.reset();
    m_passwords.reset();
    m_server.reset();
    m_home.reset();
}

// Adds one card to the server's address book by way of a second document with its own client. That
// client uses the server's real password, so the call does not depend on the password given to the
// window.
void SyncTest::putOnServer(const QString& name) {
    ContactDocument other;
    other.newFile();
    ContactRecord c = makeContact(name);
    // The uid has to be there before the next line, which copies the contact into the list that
    // gets packed.
    c.ensureUid();
    const std::vector<ContactRecord> list{c};
    QVERIFY(other.replaceContacts(*other.tree().first(), FolderContactBlock::pack(list), 1, QStringLiteral("x")).ok());
    CardDavClient client{QLatin1String(RadicaleServer::kUser), QLatin1String(RadicaleServer::kPassword)};
    FolderSync sync(other, client, AppPaths::imagesFolder());
    QVERIFY(sync.run(*other.tree().first(), m_server->bookUrl(), QLatin1String(RadicaleServer::kUser)).ok());
}

void SyncTest::open(const QString& password, bool withAccount) {
    FolderTree tree;
    Folder* home = addFolder(tree, nullptr, QStringLiteral("Quorvin"), 0);
    addFolder(tree, home, QStringLiteral("Friends"), 101, {makeContact(QStringLiteral("Local Ann"))});
    // Matches the highest folder id used in the tree above.
    tree.setLastFolderId(101);
    const QString path = m_home->filePath(QStringLiteral("sync.qrv"));
    QVERIFY(ContactFile::save(path, tree, {}, false).ok);
    m_passwords = std::make_unique<FixedPasswords>(password);
    m_form = std::make_unique<AddressBookForm>(&g_messages);
    // The navigator has to exist first, because the contact list and card are attached to it.
    FolderTreeModel* navigator = AttachedParts::navigator(*m_form);
    AttachedParts::contactsAndCard(*m_form, *navigator);
    m_sync = AttachedParts::sync(*m_form, *m_passwords);
    m_form->startUp();
    // With withAccount false the account settings stay as startUp() left them, which is the state
    // the test without an account needs.
    if (withAccount) {
        m_form->settings().syncServer = m_server->hostAndPort();
        m_form->settings().syncUser = QLatin1String(RadicaleServer::kUser);
    }
    QVERIFY(m_form->document().open(path, {}).ok());
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    ContactDocument& document = m_form->document();
    // The tree is searched by name because opening the file builds the document's own folders; the
    // Folder pointers of the tree saved above do not belong to it.
    document.tree().forEach([&](Folder& f) {
        if (f.record.name() == QStringLiteral("Friends"))
            document.tree().setFocused(&f);
    });
    // Lets pending events run, so that the list is up to date before a test reads names().
    QCoreApplication::processEvents();
}

QStringList SyncTest::names() const {
    auto* list = qobject_cast<ContactListView*>(m_form->panes().contactListView);
    QStringList out;
    for (int row = 0; row < list->contacts()->contactCount(); ++row)
        out << list->contacts()->contact(row)->text("Name");
    // Sorted, so that a test can compare with a fixed list whatever order the cards came in from
    // the server.
    out.sort();
    return out;
}

// The spy sees only signals sent after this call, so call it straight after the trigger. That is
// early enough because FixedPasswords answers through the event loop, not during the trigger.
// Gives false after 30 seconds without a signal.
bool SyncTest::waitForSync() {
    QSignalSpy synced(m_sync, &SyncController::synced);
    return synced.wait(30000);
}

void SyncTest::bindingAndSyncNowShowTheServersCardsInTheList() {
    putOnServer(QStringLiteral("Server Bob"));
    open(QLatin1String(RadicaleServer::kPassword));
    QCOMPARE(names(), QStringList{QStringLiteral("Local Ann")});

    // The binding dialog lists the account's address book; choosing it binds and syncs the folder.
    bool listed = false;
    // The timer has to run before the action is triggered: the dialog is modal, and the timer's
    // ticks are what reach it while it is open. Every 20 ms it looks for a modal widget that holds
    // the list of address books.
    QTimer poll;
    poll.start(20);
    connect(&poll, &QTimer::timeout, this, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        auto* books = dialog ? dialog->findChild<QListWidget*>(QStringLiteral("addressBooks")) : nullptr;
        if (!books)
            return;
        // Stopped before the wait below, which runs the event loop itself and would otherwise let
        // further ticks enter this function again.
        poll.stop();
        listed = QTest::qWaitFor([&] { return books->count() > 0; }, 15000);
        // The dialog is ended either way, by the button or by closing it, so the test cannot hang
        // in it. If no book was listed within 15 seconds, listed stays false and the check after
        // the trigger fails.
        if (auto* bind = dialog->findChild<QPushButton*>(QStringLiteral("bindFolder")))
            bind->click();
        else
            dialog->close();
    });
    // Set up before the trigger, so that a sync which ends before trigger() returns is counted
    // too.
    QSignalSpy synced(m_sync, &SyncController::synced);
    m_form->actions().syncFolder->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(listed, 20000);
    QTRY_COMPARE_WITH_TIMEOUT(synced.count(), 1, 30000);
    // In is Server Bob, out is Local Ann; after that both sides hold both cards.
    QCOMPARE(status(), QStringLiteral("Synced 1 folder: 1 contact in, 1 out"));
    QCOMPARE(names(), (QStringList{QStringLiteral("Local Ann"), QStringLiteral("Server Bob")}));
    QCOMPARE(m_form->document().undoText(), QStringLiteral("Sync with address book"));

    // A card added on the server meanwhile comes in with F9.
    putOnServer(QStringLiteral("Server Cy"));
    // A new spy, so that the first sync is not taken for the one F9 starts.
    QSignalSpy again(m_sync, &SyncController::synced);
    // Shortcuts are delivered only in the active window, so the key has to wait for that.
    m_form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    QTest::keyClick(m_form->navigatorView(), Qt::Key_F9);
    QVERIFY(again.wait(30000));
    // Only Server Cy is new. Ann and Bob are already on both sides, hence 0 out.
    QCOMPARE(status(), QStringLiteral("Synced 1 folder: 1 contact in, 0 out"));
    QVERIFY(names().contains(QStringLiteral("Server Cy")));
}

void SyncTest::wrongPasswordIsToldAndChangesNothing() {
    open(QStringLiteral("wrong"));
    ContactDocument& document = m_form->document();
    // Binds folder 101, "Friends", directly in the document's sync state, so the test needs no
    // binding dialog, which would have to list the server's books first.
    document.syncState().setBinding({101, m_server->bookUrl(), QLatin1String(RadicaleServer::kUser), {}, {}});
    m_form->actions().syncNow->trigger();
    // The synced signal also ends a failed sync; the status text is what tells the two apart.
    QVERIFY(waitForSync());
    QVERIFY2(status().startsWith(QStringLiteral("Sync failed for \"Friends\"")), qPrintable(status()));
    QCOMPARE(names(), QStringList{QStringLiteral("Local Ann")});
    // A failed sync leaves no undo step, unlike the successful one above.
    QVERIFY(document.undoText().isEmpty());
}

void SyncTest::syncNowWithoutAccountSaysWhereToSetItUp() {
    open(QLatin1String(RadicaleServer::kPassword), false);
    m_form->actions().syncNow->trigger();
    // Checked without waiting: the message has to be there when trigger() returns.
    QCOMPARE(status(), QStringLiteral("No sync account yet: Tools > CardDAV account..."));
}

// The second column says whether the dialog accepts the server. A bare host name and https pass;
// plain http passes for this machine's own address and is refused for another host.
void SyncTest::accountGoesToTheSettingsAndThePasswordOnlyToItsSource_data() {
    QTest::addColumn<QString>("server");
    QTest::addColumn<bool>("taken");
    QTest::newRow("host name: https") << QStringLiteral("dav.example.org") << true;
    QTest::newRow("https URL") << QStringLiteral("https://dav.example.org/carddav/") << true;
    QTest::newRow("plain http to this machine") << QStringLiteral("http://127.0.0.1:5232/") << true;
    QTest::newRow("plain http elsewhere") << QStringLiteral("http://dav.example.org/") << false;
}

// Needs no window: the dialog works on a settings store and a password source made here. init()
// still runs for each row, so each one starts with an empty home.
void SyncTest::accountGoesToTheSettingsAndThePasswordOnlyToItsSource() {
    QFETCH(QString, server);
    QFETCH(bool, taken);
    const QString password = QStringLiteral("typed-Pa55word");
    SettingsStore settings;
    FixedPasswords passwords({});
    SyncAccountForm form(settings, passwords);
    form.findChild<QLineEdit*>(QStringLiteral("syncServer"))->setText(server);
    form.findChild<QLineEdit*>(QStringLiteral("syncUser"))->setText(QStringLiteral("alice"));
    form.findChild<QLineEdit*>(QStringLiteral("syncPassword"))->setText(password);
    form.accept();
    QCOMPARE(form.result() == QDialog::Accepted, taken);
    // An accepted server is stored exactly as typed, the bare host name included.
    QCOMPARE(settings.syncServer, taken ? server : QString());
    QString kept;
    passwords.read({}, this, [&](const QString& p) { kept = p; });
    // read() answers through the event loop, so the value has to be waited for.
    QTRY_COMPARE(kept.isEmpty(), !taken);
    // The settings file names the account; nothing the program wrote holds the password.
    bool accountStored = false;
    // Looks through every file below these three folders of the temporary home. The server's own
    // folder lies beside them and is not searched.
    for (const char* folder : {"home", "config", "data"}) {
        QDirIterator files(m_home->filePath(QLatin1String(folder)), QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QByteArray bytes = file.readAll();
            accountStored = accountStored || bytes.contains("SyncUser");
            QVERIFY2(!bytes.contains(password.toUtf8()), qPrintable(file.fileName()));
        }
    }
    // For accepted rows this also proves that the search reached the settings file, without which
    // finding no password would mean little.
    QCOMPARE(accountStored, taken);
}

QTEST_MAIN(SyncTest)
#include "tst_sync.moc"

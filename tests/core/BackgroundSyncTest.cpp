#include "RadicaleTest.h"

#include "core/document/ContactDocument.h"
#include "core/model/FolderContactBlock.h"
#include "core/model/FolderTree.h"
#include "core/settings/AppPaths.h"
#include "core/sync/BackgroundSync.h"
#include "core/sync/CardDavClient.h"
#include "core/sync/FolderSync.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <optional>

namespace {

const QString kUser = QLatin1String(RadicaleServer::kUser);
const QString kPassword = QLatin1String(RadicaleServer::kPassword);

// The window's way of syncing: the document stays as it was until the server's part is done, then
// takes the whole result at once, or nothing.
class BackgroundSyncTest : public RadicaleTest {
protected:
    void SetUp() override {
        RadicaleTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        document.newFile();
        ASSERT_TRUE(document.saveAs(home.path(QStringLiteral("mine.qrv")), false).ok());
        document.syncState().setBinding(
            {folder().record.folderId(), server.bookUrl(), kUser, {}, {}}); // the home folder
    }

    Folder& folder() { return *document.tree().first(); }
    QStringList names() {
        QStringList list;
        for (const ContactRecord& c : FolderContactBlock::unpackFolder(folder()).contacts)
            list << c.text("Name");
        list.sort();
        return list;
    }
    void add(const QString& name) {
        std::vector<ContactRecord> list = FolderContactBlock::unpackFolder(folder()).contacts;
        ContactRecord c;
        c.setText("Name", name);
        c.ensureUid();
        list.push_back(c);
        ASSERT_TRUE(document
                        .replaceContacts(folder(), FolderContactBlock::pack(list), int(list.size()),
                                         QStringLiteral("Add ") + name)
                        .ok());
    }
    // A card put on the server by another device.
    void addOnServer(const QString& name) {
        ContactDocument other;
        other.newFile();
        ContactRecord c;
        c.setText("Name", name);
        c.ensureUid();
        const std::vector<ContactRecord> list{c};
        ASSERT_TRUE(
            other.replaceContacts(*other.tree().first(), FolderContactBlock::pack(list), 1, QStringLiteral("x")).ok());
        CardDavClient client(kUser, kPassword);
        FolderSync sync(other, client, AppPaths::imagesFolder());
        ASSERT_TRUE(sync.run(*other.tree().first(), server.bookUrl(), kUser).ok());
    }
    // Runs the event loop until the sync ends; `ticks` counts the turns of a 10 ms timer meanwhile.
    SyncSummary waitFor(BackgroundSync& sync, int* ticks = nullptr) {
        std::optional<SyncSummary> summary;
        QEventLoop loop;
        QObject::connect(&sync, &BackgroundSync::finished, &loop, [&](const SyncSummary& s) {
            summary = s;
            loop.quit();
        });
        QTimer tick;
        QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
            if (ticks)
                ++*ticks;
        });
        tick.start(10);
        QTimer::singleShot(30000, &loop, &QEventLoop::quit);
        loop.exec();
        EXPECT_TRUE(summary.has_value()) << "the sync did not end within 30 seconds";
        return summary.value_or(SyncSummary{});
    }

    ContactDocument document;
};

TEST_F(BackgroundSyncTest, documentIsUnchangedUntilTheEndThenTakesTheWholeSyncAsOneUndoStep) {
    addOnServer(QStringLiteral("From server"));
    add(QStringLiteral("From here"));
    ASSERT_TRUE(document.save(false).ok());
    const QString undoBefore = document.undoText();

    BackgroundSync sync(document, AppPaths::imagesFolder());
    ASSERT_TRUE(sync.start(kUser, kPassword));
    EXPECT_FALSE(sync.start(kUser, kPassword)) << "a second sync while one runs";
    EXPECT_EQ(names(), QStringList{QStringLiteral("From here")});
    EXPECT_FALSE(document.isModified());
    EXPECT_TRUE(document.syncState().binding(folder().record.folderId())->contacts.empty());

    const SyncSummary summary = waitFor(sync);
    ASSERT_TRUE(summary.ok()) << qPrintable(summary.problem);
    EXPECT_EQ(summary.received, 1);
    EXPECT_EQ(summary.sent, 1);
    EXPECT_EQ(summary.text(), QStringLiteral("Synced 1 folder: 1 contact in, 1 out"));
    EXPECT_EQ(names(), (QStringList{QStringLiteral("From here"), QStringLiteral("From server")}));
    EXPECT_EQ(document.syncState().binding(folder().record.folderId())->contacts.size(), 2u);
    EXPECT_TRUE(document.isModified());
    EXPECT_EQ(document.undoText(), QStringLiteral("Sync with address book"));
    document.undo();
    EXPECT_EQ(document.undoText(), undoBefore);
    EXPECT_EQ(names(), QStringList{QStringLiteral("From here")});
}

TEST_F(BackgroundSyncTest, folderChangedDuringTheSyncKeepsTheChangeAndTheNextSyncBringsBothSides) {
    addOnServer(QStringLiteral("From server"));
    BackgroundSync sync(document, AppPaths::imagesFolder());
    ASSERT_TRUE(sync.start(kUser, kPassword));
    add(QStringLiteral("Typed meanwhile"));
    const SyncSummary first = waitFor(sync);
    EXPECT_FALSE(first.ok());
    EXPECT_TRUE(first.problem.contains(QStringLiteral("changed during the sync"))) << qPrintable(first.problem);
    EXPECT_EQ(names(), QStringList{QStringLiteral("Typed meanwhile")});

    ASSERT_TRUE(sync.start(kUser, kPassword));
    const SyncSummary second = waitFor(sync);
    ASSERT_TRUE(second.ok()) << qPrintable(second.problem);
    EXPECT_EQ(names(), (QStringList{QStringLiteral("From server"), QStringLiteral("Typed meanwhile")}));
}

TEST_F(BackgroundSyncTest, failureChangesNothingAndTheWindowKeepsTurning) {
    struct Case {
        const char* what;
        QString password;
        bool pause;
        bool offline;
    };
    for (const Case& c : {Case{"wrong password", QStringLiteral("wrong"), false, false},
                          Case{"server not answering", kPassword, true, true}}) {
        SCOPED_TRACE(c.what);
        add(QStringLiteral("Mine ") + QLatin1String(c.what));
        ASSERT_TRUE(document.save(false).ok());
        const QStringList before = names();
        BackgroundSync sync(document, AppPaths::imagesFolder());
        sync.setClientOptions({300, 0, 10});
        if (c.pause)
            server.pause();
        ASSERT_TRUE(sync.start(kUser, c.password));
        int ticks = 0;
        const SyncSummary summary = waitFor(sync, &ticks);
        server.resume();
        EXPECT_FALSE(summary.ok());
        EXPECT_EQ(summary.offline, c.offline) << qPrintable(summary.text());
        EXPECT_EQ(names(), before);
        EXPECT_FALSE(document.isModified());
        EXPECT_TRUE(document.syncState().binding(folder().record.folderId())->contacts.empty());
        if (c.pause) {
            EXPECT_GE(ticks, 10) << "the event loop stood still while the server was silent";
        }
    }
}

TEST_F(BackgroundSyncTest, droppedWhileTheServerIsSilentEndsWithoutWaitingForItsTimeout) {
    add(QStringLiteral("Mine"));
    ASSERT_TRUE(document.save(false).ok());
    server.pause();
    QElapsedTimer clock;
    clock.start();
    {
        BackgroundSync sync(document, AppPaths::imagesFolder()); // 30 seconds' timeout, 3 retries
        ASSERT_TRUE(sync.start(kUser, kPassword));
        QThread::msleep(200); // the first request is on its way
    }
    EXPECT_LT(clock.elapsed(), 10000);
    server.resume();
    EXPECT_FALSE(document.isModified());
    EXPECT_EQ(names(), QStringList{QStringLiteral("Mine")});
}

TEST(SyncSummaryText, namesConflictsAndFailures) {
    SyncSummary s;
    FolderSync::Report r;
    r.received = 2;
    r.sent = 1;
    r.conflicts = 1;
    r.conflictNames << QStringLiteral("Bob (conflict from server)");
    s.add(QStringLiteral("Friends"), r);
    s.add(QStringLiteral("Work"), {});
    EXPECT_EQ(
        s.text(),
        QStringLiteral("Synced 2 folders: 2 contacts in, 1 out; 1 conflict kept as \"Bob (conflict from server)\""));
    FolderSync::Report down;
    down.failure = {DavFailure::Kind::Unreachable, 0, QStringLiteral("connection refused")};
    s.add(QStringLiteral("Family"), down);
    EXPECT_TRUE(s.offline);
    EXPECT_TRUE(s.text().startsWith(
        QStringLiteral("Not synced, the server cannot be reached (\"Family\": connection refused)")))
        << qPrintable(s.text());
}

} // namespace

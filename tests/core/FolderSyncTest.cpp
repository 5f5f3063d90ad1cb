#include "RadicaleTest.h"

#include "core/document/ContactDocument.h"
#include "core/model/FolderContactBlock.h"
#include "core/settings/AppPaths.h"
#include "core/storage/FileKey.h"
#include "core/storage/FileSeal.h"
#include "core/sync/CardDavClient.h"
#include "core/sync/FolderSync.h"
#include "core/sync/SyncCard.h"

#include <QDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

// One contact file bound to the server's address book: a "device" of the user's.
struct Device {
    ContactDocument document;
    QString path;
    Folder& folder() { return *document.tree().first(); }
};

// Two-way sync of contact files with a real Radicale on this machine.
class FolderSyncTest : public RadicaleTest {
protected:
    std::unique_ptr<Device> device(const QString& name) {
        auto d = std::make_unique<Device>();
        d->path = home.path(name + QStringLiteral(".qrv"));
        d->document.newFile();
        EXPECT_TRUE(d->document.saveAs(d->path, false).ok());
        return d;
    }

    FolderSync::Report sync(Device& d, CardDavClient::Options options = {}) {
        CardDavClient client(QLatin1String(RadicaleServer::kUser), QLatin1String(RadicaleServer::kPassword), options);
        FolderSync folderSync(d.document, client, AppPaths::imagesFolder());
        const FolderSync::Report report =
            folderSync.run(d.folder(), server.bookUrl(), QLatin1String(RadicaleServer::kUser));
        requests = client.requestLog();
        if (report.ok()) {
            EXPECT_TRUE(d.document.save(false).ok());
        }
        return report;
    }

    static std::vector<ContactRecord> contacts(Device& d) {
        return FolderContactBlock::unpackFolder(d.folder()).contacts;
    }
    static QStringList names(Device& d) {
        QStringList list;
        for (const ContactRecord& c : contacts(d))
            list << c.text("Name");
        list.sort();
        return list;
    }
    static void setContacts(Device& d, const std::vector<ContactRecord>& list) {
        ASSERT_TRUE(d.document
                        .replaceContacts(d.folder(), FolderContactBlock::pack(list), int(list.size()),
                                         QStringLiteral("test change"))
                        .ok());
    }
    static void add(Device& d, const QString& name) {
        std::vector<ContactRecord> list = contacts(d);
        ContactRecord c;
        c.setText("Name", name);
        c.setText("DefEMailAddress", name.toLower().remove(u' ') + QStringLiteral("@example.org"));
        c.ensureUid();
        list.push_back(c);
        setContacts(d, list);
    }
    static void rename(Device& d, const QString& from, const QString& to) {
        std::vector<ContactRecord> list = contacts(d);
        for (ContactRecord& c : list)
            if (c.text("Name") == from)
                c.setText("Name", to);
        setContacts(d, list);
    }
    static void remove(Device& d, const QString& name) {
        std::vector<ContactRecord> list = contacts(d);
        std::erase_if(list, [&](const ContactRecord& c) { return c.text("Name") == name; });
        setContacts(d, list);
    }
    int cardsOnServer() const {
        return int(QDir(server.bookFolder()).entryList({QStringLiteral("*.vcf")}, QDir::Files).size());
    }

    QStringList requests;
};

TEST_F(FolderSyncTest, contactAddedOnOneDeviceAppearsOnTheOtherAndAgainSyncsNothing) {
    auto a = device(QStringLiteral("a")), b = device(QStringLiteral("b"));
    add(*a, QStringLiteral("Анна Каренина"));
    add(*a, QStringLiteral("Bob"));
    ASSERT_EQ(sync(*a).sent, 2);
    const FolderSync::Report first = sync(*b);
    ASSERT_TRUE(first.ok()) << qPrintable(first.problem());
    EXPECT_EQ(first.received, 2);
    EXPECT_EQ(names(*b), (QStringList{QStringLiteral("Bob"), QStringLiteral("Анна Каренина")}));
    // The same UIDs on both devices: the same people, not copies.
    EXPECT_EQ(contacts(*b)[0].uid().isEmpty(), false);

    for (Device* d : {a.get(), b.get(), a.get()}) {
        const FolderSync::Report again = sync(*d);
        EXPECT_EQ(again.received + again.sent + again.deletedHere + again.deletedThere + again.conflicts, 0);
        EXPECT_EQ(requests.size(), 1) << qPrintable(requests.join(u'\n')); // the sync-collection report alone
    }
    EXPECT_EQ(names(*a), names(*b));
    EXPECT_EQ(cardsOnServer(), 2);
}

TEST_F(FolderSyncTest, editOnBothSidesKeepsBothVersionsOnBothDevices) {
    auto a = device(QStringLiteral("a")), b = device(QStringLiteral("b"));
    add(*a, QStringLiteral("Carol"));
    sync(*a);
    sync(*b);
    rename(*a, QStringLiteral("Carol"), QStringLiteral("Carol A"));
    rename(*b, QStringLiteral("Carol"), QStringLiteral("Carol B"));
    ASSERT_EQ(sync(*a).sent, 1);
    const FolderSync::Report clash = sync(*b);
    EXPECT_EQ(clash.conflicts, 1);
    const QStringList both{QStringLiteral("Carol A") + SyncCard::kConflictSuffix, QStringLiteral("Carol B")};
    EXPECT_EQ(names(*b), both);
    sync(*a);
    EXPECT_EQ(names(*a), both);
    EXPECT_EQ(sync(*b).received + sync(*a).received, 0); // settled
    EXPECT_EQ(cardsOnServer(), 2);
}

TEST_F(FolderSyncTest, deletionTravelsUnlessTheOtherSideChangedTheContact) {
    auto a = device(QStringLiteral("a")), b = device(QStringLiteral("b"));
    add(*a, QStringLiteral("Dora"));
    add(*a, QStringLiteral("Emil"));
    sync(*a);
    sync(*b);
    remove(*a, QStringLiteral("Dora"));
    EXPECT_EQ(sync(*a).deletedThere, 1);
    EXPECT_EQ(sync(*b).deletedHere, 1);
    EXPECT_EQ(names(*b), QStringList{QStringLiteral("Emil")});

    // Deleted on one side while changed on the other: the change wins, on both devices.
    remove(*b, QStringLiteral("Emil"));
    rename(*a, QStringLiteral("Emil"), QStringLiteral("Emil Mann"));
    sync(*a);
    const FolderSync::Report back = sync(*b);
    EXPECT_EQ(back.deletedThere, 0);
    EXPECT_EQ(names(*b), QStringList{QStringLiteral("Emil Mann")});
    EXPECT_EQ(cardsOnServer(), 1);
}

TEST_F(FolderSyncTest, aServerThatIsGoneLeavesTheFolderAndTheStateAsTheyWere) {
    auto a = device(QStringLiteral("a"));
    add(*a, QStringLiteral("Fritz"));
    sync(*a);
    add(*a, QStringLiteral("Gina"));
    const std::vector<SyncedContact> before = a->document.syncState().binding(0)->contacts;
    server.stop();
    const FolderSync::Report gone = sync(*a);
    EXPECT_EQ(gone.failure.kind, DavFailure::Kind::Unreachable);
    EXPECT_EQ(a->document.syncState().binding(0)->contacts.size(), before.size());
    EXPECT_EQ(names(*a), (QStringList{QStringLiteral("Fritz"), QStringLiteral("Gina")}));

    ASSERT_TRUE(server.start()) << qPrintable(server.error());
    EXPECT_EQ(sync(*a).sent, 1); // tried again next time
    EXPECT_EQ(cardsOnServer(), 2);
}

TEST_F(FolderSyncTest, aServerThatDoesNotAnswerTimesOutAfterItsRetries) {
    auto a = device(QStringLiteral("a"));
    add(*a, QStringLiteral("Hanna"));
    server.pause();
    const FolderSync::Report silent = sync(*a, {300, 1, 10});
    server.resume();
    EXPECT_EQ(silent.failure.kind, DavFailure::Kind::Timeout);
    EXPECT_EQ(requests.size(), 2); // the try and one retry
    EXPECT_EQ(a->document.syncState().binding(0), nullptr);
    EXPECT_EQ(sync(*a).sent, 1);
}

TEST_F(FolderSyncTest, aSyncTokenTheServerNoLongerKnowsMeansAFullListingWithoutCopies) {
    auto a = device(QStringLiteral("a"));
    add(*a, QStringLiteral("Ida"));
    sync(*a);
    FolderBinding binding = *a->document.syncState().binding(0);
    binding.syncToken = QStringLiteral("http://radicale.org/ns/sync/0000");
    a->document.syncState().setBinding(binding);
    const FolderSync::Report report = sync(*a);
    ASSERT_TRUE(report.ok()) << qPrintable(report.problem());
    EXPECT_EQ(report.received + report.sent + report.conflicts, 0);
    EXPECT_EQ(names(*a), QStringList{QStringLiteral("Ida")});
}

TEST_F(FolderSyncTest, contactsAndCardsThatAgreeAreOnlyPairedWhenTheStateIsLost) {
    auto a = device(QStringLiteral("a"));
    add(*a, QStringLiteral("Jan"));
    sync(*a);
    a->document.syncState().removeBinding(0); // a side file lost, or a save between file and side file
    const FolderSync::Report report = sync(*a);
    EXPECT_EQ(report.received + report.sent + report.conflicts, 0);
    EXPECT_EQ(names(*a), QStringList{QStringLiteral("Jan")});
    EXPECT_EQ(cardsOnServer(), 1);
}

TEST_F(FolderSyncTest, theBindingsTravelWithTheFileAndItsSideFile) {
    auto a = device(QStringLiteral("a"));
    add(*a, QStringLiteral("Kai"));
    sync(*a);
    const QString moved = home.path(QStringLiteral("moved.qrv"));
    ASSERT_TRUE(QFile::rename(a->path, moved));
    ASSERT_TRUE(QFile::rename(SyncState::sideFileOf(a->path), SyncState::sideFileOf(moved)));
    Device reopened;
    ASSERT_TRUE(reopened.document.open(moved, {}).ok());
    const FolderBinding* binding = reopened.document.syncState().binding(0);
    ASSERT_NE(binding, nullptr);
    EXPECT_EQ(binding->addressBook, server.bookUrl());
    EXPECT_EQ(binding->contacts.size(), 1u);
    EXPECT_FALSE(readFile(SyncState::sideFileOf(moved)).contains(RadicaleServer::kPassword));
    EXPECT_EQ(sync(reopened).sent, 0);
    EXPECT_EQ(requests.size(), 1);

    writeFile(SyncState::sideFileOf(moved), "{ not json");
    Device damaged;
    ASSERT_TRUE(damaged.document.open(moved, {}).ok());
    const FolderSync::Report refused = sync(damaged);
    EXPECT_FALSE(refused.refusal.isEmpty());
    EXPECT_TRUE(requests.isEmpty());
    ASSERT_TRUE(damaged.document.save(false).ok());
    EXPECT_EQ(readFile(SyncState::sideFileOf(moved)), "{ not json"); // left for the user to deal with
}

TEST_F(FolderSyncTest, theSideFileOfAProtectedFileIsSealedWithItsKey) {
    auto a = device(QStringLiteral("a"));
    a->document.setFileKey(FileKey::create(QStringLiteral("pw")));
    add(*a, QStringLiteral("Lea"));
    ASSERT_EQ(sync(*a).sent, 1);
    const QByteArray side = readFile(SyncState::sideFileOf(a->path));
    EXPECT_TRUE(FileSeal::isSealed(side, FileSeal::Kind::SyncState));
    EXPECT_FALSE(side.contains("alice"));
    Device reopened;
    ASSERT_TRUE(
        reopened.document
            .open(a->path,
                  [](const ContactFile::PasswordRequest&) -> std::optional<QString> { return QStringLiteral("pw"); })
            .ok());
    ASSERT_NE(reopened.document.syncState().binding(0), nullptr);
    EXPECT_EQ(reopened.document.syncState().binding(0)->contacts.size(), 1u);
}

TEST_F(FolderSyncTest, discoveryFindsTheAddressBookFromTheHostAlone) {
    CardDavClient client{QLatin1String(RadicaleServer::kUser), QLatin1String(RadicaleServer::kPassword)};
    const DavResult<QUrl> home = client.discoverHome(server.hostAndPort());
    ASSERT_TRUE(home.ok()) << qPrintable(home.failure.message);
    EXPECT_EQ(home.value.path(), QStringLiteral("/alice/"));
    EXPECT_EQ(client.requestLog().first(), QStringLiteral("PROPFIND /.well-known/carddav"));
    const DavResult<std::vector<DavAddressBook>> books = client.listAddressBooks(home.value);
    ASSERT_EQ(books.value.size(), 1u);
    EXPECT_EQ(books.value.front().url, server.bookUrl());
    EXPECT_EQ(books.value.front().displayName, QStringLiteral("Book"));

    CardDavClient wrong(QLatin1String(RadicaleServer::kUser), QStringLiteral("wrong"));
    EXPECT_EQ(wrong.discoverHome(server.hostAndPort()).failure.kind, DavFailure::Kind::Credentials);
}

TEST_F(FolderSyncTest, aNewAddressBookIsMadeInTheHomeSetAndListed) {
    CardDavClient client{QLatin1String(RadicaleServer::kUser), QLatin1String(RadicaleServer::kPassword)};
    const DavResult<QUrl> home = client.discoverHome(server.hostAndPort());
    ASSERT_TRUE(home.ok()) << qPrintable(home.failure.message);
    const QString name = QStringLiteral("Семья & <friends>"); // any script, markup characters
    const DavResult<QUrl> made = client.createAddressBook(home.value, name);
    ASSERT_TRUE(made.ok()) << qPrintable(made.failure.message);
    EXPECT_TRUE(made.value.path().startsWith(QStringLiteral("/alice/friends-")));
    const DavResult<std::vector<DavAddressBook>> books = client.listAddressBooks(home.value);
    ASSERT_EQ(books.value.size(), 2u);
    const auto found = std::find_if(books.value.begin(), books.value.end(),
                                    [&](const DavAddressBook& b) { return b.url == made.value; });
    ASSERT_NE(found, books.value.end());
    EXPECT_EQ(found->displayName, name);
    // A new book is empty and syncs like any other.
    EXPECT_TRUE(client.listCards(made.value).value.empty());
}

using CardDavClientTest = NetworkTest;

TEST_F(CardDavClientTest, plainHttpGoesOnlyToThisMachine) {
    EXPECT_TRUE(CardDavClient::isSecure(QUrl(QStringLiteral("https://dav.example.org/"))));
    EXPECT_TRUE(CardDavClient::isSecure(QUrl(QStringLiteral("http://127.0.0.1:5232/"))));
    EXPECT_TRUE(CardDavClient::isSecure(QUrl(QStringLiteral("http://[::1]:5232/"))));
    EXPECT_FALSE(CardDavClient::isSecure(QUrl(QStringLiteral("http://dav.example.org/"))));
    EXPECT_EQ(CardDavClient::serviceUrl(QStringLiteral("dav.example.org")).scheme(), QStringLiteral("https"));
    EXPECT_EQ(CardDavClient::serviceUrl(QStringLiteral("127.0.0.1:5232")).scheme(), QStringLiteral("http"));
    CardDavClient client(QStringLiteral("u"), QStringLiteral("p"));
    EXPECT_EQ(client.listCards(QUrl(QStringLiteral("http://dav.example.org/book/"))).failure.kind,
              DavFailure::Kind::Insecure);
    EXPECT_TRUE(client.requestLog().isEmpty()); // the password never left
}

TEST_F(CardDavClientTest, anUntrustedCertificateEndsTheRequestAndIsReported) {
    if (!RadicaleServer::available() || QStandardPaths::findExecutable(QStringLiteral("openssl")).isEmpty())
        GTEST_SKIP() << "radicale or openssl is not installed: no https server to try";
    TestHome home;
    RadicaleServer server(home.path(QStringLiteral("tls")), true);
    ASSERT_TRUE(server.start()) << qPrintable(server.error());
    CardDavClient client{QLatin1String(RadicaleServer::kUser), QLatin1String(RadicaleServer::kPassword)};
    const DavResult<std::vector<DavCardRef>> cards = client.listCards(server.bookUrl());
    EXPECT_EQ(cards.failure.kind, DavFailure::Kind::Tls) << qPrintable(cards.failure.message);
    EXPECT_TRUE(cards.failure.message.contains(QLatin1String("secure connection")))
        << qPrintable(cards.failure.message);
}

} // namespace

#include "ContactFixtures.h"
#include "TestSupport.h"

#include "core/document/ContactDocument.h"
#include "core/navigator/FolderCommands.h"
#include "core/storage/AutoSaveClock.h"
#include "core/storage/ContactFile.h"
#include "core/storage/PasswordHash.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using SaveStatus = ContactDocument::SaveResult::Status;
using Lost = ContactDocument::LostContacts;

const QString kUntitled = AutoSaveClock::untitledFileName();

void setModifiedTime(const QString& path, time_t seconds) {
    const struct timespec times[2] = {{seconds, 0}, {seconds, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
}

// Home "Quorvin" and "Folder 1" without contacts (their empty blocks are held in memory once read),
// then Work {Ann, Bob} > Clients {Cy}, and Family {Dee, Eve}, whose blocks stay in the open file.
// Dated in the past, so any later write on disk changes the modification time.
void writeSample(const QString& path, const QByteArray& passwordHash = {}) {
    FolderTree tree;
    tree.buildNewFile();
    Folder* home = tree.first();
    Folder* work = addFolder(tree, home, QStringLiteral("Work"), tree.takeNextFolderId(),
                             {makeContact(QStringLiteral("Ann")), makeContact(QStringLiteral("Bob"))});
    addFolder(tree, work, QStringLiteral("Clients"), tree.takeNextFolderId(), {makeContact(QStringLiteral("Cy"))});
    addFolder(tree, home, QStringLiteral("Family"), tree.takeNextFolderId(),
              {makeContact(QStringLiteral("Dee")), makeContact(QStringLiteral("Eve"))});
    ASSERT_TRUE(ContactFile::save(path, tree, passwordHash, false).ok);
    setModifiedTime(path, 1000000000);
}

Folder* folderNamed(const FolderTree& tree, const QString& name) {
    for (Folder* f = tree.first(); f; f = tree.next(f))
        if (f->record.name() == name)
            return f;
    ADD_FAILURE() << "no folder " << qPrintable(name);
    return nullptr;
}

QStringList namesOf(const QList<Folder*>& folders) {
    QStringList names;
    for (const Folder* f : folders)
        names << f->record.name();
    return names;
}

QStringList folderNames(const FolderTree& tree) {
    QStringList names;
    tree.forEach([&](Folder& f) { names << f.record.name(); });
    return names;
}

// Each folder as "name count: contact names", read from a file.
QStringList fileContent(const QString& path) {
    FolderTree tree;
    EXPECT_TRUE(ContactFile::read(path, tree, {}).ok());
    QStringList out;
    tree.forEach([&](Folder& f) {
        const FolderContactBlock::Unpacked unpacked = FolderContactBlock::unpackFolder(f);
        EXPECT_TRUE(unpacked.damage.isEmpty()) << qPrintable(unpacked.damage);
        QStringList contacts;
        for (const ContactRecord& c : unpacked.contacts)
            contacts << c.text("Name");
        out << QStringLiteral("%1 %2: %3").arg(f.record.name()).arg(f.record.contactCount()).arg(contacts.join(u','));
    });
    return out;
}

// Every signal of a document, in the order it came.
struct SignalLog {
    explicit SignalLog(ContactDocument& doc) {
        QObject::connect(&doc, &ContactDocument::aboutToSave, [this] { events << QStringLiteral("aboutToSave"); });
        QObject::connect(&doc, &ContactDocument::contentReplaced, [this] { events << QStringLiteral("replaced"); });
        QObject::connect(&doc, &ContactDocument::modifiedChanged,
                         [this](bool on) { events << (on ? QStringLiteral("modified") : QStringLiteral("unmodified")); });
        QObject::connect(&doc, &ContactDocument::fileNameChanged,
                         [this](const QString& name) { events << QStringLiteral("name ") + QFileInfo(name).fileName(); });
    }
    QStringList events;
};

// Ways another program changes the open file on disk.
struct DiskChange {
    const char* name;
    std::function<void(const QString&)> apply;
    const char* problem;
};

const std::vector<DiskChange>& diskChanges() {
    static const std::vector<DiskChange> changes = {
        {"cut short inside the last block", [](const QString& path) { ASSERT_TRUE(QFile::resize(path, QFileInfo(path).size() - 100)); },
         "cut short"},
        {"rewritten in place, same size",
         [](const QString& path) {
             QFile f(path);
             ASSERT_TRUE(f.open(QIODevice::ReadWrite));
             ASSERT_TRUE(f.seek(f.size() - 10));
             f.write(QByteArray(10, 'x'));
         },
         "changed"},
        {"only its modification time changed", [](const QString& path) { setModifiedTime(path, 1000000500); }, "changed"},
    };
    return changes;
}

ContactFile::PasswordPrompt answer(const char* password) {
    return [password] { return password ? std::optional<QString>(QString::fromLatin1(password)) : std::nullopt; };
}

// The sample written to a temporary home and opened.
struct OpenSample {
    OpenSample() {
        writeSample(path);
        opened = doc.open(path, {}).ok();
    }
    TestHome home;
    const QString path = home.path(QStringLiteral("c.qrv"));
    ContactDocument doc;
    bool opened = false;
};

const QStringList kFoldersInFile = {QStringLiteral("Work"), QStringLiteral("Clients"), QStringLiteral("Family")};

} // namespace

TEST(ContactDocumentDamage, BlocksOfAFileChangedOnDiskAreLostNeverEmpty) {
    for (const DiskChange& change : diskChanges()) {
        SCOPED_TRACE(change.name);
        OpenSample s;
        ASSERT_TRUE(s.opened);
        s.doc.setModified(true);
        change.apply(s.path);
        const QByteArray onDisk = readFile(s.path);

        Folder* work = folderNamed(s.doc.tree(), QStringLiteral("Work"));
        EXPECT_FALSE(work->readContacts().has_value());
        EXPECT_TRUE(work->contactsLost());
        EXPECT_TRUE(work->contactsProblem().contains(QLatin1String(change.problem))) << qPrintable(work->contactsProblem());
        EXPECT_FALSE(work->appendContacts(blockOf({makeContact(QStringLiteral("New"))})));
        EXPECT_TRUE(work->contactsLost()) << "a refused append changes nothing";
        const FolderContactBlock::Unpacked unpacked = FolderContactBlock::unpackFolder(*work);
        EXPECT_TRUE(unpacked.contacts.empty());
        EXPECT_TRUE(unpacked.damage.contains(QLatin1String(change.problem))) << qPrintable(unpacked.damage);
        EXPECT_EQ(work->record.contactCount(), 2);
        EXPECT_EQ(namesOf(s.doc.foldersWithLostContacts()), kFoldersInFile);

        // The contact list packs the folder it shows before every write: that folder is whole again.
        Folder* clients = folderNamed(s.doc.tree(), QStringLiteral("Clients"));
        QObject::connect(&s.doc, &ContactDocument::aboutToSave, [clients] {
            clients->setContacts(blockOf({makeContact(QStringLiteral("Cy")), makeContact(QStringLiteral("Gus"))}));
            clients->record.setContactCount(2);
        });
        const ContactDocument::SaveResult refused = s.doc.save(true, Lost::Refuse);
        EXPECT_EQ(refused.status, SaveStatus::ContactsLost);
        EXPECT_EQ(refused.lostFolders, QStringList({QStringLiteral("Work"), QStringLiteral("Family")}));
        EXPECT_TRUE(refused.error.contains(QLatin1String(change.problem))) << qPrintable(refused.error);
        EXPECT_EQ(readFile(s.path), onDisk);
        EXPECT_FALSE(QFile::exists(s.home.path(QStringLiteral("c.bak"))));
        EXPECT_TRUE(s.doc.isModified());
        EXPECT_EQ(work->record.contactCount(), 2);
    }
}

TEST(ContactDocumentDamage, WritingWithoutLostContactsEmptiesOnlyTheLostFolders) {
    const QStringList expected = {QStringLiteral("Quorvin 0: "), QStringLiteral("Folder 1 0: "), QStringLiteral("Work 0: "),
                                  QStringLiteral("Clients 1: Gus"), QStringLiteral("Family 0: ")};
    for (const bool toOtherName : {false, true}) {
        SCOPED_TRACE(toOtherName ? "save as" : "save");
        OpenSample s;
        ASSERT_TRUE(s.opened);
        const QString target = toOtherName ? s.home.path(QStringLiteral("other.qrv")) : s.path;
        folderNamed(s.doc.tree(), QStringLiteral("Clients"))->setContacts(blockOf({makeContact(QStringLiteral("Gus"))}));
        s.doc.setModified(true);
        setModifiedTime(s.path, 1000000500);
        const QByteArray onDisk = readFile(s.path);

        const ContactDocument::SaveResult saved =
            toOtherName ? s.doc.saveAs(target, false, Lost::WriteWithout) : s.doc.save(false, Lost::WriteWithout);
        ASSERT_EQ(saved.status, SaveStatus::Saved) << qPrintable(saved.error);
        EXPECT_FALSE(s.doc.isModified());
        EXPECT_TRUE(s.doc.foldersWithLostContacts().isEmpty());
        EXPECT_EQ(fileContent(target), expected);
        EXPECT_EQ(s.doc.fileName(), target);
        if (toOtherName) {
            EXPECT_EQ(readFile(s.path), onDisk) << "the original file is left as it was";
        }
    }
}

TEST(ContactDocumentDamage, AfterASaveTheBlocksLieInTheSavedFile) {
    OpenSample same;
    ASSERT_TRUE(same.opened);
    ASSERT_TRUE(same.doc.save(false).ok());
    EXPECT_EQ(FolderContactBlock::unpackFolder(*folderNamed(same.doc.tree(), QStringLiteral("Work"))).contacts.size(), 2u);
    setModifiedTime(same.path, 1000000500);
    EXPECT_EQ(namesOf(same.doc.foldersWithLostContacts()), kFoldersInFile) << "measured against the saved file";

    OpenSample moved;
    ASSERT_TRUE(moved.opened);
    ASSERT_TRUE(moved.doc.saveAs(moved.home.path(QStringLiteral("other.qrv")), false).ok());
    ASSERT_TRUE(QFile::resize(moved.path, ContactFile::kHeaderSize));
    EXPECT_TRUE(moved.doc.foldersWithLostContacts().isEmpty()) << "the original file holds none of the blocks";
    const FolderContactBlock::Unpacked family =
        FolderContactBlock::unpackFolder(*folderNamed(moved.doc.tree(), QStringLiteral("Family")));
    EXPECT_TRUE(family.damage.isEmpty()) << qPrintable(family.damage);
    ASSERT_EQ(family.contacts.size(), 2u);
    EXPECT_EQ(family.contacts[1].text("Name"), QStringLiteral("Eve"));
}

TEST(ContactDocumentDamage, RemovingAllContactsLeavesNothingLost) {
    OpenSample s;
    ASSERT_TRUE(s.opened);
    setModifiedTime(s.path, 1000000500);
    FolderCommands::removeAllContacts(s.doc.tree());
    EXPECT_TRUE(s.doc.foldersWithLostContacts().isEmpty());
    ASSERT_TRUE(s.doc.save(false, Lost::Refuse).ok());
    EXPECT_EQ(fileContent(s.path), QStringList({QStringLiteral("Quorvin 0: "), QStringLiteral("Folder 1 0: "), QStringLiteral("Work 0: "),
                                                QStringLiteral("Clients 0: "), QStringLiteral("Family 0: ")}));
}

TEST(ContactDocumentSaving, FailedSaveKeepsTheNameAndTheModifiedFlag) {
    OpenSample s;
    ASSERT_TRUE(s.opened);
    writeFile(s.home.path(QStringLiteral("afile")), "a file, not a folder");
    s.doc.setModified(true);
    SignalLog log(s.doc);

    const ContactDocument::SaveResult failed = s.doc.saveAs(s.home.path(QStringLiteral("afile/x.qrv")), false);
    EXPECT_EQ(failed.status, SaveStatus::Failed);
    EXPECT_FALSE(failed.error.isEmpty());
    EXPECT_TRUE(s.doc.isModified());
    EXPECT_EQ(s.doc.fileName(), s.path);
    EXPECT_EQ(log.events, QStringList{QStringLiteral("aboutToSave")});

    ContactDocument untitled;
    untitled.newFile();
    EXPECT_EQ(untitled.save(false).status, SaveStatus::Failed);
    EXPECT_TRUE(untitled.isModified());
    EXPECT_TRUE(untitled.isUntitled());
}

TEST(ContactDocumentOpening, RefusedFileLeavesTheOpenDocumentAsItWas) {
    OpenSample s;
    ASSERT_TRUE(s.opened);
    writeFile(s.home.path(QStringLiteral("plain.txt")), QByteArray(400, 'p'));
    writeFile(s.home.path(QStringLiteral("cut.qrv")), readFile(s.path).left(ContactFile::kHeaderSize + 50));
    writeSample(s.home.path(QStringLiteral("locked.qrv")), PasswordHash::hash(QStringLiteral("pw")));
    QDir(s.home.dir.path()).mkdir(QStringLiteral("folder.qrv"));

    struct Case {
        const char* file;
        ContactFile::ReadStatus status;
        bool saysWhy;
    };
    const std::vector<Case> cases = {
        {"missing.qrv", ContactFile::ReadStatus::NotFound, true},
        {"folder.qrv", ContactFile::ReadStatus::Unreadable, true},
        {"plain.txt", ContactFile::ReadStatus::NotContactFile, false},
        {"cut.qrv", ContactFile::ReadStatus::Damaged, true},
        {"locked.qrv", ContactFile::ReadStatus::Cancelled, false},
    };

    s.doc.setPasswordHash("hash in force");
    s.doc.tree().setFocused(folderNamed(s.doc.tree(), QStringLiteral("Family")));
    const QStringList folders = folderNames(s.doc.tree());
    SignalLog log(s.doc);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const ContactFile::ReadResult result = s.doc.open(s.home.path(QLatin1String(c.file)), answer(nullptr));
        EXPECT_EQ(result.status, c.status) << ContactFile::statusName(result.status);
        if (c.saysWhy) {
            EXPECT_FALSE(result.message.isEmpty());
        }
        EXPECT_EQ(folderNames(s.doc.tree()), folders);
        EXPECT_EQ(s.doc.tree().focused()->record.name(), QStringLiteral("Family"));
        EXPECT_EQ(s.doc.fileName(), s.path);
        EXPECT_EQ(s.doc.passwordHash(), QByteArray("hash in force"));
        EXPECT_TRUE(s.doc.isModified());
        EXPECT_FALSE(s.doc.bulkUpdate().isSet());
    }
    EXPECT_TRUE(log.events.isEmpty()) << qPrintable(log.events.join(u','));
}

TEST(ContactDocumentOpening, FileWithoutReadPermissionIsUnreadable) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "root reads every file";
    TestHome home;
    const QString path = home.path(QStringLiteral("c.qrv"));
    writeSample(path);
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0), 0);
    FolderTree tree;
    const ContactFile::ReadResult result = ContactFile::read(path, tree, {});
    EXPECT_EQ(result.status, ContactFile::ReadStatus::Unreadable);
    EXPECT_FALSE(result.message.isEmpty());
    EXPECT_TRUE(tree.isEmpty());
}

TEST(ContactDocumentState, ResetAndNewFile) {
    TestHome home;
    const QString path = home.path(QStringLiteral("c.qrv"));
    const QByteArray hash = PasswordHash::hash(QStringLiteral("pw"));
    writeSample(path, hash);
    const QStringList newFileFolders = {QStringLiteral("Quorvin"), QStringLiteral("Folder 1")};

    ContactDocument doc;
    SignalLog log(doc);
    ASSERT_TRUE(doc.open(path, answer("pw")).ok());
    EXPECT_EQ(doc.passwordHash(), hash);
    EXPECT_EQ(log.events, QStringList({QStringLiteral("name c.qrv"), QStringLiteral("replaced")}));

    log.events.clear();
    doc.newFile();
    EXPECT_EQ(folderNames(doc.tree()), newFileFolders);
    EXPECT_EQ(doc.fileName(), kUntitled);
    EXPECT_TRUE(doc.isModified());
    EXPECT_EQ(doc.passwordHash(), hash) << "File New keeps the password in force";
    EXPECT_EQ(log.events,
              QStringList({QStringLiteral("name ") + kUntitled, QStringLiteral("modified"), QStringLiteral("replaced")}));

    ASSERT_TRUE(doc.open(path, answer("pw")).ok());
    doc.setModified(true);
    log.events.clear();
    doc.reset();
    EXPECT_EQ(folderNames(doc.tree()), newFileFolders);
    EXPECT_EQ(doc.tree().focused(), doc.tree().first());
    EXPECT_TRUE(doc.isUntitled());
    EXPECT_FALSE(doc.isModified());
    EXPECT_TRUE(doc.passwordHash().isEmpty());
    EXPECT_EQ(log.events,
              QStringList({QStringLiteral("name ") + kUntitled, QStringLiteral("unmodified"), QStringLiteral("replaced")}));
}

TEST(ContactDocumentState, PasswordChangeAndSaveAsTellTheWindow) {
    OpenSample s;
    ASSERT_TRUE(s.opened);
    const QString other = s.home.path(QStringLiteral("other.qrv"));
    SignalLog log(s.doc);
    bool writtenBeforeAboutToSave = true;
    QObject::connect(&s.doc, &ContactDocument::aboutToSave, [&] { writtenBeforeAboutToSave = QFile::exists(other); });

    s.doc.setPasswordHash(PasswordHash::hash(QStringLiteral("new")));
    EXPECT_TRUE(s.doc.isModified());
    ASSERT_TRUE(s.doc.saveAs(other, false).ok());
    EXPECT_FALSE(writtenBeforeAboutToSave);
    EXPECT_EQ(log.events, QStringList({QStringLiteral("modified"), QStringLiteral("aboutToSave"), QStringLiteral("unmodified"),
                                       QStringLiteral("name other.qrv")}));

    ContactDocument reopened;
    EXPECT_EQ(reopened.open(other, answer("new")).status, ContactFile::ReadStatus::Ok) << "the new password was written";
}

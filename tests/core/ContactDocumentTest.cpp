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

const QString kUntitled = AutoSaveClock::untitledFileName();

void setModifiedTime(const QString& path, time_t seconds) {
    const struct timespec times[2] = {{seconds, 0}, {seconds, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
}

// Home "Quorvin" and "Folder 1" without contacts (their empty blocks are held in memory once read),
// then Work {Ann, Bob} > Clients {Cy}, and Family {Dee, Eve}, whose blocks stay in the open file.
// Dated in the past, so any later write on disk changes the modification time.
void writeSample(const QString& path, const FileKey* key = nullptr) {
    FolderTree tree;
    tree.buildNewFile();
    Folder* home = tree.first();
    Folder* work = addFolder(tree, home, QStringLiteral("Work"), tree.takeNextFolderId(),
                             {makeContact(QStringLiteral("Ann")), makeContact(QStringLiteral("Bob"))});
    addFolder(tree, work, QStringLiteral("Clients"), tree.takeNextFolderId(), {makeContact(QStringLiteral("Cy"))});
    addFolder(tree, home, QStringLiteral("Family"), tree.takeNextFolderId(),
              {makeContact(QStringLiteral("Dee")), makeContact(QStringLiteral("Eve"))});
    ASSERT_TRUE(ContactFile::save(path, tree, key, false).ok);
    setModifiedTime(path, 1000000000);
}

Folder* folderNamed(const FolderTree& tree, const QString& name) {
    for (Folder* f = tree.first(); f; f = tree.next(f))
        if (f->record.name() == name)
            return f;
    ADD_FAILURE() << "no folder " << qPrintable(name);
    return nullptr;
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
        QObject::connect(&doc, &ContactDocument::modifiedChanged, [this](bool on) {
            events << (on ? QStringLiteral("modified") : QStringLiteral("unmodified"));
        });
        QObject::connect(&doc, &ContactDocument::fileNameChanged, [this](const QString& name) {
            events << QStringLiteral("name ") + QFileInfo(name).fileName();
        });
    }
    QStringList events;
};

// Ways another program changes the open file on disk, and whether a save must then ask first.
struct DiskChange {
    const char* name;
    std::function<void(const QString&)> apply;
    bool asks;
};

void replaceByRename(const QString& path, const QByteArray& content) {
    const QString temp = path + QStringLiteral(".new");
    writeFile(temp, content);
    ASSERT_EQ(::rename(QFile::encodeName(temp).constData(), QFile::encodeName(path).constData()), 0);
}

const std::vector<DiskChange>& diskChanges() {
    static const std::vector<DiskChange> changes = {
        {"only its modification time changed (touch)", [](const QString& path) { setModifiedTime(path, 1000000500); },
         false},
        {"replaced by rename with the same bytes", [](const QString& path) { replaceByRename(path, readFile(path)); },
         false},
        {"cut short inside the last block",
         [](const QString& path) { ASSERT_TRUE(QFile::resize(path, QFileInfo(path).size() - 100)); }, true},
        {"rewritten in place, same size",
         [](const QString& path) {
             QFile f(path);
             ASSERT_TRUE(f.open(QIODevice::ReadWrite));
             ASSERT_TRUE(f.seek(f.size() - 10));
             f.write(QByteArray(10, 'x'));
         },
         true},
        {"replaced by rename with other contacts",
         [](const QString& path) { replaceByRename(path, readFile(path).left(400)); }, true},
        {"removed", [](const QString& path) { ASSERT_TRUE(QFile::remove(path)); }, false},
    };
    return changes;
}

ContactFile::PasswordPrompt answer(const char* password) {
    return [password](const ContactFile::PasswordRequest&) {
        return password ? std::optional<QString>(QString::fromLatin1(password)) : std::nullopt;
    };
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

} // namespace

const QStringList kSampleContent = {QStringLiteral("Quorvin 0: "), QStringLiteral("Folder 1 0: "),
                                    QStringLiteral("Work 2: Ann,Bob"), QStringLiteral("Clients 1: Cy"),
                                    QStringLiteral("Family 2: Dee,Eve")};

TEST(ContactDocumentDisk, NoChangeOnDiskCostsAContactAndNoneIsWrittenOverUnasked) {
    for (const DiskChange& change : diskChanges()) {
        SCOPED_TRACE(change.name);
        OpenSample s;
        ASSERT_TRUE(s.opened);
        s.doc.tree().setFocused(folderNamed(s.doc.tree(), QStringLiteral("Family"))); // a change to save
        s.doc.setModified(true);
        change.apply(s.path);
        const bool existed = QFile::exists(s.path);
        const QByteArray onDisk = existed ? readFile(s.path) : QByteArray();

        // Every folder still reads whole, however the file changed.
        const FolderContactBlock::Unpacked work =
            FolderContactBlock::unpackFolder(*folderNamed(s.doc.tree(), QStringLiteral("Work")));
        EXPECT_TRUE(work.damage.isEmpty()) << qPrintable(work.damage);
        EXPECT_EQ(work.contacts.size(), 2u);

        const ContactDocument::SaveResult first = s.doc.save(true);
        if (change.asks) {
            EXPECT_EQ(s.doc.diskState(), ContactDocument::DiskState::Changed);
            ASSERT_EQ(first.status, SaveStatus::ChangedOnDisk);
            EXPECT_TRUE(first.error.contains(QLatin1String("another program"))) << qPrintable(first.error);
            EXPECT_EQ(readFile(s.path), onDisk) << "the other program's file is left as it is";
            EXPECT_FALSE(QFile::exists(s.home.path(QStringLiteral("c.bak"))));
            EXPECT_TRUE(s.doc.isModified());
            const ContactDocument::SaveResult agreed = s.doc.save(true, {true, false, false});
            ASSERT_TRUE(agreed.ok()) << qPrintable(agreed.error);
            EXPECT_EQ(readFile(s.home.path(QStringLiteral("c.bak"))), onDisk) << "the backup keeps their version";
        } else {
            ASSERT_TRUE(first.ok()) << qPrintable(first.error);
        }
        EXPECT_FALSE(s.doc.isModified());
        EXPECT_EQ(fileContent(s.path), kSampleContent);
        EXPECT_EQ(s.doc.diskState(), ContactDocument::DiskState::Same);
    }
}

TEST(ContactDocumentDisk, AnotherWritersSaveIsSeenAndOwnSavesAreNot) {
    OpenSample window;
    ASSERT_TRUE(window.opened);
    ASSERT_TRUE(window.doc.save(false).ok());
    ASSERT_TRUE(window.doc.save(false).ok()) << "its own save is no change on disk";

    // Another program adds a contact and saves by rename, as most tools do.
    ContactDocument other;
    ASSERT_TRUE(other.open(window.path, {}).ok());
    Folder* family = folderNamed(other.tree(), QStringLiteral("Family"));
    ASSERT_TRUE(other
                    .addContacts(*family,
                                 [](QByteArray& block) {
                                     block.append(blockOf({makeContact(QStringLiteral("Fay"))}));
                                     return 1;
                                 })
                    .ok());
    ASSERT_TRUE(other.save(false).ok());
    const QByteArray theirs = readFile(window.path);

    window.doc.setModified(true);
    EXPECT_EQ(window.doc.save(false).status, SaveStatus::ChangedOnDisk);
    EXPECT_EQ(readFile(window.path), theirs);
    ASSERT_TRUE(window.doc.reload({}).ok());
    EXPECT_EQ(fileContent(window.path).last(), QStringLiteral("Family 3: Dee,Eve,Fay"));
    EXPECT_EQ(window.doc.tree().folderCount(), 5);
    EXPECT_TRUE(window.doc.save(false).ok()) << "after reading it again, it is the window's own";
}

TEST(ContactDocumentDisk, OneWriterAtATime) {
    OpenSample s;
    ASSERT_TRUE(s.opened);
    const QByteArray before = readFile(s.path);
    {
        ContactDocument holder;
        QString why;
        ASSERT_TRUE(holder.holdWriterLock(s.path, 0, &why)) << qPrintable(why);
        EXPECT_TRUE(QFile::exists(s.home.path(QStringLiteral(".c.qrv.lock"))));
        ContactDocument second;
        EXPECT_FALSE(second.holdWriterLock(s.path, 0, &why));
        EXPECT_TRUE(why.contains(QLatin1String("is being changed by"))) << qPrintable(why);

        s.doc.setModified(true);
        const ContactDocument::SaveResult busy = s.doc.save(false);
        EXPECT_EQ(busy.status, SaveStatus::Busy);
        EXPECT_EQ(readFile(s.path), before);
        EXPECT_TRUE(s.doc.isModified());
    }
    EXPECT_TRUE(s.doc.save(false).ok()) << "the lock ends with its holder";
    EXPECT_FALSE(QFile::exists(s.home.path(QStringLiteral(".c.qrv.lock"))));
}

TEST(ContactDocumentDisk, ReadOnlyFileIsReplacedOnlyWhenAgreed) {
    OpenSample s;
    ASSERT_TRUE(s.opened);
    ASSERT_EQ(::chmod(QFile::encodeName(s.path).constData(), 0444), 0);
    const QByteArray before = readFile(s.path);
    s.doc.setModified(true);
    const ContactDocument::SaveResult refused = s.doc.save(false);
    EXPECT_EQ(refused.status, SaveStatus::ReadOnly);
    EXPECT_TRUE(refused.error.contains(QLatin1String("read-only"))) << qPrintable(refused.error);
    EXPECT_EQ(readFile(s.path), before);
    ASSERT_TRUE(s.doc.save(false, {false, true, false}).ok());
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(s.path).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0444u) << "the file stays read-only";
}

TEST(ContactDocumentDisk, SaveKeepsTheOwnerAndNeverMakesAVanishedFolder) {
    TestHome home;
    const QString folder = home.path(QStringLiteral("stick"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/c.qrv");
    writeSample(path);
    if (::geteuid() == 0) {
        // A user's file saved by the superuser stays the user's.
        ASSERT_EQ(::chown(QFile::encodeName(path).constData(), 4321, 4322), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0640), 0);
        ContactDocument doc;
        ASSERT_TRUE(doc.open(path, {}).ok());
        ASSERT_TRUE(doc.save(false).ok());
        struct stat st {};
        ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
        EXPECT_EQ(st.st_uid, 4321u);
        EXPECT_EQ(st.st_gid, 4322u);
        EXPECT_EQ(st.st_mode & 07777, 0640u);
    }
    ContactDocument doc;
    ASSERT_TRUE(doc.open(path, {}).ok());
    ASSERT_TRUE(QDir(folder).removeRecursively());
    doc.setModified(true);
    const ContactDocument::SaveResult failed = doc.save(false);
    EXPECT_EQ(failed.status, SaveStatus::Failed);
    EXPECT_TRUE(failed.error.contains(QLatin1String("does not exist"))) << qPrintable(failed.error);
    EXPECT_FALSE(QFileInfo::exists(folder));
    EXPECT_TRUE(doc.isModified());
}

// A block source that claims more bytes than the format can store, without holding them.
class OversizedSource final : public BlockSource {
public:
    bool read(qint64, qint64, char*) const override { return false; }
};

TEST(ContactDocumentDisk, AFolderTooLargeForTheFormatIsRefusedBeforeAnythingIsWritten) {
    OpenSample s;
    ASSERT_TRUE(s.opened);
    const QByteArray before = readFile(s.path);
    Folder* work = folderNamed(s.doc.tree(), QStringLiteral("Work"));
    work->setContactsInFile(std::make_shared<OversizedSource>(), 0, ContactFile::kMaxBlockSize + 1);
    EXPECT_TRUE(ContactFile::checkLimits(s.doc.tree()).contains(QLatin1String("\"Work\"")))
        << qPrintable(ContactFile::checkLimits(s.doc.tree()));
    s.doc.setModified(true);
    const ContactDocument::SaveResult refused = s.doc.save(true);
    EXPECT_EQ(refused.status, SaveStatus::Failed);
    EXPECT_TRUE(refused.error.contains(QLatin1String("more contacts than a contact file can keep")))
        << qPrintable(refused.error);
    EXPECT_EQ(readFile(s.path), before);
    EXPECT_EQ(QDir(s.home.dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("c.qrv")})
        << "no temporary file or backup is left";
    work->setContacts({});
    EXPECT_TRUE(ContactFile::checkLimits(s.doc.tree()).isEmpty());
}

TEST(ContactDocumentDisk, RunningOutOfMemoryWhileAddingLeavesTheFolderAsItWas) {
    OpenSample s;
    ASSERT_TRUE(s.opened);
    Folder* work = folderNamed(s.doc.tree(), QStringLiteral("Work"));
    const QByteArray before = *work->readContacts();
    const OperationResult refused = s.doc.addContacts(*work, [](QByteArray& block) -> int {
        block.append(blockOf({makeContact(QStringLiteral("Half"))}));
        throw std::bad_alloc();
    });
    EXPECT_FALSE(refused.ok());
    EXPECT_TRUE(refused.why().contains(QLatin1String("not enough memory"))) << qPrintable(refused.why());
    EXPECT_EQ(*work->readContacts(), before);
    EXPECT_EQ(work->record.contactCount(), 2);
    EXPECT_FALSE(s.doc.isModified());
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
    writeSample(s.home.path(QStringLiteral("locked.qrv")), FileKey::create(QStringLiteral("pw")).get());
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

    const std::shared_ptr<const FileKey> inForce = FileKey::create(QStringLiteral("in force"));
    s.doc.setFileKey(inForce);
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
        EXPECT_EQ(s.doc.fileKey(), inForce);
        EXPECT_TRUE(s.doc.isModified());
        EXPECT_FALSE(s.doc.bulkUpdate().isSet());
    }
    EXPECT_TRUE(log.events.isEmpty()) << qPrintable(log.events.join(u','));
}

// The header's focused folder: a file keeps naming the folder it names, or none, until the focus is
// moved. Showing the first folder of a file that names none is not a choice of one.
TEST(ContactDocumentSaving, KeepsTheFileFocusedFolderUntilTheFocusMoves) {
    constexpr int kFocusedIdAt = ContactFile::kMagicSize + ContactFile::kPasswordFieldSize;
    struct Case {
        qint32 named;             // by the header as read; the sample's Work is 102, Family 104
        const char* focusMovedTo; // nullptr: the focus stays where opening put it
        qint32 written;
    };
    const std::vector<Case> cases = {
        {-1, nullptr, -1},
        {102, nullptr, 102},
        {-1, "Family", 104},
        {102, "Family", 104},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.named << " " << (c.focusMovedTo ? c.focusMovedTo : "-"));
        TestHome home;
        const QString path = home.path(QStringLiteral("c.qrv"));
        writeSample(path);
        QByteArray bytes = readFile(path);
        qToLittleEndian<qint32>(c.named, bytes.data() + kFocusedIdAt);
        writeFile(path, bytes);

        ContactDocument doc;
        ASSERT_TRUE(doc.open(path, {}).ok());
        ASSERT_NE(doc.tree().focused(), nullptr) << "a folder is shown";
        if (c.focusMovedTo)
            doc.tree().setFocused(folderNamed(doc.tree(), QLatin1String(c.focusMovedTo)));
        ASSERT_TRUE(doc.save(false).ok());
        EXPECT_EQ(qFromLittleEndian<qint32>(readFile(path).constData() + kFocusedIdAt), c.written);
    }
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
    writeSample(path, FileKey::create(QStringLiteral("pw")).get());
    const QStringList newFileFolders = {QStringLiteral("Quorvin"), QStringLiteral("Folder 1")};

    ContactDocument doc;
    SignalLog log(doc);
    ASSERT_TRUE(doc.open(path, answer("pw")).ok());
    ASSERT_TRUE(doc.isProtected());
    const std::shared_ptr<const FileKey> key = doc.fileKey();
    EXPECT_EQ(log.events, QStringList({QStringLiteral("name c.qrv"), QStringLiteral("replaced")}));

    log.events.clear();
    doc.newFile();
    EXPECT_EQ(folderNames(doc.tree()), newFileFolders);
    EXPECT_EQ(doc.fileName(), kUntitled);
    EXPECT_TRUE(doc.isModified());
    EXPECT_EQ(doc.fileKey(), key) << "File New keeps the password in force";
    EXPECT_EQ(log.events, QStringList({QStringLiteral("name ") + kUntitled, QStringLiteral("modified"),
                                       QStringLiteral("replaced")}));

    ASSERT_TRUE(doc.open(path, answer("pw")).ok());
    doc.setModified(true);
    log.events.clear();
    doc.reset();
    EXPECT_EQ(folderNames(doc.tree()), newFileFolders);
    EXPECT_EQ(doc.tree().focused(), doc.tree().first());
    EXPECT_TRUE(doc.isUntitled());
    EXPECT_FALSE(doc.isModified());
    EXPECT_FALSE(doc.isProtected());
    EXPECT_EQ(log.events, QStringList({QStringLiteral("name ") + kUntitled, QStringLiteral("unmodified"),
                                       QStringLiteral("replaced")}));
}

TEST(ContactDocumentState, PasswordChangeAndSaveAsTellTheWindow) {
    OpenSample s;
    ASSERT_TRUE(s.opened);
    const QString other = s.home.path(QStringLiteral("other.qrv"));
    SignalLog log(s.doc);
    bool writtenBeforeAboutToSave = true;
    QObject::connect(&s.doc, &ContactDocument::aboutToSave, [&] { writtenBeforeAboutToSave = QFile::exists(other); });

    s.doc.setFileKey(FileKey::create(QStringLiteral("new")));
    EXPECT_TRUE(s.doc.isModified());
    ASSERT_TRUE(s.doc.saveAs(other, false).ok());
    EXPECT_FALSE(writtenBeforeAboutToSave);
    EXPECT_EQ(log.events, QStringList({QStringLiteral("modified"), QStringLiteral("aboutToSave"),
                                       QStringLiteral("unmodified"), QStringLiteral("name other.qrv")}));

    ContactDocument reopened;
    EXPECT_EQ(reopened.open(other, answer("new")).status, ContactFile::ReadStatus::Ok)
        << "the new password was written";
}

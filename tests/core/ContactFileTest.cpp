#include "ContactFixtures.h"
#include "TestSupport.h"

#include "core/storage/ContactFile.h"
#include "core/storage/FileSeal.h"
#include "core/storage/PasswordHash.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

QByteArray fileBytes(FolderTree& tree, const FileKey* key = nullptr) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(ContactFile::write(buffer, tree, key));
    return buffer.data();
}

// A protected file as earlier versions wrote it: the contacts in the clear, the password's hash
// in the header.
QByteArray hashedFileBytes(FolderTree& tree, const QString& password) {
    return withPasswordField(fileBytes(tree), PasswordHash::hash(password).value());
}

ContactFile::ReadResult readBytes(const QByteArray& bytes, FolderTree& tree,
                                  const ContactFile::PasswordPrompt& prompt = {}) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return ContactFile::read(buffer, tree, prompt);
}

// A file with a few folders and contacts, focused on "Work".
void buildSample(FolderTree& tree) {
    tree.buildNewFile();
    Folder* home = tree.first();
    Folder* work = addFolder(tree, home, QStringLiteral("Work"), tree.takeNextFolderId(),
                             {makeContact(QStringLiteral("Ann"), true), makeContact(QStringLiteral("Bob"))});
    addFolder(tree, work, QStringLiteral("Clients"), tree.takeNextFolderId(), {makeContact(QStringLiteral("Cy"))});
    work->record.setFlagIndex(3);
    work->record.setTextColor(0x0000FF);
    tree.setExpanded(work, true);
    tree.setFocused(work);
}

QStringList shape(const FolderTree& tree) {
    QStringList out;
    tree.forEach([&](Folder& f) { out << QString(f.depth(), QLatin1Char('-')) + f.record.name(); });
    return out;
}

} // namespace

TEST(ContactFile, HomeWithOneChildAndNoContactsIs428Bytes) {
    FolderTree tree;
    tree.buildNewFile();
    const QByteArray bytes = fileBytes(tree);
    EXPECT_EQ(bytes.size(), 428);
    EXPECT_EQ(bytes.left(23), QByteArray("Lorq - AddrBook v1.7 - "));
    EXPECT_EQ(qFromLittleEndian<qint32>(bytes.constData() + 152), 0) << "the home folder was focused";
}

TEST(ContactFile, RoundTripsByteForByteWithFocusExpansionAndIds) {
    FolderTree tree;
    buildSample(tree);
    const QByteArray written = fileBytes(tree);

    FolderTree read;
    ASSERT_TRUE(readBytes(written, read).ok());
    EXPECT_EQ(shape(read), shape(tree));
    EXPECT_EQ(read.focused()->record.name(), QStringLiteral("Work"));
    EXPECT_TRUE(read.focused()->isSelected());
    EXPECT_TRUE(read.focused()->isExpanded());
    EXPECT_EQ(read.lastFolderId(), 103);
    EXPECT_EQ(fileBytes(read), written);
}

TEST(ContactFile, LevelsRebuildTheTree) {
    struct Case {
        std::vector<qint32> levels;
        QStringList shape;
    };
    const std::vector<Case> cases = {
        {{0, 1, 2, 1, 0}, {"A", "-B", "--C", "-D", "E"}},
        {{0, 3, 1}, {"A", "-B", "-C"}},          // too deep: a child of the folder before
        {{0, 1, -4, 1}, {"A", "-B", "C", "-D"}}, // negative: a top-level folder
        {{2, 2}, {"A", "-B"}},                   // the first is top-level whatever its level; then one deeper
    };
    for (const Case& c : cases) {
        FolderTree source;
        QByteArray bytes = fileBytes(source);
        for (size_t i = 0; i < c.levels.size(); ++i) {
            FolderRecord r;
            r.setName(QString(QLatin1Char(char('A' + i))));
            r.setFolderId(static_cast<qint32>(i + 1));
            r.setLevel(c.levels[i]);
            bytes.append(r.bytes(), FolderRecord::kSize).append(4, '\0');
        }
        FolderTree read;
        ASSERT_TRUE(readBytes(bytes, read).ok());
        EXPECT_EQ(shape(read), c.shape);
        EXPECT_EQ(read.folderCount(), static_cast<int>(c.levels.size())) << "no folder is lost";
    }
}

TEST(ContactFile, HomeFolderIconIsForcedToZero) {
    FolderTree tree;
    tree.buildNewFile();
    tree.first()->record.setIconIndex(7);
    FolderTree read;
    ASSERT_TRUE(readBytes(fileBytes(tree), read).ok());
    EXPECT_EQ(read.first()->record.iconIndex(), 0);
}

TEST(ContactFile, FocusedIdThatNamesNoFolderFocusesNothing) {
    FolderTree tree;
    tree.buildNewFile();
    QByteArray bytes = fileBytes(tree);
    qToLittleEndian<qint32>(999, bytes.data() + 152);
    FolderTree read;
    ASSERT_TRUE(readBytes(bytes, read).ok());
    EXPECT_EQ(read.focused(), nullptr);
}

TEST(ContactFile, RefusesWhatIsNotAContactFile) {
    FolderTree tree;
    tree.buildNewFile();
    const QByteArray good = fileBytes(tree);
    QByteArray wrongMagic = good;
    wrongMagic[5] = 'x';
    for (const QByteArray& bad : {good.left(156), good.left(158), wrongMagic, QByteArray()}) {
        FolderTree read;
        EXPECT_EQ(readBytes(bad, read).status, ContactFile::ReadStatus::NotContactFile);
        EXPECT_TRUE(read.isEmpty());
    }
    FolderTree read;
    EXPECT_EQ(ContactFile::read(QStringLiteral("/nonexistent/x.qrv"), read, {}).status,
              ContactFile::ReadStatus::NotFound);
}

TEST(ContactFile, TruncatedFileIsDamagedAndTheOpenTreeStaysAsItWas) {
    FolderTree sample;
    buildSample(sample);
    const QByteArray good = fileBytes(sample);
    FolderTree open;
    open.buildNewFile();
    const QByteArray before = fileBytes(open);
    for (int cut : {200, 156 + 132 + 2, static_cast<int>(good.size()) - 1}) {
        FolderTree fresh;
        const ContactFile::ReadResult result = readBytes(good.left(cut), fresh);
        EXPECT_EQ(result.status, ContactFile::ReadStatus::Damaged) << cut;
        EXPECT_TRUE(result.message.contains(QStringLiteral("ends inside"))) << qPrintable(result.message);
        EXPECT_FALSE(fresh.isUpdating());
    }
    EXPECT_EQ(fileBytes(open), before);
}

const auto answer = [](const char* text) {
    return [=](const ContactFile::PasswordRequest&) { return std::optional<QString>(QString::fromLatin1(text)); };
};
const auto cancel = [](const ContactFile::PasswordRequest&) { return std::optional<QString>(); };

// A protected file keeps nothing in the clear: no name, no password, and only the right password
// opens it.
TEST(ContactFile, AProtectedFileIsSealedWholeAndOpensOnlyWithItsPassword) {
    FolderTree tree;
    tree.buildNewFile();
    addFolder(tree, tree.first(), QStringLiteral("Secret folder"), 200, {makeContact(QStringLiteral("Zebulon Quux"))});
    const std::shared_ptr<const FileKey> key = FileKey::create(QStringLiteral("s3cret"));
    ASSERT_TRUE(key);
    const QByteArray bytes = fileBytes(tree, key.get());
    EXPECT_TRUE(bytes.startsWith(FileSeal::kMagic));
    for (const char* clear : {"Zebulon", "Secret folder", "s3cret", "Lorq", "Quorvin - Unicode"})
        EXPECT_FALSE(bytes.contains(clear)) << clear;

    FolderTree a, b, c;
    const ContactFile::ReadResult ok = readBytes(bytes, a, answer("s3cret"));
    ASSERT_TRUE(ok.ok()) << qPrintable(ok.message);
    ASSERT_TRUE(ok.fileKey);
    EXPECT_EQ(a.first()->child(1)->record.name(), QStringLiteral("Secret folder"));
    EXPECT_EQ(fileBytes(a).size(), fileBytes(tree).size()); // the same contact file inside
    EXPECT_EQ(readBytes(bytes, b, answer("S3cret")).status, ContactFile::ReadStatus::WrongPassword);
    EXPECT_EQ(readBytes(bytes, c, cancel).status, ContactFile::ReadStatus::Cancelled);
    EXPECT_TRUE(b.isEmpty());
    EXPECT_TRUE(c.isEmpty());
}

// Any byte changed after the key check, or a cut, is damage found before anything is read; a
// changed salt or check is a password that no longer fits; a cost beyond the program's is refused
// without asking.
TEST(ContactFile, AChangedOrCutProtectedFileIsNamedDamaged) {
    FolderTree tree;
    tree.buildNewFile();
    const std::shared_ptr<const FileKey> key = FileKey::create(QStringLiteral("pw"));
    const QByteArray good = fileBytes(tree, key.get());
    const qsizetype streamAt = FileSeal::kHeaderSize - 24;
    struct Case {
        const char* what;
        QByteArray bytes;
        ContactFile::ReadStatus status;
    };
    const auto flipped = [&good](qsizetype at) {
        QByteArray bad = good;
        bad[at] = static_cast<char>(bad[at] ^ 0x20);
        return bad;
    };
    QByteArray costly = good;
    qToLittleEndian<quint32>(4 * 1024 * 1024, costly.data() + FileSeal::kMagicSize + 4);
    const Case cases[] = {
        {"salt", flipped(FileSeal::kMagicSize + 8), ContactFile::ReadStatus::WrongPassword},
        {"key check", flipped(streamAt - 1), ContactFile::ReadStatus::WrongPassword},
        {"stream header", flipped(streamAt), ContactFile::ReadStatus::Damaged},
        {"first chunk", flipped(FileSeal::kHeaderSize + 10), ContactFile::ReadStatus::Damaged},
        {"last byte", flipped(good.size() - 1), ContactFile::ReadStatus::Damaged},
        {"cut by one byte", good.left(good.size() - 1), ContactFile::ReadStatus::Damaged},
        {"cut inside the header", good.left(FileSeal::kHeaderSize - 3), ContactFile::ReadStatus::Damaged},
        {"a byte added", good + 'x', ContactFile::ReadStatus::Damaged},
        {"four GiB of memory asked", costly, ContactFile::ReadStatus::Damaged},
    };
    for (const Case& c : cases) {
        FolderTree read;
        const ContactFile::ReadResult result = readBytes(c.bytes, read, answer("pw"));
        EXPECT_EQ(result.status, c.status) << c.what << ": " << qPrintable(result.message);
        EXPECT_TRUE(read.isEmpty()) << c.what;
        if (c.status == ContactFile::ReadStatus::Damaged) {
            EXPECT_FALSE(result.message.isEmpty()) << c.what;
        }
    }
}

// A file protected by an earlier version opens with its password and is sealed from its next save.
TEST(ContactFile, AFileWithOnlyAPasswordHashOpensAndIsSealedWhenWritten) {
    FolderTree tree;
    tree.buildNewFile();
    addFolder(tree, tree.first(), QStringLiteral("Old folder"), 200, {makeContact(QStringLiteral("Zebulon"))});
    const QByteArray old = hashedFileBytes(tree, QStringLiteral("s3cret"));
    EXPECT_TRUE(old.contains("Zebulon"));

    FolderTree wrong, read, again;
    EXPECT_EQ(readBytes(old, wrong, answer("nope")).status, ContactFile::ReadStatus::WrongPassword);
    const ContactFile::ReadResult opened = readBytes(old, read, answer("s3cret"));
    ASSERT_TRUE(opened.ok());
    ASSERT_TRUE(opened.fileKey);
    const QByteArray sealed = fileBytes(read, opened.fileKey.get());
    EXPECT_FALSE(sealed.contains("Zebulon"));
    ASSERT_TRUE(readBytes(sealed, again, answer("s3cret")).ok());
    EXPECT_EQ(again.first()->child(1)->record.name(), QStringLiteral("Old folder"));
    EXPECT_TRUE(PasswordHash::hash(QString()).value().isEmpty());
}

// Protecting a file leaves no contact in the clear beside it: the backup of the file as it was,
// made by this save or left by earlier ones (all their generations), is sealed with the same key.
TEST(ContactFile, NothingOfAProtectedFileIsLeftInTheClearBesideIt) {
    for (const bool makeBak : {true, false}) {
        SCOPED_TRACE(makeBak ? "backup made by the save" : "backup left by an earlier save");
        TestHome home;
        const QString path = home.path(QStringLiteral("Family.qrv"));
        FolderTree tree;
        tree.buildNewFile();
        addFolder(tree, tree.first(), QStringLiteral("Kin"), 200, {makeContact(QStringLiteral("Zebulon"))});
        ASSERT_TRUE(ContactFile::save(path, tree, nullptr, false).ok);
        ASSERT_TRUE(ContactFile::save(path, tree, nullptr, true).ok); // backups in the clear
        ASSERT_TRUE(ContactFile::save(path, tree, nullptr, true).ok);
        ASSERT_TRUE(readFile(home.path(QStringLiteral("Family.bak.1"))).contains("Zebulon"));

        const std::shared_ptr<const FileKey> key = FileKey::create(QStringLiteral("pw"));
        ASSERT_TRUE(ContactFile::save(path, tree, key.get(), makeBak).ok);
        const QStringList left = QDir(home.path(QString())).entryList(QDir::Files);
        QStringList expected = {QStringLiteral("Family.bak"), QStringLiteral("Family.bak.1")};
        if (makeBak)
            expected << QStringLiteral("Family.bak.2");
        EXPECT_EQ(left, expected << QStringLiteral("Family.qrv"));
        for (const QString& name : left) {
            EXPECT_FALSE(readFile(home.path(name)).contains("Zebulon")) << qPrintable(name);
            FolderTree backup;
            ASSERT_TRUE(readBytes(readFile(home.path(name)), backup, answer("pw")).ok()) << qPrintable(name);
            EXPECT_EQ(backup.first()->child(1)->record.name(), QStringLiteral("Kin"));
        }
    }
}

// A wrong password is asked again, naming the file and how many entries were wrong, until the
// right one, a cancel, or the last try.
struct PasswordTriesCase {
    const char* name;
    std::vector<std::optional<QString>> answers; // what the prompt answers, in turn
    ContactFile::ReadStatus status;
    int prompts;
    int wrongPasswords;
};

class PasswordTriesTest : public ::testing::TestWithParam<PasswordTriesCase> {};

TEST_P(PasswordTriesTest, WrongPasswordsAreAskedAgain) {
    const PasswordTriesCase& c = GetParam();
    SCOPED_TRACE(c.name);
    TestHome home;
    const QString path = home.path(QStringLiteral("Family.qrv"));
    FolderTree tree;
    tree.buildNewFile();
    writeFile(path, hashedFileBytes(tree, QStringLiteral("right")));

    std::vector<ContactFile::PasswordRequest> asked;
    FolderTree opened;
    const ContactFile::ReadResult result =
        ContactFile::read(path, opened, [&](const ContactFile::PasswordRequest& request) {
            asked.push_back(request);
            return asked.size() <= c.answers.size() ? c.answers[asked.size() - 1] : std::nullopt;
        });
    EXPECT_EQ(result.status, c.status);
    EXPECT_EQ(result.wrongPasswords, c.wrongPasswords);
    ASSERT_EQ(int(asked.size()), c.prompts);
    for (int k = 0; k < c.prompts; ++k) {
        EXPECT_EQ(asked[k].fileName, QFileInfo(path).absoluteFilePath());
        EXPECT_EQ(asked[k].wrongTries, k);
    }
    EXPECT_EQ(opened.isEmpty(), !result.ok());
    if (c.status == ContactFile::ReadStatus::WrongPassword) {
        EXPECT_EQ(result.message, ContactFile::wrongPasswordText());
    }
}

const QString kRight = QStringLiteral("right");
const QString kWrong = QStringLiteral("Right");
const PasswordTriesCase kPasswordTriesCases[] = {
    {"right at once", {kRight}, ContactFile::ReadStatus::Ok, 1, 0},
    {"right at the second try", {kWrong, kRight}, ContactFile::ReadStatus::Ok, 2, 0},
    {"right at the last try", {kWrong, kWrong, kRight}, ContactFile::ReadStatus::Ok, 3, 0},
    {"cancelled at once", {std::nullopt}, ContactFile::ReadStatus::Cancelled, 1, 0},
    {"cancelled after a wrong one", {kWrong, std::nullopt}, ContactFile::ReadStatus::Cancelled, 2, 1},
    {"wrong every time", {kWrong, kWrong, kWrong, kRight}, ContactFile::ReadStatus::WrongPassword, 3, 3},
};
INSTANTIATE_TEST_SUITE_P(Entries, PasswordTriesTest, ::testing::ValuesIn(kPasswordTriesCases));

TEST(ContactFileSaving, KeepsTheBackupOnlyOnceTheNewFileIsComplete) {
    TestHome home;
    const QString path = home.path(QStringLiteral("contacts.qrv"));
    FolderTree tree;
    tree.buildNewFile();
    ASSERT_TRUE(ContactFile::save(path, tree, {}, true).ok);
    EXPECT_FALSE(QFile::exists(home.path(QStringLiteral("contacts.bak"))));
    const QByteArray first = readFile(path);
    addFolder(tree, tree.first(), QStringLiteral("More"), 7);
    ASSERT_TRUE(ContactFile::save(path, tree, {}, true).ok);
    EXPECT_EQ(readFile(home.path(QStringLiteral("contacts.bak"))), first);
    const QByteArray second = readFile(path);
    EXPECT_EQ(second.size(), first.size() + 136);
    ASSERT_TRUE(ContactFile::save(path, tree, {}, false).ok);
    EXPECT_EQ(readFile(home.path(QStringLiteral("contacts.bak"))), first) << "no backup without the setting";
}

// The last three versions before a save are kept, the newest as .bak; the oldest goes.
TEST(ContactFileSaving, KeepsThreeGenerationsOfBackups) {
    TestHome home;
    const QString path = home.path(QStringLiteral("contacts.qrv"));
    FolderTree tree;
    tree.buildNewFile();
    QByteArrayList versions;
    for (int save = 0; save < 5; ++save) {
        addFolder(tree, tree.first(), QStringLiteral("Folder %1").arg(save), 10 + save);
        ASSERT_TRUE(ContactFile::save(path, tree, {}, true).ok);
        versions << readFile(path);
    }
    EXPECT_EQ(readFile(home.path(QStringLiteral("contacts.bak"))), versions[3]);
    EXPECT_EQ(readFile(home.path(QStringLiteral("contacts.bak.1"))), versions[2]);
    EXPECT_EQ(readFile(home.path(QStringLiteral("contacts.bak.2"))), versions[1]);
    EXPECT_EQ(QDir(home.path(QString())).entryList(QDir::Files).size(), 4) << "no fourth backup";
}

TEST(ContactFileSaving, FailedSaveLeavesFileAndBackupUntouchedAndSaysWhy) {
    TestHome home;
    const QString path = home.path(QStringLiteral("c.qrv"));
    writeFile(path, "old content");
    writeFile(home.path(QStringLiteral("c.bak")), "old backup");
    FolderTree tree;
    tree.buildNewFile();
    const auto failing = [](QIODevice& device) { return device.write("partial") > 0 && false; };
    const SafeFileWriter::Result result = SafeFileWriter::write(path, failing, true);
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.error.isEmpty());
    EXPECT_EQ(readFile(path), QByteArray("old content"));
    EXPECT_EQ(readFile(home.path(QStringLiteral("c.bak"))), QByteArray("old backup"));
    EXPECT_EQ(QDir(home.dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2) << "no temporary file is left";

    const SafeFileWriter::Result noFolder =
        ContactFile::save(home.path(QStringLiteral("missing/x.qrv")), tree, {}, false);
    EXPECT_FALSE(noFolder.ok);
    EXPECT_TRUE(noFolder.error.contains(QStringLiteral("missing"))) << qPrintable(noFolder.error);
}

TEST(ContactFileSaving, KillBetweenTempWriteAndRenameLeavesTheOldFile) {
    TestHome home;
    const QString path = home.path(QStringLiteral("k.qrv"));
    FolderTree tree;
    tree.buildNewFile();
    ASSERT_TRUE(ContactFile::save(path, tree, {}, true).ok);
    const QByteArray before = readFile(path);
    addFolder(tree, tree.first(), QStringLiteral("Never saved"), 9);

    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        SafeFileWriter::write(
            path, [&](QIODevice& device) { return ContactFile::write(device, tree, {}); },
            SafeFileWriter::Options{true, false, [] { ::kill(::getpid(), SIGKILL); }});
        ::_exit(0); // not reached
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(readFile(path), before);
    EXPECT_FALSE(QFile::exists(home.path(QStringLiteral("k.bak"))));
    FolderTree read;
    EXPECT_TRUE(ContactFile::read(path, read, {}).ok());
}

TEST(ContactFileSaving, BlocksLeftInTheOpenFileSurviveSavingOverIt) {
    TestHome home;
    const QString path = home.path(QStringLiteral("same.qrv"));
    FolderTree sample;
    buildSample(sample);
    ASSERT_TRUE(ContactFile::save(path, sample, {}, true).ok);
    const QByteArray original = readFile(path);

    FolderTree open;
    ASSERT_TRUE(ContactFile::read(path, open, {}).ok());
    for (int round = 0; round < 2; ++round)
        ASSERT_TRUE(ContactFile::save(path, open, {}, true).ok);
    EXPECT_EQ(readFile(path), original);
    EXPECT_EQ(readFile(home.path(QStringLiteral("same.bak"))), original);
    Folder* work = open.first()->child(1);
    EXPECT_EQ(FolderContactBlock::unpack(work->readContacts().value()).contacts.size(), 2u);
    ASSERT_TRUE(work->appendContacts(blockOf({makeContact(QStringLiteral("Dee"))})));
    EXPECT_EQ(FolderContactBlock::countContacts(work->readContacts().value()), 3);
}

// Each folder a child of the one before: reading, writing, sorting and closing such a file must
// neither walk the whole chain again per folder nor recurse as deep as it is nested.
TEST(ContactFileNesting, AHundredThousandLevelsReadWriteAndCloseWhole) {
    constexpr int kLevels = 100000;
    TestHome home;
    const QString path = home.path(QStringLiteral("deep.qrv"));
    {
        FolderTree tree;
        Folder* parent = nullptr;
        for (int level = 0; level < kLevels; ++level) {
            parent = addFolder(tree, parent, QStringLiteral("L%1").arg(level), level + 1);
            if (level > 0)
                tree.setExpanded(parent->parent(), true);
        }
        ASSERT_TRUE(ContactFile::save(path, tree, {}, false).ok);
    }
    FolderTree read;
    ASSERT_TRUE(ContactFile::read(path, read, {}).ok());
    const Folder* deepest = read.last();
    EXPECT_EQ(deepest->depth(), kLevels - 1);
    EXPECT_EQ(deepest->record.name(), QStringLiteral("L%1").arg(kLevels - 1));
    EXPECT_EQ(read.folderCount(), kLevels);
    read.sortAll([](const Folder& a, const Folder& b) { return a.record.name() < b.record.name(); });
    EXPECT_EQ(read.last()->depth(), kLevels - 1);
}

/*
 * Checks that a stored password hash opens for its own password and for nothing that merely looks
 * like it after a lossy conversion. The table runs PasswordHash::verify against fresh hashes and
 * against fixed ones in the older form. Further tests take the same question through ContactFile,
 * writing a file to a memory buffer and reading it back with a prompt that answers in the user's
 * place. The last one makes sure that costly or malformed hashes are turned away before a password
 * is asked for.
 */
#include "core/storage/PasswordHash.h"
#include "ContactFixtures.h"

#include "core/model/FolderTree.h"
#include "core/storage/ContactFile.h"

#include <QBuffer>

#include <gtest/gtest.h>

namespace {

// Hashes an earlier version stored: Argon2id over the password's Windows-1252 bytes.
const char kOldCafe[] = // "café" as 63 61 66 E9
    "$argon2id$v=19$m=65536,t=2,p=1$F+rkO+6VJpKMfRMeIconVQ$kTn2m0LVR2wLKM+n9rRFb+2oAPpnbPlRdIJTotp33m0";
const char kOldCyrillic[] = // a six-letter Cyrillic password, which that version kept as "??????"
    "$argon2id$v=19$m=65536,t=2,p=1$NqDRwDaQuGe9BGfrEXUYxg$drX9NzoMyxSQ5cp0AZrDdJ1mRjEXDUFOffIYSrJrN3k";
const char kOldAscii[] = // "s3cret"
    "$argon2id$v=19$m=65536,t=2,p=1$kLp3Y8fTrlFfwCJ37taA7w$9/dlqWhQ5IFnHYmkAstZKOnT16jxoZjZMt8CJZRG3qc";

struct VerifyCase {
    const char* what;
    const char* oldHash;  // a stored hash of an earlier version, or null to hash `password` now
    const char* password; // UTF-8
    const char* entered;  // UTF-8
    bool opens;
};

void PrintTo(const VerifyCase& c, std::ostream* os) {
    *os << c.what;
}

class PasswordVerifyTest : public ::testing::TestWithParam<VerifyCase> {};

TEST_P(PasswordVerifyTest, acceptsOnlyThePassword) {
    const VerifyCase& c = GetParam();
    // Rows with oldHash set never read password, which is why they can leave it null.
    const QByteArray stored =
        c.oldHash ? QByteArray(c.oldHash) : PasswordHash::hash(QString::fromUtf8(c.password)).value();
    // Old and fresh hashes alike have to fit the stored field.
    EXPECT_LE(stored.size(), PasswordHash::kMaxStoredLength);
    EXPECT_EQ(PasswordHash::verify(stored, QString::fromUtf8(c.entered)), c.opens);
}

// The question mark rows guard against hashing a one-byte conversion: if each letter of "Пароль"
// became "?", then six question marks would open the file. An old hash made that way must not open
// even for the real password.
const VerifyCase kVerifyCases[] = {
    {"ASCII", nullptr, "s3cret", "s3cret", true},
    {"ASCII, letter case counts", nullptr, "s3cret", "S3cret", false},
    {"ASCII of an earlier version", kOldAscii, nullptr, "s3cret", true},
    {"Latin-1", nullptr, "café", "café", true},
    {"Latin-1 of an earlier version", kOldCafe, nullptr, "café", true},
    {"Latin-1 of an earlier version, other accent", kOldCafe, nullptr, "cafè", false},
    {"Cyrillic", nullptr, "Пароль", "Пароль", true},
    {"Cyrillic, one letter changed", nullptr, "Пароль", "Пороль", false},
    {"Chinese", nullptr, "密码口令", "密码口令", true},
    {"question marks against Cyrillic", nullptr, "Пароль", "??????", false},
    {"question marks against Chinese", nullptr, "密码口令", "????", false},
    {"Cyrillic against its question marks of an earlier version", kOldCyrillic, nullptr, "Пароль", false},
    {"Latin-1 with a Cyrillic letter against an earlier version", kOldCafe, nullptr, "cafЯ", false},
};
INSTANTIATE_TEST_SUITE_P(Scripts, PasswordVerifyTest, ::testing::ValuesIn(kVerifyCases));

ContactFile::PasswordPrompt answer(const QString& text) {
    // The text is captured by value, so the prompt stays usable after the caller's string is gone.
    return [text](const ContactFile::PasswordRequest&) { return std::optional<QString>(text); };
}

TEST(PasswordHash, CyrillicPasswordOpensItsFileAndQuestionMarksDoNot) {
    const QString password = QStringLiteral("Пароль");
    FolderTree tree;
    tree.buildNewFile();
    QBuffer file;
    file.open(QIODevice::WriteOnly);
    // The temporary that owns the key lives until write returns, so the raw pointer is valid for
    // the whole call.
    ASSERT_TRUE(ContactFile::write(file, tree, FileKey::create(password).get()));
    file.close();

    // Each attempt reopens the buffer, which starts again at position 0, and fills a tree of its
    // own, so the first result cannot influence the second.
    const auto read = [&](const QString& entered) {
        FolderTree opened;
        file.open(QIODevice::ReadOnly);
        const ContactFile::ReadStatus status = ContactFile::read(file, opened, answer(entered)).status;
        file.close();
        return status;
    };
    EXPECT_EQ(read(password), ContactFile::ReadStatus::Ok);
    // One mark for each letter, six here, is what a lossy conversion would have produced.
    EXPECT_EQ(read(QString(password.size(), QLatin1Char('?'))), ContactFile::ReadStatus::WrongPassword);
}

TEST(PasswordHash, LongestPasswordStillFitsTheField) {
    // U+5BC6 takes three bytes in UTF-8, so this password is 300 bytes long. The encoded hash must
    // not grow with it.
    const QByteArray stored = PasswordHash::hash(QString(100, QChar(0x5BC6))).value();
    EXPECT_LE(stored.size(), PasswordHash::kMaxStoredLength);
    EXPECT_TRUE(PasswordHash::verify(stored, QString(100, QChar(0x5BC6))));
}

// A stored hash is looked at before it is run: one asking for more memory or passes than this
// program ever uses, or not of its form, is refused at once, and its file is damaged, not locked.
TEST(PasswordHash, HashesBeyondTheProgramsOwnCostsAreRefusedUnrun) {
    // The first four rows each change one part of a well-formed hash: memory from 65536 KiB (64
    // MiB) to 4194304 KiB (4 GiB), the passes, the lanes, and the Argon2 variant. The last is no
    // hash at all.
    const char* const refused[] = {
        "$argon2id$v=19$m=4194304,t=2,p=1$F+rkO+6VJpKMfRMeIconVQ$kTn2m0LVR2wLKM+n9rRFb+2oAPpnbPlRdIJTotp33m0",
        "$argon2id$v=19$m=65536,t=4000000000,p=1$F+rkO+6VJpKMfRMeIconVQ$kTn2m0LVR2wLKM+n9rRFb+2oAPpnbPlRdIJTotp33m0",
        "$argon2id$v=19$m=65536,t=2,p=64$F+rkO+6VJpKMfRMeIconVQ$kTn2m0LVR2wLKM+n9rRFb+2oAPpnbPlRdIJTotp33m0",
        "$argon2i$v=19$m=65536,t=2,p=1$F+rkO+6VJpKMfRMeIconVQ$kTn2m0LVR2wLKM+n9rRFb+2oAPpnbPlRdIJTotp33m0",
        "s3cret",
    };
    for (const char* stored : refused) {
        EXPECT_FALSE(PasswordHash::isAcceptable(stored)) << stored;
        EXPECT_EQ(PasswordHash::check(stored, QStringLiteral("café")), PasswordHash::Check::Refused) << stored;
    }
    // These two show that the unchanged form is still run and that a wrong password is told apart
    // from a refused hash.
    EXPECT_EQ(PasswordHash::check(kOldCafe, QStringLiteral("café")), PasswordHash::Check::Matches);
    EXPECT_EQ(PasswordHash::check(kOldCafe, QStringLiteral("cafe")), PasswordHash::Check::Wrong);

    FolderTree tree;
    tree.buildNewFile();
    QBuffer plain;
    plain.open(QIODevice::WriteOnly);
    // Written without a key and then given the 4 GiB hash, the file is otherwise whole, so the
    // Damaged status comes from that field.
    ASSERT_TRUE(ContactFile::write(plain, tree, nullptr));
    QBuffer file;
    file.setData(withPasswordField(plain.data(), refused[0]));
    file.open(QIODevice::ReadOnly);
    // The prompt would supply the matching text for the original hash; the flag proves that
    // reading stopped before calling it.
    bool asked = false;
    FolderTree opened;
    const ContactFile::ReadResult read = ContactFile::read(file, opened, [&asked](const ContactFile::PasswordRequest&) {
        asked = true;
        return std::optional<QString>(QStringLiteral("café"));
    });
    EXPECT_EQ(read.status, ContactFile::ReadStatus::Damaged);
    EXPECT_FALSE(asked) << "no password is asked for that cannot be checked";
}

} // namespace

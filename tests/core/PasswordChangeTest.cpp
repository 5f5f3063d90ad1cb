/*
 * Checks the decisions behind a password dialog. PasswordChange::kind picks what is being done,
 * PasswordChange::check judges the two entries for that kind, and PasswordChange::strength rates a
 * typed password. The functions are called directly with plain values, so no dialog or file is
 * needed.
 */
#include "core/shell/PasswordChange.h"

#include <gtest/gtest.h>

using PasswordChange::Kind;
using PasswordChange::Verdict;

TEST(PasswordChange, RemovingIsAChoiceOfItsOwnNeverWhatEmptyBoxesMean) {
    // The first argument says whether there is a password now, the second whether removal was
    // chosen. Without a password the second makes no difference.
    EXPECT_EQ(PasswordChange::kind(false, false), Kind::Set);
    EXPECT_EQ(PasswordChange::kind(false, true), Kind::Set) << "nothing to remove";
    EXPECT_EQ(PasswordChange::kind(true, false), Kind::Change);
    EXPECT_EQ(PasswordChange::kind(true, true), Kind::Remove);
}

struct PasswordCheckCase {
    const char* name;
    Kind kind;
    const char* first;
    const char* second;
    Verdict verdict;
};

class PasswordCheckTest : public ::testing::TestWithParam<PasswordCheckCase> {};

TEST_P(PasswordCheckTest, EntriesAreJudged) {
    const PasswordCheckCase& c = GetParam();
    SCOPED_TRACE(c.name);
    EXPECT_EQ(PasswordChange::check(c.kind, QString::fromUtf8(c.first), QString::fromUtf8(c.second)), c.verdict);
}

// Empty needs both boxes empty; one empty box is a Mismatch. For Remove the boxes do not count, so
// "a" against "b" still asks for confirmation.
const PasswordCheckCase kPasswordCheckCases[] = {
    {"set, both the same", Kind::Set, "Secret", "Secret", Verdict::Accept},
    {"set, case differs", Kind::Set, "Secret", "secret", Verdict::Mismatch},
    {"set, second empty", Kind::Set, "Secret", "", Verdict::Mismatch},
    {"set, both empty", Kind::Set, "", "", Verdict::Empty},
    {"change, both the same", Kind::Change, "new one", "new one", Verdict::Accept},
    {"change, both empty (Enter on the dialog as it opens)", Kind::Change, "", "", Verdict::Empty},
    {"change, first empty", Kind::Change, "", "new one", Verdict::Mismatch},
    {"remove, boxes empty", Kind::Remove, "", "", Verdict::ConfirmRemoval},
    {"remove, text left in the boxes", Kind::Remove, "a", "b", Verdict::ConfirmRemoval},
};
INSTANTIATE_TEST_SUITE_P(Entries, PasswordCheckTest, ::testing::ValuesIn(kPasswordCheckCases));

namespace {

TEST(PasswordChange, StrengthGrowsWithLengthAndKindsOfCharacters) {
    using PasswordChange::Strength;
    // Length alone is not enough: twenty times "z" stays Weak, while nine different-looking
    // lowercase letters reach Fair and ten characters with a capital and a digit reach Good.
    const std::pair<const char*, Strength> cases[] = {
        {"", Strength::None},
        {"abc", Strength::Weak},
        {"Password", Strength::Weak},             // common, in any case
        {"zzzzzzzzzzzzzzzzzzzz", Strength::Weak}, // one character repeated
        {"tulipmoon", Strength::Fair},
        {"Tulip7moon", Strength::Good},
        {"correct horse battery staple", Strength::Strong},
        {"Пароль-сложный", Strength::Strong},
    };
    for (const auto& [typed, expected] : cases)
        EXPECT_EQ(PasswordChange::strength(QString::fromUtf8(typed)), expected) << typed;
    EXPECT_TRUE(PasswordChange::strengthText(Strength::None).isEmpty());
    // Just the start is compared, so wording after it may change.
    EXPECT_TRUE(PasswordChange::strengthText(Strength::Weak).startsWith(QStringLiteral("Strength: weak")));
}

} // namespace

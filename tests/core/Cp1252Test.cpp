#include "core/text/Cp1252.h"
#include "core/text/TextSearch.h"

#include <gtest/gtest.h>

TEST(Cp1252, EveryByteRoundTrips) {
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(static_cast<char>(b));
    EXPECT_EQ(Cp1252::fromUnicode(Cp1252::toUnicode(all)), all);
}

TEST(Cp1252, MapsTheHighRangeAndReplacesWhatItCannotHold) {
    EXPECT_EQ(Cp1252::toUnicode(QByteArray("\x80\x9f\xe9", 3)), QStringLiteral("€Ÿé"));
    EXPECT_EQ(Cp1252::fromUnicode(QStringLiteral("€ Ÿ é")), QByteArray("\x80 \x9f \xe9"));
    EXPECT_EQ(Cp1252::fromUnicode(QStringLiteral("Ωx😀")), QByteArray("?x?"));
}

TEST(Cp1252, EncodesIntoLimitedRoomWhereverTheFirstNonAsciiCharacterStands) {
    for (int at = 0; at <= 40; ++at) {
        QString text(40, u'k');
        if (at < 40)
            text[at] = u'é';
        QByteArray expected(40, 'k');
        if (at < 40)
            expected[at] = '\xe9';
        for (int room = 0; room <= 40; ++room) {
            QByteArray out(40, '\0');
            ASSERT_EQ(Cp1252::encodeInto(text, out.data(), room), room) << at << " " << room;
            EXPECT_EQ(out.first(room), expected.first(room)) << at << " " << room;
            EXPECT_EQ(out.sliced(room), QByteArray(40 - room, '\0')) << "wrote past its room: " << at << " " << room;
        }
    }
}

struct UpperCase {
    unsigned char in, out;
};
class Cp1252Upper : public testing::TestWithParam<UpperCase> {};
TEST_P(Cp1252Upper, FollowsTheCodePage) {
    EXPECT_EQ(Cp1252::upper(GetParam().in), GetParam().out);
}
INSTANTIATE_TEST_SUITE_P(Table, Cp1252Upper,
                         testing::Values(UpperCase{'a', 'A'}, UpperCase{'Z', 'Z'}, UpperCase{0xE9, 0xC9} /* é */,
                                         UpperCase{0xFF, 0x9F} /* ÿ */, UpperCase{0x9A, 0x8A} /* š */,
                                         UpperCase{0xDF, 0xDF} /* ß stays */, UpperCase{0xF7, 0xF7} /* ÷ stays */,
                                         UpperCase{0xB5, 0xB5} /* µ stays */, UpperCase{'1', '1'}));

TEST(Cp1252, AsciiFoldingTouchesOnlyAToZ) {
    EXPECT_EQ(Cp1252::foldAsciiLetters(QByteArray("abz\xe9{")), QByteArray("ABZ\xe9{"));
}

struct FindCase {
    const char* needle;
    const char* haystack;
    int start;
    int expected;
};
class TextSearchFind : public testing::TestWithParam<FindCase> {};
TEST_P(TextSearchFind, CountsFromOne) {
    const FindCase& c = GetParam();
    EXPECT_EQ(TextSearch::find(QByteArray(c.needle), QByteArray(c.haystack), c.start), c.expected);
}
INSTANTIATE_TEST_SUITE_P(Table, TextSearchFind,
                         testing::Values(FindCase{"field", "|~FIELD=Name|", 1, 3}, FindCase{"x", "abc", 1, 0},
                                         FindCase{"ab", "abab", 2, 3}, FindCase{"ab", "abab", 4, 0},
                                         FindCase{"", "abc", 1, 0}, FindCase{"\xe9t\xe9", "L'\xc9T\xc9", 1, 3},
                                         FindCase{"abc", "ab", 1, 0}, FindCase{"a", "a", 0, 0}));

TEST(TextSearch, ReplaceAllIsLeftToRightAndNeverRescans) {
    EXPECT_EQ(TextSearch::replaceAll("aAa", "a", "b"), QByteArray("bbb"));
    EXPECT_EQ(TextSearch::replaceAll("aaa", "aa", "x"), QByteArray("xa"));
    EXPECT_EQ(TextSearch::replaceAll("abc", "b", "bb"), QByteArray("abbc"));
    EXPECT_EQ(TextSearch::replaceAll("abc", "", "x"), QByteArray("abc"));
}

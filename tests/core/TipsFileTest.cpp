#include "TestSupport.h"

#include "core/tips/TipCycle.h"
#include "core/tips/TipsFile.h"

#include <gtest/gtest.h>

namespace {

QByteArray numberedTips(int count) {
    QByteArray bytes;
    for (int k = 1; k <= count; ++k)
        bytes += "Tip number " + QByteArray::number(k) + "\r\n[EndOfHintlet]\r\n";
    return bytes;
}

struct ParseCase {
    const char* name;
    QByteArray bytes;
    QStringList tips;
};

void PrintTo(const ParseCase& c, std::ostream* os) {
    *os << c.name;
}

class TipsFileParse : public testing::TestWithParam<ParseCase> {};

TEST_P(TipsFileParse, givesTheMarkedTips) {
    EXPECT_EQ(TipsFile::parse(GetParam().bytes), GetParam().tips);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TipsFileParse,
    testing::Values(
        ParseCase{"empty", "", {}},
        ParseCase{"three tips, LF",
                  "One\n[EndOfHintlet]\nTwo\n[EndOfHintlet]\nThree\n[EndOfHintlet]\n",
                  {QStringLiteral("One"), QStringLiteral("Two"), QStringLiteral("Three")}},
        ParseCase{"lone CR ends lines",
                  "One\r[EndOfHintlet]\rTwo\r[EndOfHintlet]",
                  {QStringLiteral("One"), QStringLiteral("Two")}},
        ParseCase{"inner breaks kept, outer blank lines trimmed",
                  "\r\n  \r\nFirst line\r\n\r\nSecond line\t\r\n\r\n[EndOfHintlet]\r\n",
                  {QStringLiteral("First line\r\n\r\nSecond line")}},
        ParseCase{"marker with a trailing blank is text",
                  "A\n[EndOfHintlet] \nB\n[EndOfHintlet]\n",
                  {QStringLiteral("A\r\n[EndOfHintlet] \r\nB")}},
        ParseCase{"marker in another case is text",
                  "A\n[endofhintlet]\n[EndOfHintlet]\n",
                  {QStringLiteral("A\r\n[endofhintlet]")}},
        ParseCase{"lines after the last marker are ignored", "A\n[EndOfHintlet]\nunfinished\n", {QStringLiteral("A")}},
        ParseCase{
            "8-bit text is Windows-1252", "Caf\xe9 \x80\n[EndOfHintlet]\n", {QStringLiteral("Caf\u00e9 \u20ac")}}),
    [](const testing::TestParamInfo<ParseCase>& info) { return "case" + std::to_string(info.index); });

TEST(TipsFile, ReadsAtMost254Tips) {
    const QStringList tips = TipsFile::parse(numberedTips(300));
    ASSERT_EQ(tips.size(), 254);
    EXPECT_EQ(tips.last(), QStringLiteral("Tip number 254"));
}

TEST(TipsFile, MissingFileGivesNoTips) {
    TestHome home;
    EXPECT_TRUE(TipsFile::read(home.path(QStringLiteral("no such Tips.txt"))).isEmpty());
}

struct CycleCase {
    int tipCount;
    int start;
    int shown; // index shown after opening
    const char* counter;
};

void PrintTo(const CycleCase& c, std::ostream* os) {
    *os << c.tipCount << " tips from " << c.start;
}

class TipCycleOpening : public testing::TestWithParam<CycleCase> {};

TEST_P(TipCycleOpening, wrapsTheStoredIndex) {
    const CycleCase& c = GetParam();
    const TipCycle cycle(TipsFile::parse(numberedTips(c.tipCount)), c.start);
    EXPECT_EQ(cycle.index(), c.shown);
    EXPECT_EQ(cycle.counterText().toStdString(), c.counter);
}

INSTANTIATE_TEST_SUITE_P(Cases, TipCycleOpening,
                         testing::Values(CycleCase{3, 0, 0, "Tip 1 of 3"}, CycleCase{3, 1, 1, "Tip 2 of 3"},
                                         CycleCase{3, 3, 0, "Tip 1 of 3"},  // after the last: the first
                                         CycleCase{3, 40, 0, "Tip 1 of 3"}, // the file got shorter
                                         CycleCase{3, -5, 2, "Tip 3 of 3"}, // below 0: the last
                                         CycleCase{0, 0, 0, "No tips"}));

TEST(TipCycle, StepsRoundInBothDirectionsAndStoresTheNextIndex) {
    TipCycle cycle(TipsFile::parse(numberedTips(3)), 2);
    EXPECT_EQ(cycle.storedIndex(), 3);
    cycle.next();
    EXPECT_EQ(cycle.text(), QStringLiteral("Tip number 1"));
    cycle.previous();
    EXPECT_EQ(cycle.text(), QStringLiteral("Tip number 3"));
    cycle.previous();
    EXPECT_EQ(cycle.index(), 1);
    EXPECT_EQ(cycle.storedIndex(), 2);
}

TEST(TipCycle, WithoutTipsShowsNothing) {
    TipCycle cycle;
    cycle.next();
    cycle.previous();
    EXPECT_TRUE(cycle.text().isEmpty());
}

} // namespace

#include "core/search/RawScan.h"
#include "core/search/SearchText.h"
#include "core/text/Cp1252.h"

#include <gtest/gtest.h>

#include <random>

namespace {

struct Scan {
    const char* name;
    qsizetype (*find)(const SearchText&, const char*, qsizetype);
    qsizetype operator()(const SearchText& text, const char* data, qsizetype size) const {
        return find(text, data, size);
    }
};
void PrintTo(const Scan& scan, std::ostream* os) {
    *os << scan.name;
}

// The plainest reading of the rule: every place, every byte through the code page's table.
qsizetype reference(const QByteArray& needle, const QByteArray& hay) {
    return needle.isEmpty() ? -1 : Cp1252::upper(hay).indexOf(Cp1252::upper(needle));
}

// Letters in both cases, accented letters whose upper case is another byte, and binary filler, so
// candidate places are many and most fail in the middle.
QByteArray randomBytes(std::mt19937& random, int size) {
    static const QByteArray alphabet = QByteArray("aAbBsS\x9a\x8a\xe9\xc9\xff\x9f\xdf\xb5", 14) + QByteArray(4, '\0');
    QByteArray bytes(size, Qt::Uninitialized);
    for (char& c : bytes)
        c = random() % 4 ? alphabet[static_cast<int>(random() % alphabet.size())] : static_cast<char>(random());
    return bytes;
}

class RawScanPaths : public testing::TestWithParam<Scan> {};

TEST_P(RawScanPaths, agreesWithTheReferenceOnRandomData) {
    std::mt19937 random(77);
    for (int round = 0; round < 4000; ++round) {
        const QByteArray hay = randomBytes(random, static_cast<int>(random() % 200));
        QByteArray needle = randomBytes(random, 1 + static_cast<int>(random() % 5));
        if (round % 3 == 0 && hay.size() > 8) // a needle cut from the haystack, so hits are common
            needle = hay.mid(static_cast<qsizetype>(random() % (hay.size() - 6)), 1 + random() % 5);
        const SearchText text(needle);
        ASSERT_EQ(GetParam()(text, hay.constData(), hay.size()), reference(needle, hay))
            << "needle " << needle.toHex().constData() << " in " << hay.toHex().constData();
    }
}

TEST_P(RawScanPaths, findsAtEveryPlaceAndAcrossBlockEnds) {
    const SearchText text(QByteArray("smi"));
    for (int size = 3; size < 100; ++size)
        for (int at = 0; at + 3 <= size; ++at) {
            QByteArray hay(size, 'x');
            hay.replace(at, 3, "SmI");
            ASSERT_EQ(GetParam()(text, hay.constData(), hay.size()), at) << size << " " << at;
        }
}

TEST_P(RawScanPaths, emptyTextOrShortDataFindsNothing) {
    EXPECT_EQ(GetParam()(SearchText(QByteArray()), "abc", 3), -1);
    EXPECT_EQ(GetParam()(SearchText(QByteArray("abcd")), "abc", 3), -1);
}

INSTANTIATE_TEST_SUITE_P(EveryVersion, RawScanPaths,
                         testing::Values(Scan{"portable", &RawScan::findPortable}, Scan{"sse2", &RawScan::findSse2},
                                         Scan{"avx2", &RawScan::findAvx2}, Scan{"best", &RawScan::find}));

TEST(SearchText, trimsBlanksAndControlCharactersAtTheEndsOnly) {
    EXPECT_EQ(SearchText::fromTyped(QStringLiteral("  \t smi ")).upper(), QByteArray("SMI"));
    EXPECT_EQ(SearchText::fromTyped(QStringLiteral(" a b ")).upper(), QByteArray("A B"));
    EXPECT_TRUE(SearchText::fromTyped(QStringLiteral(" \t ")).isEmpty());
}

TEST(SearchText, foldsTheCodePagesAccentedLetters) {
    // é, š and ÿ match É, Š and Ÿ; ß has no upper case of its own.
    const SearchText text = SearchText::fromTyped(QStringLiteral("éšÿ"));
    EXPECT_TRUE(text.occursIn(QByteArray("x\xc9\x8a\x9fy")));
    EXPECT_TRUE(SearchText::fromTyped(QStringLiteral("ß")).occursIn(QByteArray("\xdf")));
    EXPECT_FALSE(SearchText::fromTyped(QStringLiteral("ss")).occursIn(QByteArray("\xdf")));
}

} // namespace

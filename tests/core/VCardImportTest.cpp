#include "FullContact.h"

#include "core/vcard/VCardCardRun.h"
#include "core/vcard/VCardExport.h"
#include "core/vcard/VCardImport.h"

#include <gtest/gtest.h>

namespace {

constexpr double kToday = 46000;

// Cards enough for an import to read the file in two halves.
QByteArray manyCards(int& count) {
    QByteArray out;
    for (count = 0; out.size() < VCardImport::kSplitFrom + 200000; ++count)
        VCardExport::appendContact(out, fullContact(count % 3), QStringLiteral("Friends"));
    return out;
}

// The block the data gives read card after card from the start, stopping after `limit` cards.
QByteArray readInOneRun(const QByteArray& data, int limit = -1) {
    QByteArray block;
    VCardCardRun::convert(data, kToday, {}, block, 0, [limit](int cards, qsizetype) { return cards != limit; });
    return block;
}

} // namespace

TEST(VCardImport, ALargeFileGivesTheContactsOfOneRunInFileOrder) {
    int count = 0;
    const QByteArray data = manyCards(count);
    QByteArray block = "front";
    int lastTold = 0;
    const VCardImport::Result result = VCardImport::appendCards(data, kToday, block, [&](int cards, qint64 read, qint64 size) {
        EXPECT_GE(cards, lastTold);
        EXPECT_LE(read, size);
        lastTold = cards;
        return true;
    });
    EXPECT_EQ(result.imported, count);
    EXPECT_FALSE(result.cancelled);
    EXPECT_GT(lastTold, 0);
    EXPECT_EQ(block, "front" + readInOneRun(data));
}

TEST(VCardImport, ACardLeftOpenBeforeTheMiddleSwallowsTheRestAsInOneRun) {
    int count = 0;
    const QByteArray data = "BEGIN:VCARD\r\nFN:Never ended\r\n" + manyCards(count);
    QByteArray block;
    const VCardImport::Result result = VCardImport::appendCards(data, kToday, block);
    EXPECT_EQ(result.imported, 1);
    EXPECT_EQ(block, readInOneRun(data));
}

TEST(VCardImport, CancelKeepsTheContactsFromTheStartOfTheFileOnly) {
    int count = 0;
    const QByteArray data = manyCards(count);
    QByteArray block;
    const VCardImport::Result result = VCardImport::appendCards(data, kToday, block, [](int, qint64, qint64) { return false; });
    EXPECT_TRUE(result.cancelled);
    ASSERT_GT(result.imported, 0);
    EXPECT_LT(result.imported, count);
    EXPECT_EQ(block, readInOneRun(data, result.imported));
}

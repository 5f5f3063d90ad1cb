#include "core/navigator/FolderLook.h"

#include <gtest/gtest.h>

namespace {

struct LookCase {
    const char* name;
    qint32 folderId; // 0: a home folder
    qint32 iconIndex;
    qint32 flagIndex;
    qint32 contactCount;
    int shownIcon;
    int flagPicture;
    const char* countText;
};

void PrintTo(const LookCase& c, std::ostream* os) {
    *os << c.name;
}

class FolderLookOfRecord : public testing::TestWithParam<LookCase> {};

TEST_P(FolderLookOfRecord, iconFlagAndCount) {
    const LookCase& c = GetParam();
    FolderRecord record;
    record.setFolderId(c.folderId);
    record.setIconIndex(c.iconIndex);
    record.setFlagIndex(c.flagIndex);
    record.setContactCount(c.contactCount);
    EXPECT_EQ(FolderLook::shownIcon(record), c.shownIcon);
    EXPECT_EQ(FolderLook::flagPicture(record), c.flagPicture);
    EXPECT_EQ(FolderLook::countText(record).toStdString(), c.countText);
}

INSTANTIATE_TEST_SUITE_P(Cases, FolderLookOfRecord,
                         testing::Values(LookCase{"home keeps the home icon and shows no count", 0, 7, 3, 12, 0, 2, ""},
                                         LookCase{"new folder", 101, 0, 0, 0, 1, -1, "(0)"},
                                         LookCase{"first icon and flag", 5, 1, 1, 3, 1, 0, "(3)"},
                                         LookCase{"last icon and shown flag", 5, 79, 37, 12, 79, 36, "(12)"},
                                         LookCase{"beyond the last", 5, 80, 38, 12, 1, -1, "(12)"},
                                         LookCase{"negative values", 5, -3, -1, 0, 1, -1, "(0)"}));

struct ColourCase {
    quint32 stored;
    QColor colour; // invalid: the default text colour
};

void PrintTo(const ColourCase& c, std::ostream* os) {
    *os << std::hex << c.stored;
}

class FolderLookCaptionColour : public testing::TestWithParam<ColourCase> {};

TEST_P(FolderLookCaptionColour, redInTheLowByte) {
    const ColourCase& c = GetParam();
    EXPECT_EQ(FolderLook::captionColour(c.stored), c.colour);
    EXPECT_EQ(FolderLook::recordValue(c.colour), c.stored);
}

INSTANTIATE_TEST_SUITE_P(Cases, FolderLookCaptionColour,
                         testing::Values(ColourCase{0, QColor()}, ColourCase{0x000000ff, QColor(255, 0, 0)},
                                         ColourCase{0x00ff8010, QColor(0x10, 0x80, 0xff)},
                                         ColourCase{0x00ffffff, QColor(Qt::white)}));

TEST(FolderLook, ColoursOfOtherSpecsAreStoredAsRgbAndTheHighByteIsIgnored) {
    EXPECT_EQ(FolderLook::recordValue(QColor::fromHsv(0, 255, 255)), 0x000000ffu);
    EXPECT_EQ(FolderLook::captionColour(0xff00ff00), QColor(0, 255, 0));
}

} // namespace

#include "core/shell/CommandState.h"

#include <gtest/gtest.h>

namespace {

CommandInput folderWithContact() {
    CommandInput in;
    in.fileName = QStringLiteral("/home/ann/Data/Contacts/friends.qrv");
    in.hasFocusedFolder = true;
    in.folderCount = 4;
    in.contactCount = 3;
    in.hasFocusedContact = true;
    in.hasSelectedContact = true;
    return in;
}

} // namespace

TEST(CommandState, TitleAndPanelsNameTheFileAndCounts) {
    const CommandState s = computeCommandState(folderWithContact());
    EXPECT_EQ(s.title, QStringLiteral("Lorq - Quorvin / friends.qrv"));
    EXPECT_EQ(s.messagePanel, QString());
    EXPECT_EQ(s.folderPanel, QStringLiteral("Folders: 4"));
    EXPECT_EQ(s.contactPanel, QStringLiteral(" Contacts: 3"));
    EXPECT_EQ(s.imagePanel, QStringLiteral(" 0 images "));
    EXPECT_FALSE(s.save);
}

TEST(CommandState, UntitledFileWithoutFolder) {
    CommandInput in;
    in.fileName = QStringLiteral("untitled.qrv");
    in.modified = true;
    in.contactCount = 9; // no focused folder: the count is not shown
    const CommandState s = computeCommandState(in);
    EXPECT_EQ(s.title, QStringLiteral("Lorq - Quorvin / untitled.qrv"));
    EXPECT_EQ(s.contactPanel, QStringLiteral(" Contacts: 0"));
    EXPECT_TRUE(s.save);
    EXPECT_FALSE(s.folderCommands);
    EXPECT_FALSE(s.contactCommands);
}

TEST(CommandState, HomeFolderDisablesFolderAndContactCommands) {
    CommandInput in = folderWithContact();
    in.focusedIsHome = true;
    in.hasFocusedContact = false;
    in.hasSelectedContact = false;
    const CommandState s = computeCommandState(in);
    EXPECT_FALSE(s.folderCommands);
    EXPECT_FALSE(s.contactCommands);
}

TEST(CommandState, ContactCommandsNeedFocusAndSelection) {
    CommandInput in = folderWithContact();
    EXPECT_TRUE(computeCommandState(in).contactCommands);
    in.hasSelectedContact = false;
    EXPECT_FALSE(computeCommandState(in).contactCommands);
    in.hasSelectedContact = true;
    in.hasFocusedContact = false;
    EXPECT_FALSE(computeCommandState(in).contactCommands);
}

struct ImageCase {
    int count;
    int index;
    bool firstPrevious;
    bool lastNext;
    bool removeView;
    const char* panel;
};

class CommandStateImages : public testing::TestWithParam<ImageCase> {};

TEST_P(CommandStateImages, ImageButtonsFollowTheShownPicture) {
    const ImageCase c = GetParam();
    CommandInput in = folderWithContact();
    in.imageCount = c.count;
    in.imageIndex = c.index;
    const CommandState s = computeCommandState(in);
    EXPECT_EQ(s.firstPreviousImage, c.firstPrevious);
    EXPECT_EQ(s.lastNextImage, c.lastNext);
    EXPECT_EQ(s.removeViewImage, c.removeView);
    EXPECT_EQ(s.imagePanel, QLatin1String(c.panel));
}

INSTANTIATE_TEST_SUITE_P(Cases, CommandStateImages,
                         testing::Values(ImageCase{0, 0, false, false, false, " 0 images "},
                                         ImageCase{1, 0, false, false, true, " 1 image "},
                                         ImageCase{3, 0, false, true, true, " 3 images "},
                                         ImageCase{3, 1, true, true, true, " 3 images "},
                                         ImageCase{3, 2, true, false, true, " 3 images "},
                                         ImageCase{2, -1, false, true, true, " 2 images "}));

TEST(CommandState, ImageButtonsNeedAContact) {
    CommandInput in = folderWithContact();
    in.imageCount = 3;
    in.imageIndex = 1;
    in.hasSelectedContact = false;
    const CommandState s = computeCommandState(in);
    EXPECT_FALSE(s.firstPreviousImage);
    EXPECT_FALSE(s.lastNextImage);
    EXPECT_FALSE(s.removeViewImage);
}

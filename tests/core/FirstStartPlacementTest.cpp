/*
 * Checks the window placement computed for a first start, given the available screen area and the
 * height the page list needs. The window and both splitter positions are checked over several
 * screens, including one that does not begin at the origin.
 */
#include "core/shell/FirstStartPlacement.h"

#include <gtest/gtest.h>

struct PlacementCase {
    QRect available;
    QRect window;
};

class FirstStartPlacementTest : public testing::TestWithParam<PlacementCase> {};

TEST_P(FirstStartPlacementTest, SeventyPercentCentredButNeverBelowTheDefaults) {
    const PlacementCase& c = GetParam();
    const SettingsStore::ViewGeometry view = FirstStartPlacement::horizontalView(c.available, 246);
    EXPECT_EQ(QRect(view.left, view.top, view.clientWidth, view.clientHeight), c.window);
    // The card keeps at least half the height below the list; the page list shows its rows when it can.
    EXPECT_GE(view.clientHeight - view.contactListSplitter, view.clientHeight / 2);
    EXPECT_GE(view.pageListSplitter, std::min(246, view.clientHeight / 3));
    EXPECT_LE(view.pageListSplitter, 246);
}

// On 1600 by 1000, 70 percent is 1120 by 700, centred at 240, 150. On 800 wide it would be 560, so
// the minimum of 632 applies. An area of 600 is narrower than that and is filled completely.
INSTANTIATE_TEST_SUITE_P(Screens, FirstStartPlacementTest,
                         testing::Values(PlacementCase{QRect(0, 0, 1600, 1000), QRect(240, 150, 1120, 700)},
                                         PlacementCase{QRect(0, 0, 800, 600), QRect(84, 90, 632, 420)},
                                         PlacementCase{QRect(1920, 30, 1920, 1050), QRect(2208, 187, 1344, 735)},
                                         PlacementCase{QRect(0, 0, 600, 400), QRect(0, 0, 600, 400)}));

TEST(FirstStartPlacement, OnACommonScreenThePageListShowsEveryRow) {
    EXPECT_EQ(FirstStartPlacement::horizontalView(QRect(0, 0, 1600, 1000), 246).pageListSplitter, 246);
    EXPECT_EQ(FirstStartPlacement::horizontalView(QRect(0, 0, 1920, 1050), 246).pageListSplitter, 246);
}

#include "core/shell/WindowSnapping.h"

#include <gtest/gtest.h>

using WindowSnapping::Rules;

namespace {

const QRect kScreen(0, 0, 1600, 1000);

} // namespace

struct SnapCase {
    QPoint proposed;
    QPoint expected;
};

class WindowSnappingEdges : public testing::TestWithParam<SnapCase> {};

TEST_P(WindowSnappingEdges, SnapsWithinTheThresholdOnly) {
    const SnapCase c = GetParam();
    const QRect placed = WindowSnapping::place(QRect(c.proposed, QSize(400, 300)), kScreen, Rules{true, 8, false});
    EXPECT_EQ(placed.topLeft(), c.expected);
    EXPECT_EQ(placed.size(), QSize(400, 300));
}

INSTANTIATE_TEST_SUITE_P(Cases, WindowSnappingEdges,
                         testing::Values(SnapCase{{5, 50}, {0, 50}},        // left edge near
                                         SnapCase{{8, 50}, {8, 50}},        // exactly the threshold: stays
                                         SnapCase{{-7, 50}, {0, 50}},       // just off the left
                                         SnapCase{{50, 3}, {50, 0}},        // top edge
                                         SnapCase{{1195, 50}, {1200, 50}},  // right edge 5 short
                                         SnapCase{{1207, 50}, {1200, 50}},  // right edge 7 over
                                         SnapCase{{1192, 50}, {1192, 50}},  // right edge 8 short: stays
                                         SnapCase{{50, 704}, {50, 700}},    // bottom edge
                                         SnapCase{{-3000, 50}, {-3000, 50}} // far away: untouched
                                         ));

TEST(WindowSnapping, SnappingOffLeavesThePlace) {
    const QRect proposed(5, 3, 400, 300);
    EXPECT_EQ(WindowSnapping::place(proposed, kScreen, Rules{false, 8, false}), proposed);
}

TEST(WindowSnapping, KeepInsideHoldsTheWindowOnTheWorkArea) {
    const Rules keep{false, 8, true};
    EXPECT_EQ(WindowSnapping::place(QRect(-50, -20, 400, 300), kScreen, keep), QRect(0, 0, 400, 300));
    EXPECT_EQ(WindowSnapping::place(QRect(1400, 900, 400, 300), kScreen, keep), QRect(1200, 700, 400, 300));
}

TEST(WindowSnapping, HalfOffTheRightEndsFlushWithBothRules) {
    const QRect placed = WindowSnapping::place(QRect(1400, 100, 400, 300), kScreen, Rules{true, 8, true});
    EXPECT_EQ(placed, QRect(1200, 100, 400, 300));
}

TEST(WindowSnapping, WorkAreaBelowATopPanelAndOnASecondScreen) {
    const QRect belowPanel(0, 30, 1600, 970);
    EXPECT_EQ(WindowSnapping::place(QRect(100, 34, 400, 300), belowPanel, Rules{true, 8, false}).y(), 30);
    EXPECT_EQ(WindowSnapping::place(QRect(100, 10, 400, 300), belowPanel, Rules{false, 8, true}).y(), 30);
    const QRect second(1600, 0, 1280, 1024);
    EXPECT_EQ(WindowSnapping::place(QRect(1604, 100, 400, 300), second, Rules{true, 8, false}).x(), 1600);
    EXPECT_EQ(WindowSnapping::place(QRect(2000, 100, 400, 300), second, Rules{true, 8, true}).x(), 2000);
}

TEST(WindowSnapping, KeepInsideShrinksAndMovesBack) {
    EXPECT_EQ(WindowSnapping::keepInside(QRect(-10, -10, 2000, 1200), kScreen), QRect(0, 0, 1600, 1000));
    EXPECT_EQ(WindowSnapping::keepInside(QRect(1500, 900, 400, 300), kScreen), QRect(1200, 700, 400, 300));
    EXPECT_EQ(WindowSnapping::keepInside(QRect(100, 100, 400, 300), kScreen), QRect(100, 100, 400, 300));
}

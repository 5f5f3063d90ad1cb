/*
 * Checks the contrast measure and the colour choice built on it, which turns a wanted colour into
 * one that can be read on a given background. The table cases send a pair through
 * ReadableColour::on and judge the result with ReadableColour::contrast, so those cases mean
 * something just as long as the plain test that pins contrast to known ratios holds.
 */
#include "core/util/ReadableColour.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    const char* what;
    QColor background;
    QColor wanted;
};

class ReadableColourTest : public testing::TestWithParam<Case> {};

TEST_P(ReadableColourTest, ReadsAndKeepsTheHue) {
    const Case c = GetParam();
    const QColor shown = ReadableColour::on(c.background, c.wanted);
    EXPECT_GE(ReadableColour::contrast(c.background, shown), 4.5) << c.what;
    // A grey has no hue to keep, so the grey on black case checks the contrast alone.
    if (c.wanted.hslSaturation() > 0) {
        EXPECT_NEAR(shown.toHsl().hslHue(), c.wanted.toHsl().hslHue(), 3) << c.what;
    }
}

INSTANTIATE_TEST_SUITE_P(Colours, ReadableColourTest,
                         testing::Values(Case{"pale yellow on white", Qt::white, QColor(255, 255, 153)},
                                         Case{"light green on white", Qt::white, QColor(144, 238, 144)},
                                         Case{"pale yellow on the selection", QColor(48, 140, 198),
                                              QColor(255, 255, 153)},
                                         Case{"navy on the selection", QColor(48, 140, 198), QColor(0, 0, 128)},
                                         Case{"light green on grey", QColor(179, 175, 199), QColor(144, 238, 144)},
                                         Case{"grey on black", Qt::black, QColor(60, 60, 60)}));

TEST(ReadableColour, AReadableColourIsPaintedAsChosen) {
    for (const QColor& colour : {QColor(0, 0, 128), QColor(Qt::black), QColor(128, 0, 0)})
        EXPECT_EQ(ReadableColour::on(Qt::white, colour), colour);
    EXPECT_EQ(ReadableColour::on(QColor(0, 0, 128), Qt::white), QColor(Qt::white));
}

TEST(ReadableColour, ContrastIsTheGuidelinesRatio) {
    // White on black is (1 + 0.05) / (0 + 0.05) = 21, the top of the scale.
    EXPECT_NEAR(ReadableColour::contrast(Qt::white, Qt::black), 21.0, 1e-9);
    EXPECT_NEAR(ReadableColour::contrast(Qt::red, Qt::red), 1.0, 1e-9);
    EXPECT_NEAR(ReadableColour::contrast(Qt::white, QColor(118, 118, 118)), 4.54, 0.01);
}

TEST(ReadableColour, SmallestChangeWins) {
    // Mid grey on mid grey: black is nearer in lightness than white is for a slightly dark grey.
    const QColor shown = ReadableColour::on(QColor(128, 128, 128), QColor(110, 110, 110));
    // Against grey 128 black reaches a contrast of about 5.3 but white just 3.9, so the shade has
    // to get darker to pass 4.5.
    EXPECT_LT(shown.lightness(), 110);
}

} // namespace

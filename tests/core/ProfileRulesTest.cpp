/*
 * Checks the rules behind a profile's measures and day buttons, then follows a height and a weight
 * onto the shipped cards. The fixture fills one record and loads the details from it, and its
 * tests hand both, with the settings, to the card code. A unit is stored as a code beside its
 * number, and the card code turns it into a name.
 */
#include "core/card/CardFieldValue.h"
#include "core/card/RecordCardEngine.h"
#include "core/editor/ProfileMainRules.h"
#include "core/model/MeasureUnits.h"
#include "core/util/DayNumber.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

TEST(ProfileMainRules, measuresAreNeverNegative) {
    // Negative input is raised to zero, not turned positive: -1 gives 0, as does the lowest 32-bit
    // number.
    const std::pair<qint64, qint64> cases[] = {{-1, 0}, {-2147483648LL, 0}, {0, 0}, {182, 182}};
    for (const auto& [typed, kept] : cases)
        EXPECT_EQ(ProfileMainRules::measureValue(typed), kept) << typed;
}

TEST(ProfileMainRules, dayButtonsWriteWholeDays) {
    using ProfileMainRules::DayButton;
    // The first of January makes yesterday cross both a month and a year.
    const QDate newYear(2027, 1, 1);
    EXPECT_EQ(DayNumber::toDate(ProfileMainRules::dayOf(DayButton::Today, newYear)), newYear);
    EXPECT_EQ(DayNumber::toDate(ProfileMainRules::dayOf(DayButton::Yesterday, newYear)), QDate(2026, 12, 31));
    EXPECT_EQ(ProfileMainRules::dayOf(DayButton::Today, newYear), DayNumber::fromDate(newYear));
}

TEST(MeasureUnits, codesCountFromOneAndZeroIsNone) {
    // Code 2 picks the second height unit, cm; 3 lies past the end of that list and gives an empty
    // name, as -1 does for weights.
    const struct {
        const QStringList& units;
        qint32 code;
        const char* name;
    } cases[] = {
        {MeasureUnits::heightUnits(), 0, ""},      {MeasureUnits::heightUnits(), 1, "inches"},
        {MeasureUnits::heightUnits(), 2, "cm"},    {MeasureUnits::heightUnits(), 3, ""},
        {MeasureUnits::weightUnits(), 3, "stone"}, {MeasureUnits::weightUnits(), -1, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MeasureUnits::name(c.units, c.code), QString::fromLatin1(c.name)) << c.code;
}

class CardUnits : public ::testing::TestWithParam<const char*> {
protected:
    CardUnits() {
        record.setInteger("Height", 182);
        record.setInteger("HeightMeasure", 2);
        record.setInteger("Weight", 12);
        record.setInteger("WeightMeasure", 3);
        details.load(record);
    }
    ContactRecord record;
    FocusedContactDetails details;
    CardSettings settings;
};

TEST_P(CardUnits, shippedThemesShowTheUnitAfterTheNumber) {
    // The shipped themes, found from this source file: tests/core/ beside data/.
    const QDir sources = QFileInfo(QStringLiteral(__FILE__)).dir();
    QFile page(sources.filePath(
        QStringLiteral("../../data/Data/Record Card Themes/%1/ProfileDetails.htm").arg(QLatin1String(GetParam()))));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromLatin1(page.readAll()).split(QLatin1Char('\n'));
    const QString html = RecordCardEngine::renderCardPage(lines, {record, details, settings});
    // The angle brackets pin the whole text between two tags: the number unconverted, one blank,
    // then the unit.
    EXPECT_TRUE(html.contains(QLatin1String(">182 cm<"))) << GetParam();
    EXPECT_TRUE(html.contains(QLatin1String(">12 stone<"))) << GetParam();
}

INSTANTIATE_TEST_SUITE_P(Themes, CardUnits, ::testing::Values("Default", "Slate"));

// TEST_F can use the parameterised fixture as long as GetParam is not called.
TEST_F(CardUnits, noUnitNamesNothing) {
    // The record changes after the details were loaded, and the expected values follow the record
    // as it now stands.
    record.setInteger("HeightMeasure", 0);
    record.setInteger("WeightMeasure", 9);
    const CardInputs inputs{record, details, settings};
    EXPECT_EQ(cardFieldValue(false, 0, 0, QStringLiteral("HeightUnit"), inputs), QString());
    EXPECT_EQ(cardFieldValue(false, 0, 0, QStringLiteral("WeightUnit"), inputs), QString());
    EXPECT_EQ(cardFieldValue(false, 0, 0, QStringLiteral("WeightMeasure"), inputs), QStringLiteral("9"));
}

} // namespace

#include "core/editor/DateInput.h"
#include "core/editor/FieldStepping.h"
#include "core/editor/InputFilter.h"
#include "core/editor/NumEditValue.h"
#include "core/editor/NumberInput.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const QLocale kBritish(QLocale::English, QLocale::UnitedKingdom);
const QLocale kAmerican(QLocale::English, QLocale::UnitedStates);
const QLocale kGerman(QLocale::German, QLocale::Germany);
const QDate kToday(2026, 12, 16);

std::string str(const QString& text) {
    return text.toStdString();
}

TEST(InputRulesDate, patternIsTheShortFormatWithFourDigitYears) {
    EXPECT_EQ(str(DateInput::pattern(kBritish)), "dd/MM/yyyy");
    EXPECT_EQ(str(DateInput::pattern(kAmerican)), "M/d/yyyy");
    EXPECT_EQ(str(DateInput::pattern(kGerman)), "dd.MM.yyyy");
    EXPECT_EQ(DateInput::separator(kGerman), QLatin1Char('.'));
}

TEST(InputRulesDate, digitRunsGetSeparators) {
    const std::vector<std::pair<QString, std::string>> cases = {
        {QStringLiteral("251299"), "25/12/99"}, {QStringLiteral("25121999"), "25/12/1999"},
        {QStringLiteral("2512"), "25/12"},      {QStringLiteral("25122"), "25/12/2"},
        {QStringLiteral("251"), "25/1"},        {QStringLiteral("25"), "25"},
        {QStringLiteral("1/2/99"), "1/2/99"},   {QString(), ""},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(str(DateInput::withSeparators(text, QLatin1Char('/'))), expected) << str(text);
}

TEST(InputRulesDate, readsInTheLocalesOrder) {
    struct Case {
        QLocale locale;
        QString text;
        QDate expected; // invalid: unreadable
    };
    const std::vector<Case> cases = {
        {kBritish, QStringLiteral("251299"), QDate(1999, 12, 25)},
        {kBritish, QStringLiteral("25/12/1999"), QDate(1999, 12, 25)},
        {kBritish, QStringLiteral(" 1/2/30 "), QDate(2030, 2, 1)},
        {kBritish, QStringLiteral("1/2/76"), QDate(1976, 2, 1)},
        {kBritish, QStringLiteral("1/2/75"), QDate(2075, 2, 1)},
        {kBritish, QStringLiteral("25/12"), QDate(2026, 12, 25)},
        {kAmerican, QStringLiteral("12/25/99"), QDate(1999, 12, 25)},
        {kGerman, QStringLiteral("24.12.2026"), QDate(2026, 12, 24)},
        {kBritish, QStringLiteral("310299"), QDate()},
        {kBritish, QStringLiteral("12/25/1999"), QDate()},
        {kBritish, QStringLiteral("1/2/3/4"), QDate()},
        {kBritish, QStringLiteral("a/b/c"), QDate()},
        {kBritish, QStringLiteral("7"), QDate()},
        {kBritish, QString(), QDate()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DateInput::read(c.text, c.locale, kToday), c.expected) << str(c.text);
}

TEST(InputRulesDate, reEntryMessageShowsThePatternAndToday) {
    EXPECT_EQ(str(DateInput::reEntryMessage(kBritish, kToday)),
              "Please re-enter the date using the format dd/MM/yyyy\n"
              "\"d\" is the day, \"M\" is the Month number and \"Y\" as the Year.\n\n"
              "For example, today would be entered as:  16/12/2026");
}

TEST(InputRulesNumber, readsWhatIsLeftOfTheText) {
    struct Case {
        QLocale locale;
        QString text;
        long double decimal;
        qint64 integer;
    };
    const std::vector<Case> cases = {
        {kBritish, QStringLiteral("1,234.50"), 1234.5L, 123450},
        {kBritish, QStringLiteral("-"), 0, 0},
        {kBritish, QString(), 0, 0},
        {kBritish, QStringLiteral("£ -12.25"), -12.25L, -1225},
        {kBritish, QStringLiteral("+7"), 7, 7},
        {kBritish, QStringLiteral("1-2"), 0, 0},
        {kBritish, QStringLiteral("0.1"), 0.1L, 1},
        {kGerman, QStringLiteral("1.234,50"), 1234.5L, 123450},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NumberInput::readDecimal(c.text, c.locale), c.decimal) << str(c.text);
        EXPECT_EQ(NumberInput::readInteger(c.text), c.integer) << str(c.text);
    }
    EXPECT_EQ(str(NumberInput::writeDecimal(1234.5L, 2, kBritish)), "1,234.50");
    EXPECT_EQ(str(NumberInput::writeDecimal(1234.5L, 2, kGerman)), "1.234,50");
}

TEST(InputRulesFilter, takesTheCharactersOfEachType) {
    struct Case {
        InputType type;
        QString accepted;
        QString refused;
    };
    const std::vector<Case> cases = {
        {InputType::Text, QStringLiteral("a Z!\b"), QString()},
        {InputType::EMail, QStringLiteral("a@ .\t"), QString()},
        {InputType::Url, QStringLiteral("a:/.?\b"), QStringLiteral(" ")},
        {InputType::Date, QStringLiteral("0189/\b"), QStringLiteral(".-a ")},
        {InputType::Decimal, QStringLiteral("09+-,.\b"), QStringLiteral("ae /")},
        {InputType::Integer, QStringLiteral("09+-\b"), QStringLiteral(",.a ")},
    };
    for (const Case& c : cases) {
        for (const QChar ch : c.accepted)
            EXPECT_TRUE(InputFilter::accepts(c.type, ch, kBritish)) << int(c.type) << " " << int(ch.unicode());
        for (const QChar ch : c.refused)
            EXPECT_FALSE(InputFilter::accepts(c.type, ch, kBritish)) << int(c.type) << " " << int(ch.unicode());
    }
    EXPECT_TRUE(InputFilter::accepts(InputType::Date, QLatin1Char('.'), kGerman));
}

TEST(InputRulesStepping, stepsDatesByMonthsAndDaysAndNumbersBy50And1) {
    struct Case {
        InputType type;
        QString text;
        StepKey key;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {InputType::Integer, QString(), StepKey::PageUp, "50"},
        {InputType::Integer, QStringLiteral("7"), StepKey::YearDown, "-43"},
        {InputType::Integer, QStringLiteral("7"), StepKey::Down, "6"},
        {InputType::Decimal, QStringLiteral("1,234.50"), StepKey::Up, "1,235.50"},
        {InputType::Decimal, QString(), StepKey::PageDown, "-50.00"},
        {InputType::Date, QStringLiteral("31/01/2027"), StepKey::PageUp, "28/02/2027"},
        {InputType::Date, QStringLiteral("31/01/2024"), StepKey::PageUp, "29/02/2024"},
        {InputType::Date, QStringLiteral("31/03/2027"), StepKey::PageDown, "28/02/2027"},
        {InputType::Date, QStringLiteral("29/02/2024"), StepKey::YearUp, "28/02/2025"},
        {InputType::Date, QStringLiteral("31/12/2026"), StepKey::Up, "01/01/2027"},
        {InputType::Date, QString(), StepKey::Down, "15/12/2026"},
        {InputType::Text, QStringLiteral("abc"), StepKey::Up, "abc"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(str(FieldStepping::step(c.type, c.text, c.key, 2, kBritish, kToday)), c.expected) << str(c.text);
}

class InputRulesNumEdit : public testing::Test {
protected:
    InputRulesNumEdit() : number(kBritish) {
        number.setMaxValue(100);
        number.setIncrement(1);
        number.setValue(20);
    }
    NumEditValue number;
};

TEST_F(InputRulesNumEdit, unreadableOrOutOfLimitsTextBringsBackTheLastGoodValue) {
    struct Case {
        QString text;
        double value;
        bool redisplay;
    };
    const std::vector<Case> cases = {
        {QStringLiteral("150"), 20, true},  {QStringLiteral("abc"), 20, true},
        {QStringLiteral("-1"), 20, true},   {QStringLiteral("42.5"), 42.5, false},
        {QStringLiteral(".5"), 0.5, false}, {QStringLiteral("5."), 5, false},
        {QStringLiteral("-"), 0, false},    {QString(), 0, true},
    };
    for (const Case& c : cases) {
        number.setValue(20);
        EXPECT_EQ(number.read(c.text), c.redisplay) << str(c.text);
        EXPECT_EQ(number.value(), c.value) << str(c.text);
    }
    number.setValue(20);
    number.read(QStringLiteral("150"));
    EXPECT_EQ(str(number.display()), "20.00");
}

TEST_F(InputRulesNumEdit, stepsReachTheLimits) {
    struct Case {
        double from;
        bool up;
        double to;
    };
    const std::vector<Case> cases = {{0.5, false, 0}, {1, false, 0},     {20, false, 19}, {20, true, 21},
                                     {99, true, 100}, {99.5, true, 100}, {100, true, 100}};
    for (const Case& c : cases) {
        number.setValue(c.from);
        c.up ? number.stepUp() : number.stepDown();
        EXPECT_EQ(number.value(), c.to) << c.from << (c.up ? " up" : " down");
    }
}

TEST_F(InputRulesNumEdit, limitsHoldOnlyWithAMaximumAboveZeroOrUnequalToTheMinimum) {
    number.setMaxValue(10); // brings 20 into the new limits
    EXPECT_EQ(number.value(), 10);
    number.setMaxValue(0);
    EXPECT_FALSE(number.hasLimits());
    EXPECT_FALSE(number.read(QStringLiteral("1000000")));
    EXPECT_EQ(number.value(), 1000000);
    number.setValue(99.5);
    number.stepUp();
    EXPECT_EQ(number.value(), 100.5);
}

TEST_F(InputRulesNumEdit, displayCarriesPrecisionAndUnit) {
    number.setValue(1234.5);
    EXPECT_EQ(str(number.display()), "1234.50");
    number.setUnit(QStringLiteral("kg"));
    EXPECT_EQ(str(number.display()), "1234.50 kg");
    EXPECT_FALSE(number.read(QStringLiteral("30.25 kg and more")));
    EXPECT_EQ(number.value(), 30.25);
    number.setPrecision(-1);
    EXPECT_EQ(str(number.displayOf(1.0 / 3)), "0.3333 kg");
}

} // namespace

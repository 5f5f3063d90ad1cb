#include "core/editor/DialingCodes.h"
#include "core/contacts/ContactWorkCopy.h"
#include "core/editor/EntryListState.h"
#include "core/editor/UrlCellRule.h"

#include <gtest/gtest.h>

TEST(DialingCodes, aLineGivesTheCodeBetweenItsFirstBrackets) {
    struct Case {
        const char* line;
        const char* code;
    };
    const Case cases[] = {
        {"Ireland [353]", "353"},
        {"Ireland [ \t353  ]", "353"},  // blanks and controls around the code go
        {"Somewhere [1 809]", "1 809"}, // blanks inside stay
        {"Antigua [1-268]", "1-268"},   // codes are text
        {"[353] Ireland", ""},          // a line that opens with the bracket
        {"Odd ]353[", ""},              // "]" before "["
        {"Heading without brackets", ""},
        {"Unclosed [353", ""},
        {"", ""},
        {"Two [44] [353]", "44"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DialingCodes::codeOf(QString::fromLatin1(c.line)), QString::fromLatin1(c.code)) << c.line;
}

TEST(DialingCodes, linesKeepEmptyOnesAndEveryLineBreak) {
    const QStringList expected = {QStringLiteral("A [1]"), QString(), QStringLiteral("B [2]"), QStringLiteral("C"),
                                  QStringLiteral("D \xe9")};
    EXPECT_EQ(DialingCodes::lines(QByteArray("A [1]\r\n\nB [2]\rC\nD \xe9\r\n")), expected);
    EXPECT_EQ(DialingCodes::lines(QByteArray("A [1]")), QStringList{QStringLiteral("A [1]")});
    EXPECT_TRUE(DialingCodes::readFile(QStringLiteral("/nonexistent/DialingCodes.dob")).isEmpty());
}

TEST(UrlCellRule, typedAddressesAreStoredNormalisedAndEmptyKeepsTheOld) {
    ContactWorkCopy copy;
    EntryListState urls(ListDescriptions::urls(), copy);
    urls.setCommitRule(3, UrlCellRule::commit);
    urls.add(QDate(2026, 12, 16));
    copy.setText("DefURLAddress", QStringLiteral("http://www."));
    struct Case {
        QString typed;
        QString stored;
    };
    const Case cases[] = {
        {QStringLiteral("lorq"), QStringLiteral("http://www.lorq.com")},
        {QString(), QStringLiteral("http://www.lorq.com")},
        {QStringLiteral("www.example.org/"), QStringLiteral("http://www.example.org")},
        {QStringLiteral("HTTP://host.net/a more words"), QStringLiteral("http://host.net/a")},
    };
    for (const Case& c : cases) {
        urls.commit(0, 3, c.typed);
        EXPECT_EQ(urls.row(0).text("URLAddress"), c.stored) << c.typed.toStdString();
        EXPECT_EQ(copy.text("DefURLAddress"), c.stored); // the default row's address moves the default along
    }
}

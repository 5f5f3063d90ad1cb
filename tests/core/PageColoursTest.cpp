/*
 * Checks how a page's background and text colours are read from its body tag, and how a theme's
 * are read from a page file in its folder. Table rows go through PageColours::ofPage as a
 * parameterised test, while the theme test writes a real file to a temporary folder for
 * PageColours::ofTheme. A colour that is not found is expected as an invalid QColor.
 */
#include "core/card/PageColours.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

struct BodyCase {
    const char* name;
    const char* html;
    QColor background; // invalid: the page sets none
    QColor text;
};

// GoogleTest finds this through argument-dependent lookup and shows a failing row by its name.
void PrintTo(const BodyCase& c, std::ostream* os) {
    *os << c.name;
}

class PageColoursOfPage : public testing::TestWithParam<BodyCase> {};

TEST_P(PageColoursOfPage, readsTheBodyTag) {
    const BodyCase& c = GetParam();
    const PageColours colours = PageColours::ofPage(QString::fromUtf8(c.html));
    EXPECT_EQ(colours.background, c.background);
    EXPECT_EQ(colours.text, c.text);
}

// Style beats attribute for the same colour: bgcolor #ffffff with background-color #222222 must
// give #222222. Tag, attribute and property names match in either letter case, and a value that
// names no colour counts as unset.
INSTANTIATE_TEST_SUITE_P(
    Cases, PageColoursOfPage,
    testing::Values(
        BodyCase{"attributes", "<html><BODY BgColor=\"#1f2a33\" text='#e3e9ee' link=\"#7cc4f5\">",
                 QColor(0x1f, 0x2a, 0x33), QColor(0xe3, 0xe9, 0xee)},
        BodyCase{"unquoted names", "<body bgcolor=black text=white>", QColor(Qt::black), QColor(Qt::white)},
        BodyCase{"style wins over attributes",
                 "<body bgcolor=\"#ffffff\" text=\"#000000\" style=\"font-family: 'DejaVu Sans'; COLOR: #eeeeee; "
                 "background-color: #222222\">",
                 QColor(0x22, 0x22, 0x22), QColor(0xee, 0xee, 0xee)},
        BodyCase{"background shorthand", "<body style=\"background: url(bg.png) #102030 no-repeat\">",
                 QColor(0x10, 0x20, 0x30), QColor()},
        BodyCase{"tag over several lines", "<body\n  bgcolor=\"#333333\"\n>", QColor(0x33, 0x33, 0x33), QColor()},
        BodyCase{"colours that are no colours", "<body bgcolor=\"nonsense\" style=\"color: inherit\">", QColor(),
                 QColor()},
        BodyCase{"plain body", "<body><p style=\"color: red\">x</p></body>", QColor(), QColor()},
        BodyCase{"no body", "<p>Job of |~Field=Name|</p>", QColor(), QColor()},
        BodyCase{"tbody is no body", "<table><tbody bgcolor=\"#000000\"></tbody></table>", QColor(), QColor()}));

TEST(PageColours, OfAThemeComeFromItsFirstPageFile) {
    QTemporaryDir themes;
    QDir().mkpath(themes.filePath(QStringLiteral("Dark")));
    QFile home(themes.filePath(QStringLiteral("Dark/Home.htm")));
    ASSERT_TRUE(home.open(QIODevice::WriteOnly));
    home.write("<html>\r\n<body bgcolor=\"#101010\"\r\n text=\"#f0f0f0\">\r\n</body></html>\r\n");
    home.close();

    EXPECT_EQ(PageColours::ofTheme(themes.path(), QStringLiteral("Dark")),
              (PageColours{QColor(0x10, 0x10, 0x10), QColor(0xf0, 0xf0, 0xf0)}));
    // A theme without a folder gives two invalid colours, not an error.
    EXPECT_EQ(PageColours::ofTheme(themes.path(), QStringLiteral("Missing")), PageColours{});
}

} // namespace

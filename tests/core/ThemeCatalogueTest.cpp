/*
 * Checks card themes from the folder scan to the finished HTML. The fixture builds theme folders
 * in a temporary home; ThemeCatalogue turns them into a menu with submenu levels, and
 * CardPageRenderer fills a theme's page file from a contact record. Page numbering, line splitting
 * and the empty-card texts are checked without the fixture.
 */
#include "core/card/ThemeCatalogue.h"
#include "core/card/CardPageRenderer.h"
#include "core/card/CardPages.h"
#include "core/card/CardTexts.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

namespace {

class ThemeCatalogueTest : public ::testing::Test {
protected:
    TestHome home;
    // Must stay declared after home, because members are initialised in declaration order and this
    // one calls home.path().
    QString themes = home.path(QStringLiteral("themes"));

    // An empty Theme.def is enough to make a folder count as a theme. A failed assertion here ends
    // only this helper, and the calling test runs on.
    void addTheme(const QString& name, bool withDefinition = true) {
        ASSERT_TRUE(QDir().mkpath(themes + u'/' + name));
        if (withDefinition)
            writeFile(name + QStringLiteral("/Theme.def"), QByteArray());
    }
    // Hides the free writeFile of TestSupport.h inside the fixture and takes a path relative to
    // themes. The parent folder must exist, since QFile does not create it.
    void writeFile(const QString& relative, const QByteArray& bytes) {
        QFile file(themes + u'/' + relative);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
};

// Marks the checked entry with an asterisk, so one list comparison covers order, caption and check
// mark.
QStringList captions(const std::vector<ThemeChoice>& choices) {
    QStringList out;
    for (const ThemeChoice& c : choices)
        out << (c.checked ? QStringLiteral("*") : QString()) + c.caption;
    return out;
}

// Blue.old is listed as Blue and checked for the current theme "blue", so the dot suffix and case
// are ignored. The two spellings of green give one entry, Unfinished is dropped for want of a
// definition, and Default stays outside the levels.
TEST_F(ThemeCatalogueTest, offersFoldersWithADefinitionOnce) {
    addTheme(QStringLiteral("Default"));
    addTheme(QStringLiteral("DEFAULT"));
    addTheme(QStringLiteral("Blue.old"));
    addTheme(QStringLiteral("plain"));
    addTheme(QStringLiteral("Unfinished"), false);
    addTheme(QStringLiteral("green"));
    addTheme(QStringLiteral("Green"));
    writeFile(QStringLiteral("Loose.htm"), "not a folder");

    const ThemeMenu menu = ThemeCatalogue::menu(themes, QStringLiteral("blue"));
    EXPECT_EQ(menu.defaultTheme.caption, QStringLiteral("Default"));
    EXPECT_FALSE(menu.defaultTheme.checked);
    ASSERT_EQ(menu.levels.size(), 1u);
    EXPECT_EQ(captions(menu.levels[0]),
              (QStringList{QStringLiteral("*Blue"), QStringLiteral("Green"), QStringLiteral("plain")}));
    EXPECT_TRUE(ThemeCatalogue::menu(themes, QStringLiteral("DeFault")).defaultTheme.checked);
}

// Fifty themes split as 23 + 24 + 3: the second level starts at Theme24 and the third at Theme48.
TEST_F(ThemeCatalogueTest, nestsFiftyThemesInMoreSubmenus) {
    for (int i = 1; i <= 50; ++i)
        addTheme(QStringLiteral("Theme%1").arg(i, 2, 10, QLatin1Char('0')));
    const ThemeMenu menu = ThemeCatalogue::menu(themes, QStringLiteral("Theme49"));
    ASSERT_EQ(menu.levels.size(), 3u);
    EXPECT_EQ(menu.levels[0].size(), 23u);
    EXPECT_EQ(menu.levels[1].size(), 24u);
    EXPECT_EQ(captions(menu.levels[2]),
              (QStringList{QStringLiteral("Theme48"), QStringLiteral("*Theme49"), QStringLiteral("Theme50")}));
    EXPECT_EQ(menu.levels[1].front().caption, QStringLiteral("Theme24"));
}

// The folder is never created, yet Default is still offered and checked, with no levels at all.
TEST_F(ThemeCatalogueTest, noThemesFolderGivesOnlyDefault) {
    const ThemeMenu menu = ThemeCatalogue::menu(home.path(QStringLiteral("missing")), QStringLiteral("Default"));
    EXPECT_TRUE(menu.defaultTheme.checked);
    EXPECT_TRUE(menu.levels.empty());
}

// Index 10 is the last with a file, so "11" gives -1. Names match in any case but without the
// extension: "workaddress" gives 1, "Home.htm" gives -1.
TEST(CardPagesTest, pageFilesByIndexAndName) {
    EXPECT_EQ(CardPages::fileName(0), QStringLiteral("Home.htm"));
    EXPECT_EQ(CardPages::fileName(10), QStringLiteral("FinancialInfo.htm"));
    EXPECT_EQ(CardPages::fileName(CardPages::kNotesPage), QString());
    EXPECT_EQ(CardPages::fileName(12), QString());
    const struct {
        const char* given;
        int index;
    } cases[] = {{"0", 0},           {"10", 10},          {"11", -1},       {"-1", -1}, {"Home", 0},
                 {"workaddress", 1}, {"ContactEMail", 5}, {"Home.htm", -1}, {"", -1},   {"Notes", -1}};
    for (const auto& c : cases)
        EXPECT_EQ(CardPages::pageFileIndex(QString::fromLatin1(c.given)), c.index) << c.given;
}

TEST(ThemeCatalogueLinesTest, splitsAtEveryLineBreakAndDecodesWindows1252) {
    EXPECT_EQ(ThemeCatalogue::splitLines("a\r\nb\nc\rd"),
              (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")}));
    EXPECT_EQ(ThemeCatalogue::splitLines("a\r\n\r\n"), (QStringList{QStringLiteral("a"), QString()}));
    // The space after \x80 also ends the hex escape, which would otherwise swallow the letters
    // "ca".
    EXPECT_EQ(ThemeCatalogue::splitLines("\x80 caf\xe9"), QStringList{QStringLiteral("\u20ac caf\u00e9")});
    EXPECT_TRUE(ThemeCatalogue::splitLines("").isEmpty());
}

TEST_F(ThemeCatalogueTest, rendersAPageOrSaysItIsMissing) {
    addTheme(QStringLiteral("Default"));
    writeFile(QStringLiteral("Default/Home.htm"), "<p>|~Field=Name|</p>\r\n");
    ContactRecord record;
    record.setText("Name", QStringLiteral("Zo\u00eb"));
    FocusedContactDetails details;
    const CardSettings settings;
    const CardInputs inputs{record, details, settings};

    const RenderedCardPage page = CardPageRenderer::render(themes, QStringLiteral("Default"), 0, inputs);
    EXPECT_TRUE(page.found);
    EXPECT_EQ(page.html, QStringLiteral("<p>Zo\u00eb</p>\r\n"));
    EXPECT_EQ(page.pageFilePath, themes + QStringLiteral("/Default/Home.htm"));

    // Page 1 has no file in Default, but pageFilePath is still filled in, and reading it reports
    // an error.
    const RenderedCardPage missing = CardPageRenderer::render(themes, QStringLiteral("Default"), 1, inputs);
    EXPECT_FALSE(missing.found);
    EXPECT_EQ(missing.html, CardTexts::missingPageHtml());
    EXPECT_FALSE(ThemeCatalogue::readPageFile(missing.pageFilePath).error.isEmpty());
    // Blue has no folder, and the renderer does not fall back to Default's Home.htm.
    EXPECT_FALSE(CardPageRenderer::render(themes, QStringLiteral("Blue"), 0, inputs).found);
}

TEST(CardTextsTest, emptyCardsNameTheirPicture) {
    const QString none = CardTexts::emptyCardHtml(EmptyCardReason::NoContactsInFolder);
    EXPECT_TRUE(none.contains(QStringLiteral("There are no records in this folder to display")));
    EXPECT_TRUE(none.contains(QStringLiteral("<img src=\"res:j2.jpg\">")));
    const QString unselected = CardTexts::emptyCardHtml(EmptyCardReason::NothingSelected);
    EXPECT_TRUE(unselected.contains(QStringLiteral("No records selected to display")));
    EXPECT_TRUE(unselected.contains(QStringLiteral("<img src=\"res:j1.jpg\">")));
}

} // namespace

#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// One theme item of the theme menu.
struct ThemeChoice {
    QString caption; // the theme folder's name less any extension; choosing it makes it the "ThemeName"
    bool checked = false;
};

// The theme menu as data: "Default" and a separator first, then the themes; after 23 of them a separator
// and a "More..." submenu take the rest, and each "More..." submenu holds 24 before the next one.
struct ThemeMenu {
    static constexpr int kFirstLevelThemes = 23;
    static constexpr int kMoreLevelThemes = 24;

    ThemeChoice defaultTheme;
    // levels[0] are the themes of the first level, levels[k] those of the k-th nested "More..." submenu.
    std::vector<std::vector<ThemeChoice>> levels;
};

// A page file read as Windows-1252 text and split into lines at CR LF, LF or CR.
struct PageFile {
    bool found = false;
    QStringList lines;
    QString error; // why it could not be read
};

// The record card themes: sub-folders of the data root's "Data/Record Card Themes" that hold a file
// "Theme.def" (only its presence counts). The theme "Default" is the folder of that name.
namespace ThemeCatalogue {

QString defaultThemeName(); // "Default"

// The folder names of the themes other than "Default" (in any letter case), sorted without regard to
// letter case.
QStringList themeFolders(const QString& themesFolder);

// The menu for the current theme name; a caption that another folder already gave (in any letter case)
// is offered once.
ThemeMenu menu(const QString& themesFolder, const QString& currentTheme);

// The page file of a page (0 to 10) in a theme; "" for the notes page or an index out of range.
QString pageFilePath(const QString& themesFolder, const QString& themeName, int pageIndex);

PageFile readPageFile(const QString& path);
// Windows-1252 text split into lines; a line break at the very end adds no empty line.
QStringList splitLines(const QByteArray& text);

} // namespace ThemeCatalogue

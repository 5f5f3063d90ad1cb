#pragma once

#include <QObject>

#include <functional>

class QActionGroup;
class QMenu;
struct ThemeMenu;

// Fills theme menus (the card toolbar's "Theme" and the pop-up's "Change &Theme to...") each time one
// opens: "Default", then the themes of the themes folder, 23 on the first level and 24 in each nested
// "More..." submenu, the current one checked.
class ThemeMenuBuilder : public QObject {
    Q_OBJECT
public:
    // `currentTheme` gives the theme name in use ("ThemeName") when a menu opens.
    explicit ThemeMenuBuilder(std::function<QString()> currentTheme, QObject* parent = nullptr);

    // The folder the themes are listed from; the data root's "Data/Record Card Themes" unless set.
    void setThemesFolder(const QString& folder) { m_themesFolder = folder; }
    QString themesFolder() const;

    // Rebuilds the menu each time it is about to show.
    void attach(QMenu& menu);
    // Replaces the menu's items by the theme items of this moment.
    void rebuild(QMenu& menu);
    // Replaces the menu's items by these theme items.
    void fill(QMenu& menu, const ThemeMenu& themes);

signals:
    // A theme item was chosen: its caption, the theme folder's name less any extension.
    void themeChosen(const QString& name);

private:
    void addThemeItem(QMenu& menu, QActionGroup& oneTheme, const QString& caption, bool checked);

    std::function<QString()> m_currentTheme;
    QString m_themesFolder;
};

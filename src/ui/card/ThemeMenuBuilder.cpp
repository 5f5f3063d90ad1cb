/*
 * Rebuilds a theme menu from the themes folder whenever it is about to open, so new folders and a
 * changed current theme show up without any notification. A rebuild first removes what the last
 * one made, then adds the items level by level, and a chosen item is reported by its caption
 * through a signal.
 */
#include "ui/card/ThemeMenuBuilder.h"

#include "core/card/ThemeCatalogue.h"
#include "core/settings/AppPaths.h"

#include <QActionGroup>
#include <QMenu>

namespace {

// Marks the submenus a rebuild makes, so the next rebuild can remove them with the items.
const char kBuiltSubmenu[] = "quorvinThemeSubmenu";

void removeItems(QMenu& menu) {
    // Clearing a menu takes a submenu's entry out but does not delete the submenu itself, so the
    // marked ones are deleted separately. Deeper "More..." menus are children of the outer one and
    // go with it.
    const QList<QMenu*> submenus = menu.findChildren<QMenu*>(QString(), Qt::FindDirectChildrenOnly);
    menu.clear();
    qDeleteAll(menu.findChildren<QActionGroup*>(QString(), Qt::FindDirectChildrenOnly));
    for (QMenu* submenu : submenus)
        if (submenu->property(kBuiltSubmenu).toBool())
            submenu->deleteLater();
}

} // namespace

ThemeMenuBuilder::ThemeMenuBuilder(std::function<QString()> currentTheme, QObject* parent)
    : QObject(parent), m_currentTheme(std::move(currentTheme)) {}

QString ThemeMenuBuilder::themesFolder() const {
    return m_themesFolder.isEmpty() ? AppPaths::themesFolder() : m_themesFolder;
}

void ThemeMenuBuilder::attach(QMenu& menu) {
    connect(&menu, &QMenu::aboutToShow, this, [this, &menu] { rebuild(menu); });
}

void ThemeMenuBuilder::rebuild(QMenu& menu) {
    fill(menu, ThemeCatalogue::menu(themesFolder(), m_currentTheme ? m_currentTheme() : QString()));
}

void ThemeMenuBuilder::fill(QMenu& menu, const ThemeMenu& themes) {
    removeItems(menu);
    auto* oneTheme = new QActionGroup(&menu); // one theme at a time: radio items, also in "More..."
    addThemeItem(menu, *oneTheme, themes.defaultTheme.caption, themes.defaultTheme.checked);
    menu.addSeparator();
    QMenu* level = &menu;
    // Each further level hangs inside the one before: with three levels, the second fills
    // "More..." and the third fills a "More..." within that.
    for (std::size_t k = 0; k < themes.levels.size(); ++k) {
        if (k > 0) {
            level->addSeparator();
            level = level->addMenu(QStringLiteral("More..."));
            level->setProperty(kBuiltSubmenu, true);
        }
        for (const ThemeChoice& theme : themes.levels[k])
            addThemeItem(*level, *oneTheme, theme.caption, theme.checked);
    }
}

void ThemeMenuBuilder::addThemeItem(QMenu& menu, QActionGroup& oneTheme, const QString& caption, bool checked) {
    QString text = caption;
    // A single ampersand would mark a shortcut letter, so "Black & White" is added as "Black &&
    // White". The item's data and the signal keep the plain caption.
    QAction* item = menu.addAction(text.replace(u'&', QStringLiteral("&&")));
    oneTheme.addAction(item);
    item->setCheckable(true);
    item->setChecked(checked);
    item->setData(caption);
    connect(item, &QAction::triggered, this, [this, caption] { emit themeChosen(caption); });
}

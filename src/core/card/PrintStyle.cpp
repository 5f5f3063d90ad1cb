/*
 * Picks the theme for printing from the colours of the theme on screen, which the overload with a
 * folder looks up first.
 */
#include "core/card/PrintStyle.h"

#include "core/card/PageColours.h"
#include "core/card/ThemeCatalogue.h"

namespace PrintStyle {

bool isDark(const PageColours& colours) {
    // A valid background decides alone, and a lightness of exactly 0.5 counts as light.
    if (colours.background.isValid())
        return colours.background.lightnessF() < 0.5;
    return colours.text.isValid() && colours.text.lightnessF() > 0.6;
}

QString themeFor(const QString& shownTheme, const PageColours& shownColours) {
    return isDark(shownColours) ? ThemeCatalogue::defaultThemeName() : shownTheme;
}

QString themeFor(const QString& themesFolder, const QString& shownTheme) {
    return themeFor(shownTheme, PageColours::ofTheme(themesFolder, shownTheme));
}

} // namespace PrintStyle

#pragma once

#include <QString>

struct PageColours;

// Paper is white: a card is printed in a light theme whatever theme is on screen. A light theme prints
// as it shows; a dark one gives way to the "Default" theme.
namespace PrintStyle {

// Dark: a dark page background, or light text on no background of its own.
bool isDark(const PageColours& colours);

// The theme a card shown in `shownTheme` is printed in.
QString themeFor(const QString& shownTheme, const PageColours& shownColours);
QString themeFor(const QString& themesFolder, const QString& shownTheme);

} // namespace PrintStyle

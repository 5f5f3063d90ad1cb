#pragma once

#include <QColor>
#include <QString>

// The page background and text colours a theme gives its card pages, for the notes page, which has no
// page file of its own and would otherwise show the system's colours in a dark theme.
struct PageColours {
    QColor background; // invalid when the page sets none
    QColor text;

    // The colours of a page's <body>: its bgcolor and text attributes, overridden by the
    // background(-color) and color of its style attribute as a browser would.
    static PageColours ofPage(const QString& html);
    // The colours of the theme's first page file; none when it cannot be read.
    static PageColours ofTheme(const QString& themesFolder, const QString& themeName);

    bool operator==(const PageColours&) const = default;
};

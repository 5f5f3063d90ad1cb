#pragma once

#include "core/card/CardContext.h"

#include <QString>

// One card page of a contact in a theme, ready for the card view.
struct RenderedCardPage {
    bool found = false; // false: the page file is missing and html is the message saying so
    QString html;
    QString pageFilePath; // the file rendered; the page's relative picture paths start from its folder
};

namespace CardPageRenderer {

// Reads the page file (0 to 10) of the theme and renders it for the contact. The notes page has no file
// and comes back as not found.
RenderedCardPage render(const QString& themesFolder, const QString& themeName, int pageIndex, const CardInputs& inputs);

} // namespace CardPageRenderer

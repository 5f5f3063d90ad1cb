#pragma once

#include "core/card/CardContext.h"

#include <QString>
#include <QStringList>

// Turns one page template and one contact into the page's HTML: every field marker "|~Field=KEY|"
// becomes the key's value and every block from "|~ListStart.NAME~|" to "|~ListEnd~|" is repeated once
// per entry of the named list (once when the list is empty). Marker words are read in any letter case.
//
// Values are data, never template: each is HTML-escaped ("&", "<", ">", '"') and never searched for
// markers; a value that is empty or only blanks shows as "&nbsp;". A block without its end drops the
// rest of the template; "|~ListItem~|" passes through as written.
namespace RecordCardEngine {

// The page's HTML: the processed lines, each followed by CR LF. Never fails.
QString renderCardPage(const QStringList& templateLines, const CardInputs& inputs);

} // namespace RecordCardEngine

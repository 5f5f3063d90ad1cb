#pragma once

#include <QString>

// A stored picture saved under a name the user chose: written whole to a temporary file and put in
// place by rename, so a failed copy never costs the file that was there; the same file reached by
// another path (a link) is left alone, never emptied. The copy is the plain picture the user sees,
// also when the stored one is sealed: it goes where the user chose, out of the program's keeping.
namespace PictureCopy {

// Empty when the copy is in place (or the target already is the picture); otherwise why not.
QString copy(const QString& picture, const QString& target);

} // namespace PictureCopy

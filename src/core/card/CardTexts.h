#pragma once

#include <QString>

// The card's own pages for when there is no contact page to show.
enum class EmptyCardReason {
    NoContactsInFolder, // the focused folder holds no contacts
    NothingSelected,    // the contact list's selection became empty
};

namespace CardTexts {

// Shown in place of a page whose file is missing (a missing theme folder included).
QString missingPageHtml();
// The empty card; its picture is the built-in "res:j2.jpg" (no contacts) or "res:j1.jpg" (nothing selected).
QString emptyCardHtml(EmptyCardReason reason);

} // namespace CardTexts

#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The contact's own pictures on a card page. A theme shows them with an images block written on one
// line, whose picture tags and links use the source "contact-picture:"; the block repeats once per
// picture, so the n-th such line of the rendered page belongs to the n-th picture. Numbering the
// lines turns the sources into "contact-picture:1", "contact-picture:2" …; the card view then shows
// each one's thumbnail and opens the viewer on a click. The single pass of a contact without
// pictures numbers past the end and shows nothing.
namespace CardContactPictures {

inline constexpr QLatin1StringView kScheme{"contact-picture:"};

// `html` with every "contact-picture:" of its n-th line holding one made "contact-picture:n"; a
// source that already has a number keeps it.
QString numbered(const QString& html);

// A numbered page's sources moved up by `offset`, for several contacts' pages in one document whose
// pictures are listed one contact after another. `*usedNumbers` gets the highest number the page used.
QString shifted(const QString& html, int offset, int* usedNumbers);

// The 0-based picture a numbered source or link names; nullopt for anything else.
std::optional<int> indexOf(const QString& source);

// The file that shows picture `index` of `storedNames` in `folder`: its thumbnail, else the picture
// itself; "" when neither exists or the index is outside the list.
QString shownFile(const QString& folder, const QStringList& storedNames, int index);

} // namespace CardContactPictures

#include "core/search/SearchRun.h"

#include "core/model/Folder.h"
#include "core/search/ContactMatch.h"
#include "core/search/FolderFinder.h"

namespace {

using SearchRun::Outcome;
using SearchRun::SearchSite;

// Tests the list's rows from `from` on and selects the first hit.
bool selectFirstHit(SearchSite& site, const SearchText& text, int from) {
    const int row =
        ContactMatch::firstMatchingRow([&site](int r) { return site.contactAt(r); }, site.rowCount(), from, text);
    if (row >= 0)
        site.selectHit(row);
    return row >= 0;
}

// The folder after the focused one in the walk: the first when none is focused, none after the last.
const Folder* folderAfterFocused(const SearchSite& site, const FolderFinder& finder) {
    const Folder* focused = site.focusedFolder();
    if (!focused || (finder.branch() && !focused->isInside(finder.branch())))
        return finder.first();
    return finder.after(focused);
}

} // namespace

namespace SearchRun {

Outcome findFirstMatch(SearchSite& site, const FolderFinder& finder) {
    const Folder* folder = finder.findFrom(nullptr);
    if (!folder)
        return Outcome::NotFound;
    site.focusFolder(folder);
    return selectFirstHit(site, finder.text(), 0) ? Outcome::Hit : Outcome::FolderOnly;
}

Outcome findNextMatch(SearchSite& site, const FolderFinder& finder) {
    if (selectFirstHit(site, finder.text(), site.focusedRow() + 1))
        return Outcome::Hit;
    // Past the last folder the walk begins again at the first.
    const Folder* folder = finder.findFrom(folderAfterFocused(site, finder));
    if (!folder)
        return findFirstMatch(site, finder);
    site.focusFolder(folder);
    return selectFirstHit(site, finder.text(), 0) ? Outcome::Hit : Outcome::NotFound;
}

ButtonState buttonState(const QString& typed, bool historyEmpty) {
    const bool find = !SearchText::fromTyped(typed).isEmpty();
    return {find, find || !historyEmpty};
}

QString notFoundText(const QString& text) {
    return QStringLiteral("\"%1\" was not found.").arg(text);
}

} // namespace SearchRun

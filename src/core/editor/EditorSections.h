#pragma once

#include <QString>

// The contact editor's twelve sections, in the order of their buttons; a section's number is also its
// page number and the record card's page of the same subject.
namespace EditorSections {

constexpr int kCount = 12;
constexpr int kHome = 0;
constexpr int kGeneralNotes = 11;

constexpr bool isSection(int page) {
    return page >= 0 && page < kCount;
}
// The button caption, e.g. "Work - Address".
QString caption(int page);
// The section title above the page area: " General" before a section is chosen, else " " + caption.
QString title(int page);

} // namespace EditorSections

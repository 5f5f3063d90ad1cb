#pragma once

#include "core/model/ContactRecord.h"
#include "core/text/TextOrder.h"

#include <Qt>

#include <span>
#include <vector>

// The order of the contact list's rows: sorting by a column, the row that takes the focus after a
// delete, and where a moved or dropped row lands.
namespace ContactListOrder {

constexpr int kNoSortColumn = -1;

// The list header's sort column and direction.
struct SortState {
    int column = kNoSortColumn;
    Qt::SortOrder order = Qt::AscendingOrder;
    TextOrder text = TextOrder::Language; // the user's setting, not the header's

    // A click on a column header. Only columns 0 to 6 can be chosen; a click on the sort column
    // flips the direction. False when the click changes nothing and no sort is due.
    bool clickHeader(int clickedColumn);
    bool operator==(const SortState&) const = default;
};

// Compares two rows for a sort column, ascending, by the column's texts in the text order. Columns 0
// and 1 and no column compare every pair equal. Negative, zero or positive.
int compare(const ContactRecord& a, const ContactRecord& b, int column, TextOrder text);

// The stable order of rows, given by their contacts' stored images, sorted by the state: element i is the present
// position of the row that goes to position i. Rows that compare equal keep their order in both directions, so sorting
// by no column (or by column 0 or 1) keeps the user's manual order.
std::vector<int> sortedOrder(std::span<const char* const> rows, const SortState& sort);

// Whether the contact of image `a` may stand before that of `b` in a list sorted by the state.
bool mayStandBefore(const char* a, const char* b, const SortState& sort);

// The row that takes the focus after the selected rows are deleted, as its position once they are
// gone; -1 for none. It is the first unselected row after the first selected one, else the last row
// that remains.
int focusAfterDelete(const std::vector<bool>& selected);

enum class DropPlace { Above, OnTo, Below };
// Where a row dragged from `from` ends when dropped on the row at `target`: above or onto it lands
// just before it, below it just after it.
int dropDestination(int from, int target, DropPlace place);

} // namespace ContactListOrder

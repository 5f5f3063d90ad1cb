#pragma once

#include "core/model/ContactRecord.h"

#include <QString>

#include <array>
#include <string_view>

// The nine columns of the contact list in their design order: header, widths, the field a sort
// compares and the column chooser's item. The list model and view read this table.
namespace ContactListColumns {

constexpr int kCount = 9;
constexpr int kNum = 0;   // the row's position, counted from 1
constexpr int kNotes = 1; // the notes image only; neither clicked nor resized
constexpr int kName = 2;
constexpr int kTelephone = 5;
constexpr int kRowHeight = 20;
constexpr int kHeaderHeight = 19;

struct Column {
    const char* header; // empty for the notes column, whose header shows the notes image
    int width;          // initial width
    int minimumWidth;
    bool rightAligned;
    std::string_view sortField; // the field a sort compares; empty: every pair compares equal
    const char* chooserItem;    // empty for the "Num" column, which is always shown
};

const std::array<Column, kCount>& all();
inline const Column& column(int index) {
    return all()[index];
}

// The hint of the "Num" column's header.
QString numHint();

// The text of a cell taken from a contact's stored image: empty for the "Num" and notes columns.
QString cellText(const char* image, int column);
// The "Num" column's text: the row's position counted from 1 (`row` counts from 0).
QString positionText(int row);
bool hasNotes(const char* image);

} // namespace ContactListColumns

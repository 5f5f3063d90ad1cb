#pragma once

#include "core/model/FieldTable.h"
#include "core/model/ListSlot.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

// How a grid column shows and edits its entry field.
enum class ListColumnKind {
    Label,      // the entry's label, an editable drop-down of the label choices
    FixedLabel, // the entry's label, a drop-down that offers only the label choices
    Text,       // text cut to the field's capacity
    Date,       // a whole day, shown in a date style
    Number,     // a number (a money field is kept as money)
    Computed,   // shown only, its text made by the page from the row
};

struct ListColumn {
    QString header;
    std::string_view field; // the entry field; empty for computed columns
    ListColumnKind kind;
    int width;          // pixels; the last column takes what is left
    int dateStyle = -1; // date columns: the display style (DateStyles)
};

// A value field of the entry bound to a default field of the contact.
struct DefaultField {
    std::string_view entryField;
    std::string_view copyField;
};

// The default of a contact-channel list: kept by value in the contact, never as a mark on an entry.
struct ListDefaults {
    std::vector<DefaultField> fields;
    // The contact field whose text decides whether the list has a default.
    std::string_view decidingField;
    // Whether a matching row shows the marker only while that field is not empty.
    bool markerNeedsValue = false;
};

// One editable list of the contact editor, as data: which sub-list it edits, its columns, labels,
// new entries and default. Grid columns count from 0: "Num", then "Def" on lists with a default,
// then the data columns.
struct ListDescription {
    ListSlot slot;
    QString objectName; // the grid's name, e.g. "vstTel"
    QString caption;    // the caption above the grid, with its Alt letter
    std::vector<ListColumn> columns;
    QStringList fixedLabels;
    // A new entry's label: the prefix, followed by the row count when numbered.
    QString newLabel;
    bool numberNewLabel = true;
    std::vector<std::string_view> newDatesToday;                // date fields a new entry starts today
    std::vector<std::pair<std::string_view, QString>> newTexts; // texts a new entry starts with
    int addColumn = 0;                                          // grid column the editor opens in after Add
    int editColumn = 0; // grid column Edit falls back to when the focused one is not editable
    std::optional<ListDefaults> defaults;
    QString editCaption = QStringLiteral("Edit");
    QString clearDefaultCaption = QStringLiteral("Clear the default item");

    const RecordLayout& layout() const { return *listSlotInfo(slot).entryLayout; }
    bool hasDefaultColumn() const { return defaults.has_value(); }
    int firstDataColumn() const { return hasDefaultColumn() ? 2 : 1; }
    int columnCount() const { return firstDataColumn() + int(columns.size()); }
    // The data column at a grid column; nullptr for "Num", "Def" and columns outside the grid.
    const ListColumn* column(int gridColumn) const;
    // The grid column of the label; -1 when the list has none.
    int labelColumn() const;
    bool isEditable(int gridColumn) const;
};

// The nine lists of the editor pages.
namespace ListDescriptions {
const ListDescription& telephone();
const ListDescription& icq();
const ListDescription& emails();
const ListDescription& urls();
const ListDescription& specialDates();
const ListDescription& children();
const ListDescription& relatives();
const ListDescription& holidays();
const ListDescription& ownerships();
} // namespace ListDescriptions

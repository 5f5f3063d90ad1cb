#pragma once

#include "core/editor/ListDescription.h"
#include "core/model/ListEntry.h"

#include <QDate>
#include <QLocale>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <map>
#include <vector>

class ContactWorkCopy;

// Which commands of a list can run now. Add always can.
struct ListCommandStates {
    bool edit = false; // also Delete, Set as default and commands that act on the focused row
    bool clearDefault = false;
    bool moveUp = false;
    bool moveDown = false;
};

// One editable list of an editor page while the page is open, without widgets: its rows (copies of
// the entries, kept as their stored bytes so untouched rows go back unchanged), its label choices and
// the contact's default values, which it reads and writes in the working copy at once.
//
// Values go in and out as QVariant: a QString for label and text columns, a QDate for date columns
// (invalid for no date), a double for number columns.
class EntryListState {
public:
    // A page's own rule for committing one column, run before the value is stored. It may rewrite
    // `value`, change other fields of `row` (these stay changed), or refuse: returning false stores
    // nothing in the column.
    using CommitRule = std::function<bool(ListEntry& row, QVariant& value)>;
    // A page's own text for a column, from the row: computed columns, or a number shown as money.
    using DisplayRule = std::function<QString(const ListEntry& row)>;

    // Load: the rows are copies of the working copy's entries; the label choices are the fixed
    // labels followed by every other label met, in row order.
    EntryListState(const ListDescription& description, ContactWorkCopy& copy);

    // Store: the working copy's list becomes copies of the rows, in row order.
    void store() const;

    const ListDescription& description() const { return m_description; }
    int rowCount() const { return int(m_rows.size()); }
    const ListEntry& row(int at) const { return m_rows[std::size_t(at)]; }
    const QStringList& labelChoices() const { return m_labelChoices; }

    void setCommitRule(int gridColumn, CommitRule rule) { m_commitRules[gridColumn] = std::move(rule); }
    void setDisplayRule(int gridColumn, DisplayRule rule) { m_displayRules[gridColumn] = std::move(rule); }
    // Shows a number column as the currency text, one blank, then the number with 2 decimals.
    void showAsCurrency(int gridColumn, const QString& currency);

    // What a cell shows and what its editor starts with.
    QString displayText(int at, int gridColumn, const QLocale& locale = QLocale()) const;
    QVariant editValue(int at, int gridColumn) const;

    // Stores an edited value: text cut to the field's capacity, a date as a whole day, a number as
    // it is. A new label joins the top of the label choices. When the row matched the default before
    // the store, the edited column's default field follows the new value. False when nothing was
    // stored (refused by the page's rule, a computed or unknown column).
    bool commit(int at, int gridColumn, QVariant value);

    // A new row at the end with the list's new-entry label and values; a new label joins the top of
    // the choices. Returns the new row's position.
    int add(const QDate& today);
    // Removes a row; returns the row to focus afterwards (the one that followed it, else the new last
    // row), -1 when the list is empty.
    int remove(int at);
    // Trades places with the row before (-1) or after (+1); false at either end.
    bool move(int at, int step);

    // Defaults (lists with a "Def" column).
    bool hasDefault() const;
    bool matchesDefault(int at) const;
    bool showsMarker(int at) const;
    void setDefault(int at);
    void clearDefault();

    // With `focused` the focused row, -1 for none; `selected` whether any row is selected.
    ListCommandStates commandStates(int focused, bool selected) const;

private:
    void offerLabel(const QString& label, bool atTop);
    void storeValue(ListEntry& row, const ListColumn& column, const QVariant& value) const;
    const DefaultField* defaultOf(std::string_view entryField) const;

    const ListDescription& m_description;
    ContactWorkCopy& m_copy;
    std::vector<ListEntry> m_rows;
    QStringList m_labelChoices;
    std::map<int, CommitRule> m_commitRules;
    std::map<int, DisplayRule> m_displayRules;
};

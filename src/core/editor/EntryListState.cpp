/*
 * Holds the rows of one list apart from the contact while they are edited. The constructor copies
 * the entries in, commit(), add(), remove() and move() change those copies, and store() writes
 * them back, so row edits reach the working copy only through that call. Default values take a
 * shorter path: commit(), setDefault() and clearDefault() write them to the working copy at once,
 * with or without store().
 */
#include "core/editor/EntryListState.h"

#include "core/contacts/ContactWorkCopy.h"
#include "core/util/DateStyles.h"
#include "core/util/DayNumber.h"

#include <algorithm>

// Both arguments are kept as references, so the description and the working copy must outlive this
// object.
EntryListState::EntryListState(const ListDescription& description, ContactWorkCopy& copy)
    : m_description(description), m_copy(copy), m_rows(copy.entries(description.slot)),
      m_labelChoices(description.fixedLabels) {
    for (const ListEntry& entry : m_rows)
        offerLabel(entry.text("LabelName"), false);
}

void EntryListState::store() const {
    m_copy.entries(m_description.slot) = m_rows;
}

void EntryListState::offerLabel(const QString& label, bool atTop) {
    // The comparison is case-sensitive, so "home" is offered beside "Home". A label already listed
    // keeps its place, even with atTop set.
    if (m_labelChoices.contains(label))
        return;
    if (atTop)
        m_labelChoices.prepend(label);
    else
        m_labelChoices.append(label);
}

void EntryListState::showAsCurrency(int gridColumn, const QString& currency) {
    const ListColumn* column = m_description.column(gridColumn);
    if (!column)
        return;
    // The rule outlives this call, so it holds its own copy of the currency. The field name is
    // only a view, whose characters must live as long as the rule.
    const std::string_view field = column->field;
    setDisplayRule(gridColumn, [currency, field](const ListEntry& row) {
        return currency + QLatin1Char(' ') + QLocale().toString(double(row.money(field)), 'f', 2);
    });
}

QString EntryListState::displayText(int at, int gridColumn, const QLocale& locale) const {
    // A display rule goes before the column's kind; tested later, it could not fill a computed
    // column, which ends as empty text below.
    if (const auto rule = m_displayRules.find(gridColumn); rule != m_displayRules.end())
        return rule->second(row(at));
    const ListColumn* column = m_description.column(gridColumn);
    if (!column || column->kind == ListColumnKind::Computed)
        return {};
    const ListEntry& entry = row(at);
    switch (column->kind) {
    case ListColumnKind::Date:
        return DateStyles::formatDate(column->dateStyle, entry.date(column->field), locale);
    case ListColumnKind::Number:
        return locale.toString(double(entry.money(column->field)), 'f', 2);
    default:
        return entry.text(column->field);
    }
}

QVariant EntryListState::editValue(int at, int gridColumn) const {
    const ListColumn* column = m_description.column(gridColumn);
    if (!column || column->kind == ListColumnKind::Computed)
        return {};
    const ListEntry& entry = row(at);
    switch (column->kind) {
    case ListColumnKind::Date: {
        const double day = entry.date(column->field);
        // Day numbers up to 1 count as no date.
        return day > 1 ? DayNumber::toDate(day) : QDate();
    }
    case ListColumnKind::Number:
        return double(entry.money(column->field));
    default:
        return entry.text(column->field);
    }
}

void EntryListState::storeValue(ListEntry& entry, const ListColumn& column, const QVariant& value) const {
    switch (column.kind) {
    case ListColumnKind::Date:
        entry.setDate(column.field, DayNumber::fromDate(value.toDate()));
        break;
    case ListColumnKind::Number:
        entry.setMoney(column.field, static_cast<long double>(value.toDouble()));
        break;
    default:
        // The same text again keeps the stored bytes as they are.
        if (entry.text(column.field) != value.toString())
            entry.setText(column.field, value.toString());
        break;
    }
}

// Null when the list has no default or does not bind this field, as with "LabelName".
const DefaultField* EntryListState::defaultOf(std::string_view entryField) const {
    if (!m_description.defaults)
        return nullptr;
    for (const DefaultField& field : m_description.defaults->fields)
        if (field.entryField == entryField)
            return &field;
    return nullptr;
}

bool EntryListState::commit(int at, int gridColumn, QVariant value) {
    const ListColumn* column = m_description.column(gridColumn);
    if (!column || column->kind == ListColumnKind::Computed || at < 0 || at >= rowCount())
        return false;
    ListEntry& entry = m_rows[std::size_t(at)];
    // Taken before the rule and the store, since either may change the row and it would then no
    // longer equal the default it has to carry along. With an empty default, a phone row whose
    // three bound fields are empty matches too, so entering 555 as its number also makes 555 the
    // default number.
    const bool wasDefault = matchesDefault(at);
    if (const auto rule = m_commitRules.find(gridColumn); rule != m_commitRules.end() && !rule->second(entry, value))
        return false;
    storeValue(entry, *column, value);
    if (column->kind == ListColumnKind::Label || column->kind == ListColumnKind::FixedLabel)
        offerLabel(entry.text(column->field), true);
    // The text is read back from the entry, not from the value, so text cut to the field's
    // capacity reaches the default in its cut form and the two can still match.
    if (const DefaultField* bound = defaultOf(column->field); bound && wasDefault)
        m_copy.setText(bound->copyField, entry.text(column->field));
    return true;
}

int EntryListState::add(const QDate& today) {
    ListEntry entry(m_description.layout());
    // With two rows the new label is "Phone 3". The number follows the row count, not the labels
    // in use, so labels need not be unique after a removal.
    const QString label = m_description.numberNewLabel ? m_description.newLabel + QString::number(rowCount() + 1)
                                                       : m_description.newLabel;
    entry.setText("LabelName", label);
    for (std::string_view field : m_description.newDatesToday)
        entry.setDate(field, DayNumber::fromDate(today));
    for (const auto& [field, text] : m_description.newTexts)
        entry.setText(field, text);
    m_rows.push_back(std::move(entry));
    offerLabel(label, true);
    return rowCount() - 1;
}

int EntryListState::remove(int at) {
    if (at < 0 || at >= rowCount())
        return -1;
    m_rows.erase(m_rows.begin() + at);
    // Of three rows, removing row 1 gives min(1, 1) = 1, and removing row 2 also gives 1, the new
    // last row. Removing the only row gives min(0, -1) = -1.
    return std::min(at, rowCount() - 1);
}

bool EntryListState::move(int at, int step) {
    const int other = at + step;
    // Both positions are checked before the casts below, which would turn -1 into a huge index.
    if (at < 0 || at >= rowCount() || other < 0 || other >= rowCount())
        return false;
    std::swap(m_rows[std::size_t(at)], m_rows[std::size_t(other)]);
    return true;
}

bool EntryListState::hasDefault() const {
    // The deciding field alone counts: a default area code without a default number is no default.
    return m_description.defaults && !m_copy.text(m_description.defaults->decidingField).isEmpty();
}

bool EntryListState::matchesDefault(int at) const {
    if (!m_description.defaults)
        return false;
    const ListEntry& entry = row(at);
    // All bound fields must agree, so a phone row with the right number but another area code does
    // not match. Several equal rows match together. The position must be a valid row.
    return std::all_of(
        m_description.defaults->fields.begin(), m_description.defaults->fields.end(),
        [&](const DefaultField& field) { return entry.text(field.entryField) == m_copy.text(field.copyField); });
}

bool EntryListState::showsMarker(int at) const {
    if (!matchesDefault(at))
        return false;
    // Without markerNeedsValue, a row with empty bound fields is marked while the default is
    // empty; the ICQ and e-mail lists set the flag to prevent that.
    return !m_description.defaults->markerNeedsValue || hasDefault();
}

void EntryListState::setDefault(int at) {
    if (!m_description.defaults || at < 0 || at >= rowCount())
        return;
    // Copies values and keeps no link to the row, so moving or removing the row later leaves the
    // default in place.
    for (const DefaultField& field : m_description.defaults->fields)
        m_copy.setText(field.copyField, row(at).text(field.entryField));
}

void EntryListState::clearDefault() {
    if (!m_description.defaults)
        return;
    for (const DefaultField& field : m_description.defaults->fields)
        m_copy.setText(field.copyField, QString());
}

ListCommandStates EntryListState::commandStates(int focused, bool selected) const {
    // With no row in focus, edit and both moves are off. Clearing the default depends on the
    // contact alone, so it stays possible on an empty list.
    const bool onRow = focused >= 0 && focused < rowCount();
    return {.edit = onRow && selected,
            .clearDefault = hasDefault(),
            .moveUp = onRow && focused > 0,
            .moveDown = onRow && focused < rowCount() - 1};
}

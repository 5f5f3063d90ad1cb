#include "core/contacts/ContactListOrder.h"

#include "core/contacts/ContactListColumns.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <thread>

namespace ContactListOrder {

namespace {

constexpr size_t kKeysOnTwoThreads = 20000;

const FieldDef* sortField(int column) {
    if (column < 0 || column >= ContactListColumns::kCount)
        return nullptr;
    const std::string_view name = ContactListColumns::column(column).sortField;
    return name.empty() ? nullptr : &Layouts::contactRecord.field(name);
}

TextSortKey sortKey(const char* image, const FieldDef& field, TextOrder text) {
    return TextSortKey(FieldAccess::textBytes(image, field), text);
}

} // namespace

bool SortState::clickHeader(int clickedColumn) {
    if (clickedColumn < 0 || clickedColumn > 6 || clickedColumn == ContactListColumns::kNotes)
        return false;
    if (clickedColumn == column)
        order = order == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    column = clickedColumn;
    return true;
}

int compare(const ContactRecord& a, const ContactRecord& b, int column, TextOrder text) {
    const FieldDef* field = sortField(column);
    if (!field)
        return 0;
    const TextSortKey keyA = sortKey(a.image(), *field, text);
    const TextSortKey keyB = sortKey(b.image(), *field, text);
    return keyA < keyB ? -1 : keyB < keyA ? 1 : 0;
}

std::vector<int> sortedOrder(std::span<const char* const> rows, const SortState& sort) {
    std::vector<int> order(rows.size());
    std::iota(order.begin(), order.end(), 0);
    const FieldDef* field = sortField(sort.column);
    if (!field)
        return order;
    // The keys are made once per row rather than once per comparison; for a large folder on two
    // threads, as making them takes most of the time.
    std::vector<std::optional<TextSortKey>> made(rows.size());
    const auto make = [&](size_t from, size_t to) {
        for (size_t i = from; i < to; ++i)
            made[i].emplace(sortKey(rows[i], *field, sort.text));
    };
    if (rows.size() >= kKeysOnTwoThreads) {
        std::jthread half(make, rows.size() / 2, rows.size());
        make(0, rows.size() / 2);
    } else {
        make(0, rows.size());
    }
    std::vector<TextSortKey> keys;
    keys.reserve(rows.size());
    for (std::optional<TextSortKey>& key : made)
        keys.push_back(std::move(*key));
    if (sort.order == Qt::AscendingOrder)
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return keys[a] < keys[b]; });
    else
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return keys[b] < keys[a]; });
    return order;
}

bool mayStandBefore(const char* a, const char* b, const SortState& sort) {
    const FieldDef* field = sortField(sort.column);
    if (!field)
        return true;
    const TextSortKey keyA = sortKey(a, *field, sort.text);
    const TextSortKey keyB = sortKey(b, *field, sort.text);
    return sort.order == Qt::AscendingOrder ? !(keyB < keyA) : !(keyA < keyB);
}

int focusAfterDelete(const std::vector<bool>& selected) {
    const auto firstSelected = std::find(selected.begin(), selected.end(), true);
    if (firstSelected == selected.end())
        return -1;
    const int first = static_cast<int>(firstSelected - selected.begin());
    // Every row between the first selected one and the next unselected one goes, so that row
    // lands where the first selected one was.
    if (std::find(firstSelected, selected.end(), false) != selected.end())
        return first;
    // Nothing unselected follows: the last remaining row is the one just before the first selected.
    return first - 1;
}

int dropDestination(int from, int target, DropPlace place) {
    int destination = place == DropPlace::Below ? target + 1 : target;
    if (from < destination)
        --destination;
    return destination;
}

} // namespace ContactListOrder

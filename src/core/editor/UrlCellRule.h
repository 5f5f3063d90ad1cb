#pragma once

#include "core/model/ListEntry.h"

#include <QVariant>

// How a typed web address is committed into a URL list cell: an empty text keeps the address the
// row had; any other text is stored normalised (WebAddress), so the default follows the normal form.
namespace UrlCellRule {

// A commit rule of EntryListState.
bool commit(ListEntry& row, QVariant& value);

} // namespace UrlCellRule

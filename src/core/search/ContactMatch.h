#pragma once

#include <functional>

class ContactRecord;
class SearchText;

// Which contacts a search hits: those whose Name, Nickname, DefEMailAddress or Description holds
// the text.
namespace ContactMatch {

bool matches(const ContactRecord& record, const SearchText& text);

// The first of `rowCount` rows, from row `from` on, whose contact matches; -1 when none does.
using ContactAt = std::function<const ContactRecord*(int row)>;
int firstMatchingRow(const ContactAt& contactAt, int rowCount, int from, const SearchText& text);

} // namespace ContactMatch

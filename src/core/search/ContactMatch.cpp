/*
 * Tests a contact's stored field bytes against the search text and walks the rows of a list to the
 * first contact that fits.
 */
#include "core/search/ContactMatch.h"

#include "core/model/ContactRecord.h"
#include "core/search/SearchText.h"

#include <array>

namespace ContactMatch {

bool matches(const ContactRecord& record, const SearchText& text) {
    // The fields are looked up by name once, on the first call, and the pointers serve every later
    // one.
    static const std::array<const FieldDef*, 4> fields = {
        &Layouts::contactRecord.field("Name"), &Layouts::contactRecord.field("Nickname"),
        &Layouts::contactRecord.field("DefEMailAddress"), &Layouts::contactRecord.field("Description")};
    for (const FieldDef* field : fields)
        if (const QByteArray stored = FieldAccess::textBytes(record.image(), *field);
            text.occursInStored(stored.constData(), stored.size()))
            return true;
    return false;
}

int firstMatchingRow(const ContactAt& contactAt, int rowCount, int from, const SearchText& text) {
    // A negative `from` begins at row 0, and a row without a contact is passed over.
    for (int row = std::max(from, 0); row < rowCount; ++row)
        if (const ContactRecord* record = contactAt(row); record && matches(*record, text))
            return row;
    return -1;
}

} // namespace ContactMatch

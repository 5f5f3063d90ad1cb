#include "core/contacts/ContactListColumns.h"

namespace ContactListColumns {

const std::array<Column, kCount>& all() {
    static const std::array<Column, kCount> columns{{
        {"Num", 45, 5, true, {}, ""},
        {"", 21, 21, false, {}, "Notes icon"},
        {"Name", 70, 40, false, "Name", "Name"},
        {"Nickname", 40, 40, false, "Nickname", "Nickname"},
        {"E-mail address", 105, 40, false, "DefEMailAddress", "Default E-mail address"},
        // The telephone column shows the whole number but sorts by the country code alone.
        {"Telephone num", 84, 40, false, "DefCountryCode", "Default telephone number"},
        {"URL address", 45, 40, false, "DefURLAddress", "Default URL address"},
        {"ICQ number", 40, 40, false, "DefICQNumber", "Default ICQ number"},
        {"Description", 40, 40, false, "Description", "Description"},
    }};
    return columns;
}

QString numHint() {
    return QStringLiteral("Has notes or not");
}

QString cellText(const char* image, int column) {
    const auto text = [image](std::string_view field) {
        return FieldAccess::text(image, Layouts::contactRecord.field(field));
    };
    switch (column) {
    case kNum:
    case kNotes:
        return {};
    case kTelephone:
        return text("DefCountryCode") + QLatin1Char(' ') + text("DefAreaCode") + QLatin1Char(' ') +
               text("DefTelephoneNumber");
    default:
        return text(all()[column].sortField);
    }
}

QString positionText(int row) {
    return QString::number(row + 1);
}

bool hasNotes(const char* image) {
    return FieldAccess::integer(image, Layouts::contactRecord.field("NumOfNotes")) > 0;
}

} // namespace ContactListColumns

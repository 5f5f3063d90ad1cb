#include "core/model/ListEntry.h"

#include <cstring>

ListEntry::ListEntry(const RecordLayout& layout) : layout_(&layout), bytes_(layout.size, '\0') {}

ListEntry::ListEntry(const RecordLayout& layout, const char* bytes, qsizetype available)
    : layout_(&layout), bytes_(layout.size, '\0') {
    std::memcpy(bytes_.data(), bytes, std::min<qsizetype>(available, layout.size));
}

QString ListEntry::text(std::string_view field) const {
    return FieldAccess::text(bytes_.constData(), layout_->field(field));
}
QByteArray ListEntry::textBytes(std::string_view field) const {
    return FieldAccess::textBytes(bytes_.constData(), layout_->field(field));
}
void ListEntry::setText(std::string_view field, QStringView value) {
    FieldAccess::setText(bytes_.data(), layout_->field(field), value);
}
qint32 ListEntry::integer(std::string_view field) const {
    return FieldAccess::integer(bytes_.constData(), layout_->field(field));
}
void ListEntry::setInteger(std::string_view field, qint32 value) {
    FieldAccess::setInteger(bytes_.data(), layout_->field(field), value);
}
double ListEntry::date(std::string_view field) const {
    return FieldAccess::date(bytes_.constData(), layout_->field(field));
}
void ListEntry::setDate(std::string_view field, double value) {
    FieldAccess::setDate(bytes_.data(), layout_->field(field), value);
}
long double ListEntry::money(std::string_view field) const {
    return FieldAccess::money(bytes_.constData(), layout_->field(field));
}
void ListEntry::setMoney(std::string_view field, long double value) {
    FieldAccess::setMoney(bytes_.data(), layout_->field(field), value);
}

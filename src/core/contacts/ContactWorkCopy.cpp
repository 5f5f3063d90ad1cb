#include "core/contacts/ContactWorkCopy.h"

#include "core/util/DayNumber.h"

#include <QStringList>
#include <QtGlobal>

#include <algorithm>
#include <cmath>

namespace {

// Fields the transfer sets itself rather than the pages: selection and filing, the header, the
// thumbnail choice and the two dates. The list counts come from the slot table.
constexpr std::string_view kOwnFields[] = {"Selected", "FolderId",       "Name",        "Nickname",    "Description",
                                           "Currency", "DefThumbnailId", "DateEntered", "DateModified"};

// The address fields whose joined text decides whether a new contact keeps an address entry.
constexpr std::string_view kAddressLineFields[] = {"Street1", "Street2", "Street3", "City", "State", "ZipCode"};

bool isCountField(std::string_view name) {
    const auto& all = allListSlots();
    return std::any_of(all.begin(), all.end(), [name](const ListSlotInfo& s) { return s.countField == name; });
}

// Spaces and control characters at both ends do not count.
bool isBlankAddress(const ListEntry& entry) {
    QStringList parts;
    for (std::string_view field : kAddressLineFields)
        parts << entry.text(field);
    const QString joined = parts.join(QLatin1Char(' '));
    return std::all_of(joined.begin(), joined.end(), [](QChar c) { return c.unicode() <= u' '; });
}

// A day number whose whole days are 0 shows as no date.
QDateTime shownMoment(double dayNumber) {
    return std::trunc(dayNumber) == 0 ? QDateTime() : DayNumber::toDateTime(dayNumber);
}

} // namespace

ContactWorkCopy::ContactWorkCopy() {
    for (const FieldDef& f : Layouts::contactRecord.fields) {
        if (!carries(f))
            continue;
        switch (f.kind) {
        case FieldKind::Text:
            m_texts.emplace(f.name, QString());
            break;
        case FieldKind::Integer:
            m_integers.emplace(f.name, 0);
            break;
        case FieldKind::Date:
            m_dates.emplace(f.name, DayNumber::kNoDate);
            break;
        case FieldKind::Money:
            m_money.emplace(f.name, 0.0L);
            break;
        case FieldKind::Byte:
            break;
        }
    }
}

bool ContactWorkCopy::carries(const FieldDef& field) {
    if (field.kind == FieldKind::Byte || isCountField(field.name))
        return false;
    return std::find(std::begin(kOwnFields), std::end(kOwnFields), field.name) == std::end(kOwnFields);
}

ContactWorkCopy ContactWorkCopy::load(const ContactRecord& record) {
    ContactWorkCopy copy;
    copy.m_fullName = record.text("Name");
    copy.m_nickname = record.text("Nickname");
    copy.m_description = record.text("Description");
    copy.m_currency = record.text("Currency");
    copy.m_dateAdded = shownMoment(record.date("DateEntered")).date();
    copy.m_dateEdited = shownMoment(record.date("DateModified"));

    for (auto& [name, value] : copy.m_texts)
        value = record.text(name);
    for (auto& [name, value] : copy.m_integers)
        value = record.integer(name);
    for (auto& [name, value] : copy.m_dates)
        value = record.date(name);
    for (auto& [name, value] : copy.m_money)
        value = record.money(name);

    for (const ListSlotInfo& info : allListSlots()) {
        if (info.entryLayout)
            copy.entries(info.slot) = record.entries(info.slot);
    }
    copy.m_notes = record.list(ListSlot::Notes);
    return copy;
}

std::vector<ContactWorkCopy::OverlongText> ContactWorkCopy::overlongTexts() const {
    std::vector<OverlongText> found;
    auto check = [&](std::string_view field, const QString& text) {
        const int capacity = Layouts::contactRecord.field(field).capacity();
        if (text.size() > capacity / 4 && text.toUtf8().size() > capacity) // a character takes at most four bytes
            found.push_back({field, text, capacity});
    };
    check("Name", m_fullName);
    check("Nickname", m_nickname);
    check("Description", m_description);
    check("Currency", m_currency);
    for (const auto& [name, value] : m_texts)
        check(name, value);
    return found;
}

void ContactWorkCopy::storeInto(ContactRecord& record, StoreMode mode, const QDateTime& now, qint32 folderId) const {
    if (mode == StoreMode::Add) {
        record = ContactRecord();
        record.setSelected(true);
        record.setInteger("FolderId", folderId);
        record.ensureUid();
    }
    record.setText("Name", m_fullName);
    record.setText("Nickname", m_nickname);
    record.setText("Description", m_description);
    record.setText("Currency", m_currency);
    record.setInteger("DefThumbnailId", 0);
    record.setDate("DateEntered", DayNumber::fromDate(m_dateAdded));
    record.setDate("DateModified", mode == StoreMode::Add ? DayNumber::kNoDate : DayNumber::fromDateTime(now));

    for (const auto& [name, value] : m_texts)
        record.setText(name, value);
    for (const auto& [name, value] : m_integers)
        record.setInteger(name, value);
    for (const auto& [name, value] : m_dates)
        record.setDate(name, value);
    for (const auto& [name, value] : m_money)
        record.setMoney(name, value);

    for (const ListSlotInfo& info : allListSlots()) {
        if (info.slot == ListSlot::Images)
            continue;
        if (info.slot == ListSlot::Notes) {
            record.list(ListSlot::Notes) = m_notes;
            record.setInteger(info.countField, static_cast<qint32>(m_notes.size()));
            continue;
        }
        std::vector<ListEntry> written = entries(info.slot);
        if (mode == StoreMode::Add && (info.slot == ListSlot::Home || info.slot == ListSlot::Work))
            std::erase_if(written, isBlankAddress);
        record.rewriteList(info.slot, written);
        record.setInteger(info.countField, static_cast<qint32>(written.size()));
    }
}

const FieldDef& ContactWorkCopy::carried(std::string_view field, FieldKind kind) const {
    const FieldDef& f = Layouts::contactRecord.field(field);
    if (f.kind != kind || !carries(f))
        qFatal("ContactWorkCopy: %.*s is not a carried field of that kind", int(field.size()), field.data());
    return f;
}

QString ContactWorkCopy::text(std::string_view field) const {
    return m_texts.find(carried(field, FieldKind::Text).name)->second;
}

void ContactWorkCopy::setText(std::string_view field, const QString& value) {
    m_texts[carried(field, FieldKind::Text).name] = value;
}

qint32 ContactWorkCopy::integer(std::string_view field) const {
    return m_integers.find(carried(field, FieldKind::Integer).name)->second;
}

void ContactWorkCopy::setInteger(std::string_view field, qint32 value) {
    m_integers[carried(field, FieldKind::Integer).name] = value;
}

double ContactWorkCopy::date(std::string_view field) const {
    return m_dates.find(carried(field, FieldKind::Date).name)->second;
}

void ContactWorkCopy::setDate(std::string_view field, double value) {
    m_dates[carried(field, FieldKind::Date).name] = value;
}

long double ContactWorkCopy::money(std::string_view field) const {
    return m_money.find(carried(field, FieldKind::Money).name)->second;
}

void ContactWorkCopy::setMoney(std::string_view field, long double value) {
    m_money[carried(field, FieldKind::Money).name] = value;
}

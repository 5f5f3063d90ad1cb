/*
 * Turns one template key into text. cardFieldValue sends the key to recordValue for the contact
 * itself or to listValue for an entry of a repeated block. Both try the special keys first and
 * then fall back to layoutValue, which finds a stored field by name and formats it by its kind. An
 * optional passes between these steps so that an unknown key can be told from a known one with
 * empty text.
 */
#include "core/card/CardFieldValue.h"

#include "core/card/CardListKind.h"
#include "core/card/CardValueFormat.h"
#include "core/model/MeasureUnits.h"
#include "core/util/DateStyles.h"

#include <optional>

namespace {

// The card always shows dates as "ddd d mmm yy", whatever date style the settings choose.

using Lookup = QString (*)(const CardInputs&);

// The value is a plain function pointer, so the lambdas in the table below must not capture
// anything; what they need comes in through CardInputs.
struct ComputedKey {
    std::string_view name;
    Lookup value;
};

// The contact's own symbol is used even when it is empty; the locale's symbol does not step in for
// it.
QString currencyText(const CardInputs& in) {
    return in.settings.useCustomCurrencySymbol ? in.record.text("Currency")
                                               : in.settings.locale.currencySymbol(QLocale::CurrencySymbol);
}

// Adds the slash only where it is missing, so "a/Images" and "a/Images/" both give "a/Images/". An
// empty folder stays empty, so that a name put after it does not become a path from the root.
QString imagesFolder(const CardInputs& in) {
    QString folder = in.settings.imagesFolder;
    if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

QString moneyText(const CardInputs& in, long double value) {
    return CardValueFormat::money(value, in.settings.locale);
}

// Searched before the stored fields, so an entry here hides a field of the same name. Currency and
// CompanyLogoFileName depend on this: both are also stored fields and would otherwise show their
// raw text.
const ComputedKey kComputedKeys[] = {
    {"Currency", currencyText},
    {"TotalIncome",
     [](const CardInputs& in) { return moneyText(in, in.record.money("Salary") + in.record.money("OtherIncome")); }},
    {"TotalNetworth",
     [](const CardInputs& in) { return moneyText(in, in.record.money("Cash") + in.record.money("Assets")); }},
    {"TotalOwnerships", [](const CardInputs& in) { return moneyText(in, in.details.totalOwnerships); }},
    {"Age",
     [](const CardInputs& in) { return CardValueFormat::age(in.record.date("DateOfBirth"), in.settings.today); }},
    // The unit names of the stored unit codes, for showing after the numbers.
    {"HeightUnit",
     [](const CardInputs& in) {
         return MeasureUnits::name(MeasureUnits::heightUnits(), in.record.integer("HeightMeasure"));
     }},
    {"WeightUnit",
     [](const CardInputs& in) {
         return MeasureUnits::name(MeasureUnits::weightUnits(), in.record.integer("WeightMeasure"));
     }},
    // Built even without a logo: the images folder alone.
    {"CompanyLogoThumbName",
     [](const CardInputs& in) { return imagesFolder(in) + in.record.text("CompanyLogoFileName"); }},
    {"CompanyLogoFileName",
     [](const CardInputs& in) {
         const QString logo = in.record.text("CompanyLogoFileName");
         // An empty logo gives empty text and not the bare folder, unlike the key above.
         return logo.isEmpty() ? QString() : imagesFolder(in) + logo;
     }},
};

// Fields of the stored layouts that are bookkeeping, not something a card shows.
bool isHiddenField(std::string_view name) {
    // These names count as unknown keys in layoutValue, for the contact and for list entries
    // alike.
    return name == "Selected" || name == "FolderId" || name == "EntryNumber";
}

QString fieldText(const char* image, const FieldDef& field, const CardInputs& in) {
    switch (field.kind) {
    case FieldKind::Text:
        return FieldAccess::text(image, field);
    case FieldKind::Integer:
        return QString::number(FieldAccess::integer(image, field));
    case FieldKind::Date:
        // Stored dates follow the date style and locale of the settings.
        return DateStyles::formatDate(in.settings.dateStyle, FieldAccess::date(image, field), in.settings.locale);
    case FieldKind::Money:
        return moneyText(in, FieldAccess::money(image, field));
    case FieldKind::Byte:
        // A byte field has no text form and gives "". It is still a known key, so the caller's
        // fallback is not used for it.
        break;
    }
    return {};
}

// A key read through a stored layout; nullopt when the layout has no such shown field.
std::optional<QString> layoutValue(const RecordLayout& layout, const char* image, std::string_view key,
                                   const CardInputs& in) {
    const FieldDef* field = layout.find(key);
    if (!field || isHiddenField(field->name))
        return std::nullopt;
    return fieldText(image, *field, in);
}

QString recordValue(std::string_view key, const CardInputs& in) {
    for (const ComputedKey& computed : kComputedKeys)
        if (computed.name == key)
            return computed.value(in);
    return layoutValue(Layouts::contactRecord, in.record.image(), key, in).value_or(QString());
}

// The lists for which the "Default" key is answered from the record. In the other lists the key is
// looked up as a stored field.
bool hasDefault(ListSlot slot) {
    return slot == ListSlot::ICQs || slot == ListSlot::Telephone || slot == ListSlot::EMails || slot == ListSlot::URLs;
}

// The keys of one entry beyond its stored fields; nullopt when the key is not one of its list's keys.
std::optional<QString> entryValue(ListSlot slot, const ListEntry& entry, int index, std::string_view key,
                                  const CardInputs& in) {
    // Counted from 1 for the reader: the entry at index 0 shows "1".
    if (key == "RecNum")
        return QString::number(index + 1);
    // An entry that is not the default gives empty text and not "No", so a template can place the
    // key without marking the other entries.
    if (key == "Default" && hasDefault(slot))
        return in.record.isDefaultEntry(slot, entry) ? QStringLiteral("Yes") : QString();
    if (key == "Days" && slot == ListSlot::Holidays)
        return CardValueFormat::days(entry.date("DateFrom"), entry.date("DateTo"));
    if (key == "Age" && (slot == ListSlot::Children || slot == ListSlot::Relatives))
        return CardValueFormat::age(entry.date("DateOfBirth"), in.settings.today);
    // A child's label is its gender, a relative's its relation.
    if ((key == "Gender" && slot == ListSlot::Children) || (key == "Relation" && slot == ListSlot::Relatives))
        return entry.text("LabelName");
    return layoutValue(entry.layout(), entry.bytes().constData(), key, in);
}

// Gives the currency wherever the block has no value of its own for that key. For other keys the
// fallback is empty, so the same returns serve both cases.
QString listValue(int kind, int index, std::string_view key, const CardInputs& in) {
    const QString currency = key == "Currency" ? currencyText(in) : QString();
    // This range check must come before the cast and slotOf. Images and the kinds numbered after
    // it are not read from the contact's lists here.
    if (kind < 0 || kind >= static_cast<int>(CardListKind::Images))
        return currency;
    const ListSlot slot = CardListKinds::slotOf(static_cast<CardListKind>(kind));
    const std::vector<ListEntry>& entries = in.details.list(slot);
    // A block may be rendered once for an empty list; index 0 is then outside it and must not
    // reach the entry access below.
    if (index < 0 || index >= static_cast<int>(entries.size()))
        return currency;
    const ListEntry& entry = entries[static_cast<std::size_t>(index)];
    // Address blocks show only the eight address fields, not even the currency.
    if (slot == ListSlot::Home || slot == ListSlot::Work)
        return layoutValue(entry.layout(), entry.bytes().constData(), key, in).value_or(QString());
    // The fallback applies only when the entry does not know the key. A known field that is empty
    // stays empty.
    return entryValue(slot, entry, index, key, in).value_or(currency);
}

} // namespace

QString cardFieldValue(bool inList, int kind, int index, const QString& key, const CardInputs& inputs) {
    // The bytes are kept in a named variable because name only points into them; a temporary would
    // be gone before the lookup. Field names are compared as these single-byte characters.
    const QByteArray latin1 = key.toLatin1();
    const std::string_view name(latin1.constData(), static_cast<std::size_t>(latin1.size()));
    return inList ? listValue(kind, index, name, inputs) : recordValue(name, inputs);
}

#include "core/vcard/ContactToVCard.h"

#include "core/model/ContactExtension.h"
#include "core/model/SpecialDate.h"
#include "core/pictures/ImageEntries.h"
#include "core/pictures/PictureFormat.h"
#include "core/vcard/VCardDates.h"
#include "core/vcard/VCardEntries.h"
#include "core/vcard/VCardFieldText.h"
#include "core/vcard/VCardLine.h"
#include "core/vcard/VCardNotes.h"
#include "core/vcard/VCardToContact.h"
#include "core/vcard/VCardValue.h"

#include <vector>

namespace ContactToVCard {

namespace {

struct EntryPlace {
    ListSlot slot;
    int index;
    qsizetype property;
};

void add(VCardCard& card, QByteArray name, QString value) {
    card.properties.append(VCardProperty::make(std::move(name), std::move(value)));
}

void addText(VCardCard& card, QByteArray name, const QString& text) {
    if (!text.isEmpty())
        add(card, std::move(name), VCardValue::escape(text));
}

QString sexOf(const QString& gender) {
    static const QStringList male = {"m", "male", "man", "boy"}, female = {"f", "female", "woman", "girl"};
    const QString g = gender.trimmed().toLower();
    return male.contains(g) ? QStringLiteral("M") : female.contains(g) ? QStringLiteral("F") : QString();
}

void addNames(VCardCard& card, const ContactRecord& r) {
    const QString name = r.text("Name");
    add(card, "FN", VCardValue::escape(name));
    const QString kept = keptStructuredName(r);
    add(card, "N", kept.isEmpty() ? structuredName(name) : kept);
    addText(card, "NICKNAME", r.text("Nickname"));
    if (const QString department = r.text("Department"); !department.isEmpty())
        add(card, "ORG", VCardValue::join({r.text("CompanyName"), department}, u';'));
    else
        addText(card, "ORG", r.text("CompanyName"));
    addText(card, "TITLE", r.text("JobTitle"));
    addText(card, "ROLE", r.text("Description"));
    if (const QString gender = r.text("Gender"); !gender.isEmpty())
        add(card, "GENDER", sexOf(gender) + u';' + VCardValue::escape(gender));
}

void addDates(VCardCard& card, const ContactRecord& r) {
    if (const QString birthday = VCardDates::date(r.date("DateOfBirth")); !birthday.isEmpty())
        add(card, "BDAY", birthday);
    for (const ListEntry& e : r.entries(ListSlot::Dates))
        if (e.text("LabelName").contains(QLatin1String(SpecialDate::kAnniversary), Qt::CaseInsensitive)) {
            if (const QString day = VCardDates::date(e.date("Date")); !day.isEmpty())
                add(card, "ANNIVERSARY", day);
            break;
        }
}

std::vector<EntryPlace> addEntries(VCardCard& card, const ContactRecord& r) {
    std::vector<EntryPlace> places;
    for (const ListSlotInfo& info : allListSlots()) {
        if (!info.entryLayout)
            continue;
        const std::vector<ListEntry> list = r.entries(info.slot);
        for (int i = 0; i < int(list.size()); ++i) {
            places.push_back({info.slot, i, card.properties.size()});
            card.properties.append(
                VCardEntries::hasStandardProperty(info.slot)
                    ? VCardEntries::toProperty(info.slot, list[i], r.isDefaultEntry(info.slot, list[i]))
                    : VCardEntries::toOwnProperty(info.slot, list[i]));
        }
    }
    return places;
}

void addNotes(VCardCard& card, const ContactRecord& r, const QString& folderPath) {
    const QByteArray& notes = r.list(ListSlot::Notes);
    if (!notes.isEmpty()) {
        addText(card, "NOTE", VCardNotes::toPlainText(notes));
        add(card, VCardToContact::kNotes, QString::fromLatin1(notes.toBase64()));
    }
    addText(card, "CATEGORIES", folderPath);
    if (const QString revised = VCardDates::timestamp(r.date("DateModified")); !revised.isEmpty())
        add(card, "REV", revised);
}

// The contact's identity, and the properties of other programs it keeps, as they came. A contact of an
// older file without a UID gets one for this card, so other programs can tell it from the others.
void addKept(VCardCard& card, const ContactRecord& r) {
    const QString uid = r.uid();
    add(card, "UID", uid.isEmpty() ? ContactRecord::newUid() : uid);
    for (const QByteArray& line : r.keptVCardLines()) {
        VCardProperty p;
        if (VCardLine::parse(line, p))
            card.properties.append(std::move(p));
    }
}

// Adds the exact form of whatever the card would not give back.
void addExactForms(VCardCard& card, const ContactRecord& r, const std::vector<EntryPlace>& places) {
    // The date entered is the day of the import, as for every contact added to a file.
    const ContactRecord back = VCardToContact::convert(card, r.date("DateEntered")).record;
    if (back.extension() != r.extension())
        add(card, VCardToContact::kExtension, QString::fromLatin1(r.extension().toBase64()));
    for (const FieldDef& f : Layouts::contactRecord.fields)
        if (VCardFieldText::significantBytes(back.image(), f) != VCardFieldText::significantBytes(r.image(), f))
            add(card, VCardToContact::ownFieldProperty(f), VCardFieldText::format(r.image(), f));
    for (const ListSlotInfo& info : allListSlots()) {
        if (!info.entryLayout || back.list(info.slot) == r.list(info.slot))
            continue;
        const std::vector<ListEntry> mine = r.entries(info.slot), theirs = back.entries(info.slot);
        for (const EntryPlace& place : places)
            if (place.slot == info.slot &&
                (place.index >= int(theirs.size()) || !(theirs[place.index] == mine[place.index])))
                VCardEntries::addRawBytes(card.properties[place.property], mine[place.index]);
    }
}

QString mimeType(const QByteArray& bytes) {
    const std::optional<PictureFormat::Format> format = PictureFormat::sniff(bytes);
    return QLatin1String(format ? format->mimeType : "image/jpeg");
}

void addPicture(VCardCard& card, QByteArray name, const std::optional<QByteArray>& bytes, const QString& place) {
    if (!bytes || bytes->isEmpty())
        return;
    VCardProperty picture = VCardProperty::make(
        std::move(name),
        QStringLiteral("data:%1;base64,%2").arg(mimeType(*bytes), QString::fromLatin1(bytes->toBase64())));
    picture.addParameter(kImageParameter, place);
    card.properties.append(std::move(picture));
}

// Each readable picture inline as a 4.0 data: address, with the place of its entry, so this program
// pairs it with the entry again and other programs see the photo; the company logo as the LOGO.
void addPhotos(VCardCard& card, const ContactRecord& r, const PictureReader& readPicture) {
    const std::vector<ListEntry> images = r.entries(ListSlot::Images);
    for (int i = 0; i < int(images.size()); ++i)
        addPicture(card, "PHOTO", readPicture(ImageEntries::storedName(images[i])), QString::number(i));
    if (const QString logo = r.text("CompanyLogoFileName"); !logo.isEmpty())
        addPicture(card, "LOGO", readPicture(logo), QStringLiteral("logo"));
}

} // namespace

const QByteArray kImageParameter = "X-QUORVIN-IMAGE";

QString structuredName(const QString& name) {
    const QString trimmed = name.trimmed();
    const qsizetype space = trimmed.lastIndexOf(u' ');
    const QString family = space < 0 ? trimmed : trimmed.mid(space + 1);
    const QString given = space < 0 ? QString() : trimmed.left(space);
    return VCardValue::join({family, given, {}, {}, {}}, u';');
}

// Kept with the name it belongs to: once the user renames the contact, its parts are those of the new name.
QString keptStructuredName(const ContactRecord& record) {
    const QList<QByteArray> kept = ContactExtension::valuesOf(record.extension(), ContactExtension::VCardName);
    if (kept.isEmpty())
        return {};
    const QString text = QString::fromUtf8(kept.first());
    const qsizetype lineBreak = text.indexOf(u'\n');
    return lineBreak >= 0 && text.mid(lineBreak + 1) == record.text("Name") ? text.left(lineBreak) : QString();
}

QByteArray structuredNameArea(const QString& n, const QString& name) {
    if (n.isEmpty() || n == structuredName(name))
        return {};
    return ContactExtension::withValues({}, ContactExtension::VCardName, {(n + u'\n' + name).toUtf8()});
}

void keepStructuredName(ContactRecord& record, const QString& n) {
    const QByteArray area = structuredNameArea(n, record.text("Name"));
    record.extension() = ContactExtension::withValues(record.extension(), ContactExtension::VCardName,
                                                      ContactExtension::valuesOf(area, ContactExtension::VCardName));
}

VCardCard convert(const ContactRecord& record, const QString& folderPath, const PictureReader& readPicture) {
    VCardCard card;
    card.version = "4.0";
    add(card, VCardToContact::kMarker, QStringLiteral("1"));
    addNames(card, record);
    addDates(card, record);
    const std::vector<EntryPlace> places = addEntries(card, record);
    addNotes(card, record, folderPath);
    addKept(card, record);
    addExactForms(card, record, places);
    if (readPicture) // after the exact forms: the entries themselves travel in their own property
        addPhotos(card, record, readPicture);
    return card;
}

} // namespace ContactToVCard

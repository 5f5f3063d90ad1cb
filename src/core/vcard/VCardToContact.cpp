#include "core/vcard/VCardToContact.h"

#include "core/model/SpecialDate.h"
#include "core/pictures/ImageEntries.h"
#include "core/vcard/ContactToVCard.h"
#include "core/vcard/VCardDates.h"
#include "core/vcard/VCardEntries.h"
#include "core/vcard/VCardFieldText.h"
#include "core/vcard/VCardNotes.h"
#include "core/vcard/VCardValue.h"
#include "core/vcard/VCardWriter.h"

#include <QHash>

#include <array>
#include <optional>
#include <vector>

namespace VCardToContact {

const QByteArray kMarker = "X-QUORVIN-VERSION";
const QByteArray kNotes = "X-QUORVIN-NOTES";
const QByteArray kExtension = "X-QUORVIN-EXTENSION";

namespace {

const QByteArray kFieldPrefix = "X-QUORVIN-FIELD-";

QString genderText(const VCardProperty& p) {
    const QStringList parts = VCardValue::split(p.value, u';');
    if (parts.size() > 1 && !parts[1].isEmpty())
        return parts[1];
    static const QHash<QString, QString> sexes = {
        {"M", "Male"}, {"F", "Female"}, {"O", "Other"}, {"N", "None"}, {"U", "Unknown"}};
    return sexes.value(parts[0].trimmed().toUpper(), parts[0]);
}

QString nameFromN(const VCardProperty& p) {
    const QList<QStringView> parts = VCardValue::splitRaw(p.value, u';');
    QString name, room;
    for (int i : {3, 1, 2, 0, 4}) {
        const QStringView word = i < parts.size() ? VCardValue::unescaped(parts[i], room).trimmed() : QStringView();
        if (word.isEmpty())
            continue;
        if (!name.isEmpty())
            name += u' ';
        name += word;
    }
    return name;
}

// What one card builds up before it becomes a record.
struct Builder {
    Builder(const VCardCard& c, const PhotoKeeper& keeper) : card(c), keepPhoto(keeper) {}
    const VCardCard& card;
    const PhotoKeeper& keepPhoto;
    bool own = false;
    ContactRecord record;
    std::array<std::vector<ListEntry>, kListSlotCount> entries;
    std::array<std::vector<bool>, kListSlotCount> preferred;
    QStringList notes;
    QByteArray ownNotes;
    bool haveOwnNotes = false;
    std::optional<QByteArray> ownExtension;
    QString nameFromN;
    QString structuredName;     // the N value as the card has it
    QList<QByteArray> unplaced; // kept with the contact, each as a 4.0 line
    std::vector<std::pair<const VCardProperty*, const FieldDef*>> exactFields; // applied last
    // Photos this program wrote beside its own picture entries: the entry's place, the bytes, the type.
    struct OwnPhoto {
        int entry;
        QByteArray bytes;
        QString type;
    };
    std::vector<OwnPhoto> ownPhotos;
    OwnPhoto ownLogo;
    // Entries made from grouped properties ("item1.TEL"), and the labels other programs give such
    // groups ("item1.X-ABLabel"), paired once the card is read.
    QHash<QByteArray, std::pair<ListSlot, std::size_t>> groupedEntries;
    std::vector<const VCardProperty*> groupLabels;

    void add(ListSlot slot, ListEntry entry, bool isPreferred) {
        entries[slotIndex(slot)].push_back(std::move(entry));
        preferred[slotIndex(slot)].push_back(isPreferred);
    }
    void keep(const VCardProperty& p);
    bool takeText(const VCardProperty& p);
    bool takeDate(const VCardProperty& p);
    bool takeEntry(const VCardProperty& p);
    bool takeOwn(const VCardProperty& p);
    bool takePhoto(const VCardProperty& p);
    void take(const VCardProperty& p);
    void pairOwnPhotos();
    void pairOwnLogo();
    void labelGroupedEntries();
    void finishLists();
    void finishDefaults();
    void finishNotes();
};

// A property with no place of its own is kept with the contact as the line an export writes back. Its
// value is already decoded, so the parameters of its old encoding go; the producer of the card is no
// part of the contact.
void Builder::keep(const VCardProperty& p) {
    if (sameName(p.name, "PRODID"))
        return;
    VCardProperty line = p;
    line.parameters.removeIf([](const VCardParameter& parameter) {
        return sameName(parameter.name, "CHARSET") || sameName(parameter.name, "ENCODING");
    });
    if (line.isBinary)
        line.addParameter("ENCODING", QStringLiteral("b"));
    // A quoted-printable value decodes to real line breaks, which a line of text holds escaped.
    line.value.replace(QLatin1String("\r\n"), QLatin1String("\\n"))
        .replace(u'\n', QLatin1String("\\n"))
        .replace(u'\r', QLatin1String("\\n"));
    unplaced << VCardWriter::lineOf(line);
}

bool Builder::takeText(const VCardProperty& p) {
    static const QHash<QByteArray, const char*> simple = {
        {"FN", "Name"}, {"NICKNAME", "Nickname"}, {"TITLE", "JobTitle"}, {"ROLE", "Description"}};
    QString room;
    if (const char* field = simple.value(p.name)) {
        record.setText(field, VCardValue::unescaped(p.value, room));
    } else if (sameName(p.name, "N")) {
        nameFromN = ::VCardToContact::nameFromN(p);
        structuredName = p.value;
    } else if (sameName(p.name, "ORG")) {
        const QList<QStringView> parts = VCardValue::splitRaw(p.value, u';');
        record.setText("CompanyName", VCardValue::unescaped(parts[0], room));
        QString department;
        for (qsizetype i = 1; i < parts.size(); ++i) {
            if (i > 1)
                department += QLatin1String(", ");
            department += VCardValue::unescaped(parts[i], room);
        }
        record.setText("Department", department);
    } else if (sameName(p.name, "GENDER") || sameName(p.name, "X-GENDER")) {
        record.setText("Gender", sameName(p.name, "GENDER") ? genderText(p) : VCardValue::unescape(p.value));
    } else if (sameName(p.name, "NOTE")) {
        notes << VCardValue::unescape(p.value);
    } else if (sameName(p.name, "UID") && !p.isBinary) {
        record.setUid(p.value.trimmed()); // as the card spells it, so it goes back the same
    } else if (sameName(p.name, "CATEGORIES") && own) {
        return true; // the folder path this program wrote: the contact goes to the folder chosen now
    } else {
        return false;
    }
    return true;
}

bool Builder::takeDate(const VCardProperty& p) {
    if (!sameName(p.name, "BDAY") && !sameName(p.name, "REV") && !(sameName(p.name, "ANNIVERSARY")))
        return false;
    if (sameName(p.name, "ANNIVERSARY") && own)
        return true; // written beside the special date it came from
    const std::optional<double> day = VCardDates::parse(p.isBinary ? QString() : p.value);
    if (!day)
        return false;
    if (sameName(p.name, "ANNIVERSARY")) {
        add(ListSlot::Dates, SpecialDate::entry(QString::fromLatin1(SpecialDate::kAnniversary), *day), false);
    } else {
        record.setDate(sameName(p.name, "BDAY") ? "DateOfBirth" : "DateModified", *day);
    }
    return true;
}

bool Builder::takeEntry(const VCardProperty& p) {
    if (const std::optional<ListSlot> slot = VCardEntries::slotOf(p)) {
        add(*slot, VCardEntries::fromProperty(*slot, p, own), VCardEntries::isPreferred(p));
        if (!p.group.isEmpty())
            groupedEntries.insert(p.group.toUpper(), {*slot, entries[slotIndex(*slot)].size() - 1});
        return true;
    }
    static const QHash<QByteArray, ListSlot> ownLists = [] {
        QHash<QByteArray, ListSlot> names;
        for (const ListSlotInfo& info : allListSlots())
            if (info.entryLayout && !VCardEntries::hasStandardProperty(info.slot))
                names.insert(VCardEntries::ownPropertyName(info.slot), info.slot);
        return names;
    }();
    const auto own = ownLists.constFind(p.name);
    if (own == ownLists.cend())
        return false;
    add(*own, VCardEntries::fromOwnProperty(*own, p), false);
    return true;
}

bool Builder::takeOwn(const VCardProperty& p) {
    if (p.name == kMarker)
        return true;
    if (p.name == kExtension) {
        ownExtension = VCardValue::fromBase64(p.value);
        return true;
    }
    if (p.name == kNotes) {
        ownNotes = VCardValue::fromBase64(p.value);
        haveOwnNotes = true;
        return true;
    }
    const FieldDef* field = p.name.startsWith(kFieldPrefix) ? fieldOfProperty(p.name) : nullptr;
    if (field)
        exactFields.emplace_back(&p, field); // applied after everything else
    return field != nullptr;
}

// Which step a property's name belongs to, found with one look-up rather than by trying every
// step in turn: a card has dozens of properties.
enum class Step { Keep, Text, Date, Entry, Own, Photo, Label };

std::optional<Step> stepOf(const QByteArray& name) {
    static const QHash<QByteArray, Step> steps = [] {
        QHash<QByteArray, Step> map;
        // Least likely first: a name two steps know goes to the one tried first before.
        map.insert("PHOTO", Step::Photo);
        map.insert("LOGO", Step::Photo);
        map.insert("X-ABLABEL", Step::Label);
        map.insert(kMarker, Step::Own);
        map.insert(kNotes, Step::Own);
        map.insert(kExtension, Step::Own);
        for (const ListSlotInfo& info : allListSlots())
            if (info.entryLayout && !VCardEntries::hasStandardProperty(info.slot))
                map.insert(VCardEntries::ownPropertyName(info.slot), Step::Entry);
        for (const QByteArray& n : VCardEntries::standardPropertyNames())
            map.insert(n, Step::Entry);
        for (const char* n : {"BDAY", "REV", "ANNIVERSARY"})
            map.insert(n, Step::Date);
        for (const char* n :
             {"FN", "NICKNAME", "TITLE", "ROLE", "N", "ORG", "GENDER", "X-GENDER", "NOTE", "CATEGORIES", "UID"})
            map.insert(n, Step::Text);
        return map;
    }();
    if (const auto found = steps.constFind(name); found != steps.cend())
        return *found;
    if (name.startsWith(kFieldPrefix))
        return Step::Own;
    return std::nullopt;
}

void Builder::take(const VCardProperty& p) {
    const std::optional<Step> step = stepOf(p.name);
    bool taken = false;
    switch (step.value_or(Step::Keep)) {
    case Step::Keep:
        break;
    case Step::Text:
        taken = takeText(p);
        break;
    case Step::Date:
        taken = takeDate(p);
        break;
    case Step::Entry:
        taken = takeEntry(p);
        break;
    case Step::Own:
        taken = takeOwn(p);
        break;
    case Step::Photo:
        taken = takePhoto(p);
        break;
    case Step::Label:
        taken = !p.group.isEmpty(); // its group's entry may come later in the card
        if (taken)
            groupLabels.push_back(&p);
        break;
    }
    if (!taken)
        keep(p);
}

// An inline photo (base64, or a data: address in 4.0) becomes one of the contact's pictures; a logo
// becomes the company logo.
bool Builder::takePhoto(const VCardProperty& p) {
    const bool logo = sameName(p.name, "LOGO");
    if ((!logo && !sameName(p.name, "PHOTO")) ||
        (!keepPhoto && !(own && p.hasParameter(ContactToVCard::kImageParameter))))
        return false;
    QByteArray bytes = p.binary;
    QString type = p.parameter("TYPE");
    if (!p.isBinary) {
        const QString value = VCardValue::unescape(p.value); // "data:image/jpeg;base64\,..." in 3.0 text
        const qsizetype comma = value.indexOf(u',');
        if (!value.startsWith(QLatin1String("data:"), Qt::CaseInsensitive) || comma < 0 ||
            !value.first(comma).endsWith(QLatin1String(";base64"), Qt::CaseInsensitive))
            return false;
        type = value.mid(5, comma - 5).section(u';', 0, 0);
        bytes = QByteArray::fromBase64(value.mid(comma + 1).toLatin1());
    }
    if (logo) {
        if (own) { // the logo's name comes with the card's exact fields: paired once they are read
            ownLogo = {0, std::move(bytes), type};
            return true;
        }
        const QString stored = bytes.isEmpty() || !keepPhoto ? QString() : keepPhoto(bytes, type, {});
        if (!stored.isEmpty() && record.text("CompanyLogoFileName").isEmpty())
            record.setText("CompanyLogoFileName", stored);
        return !stored.isEmpty();
    }
    if (own && p.hasParameter(ContactToVCard::kImageParameter)) {
        // The entry itself comes in its own property; the photo gives it its bytes where they are missing.
        ownPhotos.push_back({p.parameter(ContactToVCard::kImageParameter).toInt(), std::move(bytes), type});
        return true;
    }
    const QString stored = bytes.isEmpty() ? QString() : keepPhoto(bytes, type, {});
    if (stored.isEmpty())
        return false;
    add(ListSlot::Images, ImageEntries::make(int(entries[slotIndex(ListSlot::Images)].size()), stored), false);
    return true;
}

void Builder::finishLists() {
    // Each list with its count field, looked up once: every card sets them all.
    static const std::vector<std::pair<ListSlot, const FieldDef*>> lists = [] {
        std::vector<std::pair<ListSlot, const FieldDef*>> found;
        for (const ListSlotInfo& info : allListSlots())
            if (info.entryLayout)
                found.emplace_back(info.slot, &Layouts::contactRecord.field(info.countField));
        return found;
    }();
    for (const auto& [slot, countField] : lists) {
        record.rewriteList(slot, entries[slotIndex(slot)]);
        FieldAccess::setInteger(record.image(), *countField, int(entries[slotIndex(slot)].size()));
    }
}

// A group's label names the entry of its group ("Desk" for item1.TEL); Apple's own labels come as
// "_$!<Mobile>!$_". A label whose group made no entry is kept as a property.
void Builder::labelGroupedEntries() {
    for (const VCardProperty* p : groupLabels) {
        const auto place = groupedEntries.constFind(p->group.toUpper());
        if (place == groupedEntries.cend()) {
            keep(*p);
            continue;
        }
        QString label = VCardValue::unescape(p->value).trimmed();
        if (label.startsWith(QLatin1String("_$!<")) && label.endsWith(QLatin1String(">!$_")))
            label = label.mid(4, label.size() - 8);
        if (!label.isEmpty())
            entries[slotIndex(place->first)][place->second].setText("LabelName", label);
    }
}

// Each photo of this program goes to the entry it came from: the picture the entry names, when it is
// here with the same bytes, else a stored copy under a name of its own.
void Builder::pairOwnPhotos() {
    std::vector<ListEntry>& images = entries[slotIndex(ListSlot::Images)];
    for (const OwnPhoto& photo : ownPhotos) {
        if (photo.entry < 0 || photo.entry >= int(images.size()) || photo.bytes.isEmpty())
            continue;
        const QString stored =
            keepPhoto ? keepPhoto(photo.bytes, photo.type, ImageEntries::storedName(images[photo.entry])) : QString();
        if (!stored.isEmpty())
            images[photo.entry].setText("FileName", stored);
    }
}

// This program's logo goes to the picture the contact names, when it is here with the same bytes,
// else to a stored copy under a name of its own.
void Builder::pairOwnLogo() {
    if (ownLogo.bytes.isEmpty() || !keepPhoto)
        return;
    const QString stored = keepPhoto(ownLogo.bytes, ownLogo.type, record.text("CompanyLogoFileName"));
    if (!stored.isEmpty())
        record.setText("CompanyLogoFileName", stored);
}

// The default of each channel list is its preferred entry, or its first one.
void Builder::finishDefaults() {
    struct Default {
        ListSlot slot;
        std::vector<std::pair<const char*, const char*>> fields;
    };
    static const std::array<Default, 4> defaults = {{
        {ListSlot::Telephone,
         {{"DefCountryCode", "CountryCode"}, {"DefAreaCode", "AreaCode"}, {"DefTelephoneNumber", "TelephoneNumber"}}},
        {ListSlot::EMails, {{"DefEMailAddress", "EMailAddress"}}},
        {ListSlot::URLs, {{"DefURLAddress", "URLAddress"}}},
        {ListSlot::ICQs, {{"DefICQNumber", "Description"}}},
    }};
    for (const Default& d : defaults) {
        const std::vector<ListEntry>& list = entries[slotIndex(d.slot)];
        if (list.empty())
            continue;
        const std::vector<bool>& pref = preferred[slotIndex(d.slot)];
        const auto chosen = std::find(pref.begin(), pref.end(), true);
        const ListEntry& entry = list[chosen == pref.end() ? 0 : chosen - pref.begin()];
        for (const auto& [recordField, entryField] : d.fields)
            record.setTextBytes(recordField, entry.textBytes(entryField));
    }
}

void Builder::finishNotes() {
    if (!unplaced.isEmpty())
        record.setKeptVCardLines(unplaced);
    if (haveOwnNotes) {
        // The editor's measure: the document's size (the exact value, when it differs, comes with the card).
        record.list(ListSlot::Notes) = ownNotes;
        record.setInteger("NumOfNotes", int(ownNotes.size()));
        return;
    }
    QStringList all = notes;
    all.removeAll(QString());
    if (all.isEmpty())
        return;
    const QString joined = all.join(u'\n');
    record.list(ListSlot::Notes) = VCardNotes::fromPlainText(joined);
    record.setInteger("NumOfNotes", VCardNotes::measure(joined));
}

} // namespace

QByteArray ownFieldProperty(const FieldDef& field) {
    return kFieldPrefix + QByteArray(field.name.data(), qsizetype(field.name.size())).toUpper();
}

const FieldDef* fieldOfProperty(QByteArrayView name) {
    static const QHash<QByteArray, const FieldDef*> byName = [] {
        QHash<QByteArray, const FieldDef*> map;
        for (const FieldDef& f : Layouts::contactRecord.fields)
            map.insert(ownFieldProperty(f), &f);
        return map;
    }();
    return byName.value(QByteArray::fromRawData(name.data(), name.size()));
}

Result convert(const VCardCard& card, double today, const PhotoKeeper& keepPhoto) {
    Builder b(card, keepPhoto);
    b.own = card.find(kMarker) != nullptr;
    b.record.setSelected(true);
    b.record.setDate("DateEntered", today);
    for (const VCardProperty& p : card.properties)
        b.take(p);
    if (b.record.text("Name").isEmpty())
        b.record.setText("Name", b.nameFromN);
    ContactToVCard::keepStructuredName(b.record, b.structuredName);
    b.pairOwnPhotos();
    b.labelGroupedEntries();
    b.finishLists();
    b.finishDefaults();
    b.finishNotes();
    b.record.ensureUid();
    if (b.ownExtension) // exactly as this program wrote it, over whatever the kept properties gave
        b.record.extension() = *b.ownExtension;
    // The exact values this program wrote come last, over whatever the standard properties gave.
    for (const auto& [p, field] : b.exactFields)
        VCardFieldText::parse(p->value, b.record.image(), *field);
    b.pairOwnLogo();
    return {std::move(b.record), std::move(b.unplaced)};
}

} // namespace VCardToContact

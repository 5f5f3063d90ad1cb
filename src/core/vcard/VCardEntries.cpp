#include "core/vcard/VCardEntries.h"

#include "core/model/PhoneNumber.h"
#include "core/vcard/VCardFieldText.h"
#include "core/vcard/VCardValue.h"

#include <QStringList>

namespace VCardEntries {

namespace {

const QByteArray kLabel = "X-QUORVIN-LABEL";
const QByteArray kNumber = "X-QUORVIN-ENTRY";
const QByteArray kCountry = "X-QUORVIN-COUNTRY";
const QByteArray kArea = "X-QUORVIN-AREA";
const QByteArray kRaw = "X-QUORVIN-RAW";
constexpr const char* kAddressFields[] = {"Street1", "Street2", "Street3", "City", "State", "ZipCode", "Country"};

const char* valueField(ListSlot slot) {
    switch (slot) {
    case ListSlot::ICQs:
        return "Description";
    case ListSlot::EMails:
        return "EMailAddress";
    case ListSlot::URLs:
        return "URLAddress";
    default:
        return "TelephoneNumber";
    }
}

// The type words a foreign card's label is taken from.
QString labelFromTypes(const VCardProperty& property) {
    static const QStringList ignored = {"pref", "voice",  "internet", "x400", "text",
                                        "uri",  "postal", "parcel",   "dom",  "intl"};
    for (const VCardParameter& p : property.parameters)
        if (sameName(p.name, "TYPE"))
            for (const QString& type : p.value.split(u','))
                if (!ignored.contains(type.trimmed(), Qt::CaseInsensitive) && !type.trimmed().isEmpty())
                    return type.trimmed().left(1).toUpper() + type.trimmed().mid(1).toLower();
    return {};
}

QString typeOfLabel(const QString& label) {
    static const QList<std::pair<QString, QString>> words = {
        {"mobile", "cell"}, {"cell", "cell"},     {"fax", "fax"},   {"pager", "pager"}, {"work", "work"},
        {"office", "work"}, {"business", "work"}, {"home", "home"}, {"private", "home"}};
    for (const auto& [word, type] : words)
        if (label.contains(word, Qt::CaseInsensitive))
            return type;
    return {};
}

VCardProperty addressProperty(ListSlot slot, const ListEntry& e) {
    VCardProperty p = VCardProperty::make("ADR");
    p.addParameter("TYPE", slot == ListSlot::Work ? QStringLiteral("work") : QStringLiteral("home"));
    QStringList streets = {e.text("Street1"), e.text("Street2"), e.text("Street3")};
    while (streets.size() > 1 && streets.back().isEmpty())
        streets.removeLast();
    QStringList lines = streets;
    lines << (e.text("ZipCode") + u' ' + e.text("City")).trimmed() << e.text("State") << e.text("Country");
    lines.removeAll(QString());
    if (!lines.isEmpty())
        p.addParameter("LABEL", lines.join(u'\n'));
    p.value = QLatin1String(";;") + VCardValue::join(streets, u',') + u';' +
              VCardValue::join({e.text("City"), e.text("State"), e.text("ZipCode"), e.text("Country")}, u';');
    return p;
}

void fillAddress(const VCardProperty& p, ListEntry& e) {
    const QList<QStringView> parts = VCardValue::splitRaw(p.value, u';');
    auto part = [&](int i) { return i < parts.size() ? parts[i] : QStringView(); };
    QStringList streets;
    for (const QString& s : VCardValue::split(part(2), u','))
        streets << s.split(u'\n');
    for (int i : {1, 0}) // a foreign card's extended address and post office box go after the street
        if (const QString extra = VCardValue::unescape(part(i)); !extra.isEmpty())
            streets << extra;
    while (streets.size() > 3)
        streets[2] += QLatin1String(", ") + streets.takeAt(3);
    for (int i = 0; i < streets.size(); ++i)
        e.setText(kAddressFields[i], streets[i]);
    QString room;
    for (int i = 3; i < 7; ++i)
        e.setText(kAddressFields[i], VCardValue::unescaped(part(i), room));
}

// The number without the "+country (area) " that PhoneNumber::whole put before it; unchanged when it has
// no such start.
QStringView withoutPrefix(QStringView number, QStringView country, QStringView area) {
    QStringView rest = number;
    const auto take = [&rest](QStringView part) {
        if (!rest.startsWith(part))
            return false;
        rest = rest.sliced(part.size());
        return true;
    };
    if (!country.isEmpty() && !((country.startsWith(u'+') || take(u"+")) && take(country) && take(u" ")))
        return number;
    if (!area.isEmpty() && !(take(u"(") && take(area) && take(u") ")))
        return number;
    return rest;
}

void fillPhone(const VCardProperty& p, ListEntry& e) {
    QString room;
    QStringView number = VCardValue::unescaped(p.value, room);
    if (number.startsWith(QLatin1String("tel:"), Qt::CaseInsensitive))
        number = number.sliced(4);
    const QString &country = p.parameter(kCountry), &area = p.parameter(kArea);
    e.setText("CountryCode", country);
    e.setText("AreaCode", area);
    e.setText("TelephoneNumber", withoutPrefix(number, country, area));
}

// The value without its "icq:" or "mailto:", in `room` when it had escapes.
QStringView channelValue(ListSlot slot, const VCardProperty& p, QString& room) {
    QStringView value = VCardValue::unescaped(p.value, room);
    if (slot == ListSlot::ICQs && value.startsWith(QLatin1String("icq:"), Qt::CaseInsensitive))
        value = value.sliced(4);
    if (slot == ListSlot::EMails && value.startsWith(QLatin1String("mailto:"), Qt::CaseInsensitive))
        value = value.sliced(7);
    return value;
}

QString foreignLabel(ListSlot slot, const VCardProperty& p) {
    if (slot == ListSlot::ICQs && !sameName(p.name, "IMPP"))
        return QString::fromLatin1(p.name.mid(2));
    if (slot == ListSlot::ICQs && p.value.contains(u':'))
        return p.value.section(u':', 0, 0).toUpper();
    return labelFromTypes(p);
}

const QList<QByteArray>& messengerNames() {
    static const QList<QByteArray> names = {"IMPP",       "X-ICQ",        "X-AIM",   "X-JABBER",
                                            "X-MSN",      "X-YAHOO",      "X-SKYPE", "X-SKYPE-USERNAME",
                                            "X-GADUGADU", "X-GOOGLE-TALK"};
    return names;
}

} // namespace

std::optional<ListSlot> slotOf(const VCardProperty& p) {
    if (sameName(p.name, "ADR"))
        return p.hasType(u"work") ? ListSlot::Work : ListSlot::Home;
    if (sameName(p.name, "TEL"))
        return ListSlot::Telephone;
    if (sameName(p.name, "EMAIL"))
        return ListSlot::EMails;
    if (sameName(p.name, "URL"))
        return ListSlot::URLs;
    if (messengerNames().contains(p.name))
        return ListSlot::ICQs;
    return std::nullopt;
}

const QList<QByteArray>& standardPropertyNames() {
    static const QList<QByteArray> names = QList<QByteArray>{"ADR", "TEL", "EMAIL", "URL"} + messengerNames();
    return names;
}

bool hasStandardProperty(ListSlot slot) {
    switch (slot) {
    case ListSlot::Home:
    case ListSlot::Work:
    case ListSlot::ICQs:
    case ListSlot::Telephone:
    case ListSlot::EMails:
    case ListSlot::URLs:
        return true;
    default:
        return false;
    }
}

bool isPreferred(const VCardProperty& p) {
    return p.parameter("PREF") == u"1" || p.hasType(u"pref");
}

VCardProperty toProperty(ListSlot slot, const ListEntry& e, bool isDefault) {
    const bool address = slot == ListSlot::Home || slot == ListSlot::Work;
    VCardProperty p;
    if (address) {
        p = addressProperty(slot, e);
    } else if (slot == ListSlot::Telephone) {
        p.name = "TEL";
        p.value = VCardValue::escape(
            PhoneNumber::whole(e.text("CountryCode"), e.text("AreaCode"), e.text("TelephoneNumber")));
    } else {
        p.name = slot == ListSlot::ICQs ? "IMPP" : slot == ListSlot::EMails ? "EMAIL" : "URL";
        const QString value = e.text(valueField(slot));
        p.value =
            VCardValue::escape(slot == ListSlot::ICQs && !value.contains(u':') ? QLatin1String("icq:") + value : value);
    }
    const QString label = e.text("LabelName");
    if (const QString type = typeOfLabel(label); !address && !type.isEmpty() && slot != ListSlot::ICQs)
        p.addParameter("TYPE", type);
    if (isDefault)
        p.addParameter("PREF", QStringLiteral("1"));
    if (slot == ListSlot::Telephone) {
        if (const QString country = e.text("CountryCode"); !country.isEmpty())
            p.addParameter(kCountry, country);
        if (const QString area = e.text("AreaCode"); !area.isEmpty())
            p.addParameter(kArea, area);
    }
    // A label a parameter cannot carry (control characters) travels in the entry's raw bytes instead.
    if (!label.isEmpty() && std::none_of(label.begin(), label.end(), [](QChar c) { return c.unicode() < 0x20; }))
        p.addParameter(kLabel, label);
    if (!address && e.integer("EntryNumber") != 0)
        p.addParameter(kNumber, QString::number(e.integer("EntryNumber")));
    return p;
}

ListEntry fromProperty(ListSlot slot, const VCardProperty& p, bool own) {
    ListEntry e(*listSlotInfo(slot).entryLayout);
    if (slot == ListSlot::Home || slot == ListSlot::Work) {
        fillAddress(p, e);
    } else if (slot == ListSlot::Telephone) {
        fillPhone(p, e);
    } else {
        QString room;
        e.setText(valueField(slot), channelValue(slot, p, room));
    }
    if (own)
        e.setText("LabelName", p.parameter(kLabel));
    else
        e.setText("LabelName", foreignLabel(slot, p));
    if (slot != ListSlot::Home && slot != ListSlot::Work)
        e.setInteger("EntryNumber", p.parameter(kNumber).toInt());
    applyRawBytes(p, e);
    return e;
}

QByteArray ownPropertyName(ListSlot slot) {
    const std::string_view name = listSlotInfo(slot).name;
    return "X-QUORVIN-" + QByteArray(name.data(), qsizetype(name.size())).toUpper();
}

VCardProperty toOwnProperty(ListSlot slot, const ListEntry& e) {
    return VCardProperty::make(ownPropertyName(slot), VCardFieldText::formatEntry(e.bytes().constData(), e.layout()));
}

ListEntry fromOwnProperty(ListSlot slot, const VCardProperty& p) {
    const RecordLayout& layout = *listSlotInfo(slot).entryLayout;
    QByteArray bytes(layout.size, '\0');
    VCardFieldText::parseEntry(p.value, bytes.data(), layout);
    ListEntry e(layout, bytes.constData(), bytes.size());
    applyRawBytes(p, e);
    return e;
}

void applyRawBytes(const VCardProperty& p, ListEntry& e) {
    if (!p.hasParameter(kRaw))
        return;
    const QByteArray raw = QByteArray::fromHex(p.parameter(kRaw).toLatin1());
    if (raw.size() == e.layout().size)
        e = ListEntry(e.layout(), raw.constData(), raw.size());
}

void addRawBytes(VCardProperty& p, const ListEntry& e) {
    p.addParameter(kRaw, QString::fromLatin1(e.bytes().toHex()));
}

} // namespace VCardEntries

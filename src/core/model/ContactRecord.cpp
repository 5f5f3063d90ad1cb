#include "core/model/ContactRecord.h"

#include "core/model/ContactExtension.h"

#include <QUuid>

#include <algorithm>
#include <cstring>

namespace {

// The fields of the record image as copy steps, in offset order; the bytes between steps (padding,
// reserved bytes, the list slot) are zero in a canonical image.
struct CanonicalStep {
    int offset;
    int size;
    bool text;
};

std::vector<CanonicalStep> canonicalSteps() {
    std::vector<CanonicalStep> steps;
    for (const FieldDef& f : Layouts::contactRecord.fields)
        steps.push_back({f.offset, f.size, f.kind == FieldKind::Text});
    steps.push_back({ContactRecord::kUidOffset, ContactRecord::kUidSize, false});
    std::sort(steps.begin(), steps.end(), [](const auto& a, const auto& b) { return a.offset < b.offset; });
    return steps;
}

// Clears n bytes with a few overlapping fixed-size stores, inline: a library call per gap and text
// tail costs more than the clearing itself.
inline void clearBytes(char* p, int n) {
    if (n >= 32) {
        for (int i = 0; i + 32 < n; i += 32)
            std::memset(p + i, 0, 32);
        std::memset(p + n - 32, 0, 32);
    } else if (n >= 16) {
        std::memset(p, 0, 16);
        std::memset(p + n - 16, 0, 16);
    } else if (n >= 8) {
        std::memset(p, 0, 8);
        std::memset(p + n - 8, 0, 8);
    } else if (n >= 4) {
        std::memset(p, 0, 4);
        std::memset(p + n - 4, 0, 4);
    } else if (n > 0) {
        p[0] = p[n / 2] = p[n - 1] = 0;
    }
}

// How a UUID held in the image is spelled; 0 is no UUID there.
enum UidSpelling : char { NoUuid = 0, Lower = 1, Upper = 2, UrnLower = 3, UrnUpper = 4 };

// The UID room holds a spelling and a UUID, or nothing: other bytes there (the room was reserved and
// zero before) mean no UUID.
void canonicalUid(char* image) {
    char* room = image + ContactRecord::kUidOffset;
    if (room[0] >= Lower && room[0] <= UrnUpper)
        std::memset(room + 1, 0, 3);
    else
        std::memset(room, 0, ContactRecord::kUidSize);
}

} // namespace

ContactRecord::ContactRecord() : image_{} {}

// One whole copy, then the bytes that are not part of a field or lie after a text are cleared: far
// cheaper than a copy per field when every contact of a big file passes through here.
ContactRecord::ContactRecord(StoredImage, const char* image) {
    static const std::vector<CanonicalStep> steps = canonicalSteps();
    char* out = image_.data();
    std::memcpy(out, image, kImageSize);
    int at = 0;
    for (const CanonicalStep& step : steps) {
        clearBytes(out + at, step.offset - at);
        if (step.text) {
            const int capacity = step.size - 1;
            const int length = std::min<int>(static_cast<unsigned char>(image[step.offset]), capacity);
            out[step.offset] = static_cast<char>(length);
            clearBytes(out + step.offset + 1 + length, capacity - length);
        }
        at = step.offset + step.size;
    }
    clearBytes(out + at, kImageSize - at);
    canonicalUid(out);
}

std::vector<ListEntry> ContactRecord::entries(ListSlot slot) const {
    const RecordLayout* layout = listSlotInfo(slot).entryLayout;
    std::vector<ListEntry> out;
    if (!layout)
        return out;
    const QByteArray& buffer = list(slot);
    out.reserve((buffer.size() + layout->size - 1) / layout->size);
    for (qsizetype at = 0; at < buffer.size(); at += layout->size)
        out.emplace_back(*layout, buffer.constData() + at, buffer.size() - at);
    return out;
}

void ContactRecord::appendEntry(ListSlot slot, const ListEntry& entry) {
    list(slot).append(entry.bytes());
}

void ContactRecord::rewriteList(ListSlot slot, const std::vector<ListEntry>& entries) {
    QByteArray& buffer = list(slot);
    buffer.clear();
    for (const ListEntry& entry : entries)
        buffer.append(entry.bytes());
}

bool ContactRecord::isDefaultEntry(ListSlot slot, const ListEntry& entry) const {
    switch (slot) {
    case ListSlot::Telephone:
        return entry.textBytes("CountryCode") == textBytes("DefCountryCode") &&
               entry.textBytes("AreaCode") == textBytes("DefAreaCode") &&
               entry.textBytes("TelephoneNumber") == textBytes("DefTelephoneNumber");
    case ListSlot::ICQs:
        return entry.textBytes("Description") == textBytes("DefICQNumber");
    case ListSlot::EMails:
        return entry.textBytes("EMailAddress") == textBytes("DefEMailAddress");
    case ListSlot::URLs:
        return entry.textBytes("URLAddress") == textBytes("DefURLAddress");
    default:
        return false;
    }
}

namespace {

const QLatin1StringView kUrnPrefix("urn:uuid:");

} // namespace

QString ContactRecord::uid() const {
    const char spelling = image_[kUidOffset];
    if (spelling >= Lower && spelling <= UrnUpper) {
        const QUuid id = QUuid::fromRfc4122(QByteArrayView(image_.data() + kUidOffset + 4, 16));
        QString text = id.toString(QUuid::WithoutBraces);
        if (spelling == Upper || spelling == UrnUpper)
            text = text.toUpper();
        return spelling >= UrnLower ? kUrnPrefix + text : text;
    }
    const QList<QByteArray> stored = ContactExtension::valuesOf(extension_, ContactExtension::Uid);
    return stored.isEmpty() ? QString() : QString::fromUtf8(stored.first());
}

namespace {

void putUuid(char* image, const QUuid& id, UidSpelling spelling) {
    image[ContactRecord::kUidOffset] = static_cast<char>(spelling);
    const QByteArray bytes = id.toRfc4122();
    std::memcpy(image + ContactRecord::kUidOffset + 4, bytes.constData(), 16);
}

} // namespace

void ContactRecord::putNewUid(char* image) {
    putUuid(image, QUuid::createUuid(), UrnLower);
}

void ContactRecord::setUid(const QString& uid) {
    std::memset(image_.data() + kUidOffset, 0, kUidSize);
    if (!ContactExtension::valuesOf(extension_, ContactExtension::Uid).isEmpty())
        extension_ = ContactExtension::withValues(extension_, ContactExtension::Uid, {});
    if (uid.isEmpty())
        return;
    const bool urn = uid.startsWith(kUrnPrefix);
    const QStringView body = QStringView(uid).sliced(urn ? kUrnPrefix.size() : 0);
    const QUuid id(body);
    const QString lower = id.toString(QUuid::WithoutBraces);
    const bool isLower = body == lower, isUpper = body == lower.toUpper();
    if (!id.isNull() && (isLower || isUpper)) {
        putUuid(image_.data(), id, urn ? (isLower ? UrnLower : UrnUpper) : (isLower ? Lower : Upper));
        return;
    }
    extension_ = ContactExtension::withValues(extension_, ContactExtension::Uid, {uid.toUtf8()});
}

void ContactRecord::ensureUid() {
    if (uid().isEmpty())
        putNewUid(image_.data());
}

QString ContactRecord::newUid() {
    return kUrnPrefix + QUuid::createUuid().toString(QUuid::WithoutBraces);
}

QList<QByteArray> ContactRecord::keptVCardLines() const {
    return ContactExtension::valuesOf(extension_, ContactExtension::VCardProperty);
}

void ContactRecord::setKeptVCardLines(const QList<QByteArray>& lines) {
    extension_ = ContactExtension::withValues(extension_, ContactExtension::VCardProperty, lines);
}

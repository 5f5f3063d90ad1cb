#pragma once

#include "core/model/ContactRecord.h"

#include <QStringList>

#include <cstring>

// A contact with every field and list filled, for tests that a contact travels unchanged.

// Sets every named field of a layout to a value of its own, texts filled to capacity.
template <class Target> inline void fillEveryField(Target& target, const RecordLayout& layout, int seed) {
    for (const FieldDef& f : layout.fields) {
        const int value = seed * 10000 + f.offset;
        const QString name = QLatin1StringView(f.name.data(), qsizetype(f.name.size()));
        switch (f.kind) {
        case FieldKind::Text:
            target.setText(f.name,
                           (name + QStringLiteral(" éß") + QString::number(value)).repeated(30).left(f.capacity()));
            break;
        case FieldKind::Integer:
            target.setInteger(f.name, value);
            break;
        case FieldKind::Date:
            target.setDate(f.name, value + 0.75);
            break;
        case FieldKind::Money:
            target.setMoney(f.name, value * 1.25L);
            break;
        case FieldKind::Byte:
            break;
        }
    }
}

// A contact with every field and list filled; the bytes no field names are not zero either.
inline ContactRecord fullContact(int addresses) {
    ContactRecord r;
    std::memset(r.image(), 0x5A, ContactRecord::kImageSize);
    fillEveryField(r, Layouts::contactRecord, 0);
    r.setSelected(true);
    r.setUid(QStringLiteral("urn:uuid:0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0"));
    r.setDate("DateEntered", 45000); // "Date Added" shows only the day
    for (const ListSlotInfo& info : allListSlots()) {
        if (!info.entryLayout)
            continue;
        const int count = (info.slot == ListSlot::Home || info.slot == ListSlot::Work) ? addresses : 2;
        const QByteArray padding(info.entryLayout->size, '\x5A');
        for (int i = 0; i < count; ++i) {
            ListEntry entry(*info.entryLayout, padding.constData(), padding.size());
            fillEveryField(entry, *info.entryLayout, i + 1);
            r.appendEntry(info.slot, entry);
        }
        r.setInteger(info.countField, count);
    }
    r.list(ListSlot::Notes) = QByteArray("\x01notes\0with zero", 16);
    r.setInteger("NumOfNotes", 16);
    return r;
}

// Names of the fields (and, when asked, offsets of other bytes) where two images differ.
inline QStringList differingFields(const ContactRecord& a, const ContactRecord& b, bool unnamedBytesToo = true) {
    QStringList out;
    for (int at = 0; at < ContactRecord::kImageSize; ++at) {
        if (a.image()[at] == b.image()[at])
            continue;
        QString where = unnamedBytesToo ? QStringLiteral("byte %1").arg(at) : QString();
        for (const FieldDef& f : Layouts::contactRecord.fields)
            if (at >= f.offset && at < f.offset + f.size)
                where = QLatin1StringView(f.name.data(), qsizetype(f.name.size()));
        if (at >= ContactRecord::kUidOffset && at < ContactRecord::kUidOffset + ContactRecord::kUidSize)
            where = QStringLiteral("Uid");
        if (!where.isEmpty() && !out.contains(where))
            out << where;
    }
    return out;
}

#include "core/duplicates/MergedLists.h"

#include "core/card/NotesDocument.h"

#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>

#include <algorithm>

namespace MergedLists {

namespace {

bool isBookkeeping(const FieldDef& field) {
    return field.name == "EntryNumber" || field.name == "LabelName";
}

QByteArray valueOf(const ListEntry& entry, ListSlot slot) {
    const bool caseless = slot == ListSlot::EMails || slot == ListSlot::URLs;
    QByteArray value;
    for (const FieldDef& field : entry.layout().fields) {
        if (isBookkeeping(field))
            continue;
        if (field.kind == FieldKind::Text) {
            const QString text = entry.text(field.name).trimmed();
            value += (caseless ? text.toLower() : text).toUtf8();
        } else {
            value += entry.bytes().mid(field.offset, field.size);
        }
        value += '\0';
    }
    return value;
}

} // namespace

std::vector<ListEntry> keptEntries(const std::vector<ContactRecord>& contacts, ListSlot slot) {
    std::vector<ListEntry> kept;
    std::vector<QByteArray> values;
    for (const ContactRecord& contact : contacts)
        for (ListEntry& entry : contact.entries(slot)) {
            QByteArray value = valueOf(entry, slot);
            if (std::find(values.begin(), values.end(), value) != values.end())
                continue;
            values.push_back(std::move(value));
            kept.push_back(std::move(entry));
        }
    return kept;
}

namespace {

struct DefaultField {
    std::string_view entry;
    std::string_view record;
};
// The record's Def... fields of each list that has a default, beside the entry fields they match.
std::vector<DefaultField> defaultFields(ListSlot slot) {
    switch (slot) {
    case ListSlot::Telephone:
        return {
            {"CountryCode", "DefCountryCode"}, {"AreaCode", "DefAreaCode"}, {"TelephoneNumber", "DefTelephoneNumber"}};
    case ListSlot::EMails:
        return {{"EMailAddress", "DefEMailAddress"}};
    case ListSlot::URLs:
        return {{"URLAddress", "DefURLAddress"}};
    case ListSlot::ICQs:
        return {{"Description", "DefICQNumber"}};
    default:
        return {};
    }
}

} // namespace

ListEntry defaultEntry(const ContactRecord& record, ListSlot slot) {
    ListEntry entry(*listSlotInfo(slot).entryLayout);
    for (const DefaultField& field : defaultFields(slot))
        entry.setText(field.entry, record.text(field.record));
    return entry;
}

void setDefault(ContactRecord& record, ListSlot slot, const ListEntry& entry) {
    for (const DefaultField& field : defaultFields(slot))
        record.setTextBytes(field.record, entry.textBytes(field.entry));
}

bool sameValue(const ListEntry& a, const ListEntry& b, ListSlot slot) {
    return valueOf(a, slot) == valueOf(b, slot);
}

bool isBlank(const ListEntry& entry) {
    const FieldDef* number = entry.layout().find("EntryNumber");
    const QByteArray& bytes = entry.bytes();
    for (qsizetype i = 0; i < bytes.size(); ++i)
        if (bytes[i] != 0 && !(number && i >= number->offset && i < number->offset + number->size))
            return false;
    return true;
}

JoinedNotes joinNotes(const std::vector<ContactRecord>& contacts) {
    std::vector<const ContactRecord*> with;
    // The same notes twice (a contact imported twice) are kept once.
    for (const ContactRecord& contact : contacts)
        if (const QByteArray& notes = contact.list(ListSlot::Notes);
            !notes.isEmpty() && std::none_of(with.begin(), with.end(), [&](const ContactRecord* kept) {
                return kept->list(ListSlot::Notes) == notes;
            }))
            with.push_back(&contact);
    if (with.empty())
        return {};
    if (with.size() == 1)
        return {with.front()->list(ListSlot::Notes), with.front()->integer("NumOfNotes"), {}};
    QTextDocument joined;
    QColor background;
    for (const ContactRecord* contact : with) {
        QTextDocument notes;
        const NotesDocument::LoadResult loaded = NotesDocument::load(contact->list(ListSlot::Notes), notes);
        if (loaded.status != NotesDocument::LoadStatus::Loaded)
            return {{},
                    0,
                    QStringLiteral("The notes of \"%1\" cannot be read (%2), so they cannot be joined with the "
                                   "others' notes.")
                        .arg(contact->text("Name"), loaded.message)};
        if (!background.isValid())
            background = NotesDocument::background(notes);
        QTextCursor end(&joined);
        end.movePosition(QTextCursor::End);
        if (contact != with.front())
            end.insertBlock();
        end.insertFragment(QTextDocumentFragment(&notes));
    }
    NotesDocument::setBackground(joined, background);
    return {NotesDocument::save(joined), NotesDocument::textLength(joined), {}};
}

} // namespace MergedLists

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

ListEntry defaultEntry(const ContactRecord& record, ListSlot slot) {
    ListEntry entry(*listSlotInfo(slot).entryLayout);
    const auto copy = [&](std::string_view to, std::string_view from) { entry.setText(to, record.text(from)); };
    switch (slot) {
    case ListSlot::Telephone:
        copy("CountryCode", "DefCountryCode");
        copy("AreaCode", "DefAreaCode");
        copy("TelephoneNumber", "DefTelephoneNumber");
        break;
    case ListSlot::EMails:
        copy("EMailAddress", "DefEMailAddress");
        break;
    case ListSlot::URLs:
        copy("URLAddress", "DefURLAddress");
        break;
    default:
        copy("Description", "DefICQNumber");
        break;
    }
    return entry;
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
    for (const ContactRecord& contact : contacts)
        if (!contact.list(ListSlot::Notes).isEmpty())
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

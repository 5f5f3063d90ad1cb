#include "cli/ContactJson.h"

#include "core/model/FolderContactBlock.h"
#include "core/vcard/ContactToVCard.h"

#include <QJsonArray>

namespace {

QJsonValue fieldValue(const char* image, const FieldDef& f) {
    switch (f.kind) {
    case FieldKind::Byte:
        return FieldAccess::integer(image, f) != 0;
    case FieldKind::Integer:
        return FieldAccess::integer(image, f);
    case FieldKind::Text:
        return FieldAccess::text(image, f);
    case FieldKind::Date:
        return FieldAccess::date(image, f);
    case FieldKind::Money:
        return static_cast<double>(FieldAccess::money(image, f));
    }
    return {};
}

QJsonObject fields(const char* image, const RecordLayout& layout) {
    QJsonObject out;
    for (const FieldDef& f : layout.fields)
        out.insert(QString::fromLatin1(f.name.data(), f.name.size()), fieldValue(image, f));
    return out;
}

QJsonObject folderJson(const Folder& folder) {
    const FolderRecord& r = folder.record;
    QJsonObject out{{QStringLiteral("level"), folder.depth()},
                    {QStringLiteral("expanded"), folder.isExpanded()},
                    {QStringLiteral("folderId"), r.folderId()},
                    {QStringLiteral("name"), r.name()},
                    {QStringLiteral("contactCount"), r.contactCount()},
                    {QStringLiteral("flagIndex"), r.flagIndex()},
                    {QStringLiteral("iconIndex"), r.iconIndex()},
                    {QStringLiteral("textColor"), static_cast<qint64>(r.textColor())}};
    const FolderContactBlock::Unpacked unpacked = FolderContactBlock::unpackFolder(folder);
    QJsonArray contacts;
    for (const ContactRecord& record : unpacked.contacts)
        contacts.append(ContactJson::fromContact(record));
    out.insert(QStringLiteral("contacts"), contacts);
    if (!unpacked.damage.isEmpty())
        out.insert(QStringLiteral("damage"), unpacked.damage);
    return out;
}

} // namespace

namespace ContactJson {

QJsonObject fromContact(const ContactRecord& record) {
    QJsonObject out = fields(record.image(), Layouts::contactRecord);
    for (const ListSlotInfo& info : allListSlots()) {
        const QString name = QString::fromLatin1(info.name.data(), info.name.size());
        if (!info.entryLayout) {
            out.insert(name, QString::fromLatin1(record.list(info.slot).toBase64()));
            continue;
        }
        QJsonArray entries;
        for (const ListEntry& entry : record.entries(info.slot))
            entries.append(fields(entry.bytes().constData(), entry.layout()));
        out.insert(name, entries);
    }
    if (const QString uid = record.uid(); !uid.isEmpty())
        out.insert(QStringLiteral("Uid"), uid);
    QJsonArray kept;
    for (const QByteArray& line : record.keptVCardLines())
        kept.append(QString::fromUtf8(line));
    if (!kept.isEmpty())
        out.insert(QStringLiteral("KeptVCardProperties"), kept);
    if (const QString n = ContactToVCard::keptStructuredName(record); !n.isEmpty())
        out.insert(QStringLiteral("KeptNameParts"), n);
    return out;
}

QJsonObject fromTree(const FolderTree& tree) {
    QJsonArray folders;
    for (const Folder* f = tree.first(); f; f = tree.next(f))
        folders.append(folderJson(*f));
    return {{QStringLiteral("focusedFolderId"), tree.focusedIdToWrite()}, {QStringLiteral("folders"), folders}};
}

} // namespace ContactJson

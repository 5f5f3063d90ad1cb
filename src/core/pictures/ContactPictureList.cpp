#include "core/pictures/ContactPictureList.h"

#include "core/contacts/PictureStaging.h"
#include "core/model/ContactRecord.h"
#include "core/model/ListSlot.h"
#include "core/pictures/ImageEntries.h"

#include <QDir>
#include <QFile>

ContactPictureList::ContactPictureList(ContactRecord& record, QString imagesFolder, NamedElsewhere namedElsewhere)
    : m_record(record), m_folder(std::move(imagesFolder)), m_namedElsewhere(std::move(namedElsewhere)) {}

std::vector<ListEntry> ContactPictureList::entries() const {
    return m_record.entries(ListSlot::Images);
}

void ContactPictureList::store(const std::vector<ListEntry>& entries) {
    m_record.rewriteList(ListSlot::Images, entries);
    m_record.setInteger(listSlotInfo(ListSlot::Images).countField, static_cast<qint32>(entries.size()));
}

void ContactPictureList::removed(const ListEntry& entry) {
    const QString name = ImageEntries::storedName(entry);
    if (name.isEmpty() || !m_namedElsewhere || m_namedElsewhere(name, &m_record))
        return;
    const QDir images(m_folder);
    for (const QString& file : {name, PictureStaging::thumbnailName(name)})
        if (QFile::exists(images.filePath(file)))
            QFile::remove(images.filePath(file));
}

QString ContactPictureList::contactName() const {
    return m_record.text("Name");
}

#pragma once

#include "core/pictures/PictureList.h"

#include <functional>

class ContactRecord;

// A contact's pictures as the main window keeps them: its image stream, written back at once after
// every change together with the contact's image count. A removed picture's files go only when no
// other contact names it.
class ContactPictureList final : public PictureList {
public:
    // Whether a contact other than `except` names the picture; when unsure, say yes.
    using NamedElsewhere = std::function<bool(const QString& pictureName, const ContactRecord* except)>;

    ContactPictureList(ContactRecord& record, QString imagesFolder, NamedElsewhere namedElsewhere);

    std::vector<ListEntry> entries() const override;
    void store(const std::vector<ListEntry>& entries) override;
    void removed(const ListEntry& entry) override;
    QString folder() const override { return m_folder; }
    QString contactName() const override;
    ContactRecord& record() const { return m_record; }

private:
    ContactRecord& m_record;
    QString m_folder;
    NamedElsewhere m_namedElsewhere;
};

#pragma once

#include "core/model/ContactRecord.h"
#include "core/model/FolderContactBlock.h"
#include "core/model/FolderTree.h"
#include "core/storage/ContactFile.h"

#include <QStringList>
#include <QtEndian>

// Small contacts for tests: a name, one phone, one e-mail and some notes bytes.
inline ContactRecord makeContact(const QString& name, bool selected = false) {
    ContactRecord r;
    r.setSelected(selected);
    r.setText("Name", name);
    r.setMoney("Salary", 1234.5L);
    r.setDate("DateOfBirth", 30000.25);
    ListEntry phone(Layouts::phoneEntry);
    phone.setText("TelephoneNumber", name + QStringLiteral(" phone"));
    r.appendEntry(ListSlot::Telephone, phone);
    ListEntry mail(Layouts::emailEntry);
    mail.setText("EMailAddress", name + QStringLiteral("@example.org"));
    r.appendEntry(ListSlot::EMails, mail);
    r.list(ListSlot::Notes) = QByteArray("notes of ") + name.toUtf8();
    return r;
}

// makeContact with one more entry in a list, one of its fields set.
inline ContactRecord makeContactWith(const QString& name, ListSlot slot, const RecordLayout& layout, const char* field,
                                     const QString& value) {
    ContactRecord r = makeContact(name);
    ListEntry entry(layout);
    entry.setText(field, value);
    r.appendEntry(slot, entry);
    return r;
}

inline QByteArray blockOf(const std::vector<ContactRecord>& contacts) {
    return FolderContactBlock::pack(contacts);
}

// Builds a folder under `parent` with a name, an id and contacts.
inline Folder* addFolder(FolderTree& tree, Folder* parent, const QString& name, qint32 id,
                         const std::vector<ContactRecord>& contacts = {}) {
    Folder* f = tree.addChild(parent);
    f->record.setName(name);
    f->record.setFolderId(id);
    f->record.setContactCount(static_cast<qint32>(contacts.size()));
    f->setContacts(blockOf(contacts));
    return f;
}

// A contact file's bytes with a stored password hash in the header, as earlier versions protected
// a file (the contacts stay in the clear).
inline QByteArray withPasswordField(QByteArray fileBytes, const QByteArray& stored) {
    fileBytes[ContactFile::kMagicSize] = static_cast<char>(stored.size());
    fileBytes.replace(ContactFile::kMagicSize + 1, stored.size(), stored);
    return fileBytes;
}

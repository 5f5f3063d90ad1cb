#pragma once

#include "core/contacts/BulkUpdateFlag.h"
#include "core/model/FolderTree.h"
#include "core/storage/ContactFile.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

// The open contact file: its folder tree, its name (the untitled name until it is first saved), the
// modified flag and the password in force. Every command that reads, changes or writes the open file
// goes through it. A refused read leaves everything as it was; a failed save leaves the file on disk
// as it was and the document modified.
class ContactDocument final : public QObject {
    Q_OBJECT
public:
    struct SaveResult {
        enum class Status { Saved, Failed, ContactsLost };
        Status status = Status::Failed;
        QString error;            // for Failed: what went wrong, in the system's words
        QStringList lostFolders;  // for ContactsLost: the folders whose contacts the file no longer holds
        bool ok() const { return status == Status::Saved; }
    };
    // What a save does with folders whose contacts can no longer be read from the file they lie in.
    enum class LostContacts { Refuse, WriteWithout };

    explicit ContactDocument(QObject* parent = nullptr);

    FolderTree& tree() { return m_tree; }
    const FolderTree& tree() const { return m_tree; }
    // Set while the tree is rebuilt (a file read, a folder unpacked, every contact removed): the
    // views' focus and change handlers wait.
    BulkUpdateFlag& bulkUpdate() { return m_bulk; }

    QString fileName() const { return m_fileName; } // the untitled name while untitled
    bool isUntitled() const;
    bool isModified() const { return m_modified; }
    void setModified(bool modified);
    QByteArray passwordHash() const { return m_passwordHash; }
    void setPasswordHash(const QByteArray& hash); // the file is modified

    // At start: a new file's tree under the untitled name, not modified, no password.
    void reset();
    // File New: a new file's tree under the untitled name, modified; the password in force stays.
    void newFile();
    // Reads a file and, only when it is read, takes its folders, password and name.
    ContactFile::ReadResult open(const QString& path, const ContactFile::PasswordPrompt& prompt);
    // Writes to the file's name, or to `path`, which becomes the file's name once written.
    SaveResult save(bool makeBak, LostContacts lost = LostContacts::Refuse);
    SaveResult saveAs(const QString& path, bool makeBak, LostContacts lost = LostContacts::Refuse);

    // Adds contacts at the end of a folder's stored contacts: `append` writes them packed at the end
    // of the block it is given and returns how many it wrote. The folder's count follows and the file
    // is modified. Refused, changing nothing, when the folder's contacts cannot all be read: returns
    // why, or an empty text when the contacts were added.
    QString addContacts(Folder& folder, const std::function<int(QByteArray& block)>& append);

    // The folders whose contacts lie in a file that no longer holds them (cut short or changed on
    // disk since it was read): writing the file now would write them without their contacts.
    QList<Folder*> foldersWithLostContacts() const;
    // Why those contacts are lost (the first problem found).
    QString lostContactsReason() const;

signals:
    // Before every write: whoever holds contacts outside the tree (the contact list) packs them.
    void aboutToSave();
    // The tree's content was replaced (a file read, a new file).
    void contentReplaced();
    // Around addContacts: whoever holds the folder's contacts outside the tree (the contact list)
    // packs them before and reads them again after.
    void contactsAboutToBeAdded(Folder* folder);
    void contactsAdded(Folder* folder);
    void modifiedChanged(bool modified);
    void fileNameChanged(const QString& fileName);

private:
    SaveResult writeTo(const QString& path, bool makeBak, LostContacts lost);
    void setFileName(const QString& name);

    FolderTree m_tree;
    BulkUpdateFlag m_bulk;
    QString m_fileName;
    QByteArray m_passwordHash;
    bool m_modified = false;
};

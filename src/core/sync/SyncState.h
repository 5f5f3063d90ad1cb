#pragma once

#include <QString>

class FileKey;
#include <QUrl>
#include <QtGlobal>

#include <vector>

// What the last sync of a contact with its card on the server left: where the card lies, the
// version the server gave it, and the hash of the vCard the contact stood for then, which tells
// a contact changed here since from one that was not.
struct SyncedContact {
    QString uid;
    QString href; // the card's path on the server
    QString etag;
    quint64 hash = 0;

    bool operator==(const SyncedContact&) const = default;
};

// A folder bound to an address book on a CardDAV server.
struct FolderBinding {
    qint32 folderId = -1;
    QUrl addressBook;
    QString user; // who signs in; the password is never kept here
    QString syncToken;
    std::vector<SyncedContact> contacts;

    bool operator==(const FolderBinding&) const = default;
};

// The bindings of a contact file's folders to address books. They are kept beside the file, in
// "FILE.sync" (JSON), written with every save of the file and read when it is opened, so moving the
// file with its side file keeps them: the file's own layout, which older readers know, stays as it is,
// and an undo of a sync cannot take back the server's side of it. A side file that cannot be read
// is damage: no folder of the file syncs until it is dealt with, and saving leaves it alone. The side
// file of a protected file is sealed with the file's key, as its pictures are.
class SyncState {
public:
    static QString sideFileOf(const QString& contactFile);

    // The state kept beside the file; an empty one when there is no side file. `key` is the file's,
    // nullptr for an unprotected file.
    static SyncState read(const QString& contactFile, const FileKey* key);
    // Writes the side file after the file's save, sealed when there is a key (removes it when no
    // folder is bound); the reason when it was not written. A damaged state is not written.
    QString write(const QString& contactFile, const FileKey* key) const;

    const QString& damage() const { return m_damage; }
    bool isEmpty() const { return m_bindings.empty(); }
    const std::vector<FolderBinding>& bindings() const { return m_bindings; }
    const FolderBinding* binding(qint32 folderId) const;
    void setBinding(FolderBinding binding); // replaces the folder's binding, if any
    void removeBinding(qint32 folderId);

private:
    std::vector<FolderBinding> m_bindings;
    QString m_damage;
};

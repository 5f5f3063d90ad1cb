#pragma once

#include "core/sync/CardDavClient.h"
#include "core/sync/SyncState.h"

#include "core/model/ContactRecord.h"

#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>
#include <vector>

class ContactDocument;
class Folder;

// One two-way sync of a folder of the open document with an address book (binding the folder to it
// on first use). Cards new or changed on the server come in, contacts new or changed here go up; a
// deletion travels only when the other side left the contact as the last sync did. A contact
// changed on both sides stays as it is here and goes up, and the server's version is kept beside it
// as a contact of its own, its name ending in " (conflict from server)" (a visible name, because the
// user is the one to choose, in any program showing the address book). A contact and its card that
// already say the same are only paired, whichever side they came from.
//
// The document changes only when the whole sync went through: its folder as one undo step and its
// sync state, both written by the next save (the document is then modified; a sync that found
// nothing to do leaves it as it was). A failed request leaves the folder and the state as
// they were; what was sent before it is recognised the next time.
//
// A sync runs in three phases so that the talk with the server can leave the window's thread:
// plan() copies the folder's contacts and binding out of the document, exchange() brings the copy
// in line with the server without touching the document (any thread, with a client of that
// thread), apply() hands the result to the document. A folder or binding that changed between plan
// and apply keeps its change: the result is dropped and the next sync sees both sides again.
class FolderSync {
public:
    struct Report {
        int received = 0;          // cards new or changed on the server, taken in
        int sent = 0;              // contacts new or changed here, sent up
        int deletedHere = 0;       // contacts deleted because their cards were
        int deletedThere = 0;      // cards deleted because their contacts were
        int conflicts = 0;         // contacts changed on both sides
        int postponed = 0;         // cards that changed on the server during the sync: next time
        DavFailure failure;        // the server's failure, which stopped the sync
        QString refusal;           // what stopped it here (a damaged folder or sync state, another binding)
        QStringList conflictNames; // the server's versions kept beside their contacts
        bool ok() const { return failure.ok() && refusal.isEmpty(); }
        QString problem() const { return refusal.isEmpty() ? failure.message : refusal; }
    };

    // The folder's side of a sync, taken from the document.
    struct Plan {
        qint32 folderId = -1;
        QString folderName;
        QString folderPath;
        QString pictures;
        std::optional<FolderBinding> bound; // the binding as it stood
        FolderBinding binding;              // the one the sync starts from
        std::vector<ContactRecord> contacts;
        QByteArray contactsBefore; // packed, to tell whether the folder changed meanwhile
        QString refusal;           // why it cannot sync at all
    };
    // What the exchange with the server made of the plan, for apply().
    struct Outcome {
        Report report;
        bool changedHere = false;
        QByteArray block; // the folder's new contacts, when changedHere
        int count = 0;
        FolderBinding binding;
        QStringList keptPictures;
    };

    FolderSync(ContactDocument& document, CardDavClient& client, QString picturesFolder);

    // All three phases at once; the event loop turns while it waits for the server.
    Report run(Folder& folder, const QUrl& addressBook, const QString& user);

    static Plan plan(ContactDocument& document, Folder& folder, const QUrl& addressBook, const QString& user,
                     const QString& picturesFolder);
    static Outcome exchange(const Plan& plan, CardDavClient& client);
    static Report apply(ContactDocument& document, const Plan& plan, Outcome outcome);

private:
    ContactDocument& m_document;
    CardDavClient& m_client;
    QString m_pictures;
};

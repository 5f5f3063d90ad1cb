#pragma once

#include "core/sync/CardDavClient.h"
#include "core/sync/SyncState.h"

#include <QString>
#include <QUrl>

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
class FolderSync {
public:
    struct Report {
        int received = 0;     // cards new or changed on the server, taken in
        int sent = 0;         // contacts new or changed here, sent up
        int deletedHere = 0;  // contacts deleted because their cards were
        int deletedThere = 0; // cards deleted because their contacts were
        int conflicts = 0;    // contacts changed on both sides
        int postponed = 0;    // cards that changed on the server during the sync: next time
        DavFailure failure;   // the server's failure, which stopped the sync
        QString refusal;      // what stopped it here (a damaged folder or sync state, another binding)
        bool ok() const { return failure.ok() && refusal.isEmpty(); }
        QString problem() const { return refusal.isEmpty() ? failure.message : refusal; }
    };

    FolderSync(ContactDocument& document, CardDavClient& client, QString picturesFolder);

    Report run(Folder& folder, const QUrl& addressBook, const QString& user);

private:
    ContactDocument& m_document;
    CardDavClient& m_client;
    QString m_pictures;
};

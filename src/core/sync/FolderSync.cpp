/*
 * Brings one folder and one CardDAV address book in line in three steps. plan() copies the
 * folder's contacts and binding out of the document and decides whether a sync is allowed;
 * exchange() talks to the server and works on those copies in a SyncRun; apply() writes the result
 * back if folder and binding are still as planned. Within the exchange, the server's changes are
 * merged before local ones are sent. What changed is told by comparing contact hashes and ETags
 * with those stored at the last sync.
 */
#include "core/sync/FolderSync.h"

#include "core/document/ContactDocument.h"
#include "core/log/LogCategories.h"
#include "core/model/FolderContactBlock.h"
#include "core/sync/SyncCard.h"
#include "core/vcard/VCardExport.h"
#include "core/vcard/VCardImport.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <optional>

namespace {

// A contact removed during the sync is marked, not erased, because m_byUid holds positions in the
// list and erasing would shift them.
struct LocalContact {
    ContactRecord record;
    bool removed = false;
    std::optional<quint64> hash; // of the contact as it stands, once asked for
};

// The work of one sync: the folder's contacts and the binding's cards, brought in line in memory
// and handed to the document only at the end.
class SyncRun {
public:
    SyncRun(CardDavClient& client, const FolderBinding& binding, QString folderPath, QString pictures,
            std::vector<ContactRecord> contacts);

    // Must succeed before sendLocalChanges(): it brings in the ETags the uploads are checked
    // against and finds the conflicts. `newToken` is set on success only.
    bool takeServerChanges(FolderSync::Report& report, QString* newToken);
    bool sendLocalChanges(FolderSync::Report& report);
    bool changedHere() const { return m_changedHere; }
    QByteArray block(int* count) const;
    std::vector<SyncedContact> syncedContacts() const;
    const QStringList& keptPictures() const { return m_keptPictures; }

private:
    DavResult<DavChanges> changesSince(const QString& token);
    void takeCard(const DavCard& card, FolderSync::Report& report);
    void takeRemoval(const QString& href, FolderSync::Report& report);
    bool sendContact(int at, FolderSync::Report& report);
    bool sendDeletions(FolderSync::Report& report);
    quint64 localHash(int at);
    void append(ContactRecord record);
    void bind(const QString& href, const QString& etag, const QString& uid, quint64 hash);

    CardDavClient& m_client;
    QUrl m_book;
    QString m_token;
    QString m_path;
    QString m_pictures;
    std::vector<LocalContact> m_local;
    QHash<QString, int> m_byUid;             // live contacts only
    // The state both sides last agreed on: the server's version as an ETag, the contact's content
    // as a hash. A hash that differs from the contact's marks a change still to be sent.
    QHash<QString, SyncedContact> m_entries; // by href
    QHash<QString, QString> m_hrefOfUid;
    // Handed out even when the sync fails, so that apply() can delete the files.
    QStringList m_keptPictures;
    bool m_changedHere = false;
};

SyncRun::SyncRun(CardDavClient& client, const FolderBinding& binding, QString folderPath, QString pictures,
                 std::vector<ContactRecord> contacts)
    : m_client(client), m_book(binding.addressBook), m_token(binding.syncToken), m_path(std::move(folderPath)),
      m_pictures(std::move(pictures)) {
    for (ContactRecord& record : contacts) {
        // Each card needs an identity of its own: a contact without one, or with another's, gets one.
        if (record.uid().isEmpty() || m_byUid.contains(record.uid())) {
            // The first holder of a UID keeps it, and with it its card; a later one has no entry
            // under its new UID and goes up as a new card. The new UID has to be saved in the
            // folder, or the next sync would take the contact for yet another one.
            record.setUid(ContactRecord::newUid());
            m_changedHere = true;
        }
        m_byUid.insert(record.uid(), int(m_local.size()));
        m_local.push_back({std::move(record), false, std::nullopt});
    }
    for (const SyncedContact& c : binding.contacts)
        bind(c.href, c.etag, c.uid, c.hash);
}

// Keeps m_entries and m_hrefOfUid in step. When a contact's card turns up under another href, the
// old entry goes, so that a later removal of the old href does not touch the contact.
void SyncRun::bind(const QString& href, const QString& etag, const QString& uid, quint64 hash) {
    if (const QString before = m_hrefOfUid.value(uid); !before.isEmpty() && before != href)
        m_entries.remove(before); // one card per contact
    m_entries.insert(href, {uid, href, etag, hash});
    m_hrefOfUid.insert(uid, href);
}

quint64 SyncRun::localHash(int at) {
    LocalContact& local = m_local[at];
    if (!local.hash)
        local.hash = SyncCard::hashOf(local.record, m_path);
    return *local.hash;
}

// The position is taken before the push, when size() is still the index the record is about to
// get.
void SyncRun::append(ContactRecord record) {
    m_byUid.insert(record.uid(), int(m_local.size()));
    m_local.push_back({std::move(record), false, std::nullopt});
    m_changedHere = true;
}

DavResult<DavChanges> SyncRun::changesSince(const QString& token) {
    DavResult<DavChanges> changes = m_client.syncCollection(m_book, token);
    if (changes.failure.kind == DavFailure::Kind::InvalidToken) {
        qCWarning(lcSync) << changes.failure.message << "- listing the whole address book";
        changes = m_client.syncCollection(m_book, {});
    }
    // Status 207 is left out: there the server did answer the report, and an unreadable answer
    // remains a failure. The listing gives no token, so the next sync starts with an empty one and
    // asks for every card again.
    if (changes.failure.kind == DavFailure::Kind::Server && changes.failure.httpStatus != 207) {
        // A server without sync-collection: the ETags of every card tell the same, at more cost.
        qCWarning(lcSync) << changes.failure.message << "- listing the cards' ETags instead";
        const DavResult<std::vector<DavCardRef>> cards = m_client.listCards(m_book);
        changes = {{cards.value, {}, {}, true}, cards.failure};
    }
    return changes;
}

// Fetches all wanted cards before merging the first, so a failed request leaves contacts and
// entries untouched.
bool SyncRun::takeServerChanges(FolderSync::Report& report, QString* newToken) {
    DavResult<DavChanges> changes = changesSince(m_token);
    if (!changes.ok()) {
        report.failure = changes.failure;
        return false;
    }
    QStringList wanted;
    QSet<QString> listed;
    for (const DavCardRef& ref : changes.value.changed) {
        listed.insert(ref.href);
        const auto entry = m_entries.constFind(ref.href);
        // An entry whose upload was answered without an ETag has an empty one and is fetched
        // again; if the content is the same, takeCard() just stores the ETag.
        if (entry == m_entries.cend() || entry->etag != ref.etag) // our own upload comes back with our ETag
            wanted << ref.href;
    }
    if (changes.value.complete) // whatever the listing leaves out is gone
        for (auto e = m_entries.cbegin(); e != m_entries.cend(); ++e)
            if (!listed.contains(e.key()))
                changes.value.removed << e.key();
    const DavResult<std::vector<DavCard>> cards = m_client.multiget(m_book, wanted);
    if (!cards.ok()) {
        report.failure = cards.failure;
        return false;
    }
    // Cards go before removals because a card may have moved. If a contact's card is gone from one
    // href and unchanged at another, takeCard() binds it to the new one and takeRemoval() finds no
    // entry for the old. The other way round, the contact would be deleted and then received as
    // new.
    for (const DavCard& card : cards.value)
        takeCard(card, report);
    for (const QString& href : std::as_const(changes.value.removed))
        takeRemoval(href, report);
    *newToken = changes.value.syncToken;
    return true;
}

// Merges by three hashes: the contact here, the server's card and the one stored at the last sync.
// With 5 stored, 5 here and 7 there, the server's card replaces the contact; with 6 here and 7
// there it is a conflict; with 7 on both sides just the binding is renewed.
void SyncRun::takeCard(const DavCard& card, FolderSync::Report& report) {
    std::optional<ContactRecord> server = SyncCard::contactOf(card.vcard, m_pictures, &m_keptPictures);
    if (!server) {
        qCWarning(lcSync) << card.href << "holds no vCard; left out";
        return;
    }
    const auto entry = m_entries.constFind(card.href);
    const bool known = entry != m_entries.cend();
    if (known) // the card's place names the contact, whether or not the card keeps its UID
        server->setUid(entry->uid);
    const quint64 serverHash = SyncCard::hashOf(*server, m_path);
    const int at = m_byUid.value(known ? entry->uid : server->uid(), -1);
    if (at < 0) { // new, or changed there while deleted here: the change wins
        // Binding with the server's own hash makes sendContact() pass the contact over. Being live
        // again, it is also passed over by sendDeletions().
        bind(card.href, card.etag, server->uid(), serverHash);
        append(std::move(*server));
        ++report.received;
        return;
    }
    const quint64 here = localHash(at);
    const QString uid = m_local[at].record.uid();
    if (here == serverHash) {
        bind(card.href, card.etag, uid, here); // both sides say the same already
    } else if (known && here == entry->hash) {
        server->setSelected(m_local[at].record.selected());
        m_local[at] = {std::move(*server), false, serverHash};
        bind(card.href, card.etag, uid, serverHash);
        m_changedHere = true;
        ++report.received;
    } else {
        // Changed on both sides: this one goes up over the server's, which stays beside it.
        bind(card.href, card.etag, uid, known ? entry->hash : ~here);
        // The binding just made pairs the server's new ETag with a hash that cannot equal the
        // contact's: the old one, or ~here for a card not known before. So sendContact() sees a
        // change and its If-Match names the version now on the server. The copy needs a UID of its
        // own, or append() would give it the contact's place in m_byUid.
        ContactRecord copy = SyncCard::conflictCopy(std::move(*server));
        report.conflictNames << copy.text("Name");
        append(std::move(copy));
        ++report.conflicts;
    }
}

void SyncRun::takeRemoval(const QString& href, FolderSync::Report& report) {
    const auto entry = m_entries.constFind(href);
    if (entry == m_entries.cend())
        return;
    const SyncedContact gone = *entry;
    // The entry goes even when the contact stays. Without an href, sendContact() then writes it as
    // a new card, and sendDeletions() has nothing left to delete on the server.
    m_entries.erase(entry);
    m_hrefOfUid.remove(gone.uid);
    const int at = m_byUid.value(gone.uid, -1);
    if (at < 0 || localHash(at) != gone.hash)
        return; // changed here since: it goes up again as a new card
    m_local[at].removed = true;
    m_byUid.remove(gone.uid);
    m_changedHere = true;
    ++report.deletedHere;
}

// Returns false only for a failure that must end the sync. An unchanged contact or a postponed one
// gives true, so one contested card does not hold up the others.
bool SyncRun::sendContact(int at, FolderSync::Report& report) {
    const QString uid = m_local[at].record.uid();
    const QString href = m_hrefOfUid.value(uid);
    const quint64 hash = localHash(at);
    if (!href.isEmpty() && m_entries.value(href).hash == hash)
        return true;
    const QString etag = href.isEmpty() ? QString() : m_entries.value(href).etag;
    // The path also becomes the key in m_entries, which later listings are matched against as
    // plain text. Path and name are joined as they stand, with no slash added.
    const QString target = href.isEmpty() ? m_book.path(QUrl::FullyEncoded) + SyncCard::cardName(uid) : href;
    const DavResult<QString> put =
        m_client.put(m_book, target, SyncCard::vcardOf(m_local[at].record, m_path, m_pictures), etag);
    if (put.failure.kind == DavFailure::Kind::Precondition) {
        ++report.postponed; // changed there meanwhile: the next sync sees both versions
        return true;
    }
    if (!put.ok()) {
        report.failure = put.failure;
        return false;
    }
    bind(target, put.value, uid, hash);
    ++report.sent;
    return true;
}

// An entry without a live contact means a deletion here. This relies on takeServerChanges() having
// run: it has already dropped the entries of cards deleted there and revived contacts whose cards
// were changed there. A postponed deletion keeps its entry, so the card is still known next time.
bool SyncRun::sendDeletions(FolderSync::Report& report) {
    // Collected first, since the loop below takes entries out of the hash.
    QStringList gone;
    for (const SyncedContact& entry : std::as_const(m_entries))
        if (!m_byUid.contains(entry.uid))
            gone << entry.href;
    for (const QString& href : std::as_const(gone)) {
        const DavResult<bool> removed = m_client.remove(m_book, href, m_entries.value(href).etag);
        if (removed.failure.kind == DavFailure::Kind::Precondition) {
            ++report.postponed; // changed there since: the next sync brings it back
            continue;
        }
        if (!removed.ok()) {
            report.failure = removed.failure;
            return false;
        }
        m_hrefOfUid.remove(m_entries.take(href).uid);
        ++report.deletedThere;
    }
    return true;
}

bool SyncRun::sendLocalChanges(FolderSync::Report& report) {
    // Covers contacts appended during the merge too: conflict copies go up here, while cards just
    // received match their entries and are skipped.
    for (int at = 0; at < int(m_local.size()); ++at)
        if (!m_local[at].removed && !sendContact(at, report))
            return false;
    return sendDeletions(report);
}

QByteArray SyncRun::block(int* count) const {
    std::vector<const ContactRecord*> kept;
    for (const LocalContact& local : m_local)
        if (!local.removed)
            kept.push_back(&local.record);
    *count = int(kept.size());
    return FolderContactBlock::pack(kept);
}

std::vector<SyncedContact> SyncRun::syncedContacts() const {
    std::vector<SyncedContact> contacts(m_entries.cbegin(), m_entries.cend());
    // A QHash has no fixed order. Sorting lets apply() compare the binding with the stored one
    // without finding a difference in order alone.
    std::sort(contacts.begin(), contacts.end(), [](const auto& a, const auto& b) { return a.href < b.href; });
    return contacts;
}

Folder* folderWithId(ContactDocument& document, qint32 id) {
    Folder* found = nullptr;
    document.tree().forEach([&](Folder& f) {
        if (!found && f.record.folderId() == id)
            found = &f;
    });
    return found;
}

// Empty when the sync may go ahead. A folder has one address book and an address book one folder.
// URLs are compared exactly, so ".../book" and ".../book/" count as different.
QString bindingRefusal(const SyncState& state, const Folder& folder, const QUrl& addressBook) {
    const qint32 id = folder.record.folderId();
    if (!state.damage().isEmpty())
        return state.damage();
    if (const FolderBinding* bound = state.binding(id); bound && bound->addressBook != addressBook)
        return QStringLiteral("the folder \"%1\" is bound to another address book: %2")
            .arg(folder.record.name(), bound->addressBook.toDisplayString(QUrl::RemoveUserInfo));
    for (const FolderBinding& other : state.bindings())
        if (other.folderId != id && other.addressBook == addressBook)
            return QStringLiteral("that address book is bound to the folder with id %1").arg(other.folderId);
    return {};
}

} // namespace

FolderSync::FolderSync(ContactDocument& document, CardDavClient& client, QString picturesFolder)
    : m_document(document), m_client(client), m_pictures(std::move(picturesFolder)) {}

FolderSync::Report FolderSync::run(Folder& folder, const QUrl& addressBook, const QString& user) {
    const Plan planned = plan(m_document, folder, addressBook, user, m_pictures);
    return apply(m_document, planned, exchange(planned, m_client));
}

FolderSync::Plan FolderSync::plan(ContactDocument& document, Folder& folder, const QUrl& addressBook,
                                  const QString& user, const QString& picturesFolder) {
    Plan plan;
    plan.folderId = folder.record.folderId();
    plan.folderName = folder.record.name();
    plan.folderPath = VCardExport::folderPath(folder);
    plan.pictures = picturesFolder;
    plan.refusal = bindingRefusal(document.syncState(), folder, addressBook);
    if (const FolderBinding* bound = document.syncState().binding(plan.folderId))
        plan.bound = *bound;
    plan.binding = plan.bound ? *plan.bound : FolderBinding{plan.folderId, addressBook, user, {}, {}};
    // changedSince() makes the same calls in the same order, so that its packed bytes can be
    // compared with contactsBefore.
    document.collectHeldContacts();
    FolderContactBlock::Unpacked unpacked = FolderContactBlock::unpackFolder(folder);
    // With some contacts unreadable, their cards would look deleted here and sendDeletions() would
    // delete them on the server. An earlier refusal is kept.
    if (plan.refusal.isEmpty() && !unpacked.damage.isEmpty())
        plan.refusal = QStringLiteral("the contacts of the folder \"%1\" cannot all be read (%2), so it is not synced")
                           .arg(folder.record.name(), unpacked.damage);
    plan.contactsBefore = FolderContactBlock::pack(unpacked.contacts);
    plan.contacts = std::move(unpacked.contacts);
    // A stored binding takes the present user as well; plan.bound stays as it was, for the
    // comparisons in apply().
    plan.binding.user = user;
    return plan;
}

// Works on the plan and the client alone and never touches the document, which may change while
// requests wait for their answers; apply() checks for that.
FolderSync::Outcome FolderSync::exchange(const Plan& plan, CardDavClient& client) {
    Outcome outcome;
    outcome.report.refusal = plan.refusal;
    if (!plan.refusal.isEmpty())
        return outcome;
    SyncRun sync(client, plan.binding, plan.folderPath, plan.pictures, plan.contacts);
    QString token;
    const bool done = sync.takeServerChanges(outcome.report, &token) && sync.sendLocalChanges(outcome.report);
    outcome.keptPictures = sync.keptPictures();
    // Without a new binding, uploads already made go unrecorded. The next sync gets those cards
    // from the server, and takeCard() merely binds the ones whose hash equals the contact's.
    if (!done)
        return outcome;
    outcome.changedHere = sync.changedHere();
    if (outcome.changedHere)
        outcome.block = sync.block(&outcome.count);
    outcome.binding = plan.binding;
    // This token dates from before the uploads, so the next sync may list them again; those whose
    // ETag matches the entry are not fetched.
    outcome.binding.syncToken = token;
    outcome.binding.contacts = sync.syncedContacts();
    return outcome;
}

// Whether the document still holds the folder and binding the plan was taken from.
static QString changedSince(ContactDocument& document, const FolderSync::Plan& plan, Folder** folder) {
    *folder = folderWithId(document, plan.folderId);
    if (!*folder)
        return QStringLiteral("the folder \"%1\" was deleted during the sync").arg(plan.folderName);
    const FolderBinding* bound = document.syncState().binding(plan.folderId);
    // Holds when both are unbound, or both bound and equal; a binding made or dropped meanwhile
    // counts as a change.
    const bool sameBinding = bound ? plan.bound && *bound == *plan.bound : !plan.bound;
    document.collectHeldContacts();
    const FolderContactBlock::Unpacked now = FolderContactBlock::unpackFolder(**folder);
    if (!sameBinding || !now.damage.isEmpty() || FolderContactBlock::pack(now.contacts) != plan.contactsBefore)
        return QStringLiteral("the folder \"%1\" changed during the sync; it is synced again next time")
            .arg(plan.folderName);
    return {};
}

FolderSync::Report FolderSync::apply(ContactDocument& document, const Plan& plan, Outcome outcome) {
    Report report = std::move(outcome.report);
    Folder* folder = nullptr;
    if (report.ok())
        report.refusal = changedSince(document, plan, &folder);
    // Catches a failed exchange as well as a folder that changed since. Neither contacts nor
    // binding are written, so the next sync starts from the old token.
    if (!report.ok()) {
        VCardImport::removePictures(outcome.keptPictures, plan.pictures); // their contacts are not kept
        return report;
    }
    // The contacts go in before the binding. If the binding were saved and the contacts refused,
    // cards just received would have entries but no contacts, and the next sync would delete them
    // on the server.
    if (outcome.changedHere) {
        const OperationResult replaced =
            document.replaceContacts(*folder, outcome.block, outcome.count, QStringLiteral("Sync with address book"));
        if (!replaced.ok()) {
            report.refusal = replaced.why();
            VCardImport::removePictures(outcome.keptPictures, plan.pictures);
            return report;
        }
    }
    // A first sync has no stored binding and so is always saved, even when no contact changed.
    if (plan.bound && *plan.bound == outcome.binding)
        return report; // nothing to save
    document.syncState().setBinding(std::move(outcome.binding));
    document.setModified(true);
    return report;
}

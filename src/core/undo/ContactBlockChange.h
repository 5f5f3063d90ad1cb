#pragma once

#include <QByteArray>

#include <optional>
#include <vector>

// How one folder's contacts differ between two states, kept so that one state can be made from the
// other: the contacts of the state it gives, in order, as runs taken from the state it is applied to
// or as the stored bytes of contacts that state lacks. Contacts that are only moved cost a run, not
// their bytes. Contacts are matched without their Selected byte, which follows the list's selection
// and is no change of the user's; a damaged block's unreadable rest is matched byte for byte.
class ContactBlockChange {
public:
    // The change that turns `to` back into `from`; nullopt when both hold the same contacts in the
    // same order.
    static std::optional<ContactBlockChange> between(const QByteArray& from, const QByteArray& to);

    // Turns `current`, the state the change was made against, into the other state, and becomes
    // the change that turns it back. nullopt, changing nothing, when `current` is not that state.
    std::optional<QByteArray> apply(const QByteArray& current);

    // Where the contacts the given state gains from the change's own bytes stand in it (a contact
    // deleted and brought back); when there are none, the place where contacts went missing.
    std::vector<int> changedPlaces() const;
    // The memory the change holds.
    qsizetype memoryBytes() const;

private:
    struct Run {
        qint32 from = -1; // where the run starts in the state applied to; -1: `bytes` hold it
        qint32 count = 0; // contacts (pieces) in the run
        QByteArray bytes;
    };
    void addTaken(qint32 from);
    void addStored(const char* bytes, qsizetype length);

    std::vector<Run> runs_;
    qint32 appliesToCount_ = 0; // the pieces of the state the change applies to
};

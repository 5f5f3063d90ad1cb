#pragma once

#include "core/model/FolderContactBlock.h"

#include <QByteArray>

#include <memory>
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

    // Whether `current` is the state the change was made against.
    bool fits(const QByteArray& current) const;
    // Turns `current`, a state it fits, into the other state, and becomes the change that turns it
    // back. A block given whole (moved in, held nowhere else) is changed where it lies when it can be.
    QByteArray apply(QByteArray current);
    // The same in two halves: prepare takes whatever memory it needs (and may fail for the lack of
    // it, changing nothing), commit cannot fail.
    struct Edit {
        qsizetype at;
        qsizetype length;
        QByteArray bytes;
    };
    struct Prepared {
        QByteArray block;
        std::vector<Edit> edits; // made in `block` from the last
        bool tookBlock = false;  // `block` is the one given, not yet changed
        std::unique_ptr<ContactBlockChange> back;
    };
    // `current` is taken into the result (tookBlock) or left as it was.
    Prepared prepare(QByteArray& current) const;
    QByteArray commit(Prepared prepared) noexcept;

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
    std::vector<Edit> editsOf(const FolderContactBlock::Pieces& pieces) const;
    QByteArray assemble(const QByteArray& current, const FolderContactBlock::Pieces& pieces) const;
    void describe(const QByteArray& block, const FolderContactBlock::Pieces& pieces, const std::vector<qint32>& taken);

    std::vector<Run> runs_;
    qint32 appliesToCount_ = 0; // the pieces of the state the change applies to
};

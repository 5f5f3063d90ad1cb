#include "core/undo/ContactBlockChange.h"

#include "core/model/FolderContactBlock.h"

#include <xxhash.h>

#include <cstring>
#include <unordered_map>

namespace {

// A block's pieces with what they are matched by.
struct PieceTable {
    FolderContactBlock::Pieces pieces;
    std::vector<XXH64_hash_t> hashes;
    const QByteArray& block;

    explicit PieceTable(const QByteArray& bytes)
        : pieces(FolderContactBlock::piecesOf(bytes)), hashes(pieces.count(), 0), block(bytes) {}
    // Only the pieces that are not the same at both ends are hashed.
    void hash(int first, int last) {
        for (int i = first; i < last; ++i)
            hashes[i] = XXH3_64bits(data(i) + skip(i), pieces.length(i) - skip(i));
    }
    int count() const { return pieces.count(); }
    const char* data(int i) const { return block.constData() + pieces.starts[i]; }
    // A contact's Selected byte is left out; a damaged rest is no contact.
    int skip(int i) const { return pieces.restAtEnd && i == count() - 1 ? 0 : 1; }
    bool isRest(int i) const { return skip(i) == 0; }
};

bool sameBytes(const PieceTable& a, int i, const PieceTable& b, int j) {
    if (a.pieces.length(i) != b.pieces.length(j) || a.isRest(i) != b.isRest(j))
        return false;
    const int skip = a.skip(i);
    return std::memcmp(a.data(i) + skip, b.data(j) + skip, a.pieces.length(i) - skip) == 0;
}

bool samePiece(const PieceTable& a, int i, const PieceTable& b, int j) {
    return a.hashes[i] == b.hashes[j] && sameBytes(a, i, b, j);
}

// Unused pieces of `to` by hash, each list in order, with how far it has been used up.
class UnusedPieces {
public:
    UnusedPieces(const PieceTable& to, int first, int last) : used_(to.count(), false) {
        for (int j = first; j < last; ++j)
            byHash_[to.hashes[j]].indexes.push_back(j);
    }
    bool isUsed(int j) const { return used_[j]; }
    void use(int j) { used_[j] = true; }
    // The first unused piece of `to` equal to piece i of `from`; -1 for none.
    int find(const PieceTable& from, int i, const PieceTable& to) {
        const auto it = byHash_.find(from.hashes[i]);
        if (it == byHash_.end())
            return -1;
        Bucket& bucket = it->second;
        while (bucket.next < bucket.indexes.size() && used_[bucket.indexes[bucket.next]])
            ++bucket.next;
        for (size_t k = bucket.next; k < bucket.indexes.size(); ++k) {
            const int j = bucket.indexes[k];
            if (!used_[j] && samePiece(from, i, to, j))
                return j;
        }
        return -1;
    }

private:
    struct Bucket {
        std::vector<int> indexes;
        size_t next = 0;
    };
    std::vector<bool> used_;
    std::unordered_map<XXH64_hash_t, Bucket> byHash_;
};

} // namespace

void ContactBlockChange::addTaken(qint32 from) {
    if (!runs_.empty() && runs_.back().from >= 0 && runs_.back().from + runs_.back().count == from) {
        ++runs_.back().count;
        return;
    }
    runs_.push_back({from, 1, {}});
}

std::optional<ContactBlockChange> ContactBlockChange::between(const QByteArray& from, const QByteArray& to) {
    PieceTable was(from);
    PieceTable now(to);
    // Most changes touch a few contacts: the same ones at both ends are matched by place.
    int front = 0;
    while (front < was.count() && front < now.count() && sameBytes(was, front, now, front))
        ++front;
    int back = 0;
    while (back < was.count() - front && back < now.count() - front &&
           sameBytes(was, was.count() - 1 - back, now, now.count() - 1 - back))
        ++back;
    const int wasEnd = was.count() - back;
    const int nowEnd = now.count() - back;
    was.hash(front, wasEnd);
    now.hash(front, nowEnd);
    UnusedPieces unused(now, front, nowEnd);
    std::vector<qint32> taken(was.count(), -1); // the piece of `to` each piece of `from` is found as
    bool same = was.count() == now.count();
    for (int i = 0; i < front; ++i)
        taken[i] = i;
    for (int i = wasEnd; i < was.count(); ++i)
        taken[i] = i - wasEnd + nowEnd;
    int last = front - 1;
    for (int i = front; i < wasEnd; ++i) {
        // Contacts that stay in order continue a run without a search.
        int j = last + 1;
        if (j >= nowEnd || unused.isUsed(j) || !samePiece(was, i, now, j))
            j = unused.find(was, i, now);
        if (j >= 0) {
            unused.use(j);
            last = j;
        }
        taken[i] = j;
        same = same && j == i;
    }
    if (same)
        return std::nullopt;
    ContactBlockChange change;
    change.appliesToCount_ = now.count();
    change.describe(from, was.pieces, taken);
    return change;
}

// Runs for a state whose pieces are taken from the other state where `taken` says, stored (as one
// copy per stretch of neighbouring pieces) where it says -1.
void ContactBlockChange::describe(const QByteArray& block, const FolderContactBlock::Pieces& pieces,
                                  const std::vector<qint32>& taken) {
    const int count = pieces.count();
    for (int i = 0; i < count;) {
        if (taken[i] >= 0) {
            addTaken(taken[i]);
            ++i;
            continue;
        }
        int end = i;
        while (end < count && taken[end] < 0)
            ++end;
        runs_.push_back({-1, end - i, block.mid(pieces.starts[i], pieces.starts[end] - pieces.starts[i])});
        i = end;
    }
}

bool ContactBlockChange::fits(const QByteArray& current) const {
    if (FolderContactBlock::piecesOf(current).count() != appliesToCount_)
        return false;
    for (const Run& run : runs_)
        if (run.from >= 0 && (run.from > appliesToCount_ - run.count))
            return false;
    return true;
}

QByteArray ContactBlockChange::apply(QByteArray current) {
    return commit(prepare(current));
}

ContactBlockChange::Prepared ContactBlockChange::prepare(QByteArray& current) const {
    const FolderContactBlock::Pieces pieces = FolderContactBlock::piecesOf(current);
    std::vector<qint32> placeOf(appliesToCount_, -1); // where each piece of `current` goes
    qint32 place = 0;
    bool inOrder = true; // every taken run after the one before: the block can be edited where it lies
    qint32 next = 0;
    for (const Run& run : runs_) {
        if (run.from >= 0) {
            inOrder = inOrder && run.from >= next;
            next = run.from + run.count;
            for (qint32 k = 0; k < run.count; ++k)
                placeOf[run.from + k] = place + k;
        }
        place += run.count;
    }
    Prepared prepared;
    // The way back: every piece of `current` taken from the result or stored.
    prepared.back = std::make_unique<ContactBlockChange>();
    prepared.back->appliesToCount_ = place;
    prepared.back->describe(current, pieces, placeOf);
    if (place == 0) // nothing is left: the way back holds the block
        return prepared;
    if (runs_.size() == 1 && runs_.front().from < 0) { // all of it stored here: shared, not copied
        prepared.block = runs_.front().bytes;
        return prepared;
    }
    if (inOrder)
        prepared.edits = editsOf(pieces);
    constexpr size_t kMostEdits = 16; // each moves the rest of the block
    if (!inOrder || prepared.edits.size() > kMostEdits) {
        prepared.edits.clear();
        prepared.block = assemble(current, pieces);
        return prepared;
    }
    // A few stretches replaced in a block nobody else holds cost no new memory, which for a large
    // folder is most of the time an undo takes; the room is taken first, so the edits cannot fail.
    qsizetype size = current.size();
    for (const Edit& edit : prepared.edits)
        size += edit.bytes.size() - edit.length;
    if (size > current.size())
        current.reserve(size);
    prepared.block = std::move(current);
    prepared.tookBlock = true;
    return prepared;
}

std::vector<ContactBlockChange::Edit> ContactBlockChange::editsOf(const FolderContactBlock::Pieces& pieces) const {
    std::vector<Edit> edits;
    QByteArray pending;
    qint32 next = 0;
    const auto flush = [&](qint32 upTo) {
        if (upTo > next || !pending.isEmpty())
            edits.push_back(
                {pieces.starts[next], pieces.starts[upTo] - pieces.starts[next], std::exchange(pending, {})});
    };
    for (const Run& run : runs_) {
        if (run.from < 0) {
            pending += run.bytes;
            continue;
        }
        flush(run.from);
        next = run.from + run.count;
    }
    flush(appliesToCount_);
    return edits;
}

QByteArray ContactBlockChange::commit(Prepared prepared) noexcept {
    for (auto edit = prepared.edits.rbegin(); edit != prepared.edits.rend(); ++edit)
        prepared.block.replace(edit->at, edit->length, edit->bytes);
    *this = std::move(*prepared.back);
    return std::move(prepared.block);
}

QByteArray ContactBlockChange::assemble(const QByteArray& current, const FolderContactBlock::Pieces& pieces) const {
    qsizetype size = 0;
    for (const Run& run : runs_)
        size += run.from < 0 ? run.bytes.size() : pieces.starts[run.from + run.count] - pieces.starts[run.from];
    QByteArray result;
    result.reserve(size);
    for (const Run& run : runs_) {
        if (run.from < 0)
            result.append(run.bytes);
        else
            result.append(current.constData() + pieces.starts[run.from],
                          pieces.starts[run.from + run.count] - pieces.starts[run.from]);
    }
    return result;
}

std::vector<int> ContactBlockChange::changedPlaces() const {
    std::vector<int> stored;
    int place = 0;
    int firstGap = -1;
    qint32 expected = 0;
    for (const Run& run : runs_) {
        if (run.from < 0) {
            for (int k = 0; k < run.count; ++k)
                stored.push_back(place + k);
        } else {
            if (run.from != expected && firstGap < 0)
                firstGap = place;
            expected = run.from + run.count;
        }
        place += run.count;
    }
    if (stored.empty()) {
        if (firstGap < 0)
            firstGap = place; // contacts went missing at the end
        stored.push_back(firstGap);
    }
    return stored;
}

qsizetype ContactBlockChange::memoryBytes() const {
    qsizetype bytes = sizeof(*this);
    for (const Run& run : runs_)
        bytes += sizeof(Run) + run.bytes.size();
    return bytes;
}

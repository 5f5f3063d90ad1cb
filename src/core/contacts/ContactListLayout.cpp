#include "core/contacts/ContactListLayout.h"

#include "core/util/VersionedCache.h"

#include <numeric>
#include <utility>

namespace {

// The layouts kept: a few large folders' worth, about 12 bytes a row.
VersionedCache<ContactListLayout>& cache() {
    static VersionedCache<ContactListLayout> kept(1 << 20, [](const ContactListLayout& l) { return l.count(); });
    return kept;
}

} // namespace

std::shared_ptr<const ContactListLayout> ContactListLayout::of(const QByteArray& block, quint64 version,
                                                               const ContactListOrder::SortState& sort) {
    if (auto kept = cache().find(version, [&sort](const ContactListLayout& l) { return l.sort() == sort; }))
        return kept;
    auto made = std::make_shared<ContactListLayout>();
    // Another sort of the same block spares the walk.
    if (auto other = cache().find(version))
        made->m_pieces = other->m_pieces;
    else
        made->m_pieces = FolderContactBlock::piecesOf(block);
    std::vector<const char*> images(made->count());
    for (int i = 0; i < made->count(); ++i)
        images[i] = block.constData() + made->m_pieces.starts[i];
    made->m_order = ContactListOrder::sortedOrder(images, sort);
    made->m_sort = sort;
    cache().keep(version, made);
    return made;
}

void ContactListLayout::keepWritten(quint64 version, std::vector<qsizetype> starts, bool restAtEnd,
                                    const ContactListOrder::SortState& sort) {
    auto made = std::make_shared<ContactListLayout>();
    made->m_pieces.starts = std::move(starts);
    made->m_pieces.restAtEnd = restAtEnd;
    made->m_order.resize(made->count());
    std::iota(made->m_order.begin(), made->m_order.end(), 0);
    made->m_sort = sort;
    cache().keep(version, std::move(made));
}

void ContactListLayout::keepAlsoAs(quint64 version, quint64 same) {
    if (auto kept = cache().find(version))
        cache().keep(same, std::move(kept));
}

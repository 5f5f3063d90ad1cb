/*
 * Turns the box's text into a filtered list. refilter() gets the index of the list's block, either
 * one already kept, one built at once for a small block or one built on a thread, and apply()
 * passes the matches to the model, settles the focus and emits filtered(). The block version
 * guards this: an index that comes for another version is not applied. The thread touches no
 * widget; its result returns as a queued call.
 */
#include "ui/contacts/ContactFilterController.h"

#include "core/search/ContactFilterIndex.h"
#include "ui/contacts/ContactFilterBox.h"
#include "ui/contacts/ContactListModel.h"
#include "ui/contacts/ContactListView.h"

namespace {

// A block this small (some 2,000 contacts) is indexed quicker than a keystroke takes.
constexpr qsizetype kIndexedAtOnce = 8 << 20;

} // namespace

ContactFilterController::ContactFilterController(ContactFilterBox& box, ContactListView& list, QObject* parent)
    : QObject(parent), m_box(box), m_list(list) {
    connect(&box, &QLineEdit::textChanged, this, &ContactFilterController::textChanged);
    connect(&box, &ContactFilterBox::toListRequested, this, [this] {
        if (isFiltering() && m_list.contacts()->contactCount() == 0) {
            emit noMatchToGoTo();
            return;
        }
        m_list.setFocus(Qt::ShortcutFocusReason);
        // Row 0 is taken only when no row is current, so a focus the list already has is kept.
        if (!m_list.currentIndex().isValid() && m_list.contacts()->contactCount() > 0)
            m_list.focusRow(0);
    });
}

ContactFilterController::~ContactFilterController() {
    // Only asks for the stop. The jthread joins when the member is destroyed, which is before the
    // QObject base goes, so the thread's `this` stays valid.
    m_indexing.request_stop();
}

void ContactFilterController::textChanged(const QString& text) {
    ContactFilter filter(text);
    // An equal filter must not reach apply(), which would clear the marks and scroll the list.
    if (filter == m_filter)
        return;
    m_filter = std::move(filter);
    refilter();
}

void ContactFilterController::refilter() {
    const ContactListModel& model = *m_list.contacts();
    if (m_filter.isEmpty()) {
        apply(nullptr);
        return;
    }
    // An empty block needs no index: apply() then passes no matches and the model tests its added
    // contacts one by one.
    if (const auto index = ContactFilterIndex::kept(model.blockVersion()); index || model.block().isEmpty())
        apply(index.get());
    else if (model.block().size() < kIndexedAtOnce)
        apply(ContactFilterIndex::ofBlock(model.block(), model.blockVersion()).get());
    else
        startIndexing();
}

void ContactFilterController::startIndexing() {
    const ContactListModel& model = *m_list.contacts();
    const quint64 version = model.blockVersion();
    if (m_indexing.joinable() && m_indexingVersion == version)
        return;      // the newest text is applied once the index is there
    m_indexing = {}; // a block left meanwhile stops its indexing
    m_indexingVersion = version;
    // The block is captured by value, so its bytes stay alive when the model reads another folder.
    m_indexing = std::jthread([this, block = model.block(), version](std::stop_token stop) {
        std::shared_ptr<const ContactFilterIndex> index = ContactFilterIndex::ofBlock(block, version, stop);
        if (index)
            QMetaObject::invokeMethod(
                this, [this, version, index] { indexBuilt(version, index); }, Qt::QueuedConnection);
    });
}

void ContactFilterController::indexBuilt(quint64 version, std::shared_ptr<const ContactFilterIndex> index) {
    // A finished thread is still joinable; without the 0, startIndexing() would go on waiting for
    // it.
    m_indexingVersion = 0;
    if (m_filter.isEmpty())
        return;
    if (version == m_list.contacts()->blockVersion())
        apply(index.get());
    else
        refilter();
}

void ContactFilterController::apply(const ContactFilterIndex* index) {
    ContactListModel& model = *m_list.contacts();
    if (m_filter.isEmpty() && !model.isFiltered()) {
        emit filtered(model.contactCount(), model.allContactCount());
        return;
    }
    const std::vector<char> matching = index ? m_filter.matching(*index) : std::vector<char>();
    // The focused contact keeps the focus while it matches; the selection is the focused row alone.
    const int focused = model.allIndexOf(m_list.currentIndex().row());
    {
        BulkUpdateFlag::Scope quiet(m_list.bulkUpdateFlag());
        model.clearMarks();
        model.setFilter(m_filter, matching, model.blockVersion());
    }
    int row = model.rowOfAll(focused);
    if (row < 0 && model.contactCount() > 0)
        row = 0;
    if (row >= 0) {
        model.setMarked(row, true);
        {
            BulkUpdateFlag::Scope quiet(m_list.bulkUpdateFlag());
            m_list.selectRowsMarkedInRecords();
        }
        m_list.focusRow(row, QAbstractItemView::PositionAtCenter);
    } else {
        // No row is left to focus, so the list's signals are sent by hand.
        emit m_list.focusedContactChanged(nullptr);
        emit m_list.noRecordSelected();
    }
    emit filtered(model.contactCount(), model.allContactCount());
}

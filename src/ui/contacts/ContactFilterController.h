#pragma once

#include "core/search/ContactFilter.h"

#include <QObject>

#include <memory>
#include <thread>

class ContactFilterBox;
class ContactFilterIndex;
class ContactListView;

// Narrows the contact list to what the filter box holds, at every keystroke and whenever the list
// reads another folder. Matching runs on the block's filter index and takes a few milliseconds even
// for 100,000 contacts; a block met for the first time is indexed on a thread of its own, while the
// window goes on taking keystrokes: the newest text is applied once the index is there, and a block
// left meanwhile stops its indexing.
class ContactFilterController final : public QObject {
    Q_OBJECT
public:
    ContactFilterController(ContactFilterBox& box, ContactListView& list, QObject* parent = nullptr);
    ~ContactFilterController() override;

    // Filters the list's rows again for the box's text (the list read another folder).
    void refilter();
    bool isFiltering() const { return !m_filter.isEmpty(); }
    const ContactFilter& filter() const { return m_filter; }

signals:
    // After each change of the filter: how many contacts are shown of how many.
    void filtered(int shown, int all);
    // Down or Enter in the box while the list shows no match.
    void noMatchToGoTo();

private:
    void textChanged(const QString& text);
    void apply(const ContactFilterIndex* index);
    void indexBuilt(quint64 version, std::shared_ptr<const ContactFilterIndex> index);
    void startIndexing();

    ContactFilterBox& m_box;
    ContactListView& m_list;
    ContactFilter m_filter;
    std::jthread m_indexing;
    quint64 m_indexingVersion = 0;
};

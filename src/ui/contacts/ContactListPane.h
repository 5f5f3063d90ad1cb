#pragma once

#include <QWidget>

class ContactFilterBox;
class ContactListView;
class QLabel;

// The contact list with its filter box above it, and below the box, while the filter searches
// every folder, the other folders where it finds contacts.
class ContactListPane final : public QWidget {
    Q_OBJECT
public:
    explicit ContactListPane(QWidget* parent = nullptr);

    ContactListView& list() const { return *m_list; }
    ContactFilterBox& filterBox() const { return *m_filterBox; }
    QLabel& elsewhere() const { return *m_elsewhere; }

private:
    ContactFilterBox* m_filterBox;
    QLabel* m_elsewhere;
    ContactListView* m_list;
};

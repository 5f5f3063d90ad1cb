#pragma once

#include <QWidget>

class ContactFilterBox;
class ContactListView;

// The contact list with its filter box above it.
class ContactListPane final : public QWidget {
    Q_OBJECT
public:
    explicit ContactListPane(QWidget* parent = nullptr);

    ContactListView& list() const { return *m_list; }
    ContactFilterBox& filterBox() const { return *m_filterBox; }

private:
    ContactFilterBox* m_filterBox;
    ContactListView* m_list;
};

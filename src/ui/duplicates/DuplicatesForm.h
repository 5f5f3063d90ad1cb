#pragma once

#include "core/duplicates/DuplicateGroups.h"

#include <QDialog>

class ContactDocument;
class QLabel;
class QPushButton;
class QTreeWidget;

// Contacts > Find duplicates: the groups of contacts across the file that are likely one person,
// each with its members' names and folders and what joined them, and the folders whose contacts
// could not all be read. "Merge..." (Enter) asks to merge the current group; the list is found
// again after each merge.
class DuplicatesForm : public QDialog {
    Q_OBJECT
public:
    explicit DuplicatesForm(ContactDocument& document, QWidget* parent = nullptr);

    QTreeWidget* list() const { return m_list; }
    QLabel* damageLabel() const { return m_damage; }
    const DuplicateGroups::Result& found() const { return m_found; }
    // Finds the groups again, the contacts held by the list included.
    void refill();

signals:
    void mergeRequested(const DuplicateGroups::Group& group);

private:
    void requestMerge();
    int currentGroup() const;

    ContactDocument& m_document;
    DuplicateGroups::Result m_found;
    QTreeWidget* m_list;
    QLabel* m_damage;
    QPushButton* m_merge;
};

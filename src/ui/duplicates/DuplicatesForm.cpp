/*
 * Shows the groups of likely duplicates as a tree of two levels, a group above its members, and
 * turns the current item into a merge request. The form merges nothing itself: it emits the group,
 * and refill searches again and rebuilds the tree. Top items are added in the order of the found
 * groups, so an item's index is also its group's index; currentGroup depends on that.
 */
#include "ui/duplicates/DuplicatesForm.h"

#include "core/document/ContactDocument.h"
#include "core/model/FolderContactBlock.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <map>

DuplicatesForm::DuplicatesForm(ContactDocument& document, QWidget* parent)
    : QDialog(parent), m_document(document), m_list(new QTreeWidget), m_damage(new QLabel) {
    setObjectName(QStringLiteral("DuplicatesForm"));
    setWindowTitle(QStringLiteral("Quorvin - Find duplicates"));
    m_list->setObjectName(QStringLiteral("duplicatesList"));
    m_list->setAllColumnsShowFocus(true);
    m_list->setHeaderLabels({QStringLiteral("Contact"), QStringLiteral("Folder")});
    m_damage->setObjectName(QStringLiteral("duplicatesDamage"));
    m_damage->setWordWrap(true);
    auto* buttons = new QDialogButtonBox;
    m_merge = buttons->addButton(QStringLiteral("&Merge..."), QDialogButtonBox::ActionRole);
    m_merge->setObjectName(QStringLiteral("mergeButton"));
    m_merge->setDefault(true);
    buttons->addButton(QDialogButtonBox::Close);
    auto* label = new QLabel(QStringLiteral("&Groups of contacts that are likely one person:"));
    label->setBuddy(m_list);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(m_list);
    layout->addWidget(m_damage);
    layout->addWidget(buttons);
    connect(m_merge, &QPushButton::clicked, this, &DuplicatesForm::requestMerge);
    // Enter reaches the default button from the list; a double-click asks the same.
    connect(m_list, &QTreeWidget::itemDoubleClicked, this, &DuplicatesForm::requestMerge);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    setTabOrder(m_list, m_merge);
    resize(560, 420);
    // Sets the button's state and the damage text, so it has to come after both widgets are made.
    refill();
    m_list->setFocus();
}

void DuplicatesForm::refill() {
    m_document.collectHeldContacts(); // the listed folder's contacts as they stand
    // Replaces the earlier groups, so a reference received through mergeRequested is no longer
    // valid after this. The search reads the tree, hence the collecting before it.
    m_found = DuplicateGroups::find(m_document.tree());
    m_list->clear();
    // Each folder is read once, however many groups it has members in.
    std::map<const Folder*, std::vector<ContactRecord>> read;
    for (const DuplicateGroups::Group& group : m_found.groups) {
        std::vector<ContactRecord> members;
        for (const DuplicateGroups::Member& m : group) {
            auto [it, fresh] = read.try_emplace(m.folder);
            if (fresh)
                it->second = FolderContactBlock::unpackFolder(*m.folder).contacts;
            // A place beyond the contacts that could be read, such as place 5 where only 4 were
            // unpacked, gets an empty record. That keeps members in step with group, which the
            // loop below indexes together.
            members.push_back(m.place < static_cast<int>(it->second.size()) ? it->second[m.place] : ContactRecord());
        }
        const QString joined = DuplicateGroups::sharedKeys(members).join(QStringLiteral(", "));
        // The joined text goes in last, so a percent sign and digit inside it are not taken for a
        // placeholder.
        auto* top = new QTreeWidgetItem(m_list, {QStringLiteral("%1 contacts: %2").arg(group.size()).arg(joined)});
        for (size_t i = 0; i < group.size(); ++i)
            new QTreeWidgetItem(top, {members[i].text("Name"), group[i].folder->record.name()});
        top->setExpanded(true);
    }
    // This line is a top item without a group behind it; currentGroup finds no group for index 0
    // and returns -1, so a double-click on it asks for nothing.
    if (m_found.groups.empty())
        new QTreeWidgetItem(m_list, {QStringLiteral("No likely duplicates found.")});
    m_damage->setText(m_found.damaged.isEmpty()
                          ? QString()
                          : QStringLiteral("Only the readable contacts of these folders were searched: %1")
                                .arg(m_found.damaged.join(QStringLiteral("; "))));
    m_damage->setVisible(!m_found.damaged.isEmpty());
    m_merge->setEnabled(!m_found.groups.empty());
    // There is a top item in either case, a group or the line saying that none was found.
    m_list->setCurrentItem(m_list->topLevelItem(0));
    m_list->header()->resizeSections(QHeaderView::ResizeToContents);
}

// The tree is two levels deep, so one step up is enough: any member of the third group gives 2.
// With no current item the index is -1.
int DuplicatesForm::currentGroup() const {
    QTreeWidgetItem* item = m_list->currentItem();
    if (item && item->parent())
        item = item->parent();
    const int index = m_list->indexOfTopLevelItem(item);
    return index >= 0 && index < static_cast<int>(m_found.groups.size()) ? index : -1;
}

void DuplicatesForm::requestMerge() {
    if (const int group = currentGroup(); group >= 0)
        emit mergeRequested(m_found.groups[group]);
}

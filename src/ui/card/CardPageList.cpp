/*
 * Keeps three things in step: the focused row of a tree view, the number of the current page, and
 * the check marks of the menu items. Choosing an item does not change the page itself; it moves
 * the view's focus, and the resulting currentChanged signal leads to rowFocused, which stores the
 * page and announces it. Mouse, keyboard and menu thus share one path.
 */
#include "ui/card/CardPageList.h"

#include "core/card/CardPages.h"
#include "core/contacts/BulkUpdateFlag.h"
#include "ui/card/CardPageIcons.h"
#include "ui/card/CardPageListModel.h"

#include <QAction>
#include <QActionGroup>
#include <QHeaderView>
#include <QMenu>
#include <QTreeView>

CardPageList::CardPageList(QTreeView& view, QObject* parent)
    : QObject(parent), m_view(view), m_model(new CardPageListModel(this)) {
    m_view.setModel(m_model);
    m_view.setHeaderHidden(true);
    m_view.setRootIsDecorated(false);
    m_view.setUniformRowHeights(true);
    m_view.setItemsExpandable(false);
    m_view.setSelectionMode(QAbstractItemView::SingleSelection);
    m_view.setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view.setIconSize(QSize(16, 16));
    m_view.setCurrentIndex(m_model->index(0));
    // Connected after setModel, which gives the view its selection model, and after the first row
    // is focused, so construction announces no page; m_page is already 0.
    connect(m_view.selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) { rowFocused(current); });
}

QList<QAction*> CardPageList::pageActions() {
    if (m_actions.isEmpty()) {
        auto* group = new QActionGroup(this);
        for (const CardPage& page : CardPages::all()) {
            auto* action = new QAction(CardPageIcons::icon(page.index), QString::fromLatin1(page.menuCaption), group);
            action->setObjectName(QStringLiteral("goToPage%1").arg(page.index));
            action->setData(page.index);
            connectPageAction(action);
            m_actions << action;
        }
        // Actions made late must catch up with the page reached before their first use.
        checkPageItem(m_page);
    }
    return m_actions;
}

void CardPageList::adoptPageActions(const QList<QAction*>& actions) {
    // With a non-empty list here, pageActions never builds its own set.
    m_actions = actions;
    for (QAction* action : actions)
        connectPageAction(action);
    checkPageItem(m_page);
}

void CardPageList::connectPageAction(QAction* action) {
    action->setCheckable(true);
    connect(action, &QAction::triggered, this, [this, action] { focusPage(action->data().toInt()); });
}

void CardPageList::fillPageMenu(QMenu& menu) {
    menu.addActions(pageActions());
}

void CardPageList::focusPage(int page) {
    // With twelve pages, 11 is the last valid number; 12 and -1 both lead to row 0.
    const QModelIndex row = m_model->index(page >= 0 && page < CardPages::kCount ? page : 0);
    m_view.setCurrentIndex(row);
    // The row may already have the focus while the item shows another page (a bulk update was on).
    checkPageItem(m_page);
}

void CardPageList::rowFocused(const QModelIndex& current) {
    if (!current.isValid() || (m_bulkUpdate && m_bulkUpdate->isSet()))
        return;
    // Only as far as needed: scrolling under a pressed mouse would let the press pick another row.
    m_view.scrollTo(current, QAbstractItemView::EnsureVisible);
    // Stored before the signal, so a receiver that calls currentPage already gets the new page.
    m_page = current.row();
    checkPageItem(m_page);
    emit currentPageChanged(m_page);
}

void CardPageList::checkPageItem(int page) {
    for (QAction* action : std::as_const(m_actions))
        action->setChecked(action->data().toInt() == page);
}

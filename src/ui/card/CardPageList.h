#pragma once

#include <QList>
#include <QObject>

class BulkUpdateFlag;
class CardPageListModel;
class QAction;
class QMenu;
class QModelIndex;
class QTreeView;

// The page list `vstHeadPage` and the "Go to Contact Page" items: a row getting the focus makes its page
// the current one, and choosing an item focuses its row. The page items are one set of actions that any
// menu can show (the card toolbar's menu and the card's pop-up menu).
class CardPageList : public QObject {
    Q_OBJECT
public:
    // Puts the page rows into the tree view and focuses and selects the "Home" row.
    explicit CardPageList(QTreeView& view, QObject* parent = nullptr);

    // While the flag is set (a file is being read or written), a row getting the focus changes nothing.
    void setBulkUpdateFlag(const BulkUpdateFlag* flag) { m_bulkUpdate = flag; }

    // The twelve checkable page items, the page index as their data; made on first use.
    QList<QAction*> pageActions();
    // Uses these actions as the page items instead (each carrying its page index as data).
    void adoptPageActions(const QList<QAction*>& actions);
    // Adds the page items to a menu.
    void fillPageMenu(QMenu& menu);

    int currentPage() const { return m_page; }

public slots:
    // Focuses and selects the row of a page (the first row for a number that is no page).
    void focusPage(int page);

signals:
    void currentPageChanged(int page);

private:
    void rowFocused(const QModelIndex& current);
    void checkPageItem(int page);
    void connectPageAction(QAction* action);

    QTreeView& m_view;
    CardPageListModel* m_model = nullptr;
    const BulkUpdateFlag* m_bulkUpdate = nullptr;
    QList<QAction*> m_actions;
    int m_page = 0;
};

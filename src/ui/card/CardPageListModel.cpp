/*
 * Answers the view's questions straight from the fixed page table, so it holds no data of its own
 * and the row number doubles as the page index.
 */
#include "ui/card/CardPageListModel.h"

#include "core/card/CardPages.h"
#include "ui/card/CardPageIcons.h"

#include <QColor>

int CardPageListModel::rowCount(const QModelIndex& parent) const {
    // A flat list: only the invisible root has rows.
    return parent.isValid() ? 0 : CardPages::kCount;
}

QVariant CardPageListModel::data(const QModelIndex& index, int role) const {
    // Past this check the row lies within rowCount, which the unchecked table access below relies
    // on.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const int page = index.row();
    switch (role) {
    case Qt::DisplayRole:
        return QString::fromLatin1(CardPages::all()[static_cast<std::size_t>(page)].listCaption);
    case Qt::DecorationRole:
        return CardPageIcons::icon(page);
    case Qt::BackgroundRole:
        // Counting from 0, rows 1, 3, 5 and so on are grey.
        return page % 2 == 1 ? QColor(238, 238, 238) : QColor(Qt::white);
    case Qt::ForegroundRole:
        return QColor(Qt::black); // the bands are light whatever the desktop's colours
    default:
        return {};
    }
}

Qt::ItemFlags CardPageListModel::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren : Qt::NoItemFlags;
}

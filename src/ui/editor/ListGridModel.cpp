/*
 * Presents the rows of an EntryListState as a Qt table. The model holds no rows of its own: reads
 * go straight to the state, and writes pass through its commit, add, remove and move. After a
 * successful change the model sends the Qt notice that views need, then rowsChanged(). Changes
 * made directly on the state stay unseen by the views until valuesChanged() is called.
 */
#include "ui/editor/ListGridModel.h"

#include "core/editor/EntryListState.h"
#include "ui/resources/Icons.h"

#include <QColor>
#include <QGuiApplication>
#include <QPalette>

namespace {

constexpr int kNumColumn = 0;
// Column 1 is "Def" only when hasDefaultColumn() holds; otherwise it is a data column, so tests of
// this constant go together with that check.
constexpr int kDefColumn = 1;
constexpr int kMarkerImage = 66;

} // namespace

ListGridModel::ListGridModel(EntryListState& state, QObject* parent) : QAbstractTableModel(parent), m_state(state) {}

int ListGridModel::rowCount(const QModelIndex& parent) const {
    // The table is flat: a valid parent is a cell and has no children.
    return parent.isValid() ? 0 : m_state.rowCount();
}

int ListGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_state.description().columnCount();
}

QVariant ListGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    const int row = index.row();
    const int column = index.column();
    const bool defColumn = m_state.description().hasDefaultColumn() && column == kDefColumn;
    switch (role) {
    case Qt::DisplayRole:
        return column == kNumColumn || defColumn ? QVariant() : QVariant(m_state.displayText(row, column));
    case Qt::EditRole:
        return m_state.editValue(row, column);
    case Qt::DecorationRole:
        return defColumn && m_state.showsMarker(row) ? QVariant(Icons::listImage(kMarkerImage)) : QVariant();
    case MarkerRole:
        return defColumn ? QVariant(m_state.showsMarker(row)) : QVariant();
    case Qt::TextAlignmentRole:
        if (column == kNumColumn)
            return QVariant(Qt::AlignRight | Qt::AlignVCenter);
        return defColumn ? QVariant(Qt::AlignCenter) : QVariant();
    case Qt::BackgroundRole:
        // Banded by position: even rows grey throughout, odd rows white with a button-face "Num".
        if (row % 2 == 0)
            return QColor(238, 238, 238);
        return column == kNumColumn ? QGuiApplication::palette().color(QPalette::Button) : QColor(Qt::white);
    default:
        return {};
    }
}

QVariant ListGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    if (section == kNumColumn)
        return QStringLiteral("Num");
    if (m_state.description().hasDefaultColumn() && section == kDefColumn)
        return QStringLiteral("Def");
    const ListColumn* column = m_state.description().column(section);
    return column ? QVariant(column->header) : QVariant();
}

Qt::ItemFlags ListGridModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (m_state.description().isEditable(index.column()))
        flags |= Qt::ItemIsEditable;
    return flags;
}

bool ListGridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    // commit() stands last so that it runs only for a valid index and the edit role. A refused
    // value emits nothing.
    if (!index.isValid() || role != Qt::EditRole || !m_state.commit(index.row(), index.column(), value))
        return false;
    // The whole table is announced, since a commit rule may have changed other fields too.
    valuesChanged();
    return true;
}

int ListGridModel::addEntry(const QDate& today) {
    // Taken before the row is added: with 3 rows the new one gets index 3. Qt wants the state
    // changed between the begin and end calls.
    const int at = m_state.rowCount();
    beginInsertRows({}, at, at);
    m_state.add(today);
    endInsertRows();
    emit rowsChanged();
    return at;
}

int ListGridModel::removeEntry(int at) {
    if (at < 0 || at >= m_state.rowCount())
        return -1;
    beginRemoveRows({}, at, at);
    const int next = m_state.remove(at);
    endRemoveRows();
    // Rows after it moved up: their numbers and bands changed.
    valuesChanged();
    return next;
}

bool ListGridModel::moveEntry(int at, int step) {
    if (!m_state.move(at, step))
        return false;
    // The rows are announced as changed in place, not as moved, so the focus stays on its row
    // number. For at 4 and step -1 this covers rows 3 to 4.
    emit dataChanged(index(std::min(at, at + step), 0), index(std::max(at, at + step), columnCount() - 1));
    emit rowsChanged();
    return true;
}

void ListGridModel::valuesChanged() {
    // An empty table has no index to announce, but rowsChanged() still goes out so that totals can
    // follow.
    if (m_state.rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    emit rowsChanged();
}

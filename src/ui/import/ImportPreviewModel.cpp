/*
 * Serves lines of text to a table view together with one target tag per column. The row count
 * comes from m_rows and the column count from m_targets, so clearRows() leaves the columns and
 * their captions standing, while setPreview() replaces both.
 */
#include "ui/import/ImportPreviewModel.h"

#include "core/import/ImportTarget.h"

ImportPreviewModel::ImportPreviewModel(QObject* parent) : QAbstractTableModel(parent) {}

void ImportPreviewModel::setPreview(const QList<QStringList>& rows, int columnCount) {
    beginResetModel();
    m_rows = rows;
    m_targets = QList<int>(columnCount, ImportTarget::Unused);
    endResetModel();
}

void ImportPreviewModel::clearRows() {
    // An empty model would announce the removal of rows 0 to -1, which is not a valid range.
    if (m_rows.isEmpty())
        return;
    beginRemoveRows({}, 0, static_cast<int>(m_rows.size()) - 1);
    m_rows.clear();
    endRemoveRows();
}

// A column or tag out of range is ignored. The tag decides both the caption and the cell
// background, so header and cells are announced separately.
void ImportPreviewModel::setTarget(int column, int tag) {
    if (column < 0 || column >= m_targets.size() || tag < 0 || tag >= ImportTarget::kCount)
        return;
    m_targets[column] = tag;
    emit headerDataChanged(Qt::Horizontal, column, column);
    if (!m_rows.isEmpty())
        emit dataChanged(index(0, column), index(rowCount() - 1, column), {Qt::BackgroundRole});
}

int ImportPreviewModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int ImportPreviewModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_targets.size());
}

QVariant ImportPreviewModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    // value() gives an empty string where a line has fewer fields than there are columns, so short
    // lines need no padding.
    if (role == Qt::DisplayRole)
        return m_rows[index.row()].value(index.column());
    if (role == Qt::BackgroundRole)
        return target(index.column()) == ImportTarget::Unused ? m_unusedColour : QColor(Qt::white);
    if (role == Qt::ForegroundRole)
        return QColor(Qt::black); // readable on white and grey in every theme
    return {};
}

QVariant ImportPreviewModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < m_targets.size())
        return ImportTarget::caption(m_targets[section]);
    if (orientation == Qt::Vertical && role == Qt::DisplayRole)
        return section + 1;
    return {};
}

#pragma once

#include <QAbstractTableModel>
#include <QColor>
#include <QList>
#include <QStringList>

// The import window's grid: the previewed lines, and per column its target, shown as the header's
// caption, on white for a target and on the window's grey for "Unused".
class ImportPreviewModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ImportPreviewModel(QObject* parent = nullptr);

    // The rows and the number of columns; every column starts "Unused".
    void setPreview(const QList<QStringList>& rows, int columnCount);
    void clearRows();
    void setUnusedColour(const QColor& colour) { m_unusedColour = colour; }

    int target(int column) const { return m_targets.value(column); }
    void setTarget(int column, int tag);
    const QList<int>& targets() const { return m_targets; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QList<QStringList> m_rows;
    QList<int> m_targets;
    QColor m_unusedColour = Qt::lightGray;
};

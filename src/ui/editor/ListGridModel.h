#pragma once

#include <QAbstractTableModel>
#include <QDate>

class EntryListState;

// The rows of one editable list as a table: "Num" (its number is painted by the grid), "Def" on lists with a
// default (the marker as decoration and as MarkerRole), then the data columns. Edits go through
// the list's commit rules.
class ListGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // True on a row whose "Def" cell shows the default marker.
    static constexpr int MarkerRole = Qt::UserRole + 1;

    explicit ListGridModel(EntryListState& state, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    // The list's row commands, told to the views (see EntryListState).
    int addEntry(const QDate& today);
    int removeEntry(int at);
    bool moveEntry(int at, int step);
    // Values of any row may have changed behind the model (a default, a page's own command).
    void valuesChanged();

signals:
    // Any change of the rows or their values.
    void rowsChanged();

private:
    EntryListState& m_state;
};

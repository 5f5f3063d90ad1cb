#pragma once

#include <QHash>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QStringList>
#include <QStyledItemDelegate>

class QAbstractItemView;

// How one grid column is edited in place.
struct CellColumn {
    enum class Kind { None, Text, Combo, Number, Date };

    Kind kind = Kind::None;
    int maxLength = 0; // text: 0 for no limit beyond the line edit's own
    // Text: what a new entry starts with ("http://www."); a cell holding just that opens with the
    // cursor after it, so typing goes on from it instead of replacing it.
    QString startText;
    // Combo: the choices, and whether only they can be chosen (a fixed drop-down list).
    QStringList choices;
    bool fixedList = false;
    // Number: limits (none while the maximum is 0 or equals the minimum), step, decimals.
    double minValue = 0;
    double maxValue = 0;
    double increment = 1;
    int precision = 2;

    static CellColumn text(int maxLength = 0, const QString& startText = {});
    static CellColumn combo(const QStringList& choices, bool fixedList);
    static CellColumn number(double minValue, double maxValue, double increment, int precision = 2);
    static CellColumn date();
};

// Edits a grid's cells in place with the in-place editor family. A page declares the editor of each
// editable column; other columns are not editable. The cell's Qt::EditRole gives and takes the value:
// a QString for text and combo columns, a double for number columns, a QDate for date columns. Only
// an edit that changed the value is handed to the model.
//
// Inside an editor, with no modifier and no drop-down open: Escape cancels; Enter and Down commit and
// edit the same column of the next row, Up of the previous row; with no such row, the edit is
// committed and no row is current afterwards. Losing the focus commits, unless a drop-down of the
// editor (combo list, calendar, a held button) is open. The editor covers the whole width of its column.
//
// Qt's view holds one editor per cell and asks this delegate for it, so the one-link-at-a-time guard
// of a shared editor host has nothing to guard here.
class CellEditorDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    // Becomes the view's item delegate.
    explicit CellEditorDelegate(QAbstractItemView* view);

    void setColumn(int column, const CellColumn& editing);
    CellColumn column(int column) const { return m_columns.value(column); }
    bool isEditable(int column) const { return m_columns.value(column).kind != CellColumn::Kind::None; }
    // A combo column's choices change (a new label was typed).
    void setChoices(int column, const QStringList& choices);

    // The editor open now and the cell it edits; null and invalid when none is open.
    QWidget* activeEditor() const { return m_active; }
    QModelIndex editedIndex() const { return m_active ? QModelIndex(m_edited) : QModelIndex(); }
    // Ends a running edit, handing over its value when changed (before commands that change rows).
    void commitActiveEdit();

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void destroyEditor(QWidget* editor, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* makeEditor(const CellColumn& editing, QWidget* parent) const;
    void watchChanges(QWidget* editor) const;
    void finishAndMove(QWidget* editor, int rows);
    QModelIndex rowNeighbour(const QModelIndex& index, int rows) const;

    QAbstractItemView* m_view;
    QHash<int, CellColumn> m_columns;
    // The edit in progress; Qt hands the delegate const, so these are kept mutable.
    mutable QPointer<QWidget> m_active;
    mutable QPersistentModelIndex m_edited;
};

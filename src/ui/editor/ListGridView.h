#pragma once

#include <QTreeView>

#include <functional>

// The tree view of a list grid. The keyboard focus only ever stands on editable columns: the arrow
// keys pass over the others and a click on them leaves the focus where it is. Enter or a typed
// character asks for an edit, the typed character then goes to the editor that opened; a left click
// on an editable cell asks to edit that cell.
class ListGridView : public QTreeView {
    Q_OBJECT
public:
    explicit ListGridView(std::function<bool(int column)> editable, QWidget* parent = nullptr);

    // The nearest editable column from `column` in the direction `step` (+1 or -1), -1 for none.
    int editableColumnFrom(int column, int step) const;

signals:
    void editRequested();
    void cellClicked(const QModelIndex& index);
    void menuRequested(const QPoint& globalPosition);

protected:
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    QModelIndex nextEditableCell(const QModelIndex& from, int step) const;

    std::function<bool(int column)> m_editable;
};

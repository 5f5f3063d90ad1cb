/*
 * Keeps the cursor on editable columns and turns keys and clicks into requests. The view opens no
 * editor itself: it emits editRequested(), cellClicked() or menuRequested() and leaves the rest to
 * the receiver. Cursor moves, clicks and the popup menu all consult m_editable, and
 * editableColumnFrom() does the column search for them.
 */
#include "ui/editor/ListGridView.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>

ListGridView::ListGridView(std::function<bool(int column)> editable, QWidget* parent)
    : QTreeView(parent), m_editable(std::move(editable)) {
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    // Qt's own triggers are off, otherwise a key or double click could open an editor past the
    // signals.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setAllColumnsShowFocus(false);
}

// The search includes the start column, so callers looking for the next cell pass column + step.
// With columns 0 and 1 fixed, starting at 0 with step 1 gives 2. A start outside the table gives
// -1, and step must not be 0.
int ListGridView::editableColumnFrom(int column, int step) const {
    const int columns = model() ? model()->columnCount() : 0;
    for (; column >= 0 && column < columns; column += step)
        if (m_editable(column))
            return column;
    return -1;
}

QModelIndex ListGridView::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) {
    const QModelIndex current = currentIndex();
    if (current.isValid() && (cursorAction == MoveLeft || cursorAction == MoveRight)) {
        // Left and right step between the editable cells of the row, never scroll it.
        const int step = cursorAction == MoveLeft ? -1 : 1;
        const int column = editableColumnFrom(current.column() + step, step);
        return column < 0 ? current : current.siblingAtColumn(column);
    }
    if (current.isValid() && (cursorAction == MoveNext || cursorAction == MovePrevious))
        return nextEditableCell(current, cursorAction == MoveNext ? 1 : -1);
    // The base class picks the row; the column is then corrected to the first editable one at or
    // right of the current column.
    const QModelIndex target = QTreeView::moveCursor(cursorAction, modifiers);
    if (!target.isValid() || m_editable(target.column()))
        return target;
    const int column = editableColumnFrom(current.isValid() ? current.column() : 0, 1);
    return column < 0 ? QModelIndex() : target.siblingAtColumn(column);
}

// Tab and Shift+Tab in an open editor go on to the next editable cell of the row, then of the next
// row, as in a spreadsheet; past the last cell there is none and the edit just ends.
QModelIndex ListGridView::nextEditableCell(const QModelIndex& from, int step) const {
    int column = editableColumnFrom(from.column() + step, step);
    if (column >= 0)
        return from.siblingAtColumn(column);
    const int row = from.row() + step;
    if (row < 0 || row >= model()->rowCount(from.parent()))
        return {};
    // A new row is entered at its left end going forward and at its right end going back.
    column = editableColumnFrom(step > 0 ? 0 : model()->columnCount(from.parent()) - 1, step);
    return column < 0 ? QModelIndex() : model()->index(row, column, from.parent());
}

void ListGridView::keyPressEvent(QKeyEvent* event) {
    // Shift is left out on purpose of this test, so capitals still start an edit.
    const bool modified = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (!modified && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        emit editRequested();
        return;
    }
    if (!modified && !event->text().isEmpty() && event->text().at(0).isPrint()) {
        // The receiver must open the editor before this emit returns, because the character is
        // sent to the focus widget right after it. If no editor opened, the character is dropped.
        emit editRequested();
        QWidget* editor = QApplication::focusWidget();
        if (state() == EditingState && editor && editor != this)
            QApplication::sendEvent(editor, event);
        return;
    }
    QTreeView::keyPressEvent(event);
}

void ListGridView::mousePressEvent(QMouseEvent* event) {
    const QModelIndex index = indexAt(event->position().toPoint());
    // The base class is not called here, so the current cell and the selection stay, yet the grid
    // gets the keyboard.
    if (index.isValid() && !m_editable(index.column())) {
        setFocus(Qt::MouseFocusReason);
        return; // "Num" and "Def" never take the focus
    }
    QTreeView::mousePressEvent(event);
}

void ListGridView::mouseReleaseEvent(QMouseEvent* event) {
    QTreeView::mouseReleaseEvent(event);
    const QModelIndex index = indexAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton && index.isValid() && m_editable(index.column()))
        emit cellClicked(index);
}

void ListGridView::mouseDoubleClickEvent(QMouseEvent* event) {
    // A second click is another click: the release opens the editor.
    mousePressEvent(event);
}

void ListGridView::contextMenuEvent(QContextMenuEvent* event) {
    const QModelIndex index = indexAt(event->pos());
    if (index.isValid()) {
        // A right click on a fixed column keeps the current column: on "Num" of row 5 with the
        // cursor in column 3, it goes to row 5, column 3. Without a usable current column the
        // first editable one is taken.
        int column = m_editable(index.column()) ? index.column() : currentIndex().column();
        if (column < 0 || !m_editable(column))
            column = editableColumnFrom(0, 1);
        selectionModel()->setCurrentIndex(index.siblingAtColumn(column),
                                          QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
    emit menuRequested(event->globalPos());
}

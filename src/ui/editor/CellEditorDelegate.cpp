/*
 * Lets a grid's cells be edited in place with an editor chosen by column. The view asks
 * createEditor() for the widget, which is remembered as the active edit, and setEditorData() fills
 * it and marks it unchanged. A later change sets the mark, and setModelData() writes to the model
 * only when it is set. Enter, Up and Down go through eventFilter() to finishAndMove(), which
 * commits, closes and opens the neighbouring row's cell. A column has to be declared with
 * setColumn() before its cells can be edited.
 */
#include "ui/editor/CellEditorDelegate.h"
#include "ui/common/StoredLengthValidator.h"

#include "ui/editor/cells/MFButtonEdit.h"
#include "ui/editor/cells/MFComboEdit.h"
#include "ui/editor/cells/MFDateTimeEdit.h"
#include "ui/editor/cells/MFNumEdit.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTableView>
#include <QTreeView>

namespace {

// Set on an editor once the user changed its value.
constexpr char kChangedProperty[] = "cellChanged";

void markChanged(QWidget* editor, bool changed) {
    editor->setProperty(kChangedProperty, changed);
}

// The view selects a new editor's whole text once it has its value: the cursor is placed after that.
void placeCursorAtEnd(QLineEdit* edit) {
    // The queued call runs once control is back in the event loop; with the edit as its context
    // object it is dropped if the edit is destroyed first.
    QMetaObject::invokeMethod(
        edit,
        [edit] {
            edit->deselect();
            edit->end(false);
        },
        Qt::QueuedConnection);
}

bool dropDownOpen(const QWidget* editor) {
    if (const auto* combo = qobject_cast<const MFComboEdit*>(editor))
        return combo->isListOpen();
    if (const auto* dates = qobject_cast<const MFDateTimeEdit*>(editor))
        return dates->isCalendarOpen();
    if (const auto* buttoned = qobject_cast<const MFButtonEdit*>(editor))
        return buttoned->isButtonDown();
    return false;
}

} // namespace

CellColumn CellColumn::text(int maxLength, const QString& startText) {
    CellColumn editing;
    editing.kind = Kind::Text;
    editing.maxLength = maxLength;
    editing.startText = startText;
    return editing;
}

CellColumn CellColumn::combo(const QStringList& choices, bool fixedList) {
    CellColumn editing;
    editing.kind = Kind::Combo;
    editing.choices = choices;
    editing.fixedList = fixedList;
    return editing;
}

CellColumn CellColumn::number(double minValue, double maxValue, double increment, int precision) {
    CellColumn editing;
    editing.kind = Kind::Number;
    editing.minValue = minValue;
    editing.maxValue = maxValue;
    editing.increment = increment;
    editing.precision = precision;
    return editing;
}

CellColumn CellColumn::date() {
    CellColumn editing;
    editing.kind = Kind::Date;
    return editing;
}

CellEditorDelegate::CellEditorDelegate(QAbstractItemView* view) : QStyledItemDelegate(view), m_view(view) {
    // The view does not take ownership of a delegate; this one is deleted with the view because
    // the view is its QObject parent.
    view->setItemDelegate(this);
}

void CellEditorDelegate::setColumn(int column, const CellColumn& editing) {
    m_columns.insert(column, editing);
}

void CellEditorDelegate::setChoices(int column, const QStringList& choices) {
    // operator[] would add an entry for an undeclared column, hence the test. An open combo keeps
    // its list; the new choices show in the next editor made.
    if (m_columns.contains(column))
        m_columns[column].choices = choices;
}

void CellEditorDelegate::commitActiveEdit() {
    if (!m_active)
        return;
    // Copied first, because closing ends in destroyEditor(), which clears m_active. The commit has
    // to come before the close, while the editor still holds the value.
    QWidget* editor = m_active;
    emit commitData(editor);
    emit closeEditor(editor, QAbstractItemDelegate::NoHint);
}

QWidget* CellEditorDelegate::makeEditor(const CellColumn& editing, QWidget* parent) const {
    switch (editing.kind) {
    case CellColumn::Kind::Text: {
        auto* edit = new MFEdit(parent);
        if (editing.maxLength > 0) { // the entry field's room in stored bytes
            edit->setMaxLength(editing.maxLength);
            edit->setValidator(new StoredLengthValidator(editing.maxLength, edit));
        }
        return edit;
    }
    case CellColumn::Kind::Combo: {
        auto* combo = new MFComboEdit(parent);
        combo->setEditable(!editing.fixedList);
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->addItems(editing.choices);
        return combo;
    }
    case CellColumn::Kind::Number: {
        auto* number = new MFNumEdit(parent);
        number->setPrecision(editing.precision);
        number->setIncrement(editing.increment);
        number->setMinValue(editing.minValue);
        number->setMaxValue(editing.maxValue);
        return number;
    }
    case CellColumn::Kind::Date:
        return new MFDateTimeEdit(parent);
    case CellColumn::Kind::None:
        break;
    }
    return nullptr;
}

void CellEditorDelegate::watchChanges(QWidget* editor) const {
    const auto changed = [editor] { markChanged(editor, true); };
    if (auto* combo = qobject_cast<MFComboEdit*>(editor))
        connect(combo, &QComboBox::currentTextChanged, editor, changed);
    else if (auto* number = qobject_cast<MFNumEdit*>(editor))
        connect(number, &MFNumEdit::changed, editor, changed);
    else if (auto* edit = qobject_cast<MFEdit*>(editor))
        connect(edit, &QLineEdit::textChanged, editor, changed);
    else if (auto* dates = qobject_cast<MFDateTimeEdit*>(editor))
        connect(dates, &QDateTimeEdit::dateTimeChanged, editor, changed);
}

QWidget* CellEditorDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                          const QModelIndex& index) const {
    // value() gives an undeclared column a default CellColumn, whose kind is None, so makeEditor()
    // returns null for it.
    QWidget* editor = makeEditor(m_columns.value(index.column()), parent);
    if (!editor)
        return nullptr; // the column is not editable: the edit is refused
    watchChanges(editor);
    m_active = editor;
    m_edited = index;
    return editor;
}

void CellEditorDelegate::destroyEditor(QWidget* editor, const QModelIndex& index) const {
    // An older editor may be destroyed after the next one was opened; it must not clear the newer
    // edit.
    if (m_active == editor)
        m_active = nullptr;
    QStyledItemDelegate::destroyEditor(editor, index);
}

void CellEditorDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    const QVariant value = index.data(Qt::EditRole);
    if (auto* combo = qobject_cast<MFComboEdit*>(editor)) {
        // A value missing from the choices gives index -1: a fixed list then shows no choice,
        // while an editable combo shows the value as free text.
        const int choice = combo->findText(value.toString(), Qt::MatchExactly);
        combo->setCurrentIndex(choice);
        if (combo->isEditable())
            combo->setEditText(value.toString());
    } else if (auto* number = qobject_cast<MFNumEdit*>(editor)) {
        number->setValue(value.toDouble());
    } else if (auto* edit = qobject_cast<MFEdit*>(editor)) {
        edit->setText(value.toString());
        const QString startText = m_columns.value(index.column()).startText;
        if (!startText.isEmpty() && edit->text() == startText)
            placeCursorAtEnd(edit);
    } else if (auto* dates = qobject_cast<MFDateTimeEdit*>(editor)) {
        const QDate day = value.toDate();
        // An empty date opens on today. As the mark is cleared below, closing the editor untouched
        // leaves the cell empty.
        dates->setDayAndTime(day.isValid() ? day : QDate::currentDate(), QTime::currentTime());
    }
    // Filling the editor sets off the same change signals as typing does, so the mark must be
    // cleared last. Otherwise opening a cell and leaving it would write to the model.
    markChanged(editor, false);
}

void CellEditorDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const {
    if (!editor->property(kChangedProperty).toBool())
        return;
    if (auto* combo = qobject_cast<MFComboEdit*>(editor))
        model->setData(index, combo->currentText(), Qt::EditRole);
    else if (auto* number = qobject_cast<MFNumEdit*>(editor))
        model->setData(index, number->value(), Qt::EditRole);
    else if (auto* edit = qobject_cast<MFEdit*>(editor))
        model->setData(index, edit->text(), Qt::EditRole);
    else if (auto* dates = qobject_cast<MFDateTimeEdit*>(editor))
        model->setData(index, dates->date(), Qt::EditRole);
}

void CellEditorDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                              const QModelIndex& index) const {
    // The cell's rectangle widened to its column (a tree's first column indents its cells).
    QRect area = option.rect;
    if (const auto* tree = qobject_cast<const QTreeView*>(m_view)) {
        // The order matters: setLeft() keeps the right edge, so the width is set after it. A cell
        // starting at 20 in a column that starts at 0 and is 150 wide gets an editor from 0, 150
        // wide.
        area.setLeft(tree->columnViewportPosition(index.column()));
        area.setWidth(tree->columnWidth(index.column()));
    } else if (const auto* table = qobject_cast<const QTableView*>(m_view)) {
        area.setLeft(table->columnViewportPosition(index.column()));
        area.setWidth(table->columnWidth(index.column()));
    }
    editor->setGeometry(area);
}

QModelIndex CellEditorDelegate::rowNeighbour(const QModelIndex& index, int rows) const {
    if (const auto* tree = qobject_cast<const QTreeView*>(m_view)) {
        // Only the sign of rows counts in a tree: the next visible row may be a child or belong to
        // another parent. siblingAtColumn() leads back to the edited column.
        const QModelIndex row = rows > 0 ? tree->indexBelow(index) : tree->indexAbove(index);
        return row.isValid() ? row.siblingAtColumn(index.column()) : QModelIndex();
    }
    const auto* table = qobject_cast<const QTableView*>(m_view);
    // Hidden table rows are passed over: from row 1 of 4 with row 2 hidden, a step of 1 gives row
    // 3. Running off either end gives an invalid index.
    for (int row = index.row() + rows; row >= 0 && row < index.model()->rowCount(index.parent()); row += rows)
        if (!table || !table->isRowHidden(row))
            return index.siblingAtRow(row);
    return {};
}

void CellEditorDelegate::finishAndMove(QWidget* editor, int rows) {
    const QModelIndex edited = m_edited;
    emit commitData(editor);
    emit closeEditor(editor, QAbstractItemDelegate::NoHint);
    const QModelIndex next = edited.isValid() ? rowNeighbour(edited, rows) : QModelIndex();
    QItemSelectionModel* selection = m_view->selectionModel();
    if (!next.isValid()) {
        selection->clearCurrentIndex();
        return;
    }
    // The new row is made current and selected before edit() opens its cell; that leads to
    // createEditor(), which replaces m_active and m_edited.
    selection->setCurrentIndex(next, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    m_view->edit(next);
}

bool CellEditorDelegate::eventFilter(QObject* watched, QEvent* event) {
    auto* editor = qobject_cast<QWidget*>(watched);
    if (!editor)
        return QStyledItemDelegate::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Keypad Enter carries KeypadModifier, which is masked out so that it counts as a plain
        // key.
        const bool plain = (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        if (plain && !dropDownOpen(editor)) {
            switch (key->key()) {
            case Qt::Key_Escape:
                // No commitData is emitted, so the model keeps its value even if the editor's text
                // was changed.
                emit closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
                return true;
            case Qt::Key_Return:
            case Qt::Key_Enter:
            case Qt::Key_Down:
                finishAndMove(editor, 1);
                return true;
            case Qt::Key_Up:
                finishAndMove(editor, -1);
                return true;
            default:
                break;
            }
        }
    } else if (event->type() == QEvent::FocusOut && dropDownOpen(editor)) {
        // The base class would commit and close on this event. Returning false skips that and
        // still lets the editor have the event.
        return false; // the list or calendar took the focus; the edit goes on
    }
    return QStyledItemDelegate::eventFilter(watched, event);
}

/*
 * Types into the grid's cell editors and into the single edit controls as a user would, and checks
 * what arrives in the model. GridRig ties a model, a tree view and a CellEditorDelegate together:
 * edit() opens an editor on a cell, key presses go to that editor, and the delegate commits,
 * cancels or moves on to another row. The tests read the result from the model and ask the
 * delegate which cell is being edited now. The last three tests leave the grid out and work on the
 * controls directly.
 */
#include "ui/editor/CellEditorDelegate.h"
#include "ui/editor/cells/MFButtonEdit.h"
#include "ui/editor/cells/MFComboEdit.h"
#include "ui/editor/cells/MFEdit.h"
#include "ui/editor/cells/MFNumEdit.h"

#include <QAbstractItemView>
#include <QHeaderView>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

// The values are used as model columns, so their order is the order of the columns on screen.
enum Column { Num, Label, Text, Value };

// A flat grid of three rows: "Num", a label combo, a text column and a number column of 0 to 100.
struct GridRig {
    GridRig() : model(3, 4) {
        for (int row = 0; row < 3; ++row) {
            model.setItem(row, Num, new QStandardItem(QString::number(row + 1)));
            model.setItem(row, Label, new QStandardItem(QStringLiteral("Home")));
            model.setItem(row, Text, new QStandardItem(QStringLiteral("text %1").arg(row)));
            auto* value = new QStandardItem;
            // Stored as a double under the edit role, so the number editor gets a number and not a
            // text.
            value->setData(20.0, Qt::EditRole);
            model.setItem(row, Value, value);
        }
        view.setModel(&model);
        view.setRootIsDecorated(false);
        view.setSelectionBehavior(QAbstractItemView::SelectRows);
        delegate = new CellEditorDelegate(&view);
        delegate->setColumn(Label, CellColumn::combo({QStringLiteral("Home"), QStringLiteral("Work")}, false));
        delegate->setColumn(Text, CellColumn::text(10));
        delegate->setColumn(Value, CellColumn::number(0, 100, 1));
        view.resize(500, 200);
        view.show();
        view.activateWindow();
        // Editors live on keyboard focus, which a window gets only once it is active; without the
        // wait the focus tests would depend on timing.
        QVERIFY(QTest::qWaitForWindowActive(&view));
    }
    // Makes the cell current and then opens its editor; the result is null if the delegate has
    // none open.
    QWidget* edit(int row, int column) {
        const QModelIndex cell = model.index(row, column);
        view.setCurrentIndex(cell);
        view.edit(cell);
        return delegate->activeEditor();
    }
    QString cell(int row, int column) const { return model.index(row, column).data().toString(); }

    // Declared before the view, so the view is destroyed first and never shows a model that is
    // gone.
    QStandardItemModel model;
    QTreeView view;
    CellEditorDelegate* delegate = nullptr;
};

} // namespace

class TestCellEditors : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        // Number texts such as "20.00" and "42.5" depend on the locale's decimal point, so the
        // machine's own setting must not apply.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        QCOMPARE(QLocale().decimalPoint(), QStringLiteral("."));
    }

    void enterCommitsAndEditsTheSameColumnOfTheNextRow() {
        GridRig grid;
        QWidget* editor = grid.edit(0, Text);
        QVERIFY(qobject_cast<MFEdit*>(editor));
        // The editor has to cover its cell exactly, with the column's left edge and width.
        QCOMPARE(editor->geometry().left(), grid.view.header()->sectionViewportPosition(Text));
        QCOMPARE(editor->width(), grid.view.columnWidth(Text));
        QTest::keyClick(editor, Qt::Key_End); // the edit begins with all of the text selected
        QTest::keyClicks(editor, QStringLiteral("!"));
        QTest::keyClick(editor, Qt::Key_Return);
        QCOMPARE(grid.cell(0, Text), QStringLiteral("text 0!"));
        // Return keeps the column and goes one row down, so a column can be filled without the
        // mouse.
        QCOMPARE(grid.delegate->editedIndex(), grid.model.index(1, Text));
        QVERIFY(grid.view.selectionModel()->isRowSelected(1, {}));

        QTest::keyClick(grid.delegate->activeEditor(), Qt::Key_Up);
        QCOMPARE(grid.delegate->editedIndex(), grid.model.index(0, Text));
    }

    void anUnchangedEditHandsNothingOver() {
        GridRig grid;
        QSignalSpy changes(&grid.model, &QAbstractItemModel::dataChanged);
        // Two moves without typing, from row 0 over row 1 to row 2. Writing the same text back
        // would still emit dataChanged, and the spy would see it.
        QTest::keyClick(grid.edit(0, Text), Qt::Key_Down);
        QTest::keyClick(grid.delegate->activeEditor(), Qt::Key_Down);
        QCOMPARE(changes.size(), 0);
        QCOMPARE(grid.delegate->editedIndex(), grid.model.index(2, Text));
    }

    void enterOnTheLastRowCommitsAndLeavesNoRowFocused() {
        GridRig grid;
        QWidget* editor = grid.edit(2, Text);
        QTest::keyClick(editor, Qt::Key_End);
        QTest::keyClicks(editor, QStringLiteral("?"));
        // The keypad's Enter has another key code than Return and must act the same. There is no
        // row after the last one, so the editor closes and the current cell is cleared.
        QTest::keyClick(editor, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(grid.cell(2, Text), QStringLiteral("text 2?"));
        QVERIFY(!grid.delegate->activeEditor());
        QVERIFY(!grid.view.currentIndex().isValid());
    }

    void escapeCancels() {
        GridRig grid;
        QWidget* editor = grid.edit(1, Text);
        QTest::keyClicks(editor, QStringLiteral("xyz"));
        QTest::keyClick(editor, Qt::Key_Escape);
        QVERIFY(!grid.delegate->activeEditor());
        // What was typed lived only in the editor, so the model still has its old text.
        QCOMPARE(grid.cell(1, Text), QStringLiteral("text 1"));
    }

    void escapeInAnOpenComboListClosesTheListFirst() {
        GridRig grid;
        auto* combo = qobject_cast<MFComboEdit*>(grid.edit(0, Label));
        QVERIFY(combo);
        QCOMPARE(combo->currentText(), QStringLiteral("Home"));
        // Picks "Work" without committing it, so that a wrong commit on Escape would show in the
        // cell.
        combo->setCurrentIndex(1);
        combo->showPopup();
        QVERIFY(combo->isListOpen());
        // The key goes to the open list, not to the combo, so only the list may close and the edit
        // goes on.
        QTest::keyClick(combo->view(), Qt::Key_Escape);
        // Retried for a while, since the popup may take some turns of the event loop to close.
        QTRY_VERIFY(!combo->isListOpen());
        QCOMPARE(grid.delegate->activeEditor(), combo);
        // With the list closed, the second Escape ends the edit and the chosen "Work" is dropped.
        QTest::keyClick(combo, Qt::Key_Escape);
        QVERIFY(!grid.delegate->activeEditor());
        QCOMPARE(grid.cell(0, Label), QStringLiteral("Home"));
    }

    void losingTheFocusCommitsUnlessTheListIsOpen() {
        GridRig grid;
        QLineEdit elsewhere;
        auto* combo = qobject_cast<MFComboEdit*>(grid.edit(0, Label));
        combo->setEditText(QStringLiteral("Cottage"));
        // An open list takes the focus from the combo, which must not count as leaving the cell.
        combo->showPopup();
        QVERIFY(grid.delegate->activeEditor());
        combo->hidePopup();
        // Now the focus really leaves, and the typed text is stored although the list does not
        // contain it.
        grid.view.setFocus(Qt::MouseFocusReason);
        QVERIFY(!grid.delegate->activeEditor());
        QCOMPARE(grid.cell(0, Label), QStringLiteral("Cottage"));
    }

    void aNumberOutsideTheLimitsBringsBackTheLastGoodValue() {
        GridRig grid;
        auto* number = qobject_cast<MFNumEdit*>(grid.edit(0, Value));
        QVERIFY(number);
        QCOMPARE(number->text(), QStringLiteral("20.00"));
        number->selectAll();
        // 150 is above the column's limit of 100, so Return stores 20 again instead of cutting it
        // to 100.
        QTest::keyClicks(number, QStringLiteral("150"));
        QTest::keyClick(number, Qt::Key_Return);
        QCOMPARE(grid.model.index(0, Value).data(Qt::EditRole).toDouble(), 20.0);

        // Return has opened a new editor on row 1, so the old pointer must not be used any longer.
        number = qobject_cast<MFNumEdit*>(grid.delegate->activeEditor());
        number->selectAll();
        QTest::keyClicks(number, QStringLiteral("42.5"));
        grid.delegate->commitActiveEdit();
        QCOMPARE(grid.model.index(1, Value).data(Qt::EditRole).toDouble(), 42.5);
    }

    void numberEditorStepsToItsLimits() {
        MFNumEdit number;
        number.setIncrement(1);
        number.setMaxValue(100);
        number.setValue(0.5);
        // Stepping stops at the limits: 0.5 - 1 would be -0.5 and becomes 0, and further down 99.5
        // + 1 would be 100.5 and becomes 100.
        QTest::keyClick(&number, Qt::Key_Down);
        QCOMPARE(number.value(), 0.0);
        number.setValue(99.5);
        number.upButton()->click();
        QCOMPARE(number.value(), 100.0);
        number.setValueUnit(QStringLiteral("kg"));
        QCOMPARE(number.text(), QStringLiteral("100.00 kg"));
        // A text that is no number brings back the last value, written out again with its decimals
        // and unit.
        number.setText(QStringLiteral("abc"));
        QCOMPARE(number.value(), 100.0);
        QCOMPARE(number.text(), QStringLiteral("100.00 kg"));
    }

    void buttonEditRaisesItsButtonInsideTheRightEdge() {
        MFButtonEdit edit;
        edit.resize(120, 24);
        edit.show();
        edit.setGlyphStyle(MFButtonEdit::GlyphStyle::Ellipsis);
        QSignalSpy clicked(&edit, &MFButtonEdit::buttonClicked);
        // The button is 23 wide, so in an edit of 120 it starts at 120 - 23 = 97, and it is one
        // less than the height of 24.
        QCOMPARE(edit.button()->geometry(), QRect(97, 0, 23, 23));
        QCOMPARE(edit.button()->text(), QStringLiteral("\u2026"));
        QTest::mouseClick(edit.button(), Qt::LeftButton);
        QCOMPARE(clicked.size(), 1);
    }

    void sharedPropertiesColourAndCapitalise() {
        QWidget form;
        auto* layout = new QVBoxLayout(&form);
        auto* edit = new MFEdit(&form);
        auto* next = new MFEdit(&form);
        layout->addWidget(edit);
        layout->addWidget(next);
        form.show();
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        edit->behaviour().setRequired(true);
        // A required field is yellow while it is empty and without focus.
        QCOMPARE(edit->palette().color(QPalette::Base), QColor(255, 255, 0));
        edit->behaviour().setFirstCharUpperCase(true);
        edit->behaviour().setFocusedColor(QColor(200, 220, 255));
        edit->setFocus();
        QTest::keyClicks(edit, QStringLiteral("anna"));
        QCOMPARE(edit->text(), QStringLiteral("Anna"));
        // The focus colour wins over the yellow of a required field.
        QCOMPARE(edit->palette().color(QPalette::Base), QColor(200, 220, 255));
        QTest::keyClick(edit, Qt::Key_Return); // swallowed without the Return key set
        QVERIFY(edit->hasFocus());
        // Only with the Return key switched on does Return move the focus to the next field.
        edit->behaviour().setKeys(EditKey::Return | EditKey::Escape);
        QTest::keyClick(edit, Qt::Key_Return);
        QVERIFY(next->hasFocus());
        // The focus colour goes away together with the focus.
        QVERIFY(edit->palette().color(QPalette::Base) != QColor(200, 220, 255));
    }
};

QTEST_MAIN(TestCellEditors)
#include "tst_celleditors.moc"

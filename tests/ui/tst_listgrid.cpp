#include "EditorPageRig.h"
#include "ScriptedMessages.h"

#include "core/contacts/ContactWorkCopy.h"
#include "ui/editor/CellEditorDelegate.h"
#include "ui/editor/ListGrid.h"
#include "ui/editor/ListGridModel.h"

#include <QAbstractItemModelTester>
#include <QAction>
#include <QLineEdit>
#include <QTest>
#include <QTreeView>

#include <memory>

namespace {

ListEntry phone(const QString& label, const QString& number) {
    ListEntry entry(Layouts::phoneEntry);
    entry.setText("LabelName", label);
    entry.setText("TelephoneNumber", number);
    return entry;
}

// A page that only holds a grid: the grid reads the editor's settings through the page it sits on.
class GridPage : public EditorPage {
public:
    using EditorPage::EditorPage;
    void store() override {}
};

} // namespace

// The shared list grid, on the telephone list.
class TestListGrid : public QObject {
    Q_OBJECT

    ContactWorkCopy m_copy;
    SettingsStore m_settings;
    QImage m_logo;
    EditorPageContext m_context{m_copy, g_messages, m_settings, m_logo};
    std::unique_ptr<ListGrid> m_grid;

    ListGrid& open(int rows) {
        m_copy = ContactWorkCopy();
        for (int at = 0; at < rows; ++at)
            m_copy.entries(ListSlot::Telephone).push_back(phone(QStringLiteral("Row %1").arg(at), QString::number(at)));
        m_grid = std::make_unique<ListGrid>(ListDescriptions::telephone(), m_context);
        new QAbstractItemModelTester(m_grid->view()->model(), m_grid.get());
        m_grid->resize(460, 300);
        m_grid->show();
        m_grid->activateWindow();
        m_grid->setFocus();
        if (!QTest::qWaitForWindowActive(m_grid.get()))
            qWarning("grid window not active");
        return *m_grid;
    }
    CellEditorDelegate* delegate() const { return qobject_cast<CellEditorDelegate*>(m_grid->view()->itemDelegate()); }
    bool enabled(ListGrid::Command command) const { return m_grid->action(command)->isEnabled(); }
    void focus(int row, int column = 2) {
        QTreeView* view = m_grid->view();
        view->setFocus();
        view->selectionModel()->setCurrentIndex(view->model()->index(row, column),
                                                QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }

private slots:
    void init() { g_messages.clear(); }
    void cleanup() { m_grid.reset(); }

    void emptyListOffersOnlyAddAndAddEditsTheAddColumn() {
        ListGrid& grid = open(0);
        for (auto command : {ListGrid::Command::Edit, ListGrid::Command::Delete, ListGrid::Command::SetDefault,
                             ListGrid::Command::ClearDefault, ListGrid::Command::MoveUp, ListGrid::Command::MoveDown})
            QVERIFY(!enabled(command));
        QVERIFY(enabled(ListGrid::Command::Add));
        QTest::keyClick(grid.view(), Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(grid.state().rowCount(), 1);
        QCOMPARE(grid.state().row(0).text("LabelName"), QStringLiteral("Phone 1"));
        QCOMPARE(delegate()->editedIndex(), grid.view()->model()->index(0, 3));
        QVERIFY(enabled(ListGrid::Command::Edit));
    }

    void enterOnTheLastRowCommitsAndLeavesNoRowFocused() {
        ListGrid& grid = open(2);
        focus(1, 5);
        QTest::keyClick(grid.view(), Qt::Key_F2);
        auto* editor = qobject_cast<QLineEdit*>(delegate()->activeEditor());
        QVERIFY(editor);
        editor->selectAll();
        QTest::keyClicks(editor, QStringLiteral("0123"));
        QTest::keyClick(editor, Qt::Key_Return);
        QCOMPARE(grid.focusedRow(), -1);
        QVERIFY(!delegate()->activeEditor());
        QVERIFY(!enabled(ListGrid::Command::Edit));
        grid.store();
        QCOMPARE(m_copy.entries(ListSlot::Telephone)[1].text("TelephoneNumber"), QStringLiteral("0123"));
    }

    void tabCommitsAndEditsTheNextCellOfTheRow() {
        ListGrid& grid = open(0);
        QTest::keyClick(grid.view(), Qt::Key_N, Qt::ControlModifier); // edits "CC"
        QTest::keyClicks(delegate()->activeEditor(), QStringLiteral("46"));
        QTest::keyClick(delegate()->activeEditor(), Qt::Key_Tab);
        QCOMPARE(delegate()->editedIndex(), grid.view()->model()->index(0, 4)); // "AC"
        QTest::keyClicks(delegate()->activeEditor(), QStringLiteral("8"));
        QTest::keyClick(delegate()->activeEditor(), Qt::Key_Backtab);
        QCOMPARE(delegate()->editedIndex(), grid.view()->model()->index(0, 3));
        QTest::keyClick(delegate()->activeEditor(), Qt::Key_Escape);
        QCOMPARE(grid.state().row(0).text("CountryCode"), QStringLiteral("46"));
        QCOMPARE(grid.state().row(0).text("AreaCode"), QStringLiteral("8"));
    }

    void deletingFocusesTheRowThatFollowed() {
        ListGrid& grid = open(3);
        focus(0);
        g_messages.queueAnswer(MessageResult::No);
        grid.action(ListGrid::Command::Delete)->trigger();
        QCOMPARE(grid.state().rowCount(), 3);
        grid.action(ListGrid::Command::Delete)->trigger();
        QCOMPARE(g_messages.asked().size(), 2);
        QCOMPARE(g_messages.asked().last().text, QStringLiteral("Are you sure you want to delete the selected item?"));
        QCOMPARE(grid.focusedRow(), 0);
        QCOMPARE(grid.state().row(0).text("LabelName"), QStringLiteral("Row 1"));
    }

    void deleteAsksOnlyWhileConfirmDeletesIsOn_data() {
        QTest::addColumn<bool>("warnIfDeleting");
        QTest::newRow("on") << true;
        QTest::newRow("off") << false;
    }
    void deleteAsksOnlyWhileConfirmDeletesIsOn() {
        QFETCH(bool, warnIfDeleting);
        EditorPageRig rig;
        rig.reset();
        rig.settings.warnIfDeleting = warnIfDeleting;
        for (int at = 0; at < 3; ++at)
            rig.copy.entries(ListSlot::Telephone)
                .push_back(phone(QStringLiteral("Row %1").arg(at), QString::number(at)));
        GridPage page(rig.context, nullptr);
        auto* grid = new ListGrid(ListDescriptions::telephone(), rig.context, &page);
        grid->view()->selectionModel()->setCurrentIndex(
            grid->view()->model()->index(1, 2), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        g_messages.queueAnswer(MessageResult::No); // keeps the row when the question comes
        grid->action(ListGrid::Command::Delete)->trigger();
        QCOMPARE(g_messages.asked().size(), warnIfDeleting ? 1 : 0);
        QCOMPARE(grid->state().rowCount(), warnIfDeleting ? 3 : 2);
        if (!warnIfDeleting)
            QCOMPARE(grid->state().row(1).text("LabelName"), QStringLiteral("Row 2"));
    }

    void moveCommandsStopAtTheEnds() {
        ListGrid& grid = open(3);
        focus(0);
        QVERIFY(!enabled(ListGrid::Command::MoveUp));
        QVERIFY(enabled(ListGrid::Command::MoveDown));
        QTest::keyClick(grid.view(), Qt::Key_Down, Qt::ControlModifier | Qt::AltModifier);
        QTest::keyClick(grid.view(), Qt::Key_Down, Qt::ControlModifier | Qt::AltModifier);
        QCOMPARE(grid.focusedRow(), 2);
        QCOMPARE(grid.state().row(2).text("LabelName"), QStringLiteral("Row 0"));
        QVERIFY(enabled(ListGrid::Command::MoveUp));
        QVERIFY(!enabled(ListGrid::Command::MoveDown));
    }

    void theMarkerStandsOnEveryMatchingRow() {
        ListGrid& grid = open(3);
        m_copy.entries(ListSlot::Telephone).clear();
        focus(1);
        QTest::keyClick(grid.view(), Qt::Key_Space, Qt::ControlModifier);
        QCOMPARE(m_copy.text("DefTelephoneNumber"), QStringLiteral("1"));
        const QAbstractItemModel* model = grid.view()->model();
        for (int row = 0; row < 3; ++row)
            QCOMPARE(model->index(row, 1).data(ListGridModel::MarkerRole).toBool(), row == 1);
        QVERIFY(!model->index(1, 1).data(Qt::DecorationRole).value<QIcon>().isNull());
        QCOMPARE(model->index(0, 0).data(Qt::BackgroundRole).value<QColor>(), QColor(238, 238, 238));
        QVERIFY(enabled(ListGrid::Command::ClearDefault));
        grid.clearDefault();
        QVERIFY(!enabled(ListGrid::Command::ClearDefault));
    }

    void clicksOnNumAndDefLeaveTheFocus() {
        ListGrid& grid = open(3);
        focus(0);
        QTreeView* view = grid.view();
        for (int column : {0, 1}) {
            const QRect cell = view->visualRect(view->model()->index(2, column));
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell.center());
            QCOMPARE(grid.focusedRow(), 0);
            QVERIFY(!delegate()->activeEditor());
        }
        const QRect number = view->visualRect(view->model()->index(2, 5));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, number.center());
        QCOMPARE(delegate()->editedIndex(), view->model()->index(2, 5));
        QTest::keyClick(delegate()->activeEditor(), Qt::Key_Right, Qt::NoModifier); // inside the editor
        QTest::keyClick(delegate()->activeEditor(), Qt::Key_Escape);
        QTest::keyClick(view, Qt::Key_Left);
        QTest::keyClick(view, Qt::Key_Left);
        QTest::keyClick(view, Qt::Key_Left);
        QCOMPARE(view->currentIndex().column(), 2); // "Def" and "Num" are passed over
    }
};

QTEST_MAIN(TestListGrid)
#include "tst_listgrid.moc"

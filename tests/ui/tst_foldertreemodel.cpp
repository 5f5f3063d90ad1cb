/*
 * Tests the model and the delegate that present a folder tree in a view. Each test puts a
 * FolderTreeModel over its own FolderTree, and most changes are made on the tree and read back
 * through model indexes, which shows whether the model follows without being told. Renaming goes
 * the other way: text given to the model is passed to a handler. The delegate is tested through
 * static functions for the count text, the colours and the fitting of texts, so nothing has to be
 * painted.
 */
#include "core/util/ReadableColour.h"
#include "ui/navigator/FolderItemDelegate.h"
#include "ui/navigator/FolderTreeModel.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QSignalSpy>
#include <QTreeView>
#include <QtTest>

namespace {

// Adds a folder below `parent`, or at the top level when that is null. The id matters to the
// result: 0 makes the folder count as home, which has its own icon and shows no number of
// contacts.
Folder* addNamed(FolderTree& tree, Folder* parent, const char* name, qint32 id) {
    Folder* f = tree.addChild(parent);
    f->record.setName(QLatin1String(name));
    f->record.setFolderId(id);
    return f;
}

} // namespace

class FolderTreeModelTest : public QObject {
    Q_OBJECT
private slots:
    void followsEveryChangeOfTheTree();
    void showsANewFile();
    void paintedValuesFollowTheRecord_data();
    void paintedValuesFollowTheRecord();
    void captionAndCountColours();
    void longCaptionsGiveWayBeforeTheCount();
    void focusChangesAreReported();
    void renamingGoesToTheHandler();
};

void FolderTreeModelTest::followsEveryChangeOfTheTree() {
    FolderTree tree;
    FolderTreeModel model(tree);
    // The tester listens to the model's signals and checks its structure at each change. A row
    // change announced wrongly thus fails at the step that caused it, even where no check follows.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    tree.buildNewFile();
    Folder* home = tree.first();
    Folder* a = addNamed(tree, home, "Zebra", 1);
    Folder* b = addNamed(tree, home, "apple", 2);
    Folder* c = addNamed(tree, a, "Inner", 3);
    addNamed(tree, c, "Deep", 4);
    QCOMPARE(model.rowCount(model.indexOf(home)), 3);
    QPersistentModelIndex keepA = model.indexOf(a);
    // Ignoring case the order becomes apple, Folder 1, Zebra; by character codes apple would come
    // last. The persistent index taken before has to move along with Zebra to row 2.
    tree.sortAll(
        [](const Folder& x, const Folder& y) { return x.record.name().toUpper() < y.record.name().toUpper(); });
    QCOMPARE(model.data(model.index(0, 0, model.indexOf(home))).toString(), QStringLiteral("apple"));
    QCOMPARE(keepA.row(), a->indexInParent());
    // Inner goes below apple and takes its child Deep along. Then apple goes behind Zebra, which
    // leaves Folder 1, Zebra, apple under home.
    QVERIFY(tree.move(c, b, FolderTree::MovePlace::LastChild));
    QVERIFY(tree.move(b, a, FolderTree::MovePlace::After));
    // A move to the place a folder already holds is no move for the views.
    QVERIFY(tree.move(tree.child(home, 0), tree.child(home, 1), FolderTree::MovePlace::Before));
    QVERIFY(!tree.move(a, a, FolderTree::MovePlace::LastChild)); // into itself: refused
    QCOMPARE(model.folder(model.index(0, 0, model.indexOf(b))), c);
    tree.setExpanded(b, true);
    // Removes an expanded folder with two levels below it, so Folder 1 and Zebra remain.
    tree.remove(b);
    QCOMPARE(model.rowCount(model.indexOf(home)), 2);
    FolderTree other;
    addNamed(other, nullptr, "Other", 0);
    tree.takeContentFrom(other);
    QCOMPARE(model.rowCount(), 1);
    tree.clear();
    QCOMPARE(model.rowCount(), 0);
}

void FolderTreeModelTest::showsANewFile() {
    FolderTree tree;
    FolderTreeModel model(tree);
    tree.buildNewFile();
    QCOMPARE(model.rowCount(), 1);
    const QModelIndex home = model.index(0, 0);
    QCOMPARE(home.data().toString(), QStringLiteral("Quorvin"));
    QVERIFY(home.data(FolderTreeModel::IsHomeRole).toBool());
    QCOMPARE(model.rowCount(home), 1);
    const QModelIndex first = model.index(0, 0, home);
    QCOMPARE(first.data().toString(), QStringLiteral("Folder 1"));
    QCOMPARE(model.folder(first)->record.folderId(), 101);
    // Home shows no count at all, while an ordinary folder without contacts shows a zero.
    QCOMPARE(FolderItemDelegate::countText(home), QString());
    QCOMPARE(FolderItemDelegate::countText(first), QStringLiteral("(0)"));
}

// Home, id 0, shows icon 0 although its record says 7. For other folders the icons 0, 80 and -3
// fall back to 1, while 12 and 79 are kept. Flag n shows picture n - 1, so 37 gives 36; the flags
// 0, 38 and -1 give -1, which means no flag.
void FolderTreeModelTest::paintedValuesFollowTheRecord_data() {
    QTest::addColumn<int>("folderId");
    QTest::addColumn<int>("iconIndex");
    QTest::addColumn<int>("flagIndex");
    QTest::addColumn<int>("shownIcon");
    QTest::addColumn<int>("shownFlag");
    QTest::newRow("home shows its own icon") << 0 << 7 << 3 << 0 << 2;
    QTest::newRow("new folder shows icon 1") << 5 << 0 << 0 << 1 << -1;
    QTest::newRow("icon 79") << 5 << 79 << 1 << 79 << 0;
    QTest::newRow("icon out of range") << 5 << 80 << 37 << 1 << 36;
    QTest::newRow("hidden flag 38") << 5 << 12 << 38 << 12 << -1;
    QTest::newRow("negative values") << 5 << -3 << -1 << 1 << -1;
}

void FolderTreeModelTest::paintedValuesFollowTheRecord() {
    QFETCH(int, folderId);
    QFETCH(int, iconIndex);
    QFETCH(int, flagIndex);
    QFETCH(int, shownIcon);
    QFETCH(int, shownFlag);
    FolderTree tree;
    FolderTreeModel model(tree);
    Folder* f = addNamed(tree, nullptr, "Friends", folderId);
    f->record.setIconIndex(iconIndex);
    f->record.setFlagIndex(flagIndex);
    f->record.setContactCount(12);
    const QModelIndex i = model.indexOf(f);
    QCOMPARE(i.data(FolderTreeModel::IconIndexRole).toInt(), shownIcon);
    QCOMPARE(i.data(FolderTreeModel::FlagPictureRole).toInt(), shownFlag);
    QCOMPARE(FolderItemDelegate::countText(i), folderId == 0 ? QString() : QStringLiteral("(12)"));
    // An icon index out of range must still end in a real picture.
    QVERIFY(!i.data(Qt::DecorationRole).value<QIcon>().isNull());
}

void FolderTreeModelTest::captionAndCountColours() {
    FolderTree tree;
    FolderTreeModel model(tree);
    Folder* plain = addNamed(tree, nullptr, "Plain", 1);
    Folder* coloured = addNamed(tree, nullptr, "Coloured", 2);
    coloured->record.setTextColor(0x00801010); // red 0x10, green 0x10, blue 0x80
    Folder* pale = addNamed(tree, nullptr, "Pale", 4);
    // The bytes run blue, green, red from the high end, so this is red 0xff, green 0xff, blue
    // 0x99, the colour whose hue is compared below.
    pale->record.setTextColor(0x0099ffff); // pale yellow
    Folder* dropped = addNamed(tree, nullptr, "Dropped", 3);
    model.setLastDropFolder(dropped);
    QTreeView view;
    view.setModel(&model);
    QStyleOptionViewItem option;
    // initFrom() takes the palette and state from the view but does not set the widget field,
    // which belongs to the view item option.
    option.initFrom(&view);
    option.widget = &view;
    QCOMPARE(FolderItemDelegate::captionColour(option, model.indexOf(plain)), option.palette.color(QPalette::Text));
    QCOMPARE(FolderItemDelegate::captionColour(option, model.indexOf(coloured)), QColor(0x10, 0x10, 0x80));
    // A colour that would vanish is darkened on white and on the selection, keeping its hue.
    for (const bool selected : {false, true}) {
        // A copy, so that the selected state does not reach the checks after the loop.
        QStyleOptionViewItem row = option;
        row.state.setFlag(QStyle::State_Selected, selected);
        const QColor background =
            selected ? FolderItemDelegate::kInactiveSelectionFill : option.palette.color(QPalette::Base);
        const QColor shown = FolderItemDelegate::captionColour(row, model.indexOf(pale));
        QVERIFY2(ReadableColour::contrast(background, shown) >= 4.5, qPrintable(shown.name()));
        // The colour may get darker but has to stay yellow: both sides must have hue 60.
        QCOMPARE(shown.hslHue(), QColor(0xff, 0xff, 0x99).hslHue());
    }
    QCOMPARE(FolderItemDelegate::captionColour(option, model.indexOf(dropped)), FolderItemDelegate::kDropFolderColour);
    QCOMPARE(FolderItemDelegate::countColour(option, model.indexOf(plain)), QColor(0, 0, 128));
    // Once focused, the dropped folder loses its mark.
    tree.setFocused(dropped);
    QCOMPARE(model.lastDropFolder(), nullptr);
}

// Tries three widths. With full room both texts are whole, at half of it only the caption is cut,
// and with room for about six characters the count is dropped and the caption gets what there is.
void FolderTreeModelTest::longCaptionsGiveWayBeforeTheCount() {
    FolderTree tree;
    FolderTreeModel model(tree);
    Folder* f = addNamed(tree, nullptr, "Nachbarn und Bekannte aus der Strasse", 5);
    f->record.setContactCount(7);
    const QModelIndex i = model.indexOf(f);
    const QFontMetrics metrics(QApplication::font());
    // Widths are measured with the same metrics that fitTexts() gets, so the test does not depend
    // on the font installed. The 8 pixels are added to the bare width of both texts and the space
    // between them.
    const int full = metrics.horizontalAdvance(QStringLiteral("Nachbarn und Bekannte aus der Strasse (7)")) + 8;

    const auto roomy = FolderItemDelegate::fitTexts(metrics, i, full);
    QCOMPARE(roomy.caption, QStringLiteral("Nachbarn und Bekannte aus der Strasse"));
    QCOMPARE(roomy.count, QStringLiteral("(7)"));
    QVERIFY(!roomy.cut);

    const auto half = FolderItemDelegate::fitTexts(metrics, i, full / 2);
    QVERIFY(half.cut);
    QVERIFY(half.caption.endsWith(QChar(0x2026)));
    QCOMPARE(half.count, QStringLiteral("(7)")); // the count stays whole

    const auto tiny = FolderItemDelegate::fitTexts(metrics, i, metrics.horizontalAdvance(QStringLiteral("Nac(7)")));
    QVERIFY(tiny.cut && tiny.count.isEmpty());
    QVERIFY(metrics.horizontalAdvance(tiny.caption) <= metrics.horizontalAdvance(QStringLiteral("Nac(7)")));
}

void FolderTreeModelTest::focusChangesAreReported() {
    FolderTree tree;
    FolderTreeModel model(tree);
    tree.buildNewFile();
    // The spies are connected after buildNewFile(), so they hold only the change made below. A new
    // file starts with home focused, which is why home is the folder being left.
    QSignalSpy leaving(&model, &FolderTreeModel::focusLeaving);
    QSignalSpy entered(&model, &FolderTreeModel::focusEntered);
    Folder* home = tree.first();
    Folder* first = tree.firstChild(home);
    tree.setFocused(first);
    QCOMPARE(leaving.size(), 1);
    QCOMPARE(leaving[0][0].value<Folder*>(), home);
    QCOMPARE(entered[0][0].value<Folder*>(), first);
}

// Folders become editable once a rename handler is set, but home does not. setData() returns true
// for the folder whose text went to the handler and false for home.
void FolderTreeModelTest::renamingGoesToTheHandler() {
    FolderTree tree;
    FolderTreeModel model(tree);
    tree.buildNewFile();
    const QModelIndex home = model.index(0, 0);
    const QModelIndex first = model.index(0, 0, home);
    QVERIFY(!(model.flags(first) & Qt::ItemIsEditable));
    QString renamed;
    model.setRenameHandler([&renamed](Folder*, const QString& text) { renamed = text; });
    QVERIFY(model.flags(first) & Qt::ItemIsEditable);
    QVERIFY(!(model.flags(home) & Qt::ItemIsEditable));
    QVERIFY(model.setData(first, QStringLiteral("Family")));
    QCOMPARE(renamed, QStringLiteral("Family"));
    QVERIFY(!model.setData(home, QStringLiteral("Mine")));
}

// QTEST_MAIN supplies main(). The moc file is included here because the Q_OBJECT class is defined
// in a source file and not in a header.
QTEST_MAIN(FolderTreeModelTest)
#include "tst_foldertreemodel.moc"

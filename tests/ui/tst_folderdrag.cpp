/*
 * Checks dragging folders and contacts onto the folder tree by calling NavigatorDragDrop directly,
 * so no real mouse drag is needed. A test picks a folder or selects contacts, turns a target name
 * and a place into a point, and sends dragOver and then drop for that point. The source widget
 * tells the two kinds apart: the navigator for a folder, the contact list for contacts. The
 * results are read from the tree, the list, the messages, the painted pixels and, for moved
 * contacts, the saved file.
 */
#include "FolderClipboardRig.h"

#include "core/model/FolderContactBlock.h"
#include "core/navigator/FolderNaming.h"
#include "ui/navigator/FolderItemDelegate.h"
#include "ui/navigator/NavigatorDragDrop.h"

#include <QMimeData>
#include <QtTest>

using FolderMoves::DropPlace;

class FolderDragTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void onlyFoldersAboveZeroCanBeDragged();
    void aFolderLandsBeforeOnOrAfterAndTheTreeIsSorted_data();
    void aFolderLandsBeforeOnOrAfterAndTheTreeIsSorted();
    void aFolderIsRefusedOnItselfAndInsideItsOwnSubTree();
    void aFolderOfTheSameNameRefusesTheDropWithTheNotice();
    void theDropTargetIsPaintedInTheDropColours();
    void threeContactsDroppedOnAFolderMoveThereAndSurviveSaving();
    void contactsAreRefusedBesideAFolderOnAHomeFolderAndOnTheirOwn_data();
    void contactsAreRefusedBesideAFolderOnAHomeFolderAndOnTheirOwn();
    void aTargetWhoseContactsCannotBeReadTakesNothing();

private:
    QPoint pointAt(const QString& folder, DropPlace place) const;
    // The handler is found as a child of the navigator, so it belongs to the current rig and must
    // not be kept beyond it.
    NavigatorDragDrop& drag() const { return *m_rig->navigator()->findChild<NavigatorDragDrop*>(); }
    bool dropFolderAt(const QString& folder, DropPlace place) const;
    bool dropContactsAt(const QString& folder, DropPlace place) const;

    std::unique_ptr<FolderClipboardRig> m_rig;
    QMimeData m_folderMime;
};

void FolderDragTest::init() {
    m_rig = std::make_unique<FolderClipboardRig>();
    QVERIFY(m_rig->opened);
    QVERIFY(m_rig->active);
    // The payload is the same in all tests; which folder is dragged follows from the one focused
    // before the drop.
    m_folderMime.setData(QString::fromLatin1(FolderTreeModel::kFolderDragMimeType), "1");
}

void FolderDragTest::cleanup() {
    m_rig.reset();
}

// Above and Below are taken one pixel inside the row's edges, On in its middle. For a row from y
// 40 to 59 that gives 41, 58 and 49. The row must be showing in the tree, since its rectangle
// comes from the view.
QPoint FolderDragTest::pointAt(const QString& folder, DropPlace place) const {
    const QRect rect = m_rig->navigator()->visualRect(m_rig->model->indexOf(m_rig->folder(folder)));
    const int y = place == DropPlace::Above   ? rect.top() + 1
                  : place == DropPlace::Below ? rect.bottom() - 1
                                              : rect.center().y();
    return {rect.left() + 30, y};
}

// The drop is sent even when dragOver has refused, so drop has to refuse by itself as well. It
// stands first in the return because && would skip it after a refusal. The result is true only if
// both accept.
bool FolderDragTest::dropFolderAt(const QString& folder, DropPlace place) const {
    const QPoint at = pointAt(folder, place);
    const bool accepted = drag().dragOver(m_rig->navigator(), &m_folderMime, at);
    return drag().drop(m_rig->navigator(), &m_folderMime, at) && accepted;
}

// Works like dropFolderAt, but with the contact list as the source. The mime data is empty; the
// contacts moved are those selected in the list.
bool FolderDragTest::dropContactsAt(const QString& folder, DropPlace place) const {
    const QPoint at = pointAt(folder, place);
    QMimeData rows;
    const bool accepted = drag().dragOver(&m_rig->list(), &rows, at);
    return drag().drop(&m_rig->list(), &rows, at) && accepted;
}

// Quorvin is the home folder at the top and has to stay there, while its sub folders may move. The
// view must allow dragging too, or the flags would have no effect.
void FolderDragTest::onlyFoldersAboveZeroCanBeDragged() {
    FolderTreeModel& model = *m_rig->model;
    QVERIFY(!(model.flags(model.indexOf(m_rig->folder(QStringLiteral("Quorvin")))) & Qt::ItemIsDragEnabled));
    QVERIFY(model.flags(model.indexOf(m_rig->folder(QStringLiteral("Near")))) & Qt::ItemIsDragEnabled);
    QVERIFY(m_rig->navigator()->dragEnabled());
}

// Near is dropped on Work. Above and below both make it a child of Quorvin, and sorting gives the
// same order for both; on makes it a child of Work.
void FolderDragTest::aFolderLandsBeforeOnOrAfterAndTheTreeIsSorted_data() {
    QTest::addColumn<int>("place");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QStringList>("children");
    QTest::newRow("above") << int(DropPlace::Above) << "Quorvin" << QStringList{"Friends", "Near", "Work"};
    QTest::newRow("on") << int(DropPlace::On) << "Work" << QStringList{"Near"};
    QTest::newRow("below") << int(DropPlace::Below) << "Quorvin" << QStringList{"Friends", "Near", "Work"};
}

void FolderDragTest::aFolderLandsBeforeOnOrAfterAndTheTreeIsSorted() {
    QFETCH(int, place);
    QFETCH(QString, parent);
    QFETCH(QStringList, children);
    // Without sorting, a drop below Work would leave Near after it and not between Friends and
    // Work.
    m_rig->form->settings().autoSortTree = true;
    m_rig->focusFolder(QStringLiteral("Near"));
    // Cleared after the focus change, so only the drop can set it again.
    m_rig->form->document().setModified(false);
    QVERIFY(dropFolderAt(QStringLiteral("Work"), DropPlace(place)));
    QCOMPARE(m_rig->folder(QStringLiteral("Near"))->parent()->record.name(), parent);
    QCOMPARE(m_rig->childNames(parent), children);
    QCOMPARE(m_rig->folder(QStringLiteral("Near"))->record.contactCount(), 1);
    QVERIFY(m_rig->form->document().isModified());
}

// Tries nine drops, three places on each of three folders. Even above or below Near is refused,
// since Near's parent is Friends itself.
void FolderDragTest::aFolderIsRefusedOnItselfAndInsideItsOwnSubTree() {
    m_rig->focusFolder(QStringLiteral("Friends"));
    for (const QString& target : {QStringLiteral("Friends"), QStringLiteral("Near"), QStringLiteral("Far")})
        for (DropPlace place : {DropPlace::Above, DropPlace::On, DropPlace::Below})
            QVERIFY(!dropFolderAt(target, place));
    QCOMPARE(m_rig->childNames(QStringLiteral("Quorvin")), (QStringList{"Friends", "Work"}));
    QVERIFY(!m_rig->form->document().isModified());
}

// Work gets a child called NEAR before Near is dropped there: names that differ only in case count
// as the same. The folder then has to stay under Friends.
void FolderDragTest::aFolderOfTheSameNameRefusesTheDropWithTheNotice() {
    FolderTree& tree = m_rig->tree();
    Folder* other = tree.addChild(m_rig->folder(QStringLiteral("Work")));
    other->record.setName(QStringLiteral("NEAR"));
    other->record.setFolderId(200);
    m_rig->focusFolder(QStringLiteral("Near"));
    // The result is not checked here; the message and the unchanged parent show the refusal.
    dropFolderAt(QStringLiteral("Work"), DropPlace::On);
    QCOMPARE(g_messages.asked().size(), 1);
    QCOMPARE(g_messages.asked()[0].text, FolderNaming::duplicateInFolderMessage(QStringLiteral("Near")));
    QCOMPARE(m_rig->folder(QStringLiteral("Near"))->parent()->record.name(), QStringLiteral("Friends"));
}

// Stops after dragOver, so the mark is still showing when the view is painted into an image.
// Leaving the drag takes the mark away again, which the model reports as -1.
void FolderDragTest::theDropTargetIsPaintedInTheDropColours() {
    m_rig->focusFolder(QStringLiteral("Near"));
    const QPoint on = pointAt(QStringLiteral("Work"), DropPlace::On);
    QVERIFY(drag().dragOver(m_rig->navigator(), &m_folderMime, on));
    const QModelIndex work = m_rig->model->indexOf(m_rig->folder(QStringLiteral("Work")));
    QCOMPARE(work.data(FolderTreeModel::DropMarkRole).toInt(), int(DropPlace::On));
    const QRect rect = m_rig->navigator()->visualRect(work);
    const QImage shot = m_rig->navigator()->viewport()->grab().toImage();
    // Both points lie at the right end of the row, away from the caption: three pixels inside for
    // the fill, and the last column for the frame.
    QCOMPARE(QColor(shot.pixel(rect.right() - 3, rect.center().y())), FolderItemDelegate::kDropTargetFill);
    QCOMPARE(QColor(shot.pixel(rect.right(), rect.center().y())), FolderItemDelegate::kDropTargetFrame);
    drag().dragLeft();
    QCOMPARE(work.data(FolderTreeModel::DropMarkRole).toInt(), -1);
}

// Work has two contacts and gets the three of Friends, so the counts become 5 and 0. The counts,
// the list and the file saved and opened again all have to agree.
void FolderDragTest::threeContactsDroppedOnAFolderMoveThereAndSurviveSaving() {
    FolderClipboardRig& r = *m_rig;
    r.focusFolder(QStringLiteral("Friends"));
    r.list().selectAllContacts();
    QVERIFY(dropContactsAt(QStringLiteral("Work"), DropPlace::On));
    QCOMPARE(r.listNames(), QStringList());
    QCOMPARE(r.folder(QStringLiteral("Friends"))->record.contactCount(), 0);
    QCOMPARE(r.folder(QStringLiteral("Work"))->record.contactCount(), 5);
    QVERIFY(r.form->document().isModified());
    const QModelIndex work = r.model->indexOf(r.folder(QStringLiteral("Work")));
    QVERIFY(work.data(FolderTreeModel::IsLastDropRole).toBool());
    r.focusFolder(QStringLiteral("Work")); // green until focused
    QVERIFY(!work.data(FolderTreeModel::IsLastDropRole).toBool());
    QCOMPARE(r.listNames().size(), 5);
    QVERIFY(r.listNames().contains(QStringLiteral("Cat")));

    QVERIFY(r.form->document().save(false).ok());
    ContactDocument reopened;
    QVERIFY(reopened.open(r.form->document().fileName(), {}).ok());
    reopened.tree().forEach([](Folder& f) {
        if (f.record.name() == QStringLiteral("Work"))
            QCOMPARE(FolderContactBlock::unpackFolder(f).contacts.size(), size_t(5));
        // The size of the stored data is checked too, so no contact stays behind under a count of
        // 0.
        if (f.record.name() == QStringLiteral("Friends"))
            QCOMPARE(f.contactsSize(), 0);
    });
}

// Contacts only go onto a folder, not between two. A home folder takes none, and a drop on the
// folder they are already in has nothing to move.
void FolderDragTest::contactsAreRefusedBesideAFolderOnAHomeFolderAndOnTheirOwn_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("place");
    QTest::newRow("above") << "Work" << int(DropPlace::Above);
    QTest::newRow("below") << "Work" << int(DropPlace::Below);
    QTest::newRow("home") << "Quorvin" << int(DropPlace::On);
    QTest::newRow("own folder") << "Friends" << int(DropPlace::On);
}

void FolderDragTest::contactsAreRefusedBesideAFolderOnAHomeFolderAndOnTheirOwn() {
    QFETCH(QString, target);
    QFETCH(int, place);
    m_rig->focusFolder(QStringLiteral("Friends"));
    m_rig->list().selectAllContacts();
    QVERIFY(!dropContactsAt(target, DropPlace(place)));
    // All three are still listed and Work keeps its two, so nothing was moved or copied.
    QCOMPARE(m_rig->listNames().size(), 3);
    QCOMPARE(m_rig->folder(QStringLiteral("Work"))->record.contactCount(), 2);
}

// The contacts must not leave Friends when the target's data cannot be unpacked, or they would be
// lost between the two folders.
void FolderDragTest::aTargetWhoseContactsCannotBeReadTakesNothing() {
    Folder* work = m_rig->folder(QStringLiteral("Work"));
    // One valid contact followed by 40 bytes that are none, so the data starts well and fails only
    // further on.
    const QByteArray damaged = blockOf({makeContact(QStringLiteral("Zed"))}) + QByteArray(40, '\x02');
    work->setContacts(damaged);
    m_rig->focusFolder(QStringLiteral("Friends"));
    m_rig->list().selectAllContacts();
    dropContactsAt(QStringLiteral("Work"), DropPlace::On);
    QCOMPARE(g_messages.asked().size(), 1);
    QVERIFY(g_messages.asked()[0].text.contains(QStringLiteral("Work")));
    QCOMPARE(m_rig->listNames().size(), 3);
    // The damaged bytes stay exactly as they were; nothing is added to them or packed anew.
    QCOMPARE(work->readContacts(), damaged);
    // A drop that failed must not mark Work as the last folder dropped on.
    QVERIFY(!m_rig->model->indexOf(work).data(FolderTreeModel::IsLastDropRole).toBool());
}

QTEST_MAIN(FolderDragTest)
#include "tst_folderdrag.moc"

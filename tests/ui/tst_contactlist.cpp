/*
 * Exercises the contact list view, its model and its delegate without the main window. Most tests
 * build a ContactListRig, focus one of its folders so that the list fills, act through the view's
 * methods or mouse and key events, and then read back the names, the focus, the signals and the
 * folder's own record. The rig's Friends folder starts as Eve, Dan, Cat, Bob, Ann, and the row
 * numbers in the tests rest on that order. The settings tests use a bare view and pass a
 * SettingsStore in and out of it.
 */
#include "ContactListRig.h"

#include "ScriptedMessages.h"
#include "core/contacts/ContactListColumns.h"
#include "core/settings/SettingsStore.h"
#include "core/util/AddressLauncher.h"
#include "core/util/AddressOpener.h"
#include "ui/contacts/ContactListDelegate.h"

#include <QAbstractItemModelTester>
#include <QAction>
#include <QHeaderView>
#include <QMenu>
#include <QTest>
#include <QToolButton>

namespace {

// Records addresses in call order instead of opening them, so a call that finds no address shows
// up as a missing entry.
class OpenedAddresses : public AddressOpener {
public:
    void openUrl(const QString& address) override { opened << address; }
    QStringList opened;
};

// Shows what the delegate paints in a cell.
struct PaintedCell : ContactListDelegate {
    // Goes through initStyleOption(), which Qt declares protected, hence the derived type. What it
    // returns can differ from the model's own data, since the delegate has the last word on the
    // text.
    QString text(const QModelIndex& index) const {
        QStyleOptionViewItem option;
        initStyleOption(&option, index);
        return option.text;
    }
};

void clickHeader(ContactListView& list, int column) {
    QHeaderView* header = list.header();
    // The middle of the section, because a press near its edge would start a resize instead of a
    // click. The position is relative to the viewport, so scrolling is accounted for; the list
    // must have been shown for the geometry to hold.
    const QPoint at(header->sectionViewportPosition(column) + header->sectionSize(column) / 2, header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
}

} // namespace

class TestContactList : public QObject {
    Q_OBJECT
private slots:
    // The queue of answers and the log of questions are global; without this, a question asked in
    // one test would be counted in the next.
    void init() { g_messages.clear(); }

    void modelPassesTheTesterThroughEveryChange() {
        ContactListRig rig;
        // Attached before the first folder is focused, so it also watches the initial filling.
        // From then on it fails the test whenever a change is announced wrongly or out of step
        // with the rows.
        QAbstractItemModelTester tester(rig.list.contacts(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        rig.tree.setFocused(rig.friends);
        rig.list.setSortState({ContactListColumns::kName, Qt::AscendingOrder});
        rig.list.sortContacts();
        // The model is called directly, past the view, with one move down and one move up.
        rig.list.contacts()->moveContact(0, 3);
        rig.list.contacts()->moveContact(3, 1);
        // The rows are neither sorted nor adjacent: the caller may pass them in any order, and
        // each number refers to the list as it was before the call.
        rig.list.contacts()->removeContacts({4, 0, 2});
        rig.list.contacts()->appendContact(makeContact(QStringLiteral("New")));
        rig.tree.setFocused(rig.work);
        QCOMPARE(rig.names(), (QStringList{QStringLiteral("Yan"), QStringLiteral("Zed")}));
    }

    void cellsShowTheColumnsBandsAndNotesImage() {
        ContactListModel model;
        ContactRecord plain = makeContact(QStringLiteral("Ann"));
        // Only the country code is set. The empty area code and number leave their separators
        // behind, so the cell reads "44" and two spaces.
        plain.setText("DefCountryCode", QStringLiteral("44"));
        ContactRecord withNotes = makeContact(QStringLiteral("Bob"));
        withNotes.setInteger("NumOfNotes", 1);
        model.appendContact(plain);
        model.appendContact(withNotes);
        QCOMPARE(model.headerData(ContactListColumns::kName, Qt::Horizontal).toString(), QStringLiteral("Name"));
        QCOMPARE(model.headerData(ContactListColumns::kNum, Qt::Horizontal, Qt::ToolTipRole).toString(),
                 QStringLiteral("Has notes or not"));
        QCOMPARE(model.index(0, ContactListColumns::kTelephone).data().toString(), QStringLiteral("44  "));
        // Row numbers are painted counting from 1, so the second row shows 2.
        QCOMPARE(PaintedCell().text(model.index(1, ContactListColumns::kNum)), QStringLiteral("2"));
        QCOMPARE(PaintedCell().text(model.index(1, ContactListColumns::kName)), QStringLiteral("Bob"));
        QVERIFY(model.index(0, 0).data(Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignRight);
        // The bands alternate by row: row 0 is white, row 1 grey.
        QCOMPARE(model.index(0, 2).data(Qt::BackgroundRole).value<QBrush>().color(), QColor(Qt::white));
        QCOMPARE(model.index(1, 2).data(Qt::BackgroundRole).value<QBrush>().color(), QColor(238, 238, 238));
        // A contact without notes gives no decoration at all, while a NumOfNotes of 1 is enough
        // for the image.
        QVERIFY(model.index(0, ContactListColumns::kNotes).data(Qt::DecorationRole).isNull());
        QVERIFY(!model.index(1, ContactListColumns::kNotes).data(Qt::DecorationRole).value<QIcon>().isNull());
    }

    void nameSortsAscendingThenDescendingAndKeepsCaseTwinsInOrder() {
        ContactListRig rig;
        // "bob" and "BOB" are equal when case is ignored, so only their order in the folder, bob
        // first, can decide between them.
        rig.friends->setContacts(blockOf({makeContact(QStringLiteral("bob")), makeContact(QStringLiteral("Carl")),
                                          makeContact(QStringLiteral("BOB")), makeContact(QStringLiteral("al"))}));
        rig.tree.setFocused(rig.friends);
        rig.list.show();
        clickHeader(rig.list, ContactListColumns::kName);
        QCOMPARE(rig.names(), (QStringList{QStringLiteral("al"), QStringLiteral("bob"), QStringLiteral("BOB"),
                                           QStringLiteral("Carl")}));
        QCOMPARE(rig.list.header()->sortIndicatorOrder(), Qt::AscendingOrder);
        // The second click on the same header reverses the direction. The twins must still read
        // bob, BOB: turning the ascending result round would give BOB, bob.
        clickHeader(rig.list, ContactListColumns::kName);
        QCOMPARE(rig.names(), (QStringList{QStringLiteral("Carl"), QStringLiteral("bob"), QStringLiteral("BOB"),
                                           QStringLiteral("al")}));
        QCOMPARE(rig.list.sortState(), (ContactListOrder::SortState{ContactListColumns::kName, Qt::DescendingOrder}));
    }

    void accentedNamesSortWithTheirLettersUnlessCharacterCodesAreChosen() {
        ContactListRig rig;
        rig.friends->setContacts(blockOf({makeContact(QStringLiteral("Zoë")), makeContact(QStringLiteral("Çelik")),
                                          makeContact(QStringLiteral("Ñico")), makeContact(QStringLiteral("Dora"))}));
        rig.tree.setFocused(rig.friends);
        rig.list.setSortState({ContactListColumns::kName, Qt::AscendingOrder});
        rig.list.sortContacts();
        // By letter, Ç sorts as a C and Ñ as an N, which puts Çelik before Dora and Ñico before
        // Zoë.
        QCOMPARE(rig.names(), (QStringList{"Çelik", "Dora", "Ñico", "Zoë"}));
        rig.list.setTextOrder(TextOrder::CharacterCodes); // sorts again at once
        // By code, D (U+0044) and Z (U+005A) come before Ç (U+00C7) and Ñ (U+00D1), so both
        // accented initials fall to the end.
        QCOMPARE(rig.names(), (QStringList{"Dora", "Zoë", "Çelik", "Ñico"}));
        rig.list.setSortState({ContactListColumns::kName, Qt::AscendingOrder}); // the text order stays
        rig.list.sortContacts();
        QCOMPARE(rig.names(), (QStringList{"Dora", "Zoë", "Çelik", "Ñico"}));
    }

    void numIcqAndDescriptionClicksKeepTheOrder() {
        ContactListRig rig;
        rig.tree.setFocused(rig.friends);
        rig.list.show();
        const QStringList before = rig.names();
        clickHeader(rig.list, ContactListColumns::kNum);
        clickHeader(rig.list, ContactListColumns::kNum);
        // The clicks are recorded as a sort state, ascending and then descending, although the
        // rows stay where they are.
        QCOMPARE(rig.list.sortState(), (ContactListOrder::SortState{ContactListColumns::kNum, Qt::DescendingOrder}));
        QCOMPARE(rig.names(), before);
        // The ICQ and description headers take no part in sorting: the state and the indicator
        // stay on the number column.
        clickHeader(rig.list, 7);
        clickHeader(rig.list, 8);
        QCOMPARE(rig.list.sortState().column, ContactListColumns::kNum);
        QCOMPARE(rig.list.header()->sortIndicatorSection(), ContactListColumns::kNum);
        QCOMPARE(rig.names(), before);
    }

    void deletingRowsTwoAndThreeOfFiveFocusesTheFormerFourthAndLowersTheCount() {
        ContactListRig rig;
        rig.tree.setFocused(rig.friends);
        // The spies are set up after the folder is focused, so the counts cover the deletion
        // alone.
        QSignalSpy modified(&rig.list, &ContactListView::contactsModified);
        QSignalSpy focused(&rig.list, &ContactListView::focusedContactChanged);
        rig.select({1, 2});
        rig.list.deleteSelectedContacts();
        QCOMPARE(rig.names(), (QStringList{QStringLiteral("Eve"), QStringLiteral("Bob"), QStringLiteral("Ann")}));
        // Dan and Cat leave rows 1 and 2, and Bob moves up from row 3 to row 1. The focus stays at
        // the place of the first deleted row, not with a row number from before.
        QCOMPARE(rig.list.currentIndex().row(), 1);
        QCOMPARE(rig.focusedName(), QStringLiteral("Bob"));
        QCOMPARE(rig.selectedRowNumbers(), QList<int>{1});
        QCOMPARE(focused.last().at(0).value<ContactRecord*>()->text("Name"), QStringLiteral("Bob"));
        QCOMPARE(rig.friends->record.contactCount(), 3);
        // One report for the whole deletion, not one for each contact.
        QCOMPARE(modified.count(), 1);
        QVERIFY(g_messages.asked().isEmpty());
    }

    void deleteAsksWhileWarnIfDeletingIsOn() {
        ContactListRig rig;
        rig.list.setWarnIfDeleting(true);
        rig.tree.setFocused(rig.friends);
        rig.select({0});
        // The answer has to be queued before the key press, because the question is answered while
        // the key is being handled.
        g_messages.queueAnswer(MessageResult::No);
        QTest::keyClick(&rig.list, Qt::Key_Delete);
        QCOMPARE(rig.list.contacts()->contactCount(), 5);
        QCOMPARE(g_messages.asked().size(), 1);
        QCOMPARE(g_messages.asked().first().text, QStringLiteral("Are you sure you want to delete \"%1\"?")
                                                      .arg(rig.list.contacts()->contact(0)->text("Name")));
        g_messages.queueAnswer(MessageResult::Yes);
        // After the No, row 0 is still selected, so the same Delete can simply be repeated.
        QTest::keyClick(&rig.list, Qt::Key_Delete);
        QCOMPARE(rig.list.contacts()->contactCount(), 4);
        QCOMPARE(rig.focusedName(), QStringLiteral("Dan"));
    }

    void deletingTheLastRowsFocusesTheLastRemaining() {
        ContactListRig rig;
        rig.tree.setFocused(rig.friends);
        rig.select({3, 4});
        rig.list.deleteSelectedContacts();
        // Nothing follows the deleted rows 3 and 4, so the focus falls back to the new last row,
        // Cat at row 2.
        QCOMPARE(rig.focusedName(), QStringLiteral("Cat"));
        rig.list.selectAllContacts();
        rig.list.deleteSelectedContacts();
        QCOMPARE(rig.list.contacts()->contactCount(), 0);
        // An empty list has no focused contact; callers must expect a null pointer here.
        QCOMPARE(rig.list.focusedContact(), nullptr);
        QCOMPARE(rig.friends->record.contactCount(), 0);
    }

    void moveUpClearsTheSortColumnAndTheOrderSurvivesAFolderSwitch() {
        ContactListRig rig;
        // Set before the folder is focused, so the contacts are sorted as they are loaded and Dan
        // stands at row 3.
        rig.list.setSortState({ContactListColumns::kName, Qt::AscendingOrder});
        rig.tree.setFocused(rig.friends);
        QCOMPARE(rig.names().first(), QStringLiteral("Ann"));
        rig.select({3}); // Dan
        QSignalSpy modified(&rig.list, &ContactListView::contactsModified);
        rig.list.moveFocusedUp();
        rig.list.moveFocusedUp();
        // A manual move ends sorting. If the column stayed set, the next folder switch would sort
        // the names again and lose the order made by hand.
        QCOMPARE(rig.list.sortState().column, ContactListOrder::kNoSortColumn);
        QCOMPARE(rig.list.header()->sortIndicatorSection(), -1);
        const QStringList manual{QStringLiteral("Ann"), QStringLiteral("Dan"), QStringLiteral("Bob"),
                                 QStringLiteral("Cat"), QStringLiteral("Eve")};
        QCOMPARE(rig.names(), manual);
        QCOMPARE(rig.focusedName(), QStringLiteral("Dan"));
        rig.list.moveFocusedUp();
        rig.list.moveFocusedUp(); // already first: nothing moves, the file is still marked
        // Four calls, four reports: Dan goes from row 3 to 2, 1 and 0, and the fourth call changes
        // nothing but still counts.
        QCOMPARE(modified.count(), 4);
        rig.list.moveFocusedDown();
        QCOMPARE(rig.names(), manual);

        rig.tree.setFocused(rig.work);
        rig.tree.setFocused(rig.friends);
        // The list was refilled from the folder, so the manual order must have been written back
        // to it and not just shown.
        QCOMPARE(rig.names(), manual);
    }

    void droppingTheFocusedRowPlacesItBeforeOrAfterTheTarget() {
        ContactListRig rig;
        rig.tree.setFocused(rig.friends);
        // Setting the state does not sort by itself; that takes sortContacts() or a newly focused
        // folder. Eve is therefore still at row 0.
        rig.list.setSortState({ContactListColumns::kName, Qt::AscendingOrder});
        rig.select({0}); // Eve
        // Row 3 is Bob, counted before the move. Dropping onto a row places the contact in front
        // of it, so Eve ends up at row 2, between Cat and Bob.
        rig.list.dropFocusedRowOn(3, ContactListOrder::DropPlace::OnTo);
        QCOMPARE(rig.names(), (QStringList{QStringLiteral("Dan"), QStringLiteral("Cat"), QStringLiteral("Eve"),
                                           QStringLiteral("Bob"), QStringLiteral("Ann")}));
        QCOMPARE(rig.list.sortState().column, ContactListOrder::kNoSortColumn);
        // Below the last row is the only way to reach the end, since a drop onto a row always
        // lands before it.
        rig.list.dropFocusedRowOn(4, ContactListOrder::DropPlace::Below);
        QCOMPARE(rig.names().last(), QStringLiteral("Eve"));
        QCOMPARE(rig.focusedName(), QStringLiteral("Eve"));
    }

    void composeMailsOnlyTheFocusedContactsDefaultAddress() {
        ContactListRig rig;
        ContactRecord withMail = makeContact(QStringLiteral("Ann"));
        withMail.setText("DefEMailAddress", QStringLiteral("ann.smith@example.org"));
        ContactRecord hostile = makeContact(QStringLiteral("Bob"));
        hostile.setText("DefEMailAddress", QStringLiteral("bob@example.org?attach=/etc/passwd&body=hi"));
        rig.friends->setContacts(blockOf({withMail, makeContact(QStringLiteral("Cat")), hostile}));
        rig.tree.setFocused(rig.friends);
        OpenedAddresses opener;
        rig.list.setAddressOpener(opener);
        // Nothing has been selected yet: focusing the folder already made its first contact, Ann,
        // the focused one.
        rig.list.composeEmail();
        // The rig focuses the first row given and selects the others as well, so a selected Ann
        // must not be mailed in Cat's place.
        rig.select({1, 0}); // Cat focused, without an address; Ann selected too
        rig.list.composeEmail();
        rig.select({2});
        rig.list.composeEmail();
        // Three calls, two addresses. In a mailto address "?" and "&" introduce header fields;
        // encoded as %3F and %26 they remain part of the recipient, while the "@" is kept as it
        // is.
        QCOMPARE(opener.opened,
                 (QStringList{QStringLiteral("mailto:ann.smith@example.org"),
                              QStringLiteral("mailto:bob@example.org%3Fattach%3D%2Fetc%2Fpasswd%26body%3Dhi")}));
    }

    void notesColumnClickAndDoubleClickAreReported() {
        ContactListRig rig;
        rig.tree.setFocused(rig.friends);
        rig.list.show();
        // The cell rectangles below are only reliable once the window has been laid out and
        // exposed.
        QVERIFY(QTest::qWaitForWindowExposed(&rig.list));
        QSignalSpy notes(&rig.list, &ContactListView::notesColumnClicked);
        QSignalSpy edit(&rig.list, &ContactListView::editRequested);
        const QRect notesCell = rig.list.visualRect(rig.list.contacts()->index(1, ContactListColumns::kNotes));
        const QRect nameCell = rig.list.visualRect(rig.list.contacts()->index(1, ContactListColumns::kName));
        QTest::mouseClick(rig.list.viewport(), Qt::LeftButton, {}, nameCell.center());
        QCOMPARE(notes.count(), 0);
        QTest::mouseClick(rig.list.viewport(), Qt::LeftButton, {}, notesCell.center());
        QCOMPARE(notes.count(), 1);
        // The right button is not a notes click, so the count stays at 1.
        QTest::mouseClick(rig.list.viewport(), Qt::RightButton, {}, notesCell.center());
        QCOMPARE(notes.count(), 1);
        // Makes the name cell the last one pressed. Qt treats a double click on a cell other than
        // the pressed one as a plain press, and the notes cell was pressed just before.
        QTest::mouseClick(rig.list.viewport(), Qt::LeftButton, {}, nameCell.center());
        QTest::mouseDClick(rig.list.viewport(), Qt::LeftButton, {}, nameCell.center());
        QCOMPARE(edit.count(), 1);
    }

    void selectionChangesAreReportedAfterADelay() {
        ContactListRig rig;
        rig.tree.setFocused(rig.friends);
        // Made after the folder was focused and still in time, since the report is delayed until
        // the event loop runs.
        QSignalSpy refresh(&rig.list, &ContactListView::commandStateChanged);
        QSignalSpy none(&rig.list, &ContactListView::noRecordSelected);
        QTRY_COMPARE(refresh.count(), 1);
        rig.list.deselectAllContacts();
        // Read without running the event loop: nothing may be reported at once.
        QCOMPARE(none.count(), 0);
        QTRY_COMPARE(none.count(), 1);
        rig.list.selectAllContacts();
        // One report each for the folder, the deselection and the new selection. Selecting five
        // rows together counts once.
        QTRY_COMPARE(refresh.count(), 3);
        QCOMPARE(rig.selectedRowNumbers().size(), 5);
        QCOMPARE(none.count(), 1);
    }

    void columnChooserFollowsTheColumnsVisibility() {
        ContactListRig rig;
        QMenu* chooser = rig.list.columnChooser();
        QAction* notesItem = chooser->actions().first();
        QCOMPARE(notesItem->text(), QStringLiteral("Notes icon"));
        QCOMPARE(chooser->actions().size(), 8 + 2); // eight columns, a separator, Help
        QVERIFY(notesItem->isChecked());
        // Checked in both directions: the menu item hides the column, and showing the column from
        // code ticks the item again.
        notesItem->trigger();
        QVERIFY(rig.list.isColumnHidden(ContactListColumns::kNotes));
        QVERIFY(!notesItem->isChecked());
        rig.list.setColumnShown(ContactListColumns::kNotes, true);
        QVERIFY(notesItem->isChecked());
        // The number column cannot be hidden; the request is ignored.
        rig.list.setColumnShown(ContactListColumns::kNum, false);
        QVERIFY(!rig.list.isColumnHidden(ContactListColumns::kNum));
        QCOMPARE(rig.list.columnChooserButton()->toolTip(), QStringLiteral("Show or Hide selective columns"));
    }

    void columnsAndSortStateRoundTripThroughTheSettings() {
        SettingsStore settings;
        // The fields are width, place and whether it is shown. Columns 3 and 5 trade places and 4
        // stays in the middle, so no place is used twice.
        settings.contactListColumns[3] = {90, 5, false};
        settings.contactListColumns[5] = {120, 3, true};
        settings.contactListColumns[4].position = 4;
        settings.contactListSortColumn = ContactListColumns::kName;
        // The stored direction is the value of Qt::SortOrder, in which 1 is descending.
        settings.contactListSortDirection = 1;
        ContactListView list;
        list.applySettings(settings);
        QVERIFY(list.isColumnHidden(3));
        QCOMPARE(list.header()->sectionSize(5), 120);
        QCOMPARE(list.header()->visualIndex(5), 3);
        QCOMPARE(list.header()->visualIndex(3), 5);
        QCOMPARE(list.sortState(), (ContactListOrder::SortState{ContactListColumns::kName, Qt::DescendingOrder}));
        SettingsStore stored;
        list.storeSettings(stored);
        // Column 3 is hidden, and Qt gives a hidden section the size 0, so its width of 90 has to
        // be remembered apart from the header to come back here.
        QCOMPARE(stored.contactListColumns, settings.contactListColumns);
        QCOMPARE(stored.contactListSortColumn, ContactListColumns::kName);
        QCOMPARE(stored.contactListSortDirection, 1);
    }

    void defaultColumnsShowTheirCaptionsAndTheLastFillsTheList() {
        SettingsStore settings;
        ContactListView list;
        list.resize(1400, 300);
        list.applySettings(settings);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        QHeaderView* header = list.header();
        int last = -1;
        for (int c = 0; c < ContactListColumns::kCount; ++c) {
            if (list.isColumnHidden(c))
                continue;
            if (c != ContactListColumns::kNotes) // a picture column of fixed width
                QVERIFY2(header->sectionSize(c) >= header->sectionSizeHint(c), qPrintable(QString::number(c)));
            // Keeps the visible column that stands furthest right. Logical numbers do not tell,
            // since columns can be moved; while last is -1, the first visible column is taken.
            last = header->visualIndex(c) > (last < 0 ? -1 : header->visualIndex(last)) ? c : last;
        }
        // The right edge of the last column meets the edge of the header, so no empty strip is
        // left beside it.
        QCOMPARE(header->sectionViewportPosition(last) + header->sectionSize(last), header->width());
        SettingsStore stored; // what was never chosen is stored as it was read
        list.storeSettings(stored);
        QCOMPARE(stored.contactListColumns, settings.contactListColumns);
    }

    void badPlacesInTheSettingsAreIgnored() {
        SettingsStore settings;
        settings.contactListColumns[2].position = 0; // two columns at place 0
        ContactListView list;
        list.applySettings(settings);
        // With a place used twice the columns keep their plain logical order, rather than being
        // moved about by the places that remain.
        for (int c = 0; c < ContactListColumns::kCount; ++c)
            QCOMPARE(list.header()->visualIndex(c), c);
    }
};

QTEST_MAIN(TestContactList)
#include "tst_contactlist.moc"

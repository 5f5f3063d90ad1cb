/*
 * Tests how the contact list follows the navigator's focus from folder to folder. Each test builds
 * a ContactListRig, moves the focus with setFocused() and compares the list, the folders' stored
 * blocks and the emitted signals. Data runs both ways: gaining a folder unpacks its block into the
 * list, and leaving it packs the list back. Some checks therefore need a second focus change
 * before they read the stored bytes. Questions to the user are answered in advance through the
 * global g_messages.
 */
#include "ContactListRig.h"

#include "ScriptedMessages.h"
#include "core/contacts/ContactListColumns.h"
#include "core/navigator/FolderCommands.h"

#include <QTest>

class TestFolderFocus : public QObject {
    Q_OBJECT
private slots:
    // Runs before each test slot. Answers queued by one test would otherwise reach the next
    // through the shared g_messages.
    void init() { g_messages.clear(); }

    // The block holds Eve, Dan, Cat, Ann with Dan and Cat selected. Sorted by name the selection
    // moves with its contacts to rows 1 and 2, and the focus goes to Cat, the first selected row
    // after sorting, though Dan comes first in the block.
    void gainingAFolderUnpacksSortsAndFocusesTheFirstSelectedRow() {
        ContactListRig rig;
        std::vector<ContactRecord> contacts = {
            makeContact(QStringLiteral("Eve")), makeContact(QStringLiteral("Dan"), true),
            makeContact(QStringLiteral("Cat"), true), makeContact(QStringLiteral("Ann"))};
        rig.friends->setContacts(blockOf(contacts));
        // Disagrees with the block, so gaining the folder has to replace 99 with the 4 contacts
        // really found.
        rig.friends->record.setContactCount(99);
        rig.list.setSortState({ContactListColumns::kName, Qt::AscendingOrder});
        QSignalSpy welcome(&rig.focus, &FolderFocusController::welcomePanelShown);
        QSignalSpy focused(&rig.list, &ContactListView::focusedContactChanged);
        rig.tree.setFocused(rig.friends);
        QCOMPARE(rig.names(), (QStringList{QStringLiteral("Ann"), QStringLiteral("Cat"), QStringLiteral("Dan"),
                                           QStringLiteral("Eve")}));
        QCOMPARE(rig.selectedRowNumbers(), (QList<int>{1, 2}));
        QCOMPARE(rig.focusedName(), QStringLiteral("Cat"));
        QCOMPARE(focused.count(), 1); // details load once, for the focused row
        QCOMPARE(rig.friends->record.contactCount(), 4);
        QCOMPARE(welcome.takeLast().at(0).toBool(), false);
        QCOMPARE(rig.focus.listFolder(), rig.friends);
    }

    void aFolderWithoutSelectedRowsFocusesItsFirstRow() {
        ContactListRig rig;
        rig.tree.setFocused(rig.friends);
        QCOMPARE(rig.focusedName(), QStringLiteral("Eve"));
        QCOMPARE(rig.selectedRowNumbers(), QList<int>{0});
    }

    void leavingPacksTheListWithItsSelection() {
        ContactListRig rig;
        rig.tree.setFocused(rig.friends);
        // Rows 1 and 3 go, which leaves Eve, Cat and Ann. Rows 2 and 0 of that shorter list, Ann
        // and Eve, are then selected.
        rig.select({3, 1});
        rig.list.deleteSelectedContacts();
        rig.select({2, 0});
        rig.tree.setFocused(rig.work);
        QCOMPARE(rig.names(), (QStringList{QStringLiteral("Zed"), QStringLiteral("Yan")}));

        // Reads the stored block, since the list now shows the other folder. Both the deletion and
        // the selection flags must have been written on leaving.
        const FolderContactBlock::Unpacked packed = FolderContactBlock::unpack(rig.friends->readContacts().value());
        QCOMPARE(packed.contacts.size(), size_t(3));
        QCOMPARE(packed.contacts[0].text("Name"), QStringLiteral("Eve"));
        QVERIFY(packed.contacts[0].selected());
        QVERIFY(!packed.contacts[1].selected());
        QVERIFY(packed.contacts[2].selected());
        QCOMPARE(packed.contacts[1].list(ListSlot::Notes), QByteArray("notes of Cat"));

        rig.tree.setFocused(rig.friends);
        QCOMPARE(rig.names(), (QStringList{QStringLiteral("Eve"), QStringLiteral("Cat"), QStringLiteral("Ann")}));
        QCOMPARE(rig.selectedRowNumbers(), (QList<int>{0, 2}));
        QCOMPARE(rig.focusedName(), QStringLiteral("Eve"));
    }

    void homeAndEmptyFoldersShowTheWelcomePanelOrThePlaceholder() {
        ContactListRig rig;
        Folder* empty = addFolder(rig.tree, rig.home, QStringLiteral("Empty"), 103);
        QSignalSpy welcome(&rig.focus, &FolderFocusController::welcomePanelShown);
        QSignalSpy placeholder(&rig.focus, &FolderFocusController::cardPlaceholderRequested);
        rig.tree.setFocused(rig.friends);
        rig.tree.setFocused(rig.home);
        QCOMPARE(rig.list.contacts()->contactCount(), 0);
        QCOMPARE(welcome.last().at(0).toBool(), true);
        QCOMPARE(rig.focus.listFolder(), nullptr);
        rig.tree.setFocused(empty);
        QCOMPARE(welcome.last().at(0).toBool(), false);
        QCOMPARE(placeholder.last().at(0).toString(), QStringLiteral("There are no records in this folder to display"));
        // The list was packed into this folder before it was emptied for home; the other order
        // would give 0 here.
        QCOMPARE(rig.friends->record.contactCount(), 5);
    }

    // The list is empty while home is focused. Packing it on leaving would replace home's block
    // with an empty one.
    void aHomeFoldersOwnBlockIsNeverOverwritten() {
        ContactListRig rig;
        const QByteArray block = blockOf({makeContact(QStringLiteral("Kept"))});
        rig.home->setContacts(block);
        rig.tree.setFocused(rig.home);
        rig.tree.setFocused(rig.friends);
        QCOMPARE(rig.home->readContacts().value(), block);
    }

    void theBulkUpdateFlagKeepsTheHandlersIdle() {
        ContactListRig rig;
        rig.tree.setFocused(rig.friends);
        {
            // The flag covers a change in the list and a change of focus. The list drops from 5
            // rows to 4 and then stays so, although the tree's focus goes to the other folder.
            BulkUpdateFlag::Scope reading(rig.bulk);
            rig.list.contacts()->removeContacts({0});
            rig.tree.setFocused(rig.work);
        }
        QCOMPARE(rig.list.contacts()->contactCount(), 4);                                    // nothing was unpacked
        QCOMPARE(FolderContactBlock::countContacts(rig.friends->readContacts().value()), 5); // nothing was packed
    }

    // Uses a tree of its own with a single folder, so that deleting it leaves nothing focused. The
    // rig's tree serves for the opposite case at the end.
    void deletingTheFocusedFolderEmptiesTheList() {
        ContactListRig rig;
        FolderTree plain;
        FolderTreeModel navigator(plain);
        ContactListView list;
        BulkUpdateFlag bulk;
        FolderFocusController focus(plain, list, bulk, g_messages);
        list.setMessages(g_messages);
        focus.followNavigator(navigator);
        Folder* first = addFolder(plain, nullptr, QStringLiteral("First"), 5, {makeContact(QStringLiteral("Ann"))});
        plain.setFocused(first);
        QCOMPARE(list.contacts()->contactCount(), 1);
        QVERIFY(FolderCommands::deleteFocused(plain));
        QCOMPARE(plain.focused(), nullptr);
        QCOMPARE(list.contacts()->contactCount(), 0);
        QCOMPARE(focus.listFolder(), nullptr);

        // A delete that leaves a folder focused shows that folder's contacts.
        rig.tree.setFocused(rig.work);
        QVERIFY(FolderCommands::deleteFocused(rig.tree));
        QCOMPARE(rig.tree.focused(), rig.friends);
        QCOMPARE(rig.names().size(), 5);
    }

    void readingAnotherFileEmptiesTheListUntilTheNewFocusIsHandled() {
        ContactListRig rig;
        rig.tree.setFocused(rig.friends);
        FolderTree read;
        Folder* other = addFolder(read, nullptr, QStringLiteral("Other"), 7, {makeContact(QStringLiteral("Oz"))});
        read.setFocused(other);
        // Replacing the content empties the list but does not fill it again; that takes the call
        // to folderFocusEntered() with the new focused folder.
        rig.tree.takeContentFrom(read);
        QCOMPARE(rig.list.contacts()->contactCount(), 0);
        rig.focus.folderFocusEntered(rig.tree.focused());
        QCOMPARE(rig.names(), QStringList{QStringLiteral("Oz")});
    }

    void aDamagedBlockShowsWhatItCouldReadAndKeepsTheRest() {
        ContactListRig rig;
        const QByteArray whole = blockOf({makeContact(QStringLiteral("Ann")), makeContact(QStringLiteral("Bob"))});
        // Without its last 10 bytes the block still holds Ann's record whole, but Bob's is
        // incomplete.
        const QByteArray damaged = whole.left(whole.size() - 10);
        rig.friends->setContacts(damaged);
        QSignalSpy damage(&rig.focus, &FolderFocusController::blockDamaged);
        rig.tree.setFocused(rig.friends);
        QCOMPARE(rig.names(), QStringList{QStringLiteral("Ann")});
        QCOMPARE(damage.count(), 1);
        QCOMPARE(damage.first().at(0).toString(), QStringLiteral("Friends"));
        // A block with Ann alone is as long as Ann's part of the larger one, so firstSize marks
        // where the unreadable bytes begin.
        const qsizetype firstSize = blockOf({makeContact(QStringLiteral("Ann"))}).size();
        const QByteArray rest = damaged.mid(firstSize);
        // Packing writes Ann followed by the unread bytes, so the size stays the same. Leaving the
        // folder packs once more, and the tail must then be there once, not twice.
        rig.focus.packFocusedFolder();
        QCOMPARE(rig.friends->readContacts().value().size(), damaged.size());
        QCOMPARE(rig.friends->readContacts().value().mid(firstSize), rest);
        rig.tree.setFocused(rig.work);
        QCOMPARE(rig.friends->readContacts().value().mid(firstSize), rest);
        QVERIFY(rig.friends->unreadableRest.isEmpty());
    }

    void removeAllContactsAsksThreeTimesThenEmptiesEveryFolder() {
        ContactListRig rig;
        rig.tree.setFocused(rig.friends);
        QSignalSpy modified(&rig.focus, &FolderFocusController::contactsModified);
        // The second question is refused, so the third is not asked, the 5 contacts stay and
        // contactsModified is not emitted.
        g_messages.queueAnswer(MessageResult::Yes);
        g_messages.queueAnswer(MessageResult::No);
        rig.focus.removeAllContacts();
        QCOMPARE(g_messages.asked().size(), 2);
        QCOMPARE(rig.list.contacts()->contactCount(), 5);
        QCOMPARE(modified.count(), 0);

        g_messages.clear();
        for (int i = 0; i < 3; ++i)
            g_messages.queueAnswer(MessageResult::Yes);
        rig.focus.removeAllContacts();
        const QList<DynaMess::Message> asked = g_messages.asked();
        QCOMPARE(asked.size(), 3);
        QVERIFY(asked[0].text.startsWith(QStringLiteral("Are you sure you want to remove all Addresses?\r\n\r\nThis")));
        QVERIFY(asked[2].text.startsWith(QStringLiteral("FINAL WARNING")));
        QCOMPARE(asked[0].helpTopic, QStringLiteral("Application Dialog Messages\\Deleting All Contacts.htm"));
        QCOMPARE(rig.list.contacts()->contactCount(), 0);
        // A failing check returns from the lambda only, so the walk goes on to the next folder.
        rig.tree.forEach([](Folder& f) {
            QCOMPARE(f.contactsSize(), qint64(0));
            QCOMPARE(f.record.contactCount(), 0);
        });
        QCOMPARE(modified.count(), 1);
        // Moving away packs the list into the folder. Had the list kept its rows, the removed
        // contacts would come back here.
        rig.tree.setFocused(rig.work);
        rig.tree.setFocused(rig.friends);
        QCOMPARE(rig.list.contacts()->contactCount(), 0); // leaving packed the emptied list
    }

    // Focus on another folder leaves the mark alone; gaining the marked folder clears it.
    void gainingTheLastDropFolderClearsItsMark() {
        ContactListRig rig;
        rig.navigator.setLastDropFolder(rig.work);
        rig.tree.setFocused(rig.friends);
        QCOMPARE(rig.navigator.lastDropFolder(), rig.work);
        rig.tree.setFocused(rig.work);
        QCOMPARE(rig.navigator.lastDropFolder(), nullptr);
    }
};

QTEST_MAIN(TestFolderFocus)
#include "tst_folderfocus.moc"

#include "ContactFixtures.h"
#include "DocumentRig.h"
#include "TestSupport.h"

#include "core/clipboard/FolderClipboard.h"
#include "core/clipboard/FolderPaste.h"
#include "core/contacts/PictureStaging.h"
#include "core/document/ContactDocument.h"
#include "core/navigator/FolderCommands.h"
#include "core/storage/FileKey.h"
#include "core/undo/ContactBlockChange.h"
#include "core/undo/PictureHold.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <functional>

namespace {

std::vector<ContactRecord> contactsNamed(const QStringList& names) {
    std::vector<ContactRecord> contacts;
    for (const QString& name : names)
        contacts.push_back(makeContact(name));
    return contacts;
}

QByteArray blockNamed(const QStringList& names) {
    return blockOf(contactsNamed(names));
}

// The contacts of a block, by name, in stored order.
QStringList namesIn(const QByteArray& block) {
    QStringList names;
    for (const ContactRecord& r : FolderContactBlock::unpack(block).contacts)
        names << r.text("Name");
    return names;
}

TEST(ContactBlockChange, TurnsEitherStateIntoTheOtherByteForByte) {
    const QByteArray damagedRest("\x01\x02\x03 no whole contact", 20);
    const struct {
        const char* what;
        QByteArray from;
        QByteArray to;
        std::vector<int> placesBack; // the contacts undo brings back, or where it takes one out
    } cases[] = {
        {"one deleted in the middle", blockNamed({"Ann", "Bob", "Cy"}), blockNamed({"Ann", "Cy"}), {1}},
        {"several deleted apart",
         blockNamed({"Ann", "Bob", "Cy", "Dee", "Eve"}),
         blockNamed({"Bob", "Dee"}),
         {0, 2, 4}},
        {"one added at the end", blockNamed({"Ann", "Bob"}), blockNamed({"Ann", "Bob", "Cy"}), {2}},
        {"one added in front", blockNamed({"Ann", "Bob"}), blockNamed({"Cy", "Ann", "Bob"}), {0}},
        {"one edited", blockNamed({"Ann", "Bob", "Cy"}), blockNamed({"Ann", "Bobby", "Cy"}), {1}},
        {"one moved up", blockNamed({"Ann", "Bob", "Cy"}), blockNamed({"Ann", "Cy", "Bob"}), {1}},
        {"sorted the other way", blockNamed({"Ann", "Bob", "Cy", "Dee"}), blockNamed({"Dee", "Cy", "Bob", "Ann"}), {0}},
        {"two the same, one deleted", blockNamed({"Ann", "Ann", "Bob"}), blockNamed({"Ann", "Bob"}), {1}},
        {"every contact removed", blockNamed({"Ann", "Bob"}), QByteArray(), {0, 1}},
        {"into an empty folder", QByteArray(), blockNamed({"Ann", "Bob"}), {0}},
        {"a damaged rest dropped", blockNamed({"Ann"}) + damagedRest, blockNamed({"Ann"}), {1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::optional<ContactBlockChange> change = ContactBlockChange::between(c.from, c.to);
        ASSERT_TRUE(change);
        EXPECT_EQ(change->changedPlaces(), c.placesBack);
        ASSERT_TRUE(change->fits(c.to));
        EXPECT_EQ(change->apply(c.to), c.from);
        ASSERT_TRUE(change->fits(c.from));
        EXPECT_EQ(change->apply(c.from), c.to);
    }
}

TEST(ContactBlockChange, KeepsOnlyWhatChangedAndRefusesAnotherState) {
    QStringList many;
    for (int i = 0; i < 500; ++i)
        many << QStringLiteral("Contact %1").arg(i);
    const QByteArray all = blockNamed(many);
    QStringList fewer = many;
    fewer.removeAt(250);
    std::optional<ContactBlockChange> change = ContactBlockChange::between(all, blockNamed(fewer));
    ASSERT_TRUE(change);
    EXPECT_LT(change->memoryBytes(), 2 * FolderContactBlock::kEmptyContactSize + 1024); // one contact, not 500

    QStringList reversed(many.rbegin(), many.rend());
    std::optional<ContactBlockChange> sorted = ContactBlockChange::between(all, blockNamed(reversed));
    ASSERT_TRUE(sorted);
    EXPECT_LT(sorted->memoryBytes(), all.size() / 50); // a sort keeps where contacts were, not the contacts

    EXPECT_FALSE(change->fits(all)) << "contacts it was not made against";

    // Only the Selected byte differs: the list's selection is no change of the user's.
    std::vector<ContactRecord> selected = contactsNamed({"Ann", "Bob"});
    selected[1].setSelected(true);
    EXPECT_FALSE(ContactBlockChange::between(blockNamed({"Ann", "Bob"}), blockOf(selected)));
}

// Home "Quorvin" > Folder 1 (empty), Work {Ann, Bob} > Clients {Cy}, Family {Dee, Eve}, read
// from a file; every step is saved after, undone, saved, redone and saved again.
struct UndoRig : DocumentRig {
    UndoRig()
        : DocumentRig(QStringLiteral("undo.qrv"), [](FolderTree& tree, Folder* top) {
              Folder* work =
                  addFolder(tree, top, QStringLiteral("Work"), tree.takeNextFolderId(), contactsNamed({"Ann", "Bob"}));
              addFolder(tree, work, QStringLiteral("Clients"), tree.takeNextFolderId(), contactsNamed({"Cy"}));
              addFolder(tree, top, QStringLiteral("Family"), tree.takeNextFolderId(), contactsNamed({"Dee", "Eve"}));
          }) {}
    QByteArray saved() { return savedFocusing(QStringLiteral("Family")); }
    void setContacts(const QString& name, const QStringList& names) {
        Folder* f = folder(name);
        f->setContacts(blockNamed(names));
        f->record.setContactCount(static_cast<qint32>(names.size()));
    }
};

TEST(UndoHistory, EveryKindOfStepIsUndoneAndRedoneByteForByte) {
    const struct {
        const char* what;
        std::function<void(UndoRig&)> change;
    } steps[] = {
        {"Add folder", [](UndoRig& r) { FolderCommands::addFolder(r.doc.tree(), false); }},
        {"Rename folder",
         [](UndoRig& r) { FolderCommands::rename(r.doc.tree(), r.folder("Family"), "Kin", false, true); }},
        {"Delete folder",
         [](UndoRig& r) {
             r.doc.tree().setFocused(r.folder("Work"));
             FolderCommands::deleteFocused(r.doc.tree());
         }},
        {"Move folder",
         [](UndoRig& r) { r.doc.tree().move(r.folder("Work"), r.folder("Family"), FolderTree::MovePlace::LastChild); }},
        {"Paste folder",
         [](UndoRig& r) {
             const QByteArray data = FolderClipboard::write({r.folder("Work")}).data;
             FolderPaste::paste(r.doc.tree(), r.folder("Family"), data, true);
         }},
        {"Folder colour, flag and icon",
         [](UndoRig& r) {
             FolderRecord& record = r.folder("Family")->record;
             record.setTextColor(0xff0000);
             record.setFlagIndex(2);
             record.setIconIndex(5);
         }},
        {"Add contact",
         [](UndoRig& r) {
             r.setContacts("Work", {"Ann", "Bob", "Zoe"});
         }},
        {"Edit contact",
         [](UndoRig& r) {
             r.setContacts("Work", {"Ann", "Robert"});
         }},
        {"Delete contacts", [](UndoRig& r) { r.setContacts("Family", {}); }},
        {"Move contact up",
         [](UndoRig& r) {
             r.setContacts("Work", {"Bob", "Ann"});
         }},
        {"Drop contacts on folder",
         [](UndoRig& r) {
             r.setContacts("Work", {"Bob"});
             r.setContacts("Clients", {"Cy", "Ann"});
         }},
        {"Remove all contacts", [](UndoRig& r) { FolderCommands::removeAllContacts(r.doc.tree()); }},
        {"Import",
         [](UndoRig& r) {
             ASSERT_TRUE(r.doc
                             .addContacts(*r.folder("Family"),
                                          [](QByteArray& block) {
                                              block += blockNamed({"Fay", "Gus"});
                                              return 2;
                                          })
                             .ok());
         }},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.what);
        UndoRig rig;
        const QByteArray before = rig.saved();
        s.change(rig);
        rig.doc.recordChange(QString::fromLatin1(s.what));
        ASSERT_TRUE(rig.doc.canUndo());
        EXPECT_EQ(rig.doc.undoText(), QString::fromLatin1(s.what));
        const QByteArray after = rig.saved();
        ASSERT_NE(after, before);

        const ContactDocument::UndoResult undone = rig.doc.undo();
        ASSERT_TRUE(undone.ok) << qPrintable(undone.problem);
        EXPECT_TRUE(rig.doc.isModified());
        EXPECT_EQ(rig.saved(), before);
        ASSERT_TRUE(rig.doc.redo().ok);
        EXPECT_EQ(rig.saved(), after);
        // Undo reaches back across the saves in between.
        ASSERT_TRUE(rig.doc.undo().ok);
        EXPECT_EQ(rig.saved(), before);
        EXPECT_FALSE(rig.doc.canUndo());
    }
}

TEST(UndoHistory, ModifiedFlagFollowsTheSavedPlace) {
    UndoRig rig;
    EXPECT_FALSE(rig.doc.isModified());
    rig.setContacts("Work", {"Ann"});
    rig.doc.recordChange(QStringLiteral("Delete contact"));
    EXPECT_TRUE(rig.doc.isModified());
    rig.doc.undo();
    EXPECT_FALSE(rig.doc.isModified()) << "back where it was read";
    EXPECT_EQ(rig.doc.redoText(), QStringLiteral("Delete contact"));
    rig.doc.redo();
    EXPECT_TRUE(rig.doc.isModified());
    rig.saved();
    rig.doc.undo();
    EXPECT_TRUE(rig.doc.isModified());
    // A new step where a redo was waiting: the saved place is gone for good.
    rig.setContacts("Family", {"Dee"});
    rig.doc.recordChange(QStringLiteral("Delete contact"));
    EXPECT_FALSE(rig.doc.canRedo());
    rig.doc.undo();
    EXPECT_TRUE(rig.doc.isModified());

    // Nothing changed, no step.
    rig.doc.recordChange(QStringLiteral("Edit contact"));
    EXPECT_EQ(rig.doc.undoText(), QString());
}

TEST(UndoHistory, ShowsTheChangedFolderAndContacts) {
    UndoRig rig;
    rig.doc.tree().setFocused(rig.folder("Work"));
    rig.setContacts("Family", {"Dee"});
    rig.doc.recordChange(QStringLiteral("Delete contact"));
    const ContactDocument::UndoResult undone = rig.doc.undo();
    EXPECT_EQ(undone.folder, rig.folder("Family"));
    EXPECT_EQ(rig.doc.tree().focused(), rig.folder("Family"));
    EXPECT_EQ(undone.places, std::vector<int>{1});
    EXPECT_EQ(namesIn(*rig.folder("Family")->readContacts()), QStringList({"Dee", "Eve"}));
    EXPECT_EQ(rig.folder("Family")->record.contactCount(), 2);
}

TEST(UndoHistory, ChangesLeftUnrecordedBecomeAStepOfTheirOwn) {
    UndoRig rig;
    rig.setContacts("Work", {"Ann"});
    rig.doc.recordChange(QStringLiteral("Delete contact"));
    rig.setContacts("Family", {}); // changed without a step
    EXPECT_EQ(rig.doc.undo().what, QStringLiteral("Changes"));
    EXPECT_EQ(namesIn(*rig.folder("Family")->readContacts()), QStringList({"Dee", "Eve"}));
    EXPECT_EQ(namesIn(*rig.folder("Work")->readContacts()), QStringList({"Ann"}));
    EXPECT_EQ(rig.doc.undo().what, QStringLiteral("Delete contact"));
    EXPECT_EQ(namesIn(*rig.folder("Work")->readContacts()), QStringList({"Ann", "Bob"}));
}

TEST(UndoHistory, PasswordSetAndRemovedIsUndone) {
    UndoRig rig;
    rig.doc.setFileKey(FileKey::create(QStringLiteral("secret")));
    rig.doc.recordChange(QStringLiteral("Set password"));
    EXPECT_TRUE(rig.doc.isProtected());
    rig.doc.undo();
    EXPECT_FALSE(rig.doc.isProtected());
    EXPECT_FALSE(rig.doc.isModified());
    rig.doc.redo();
    EXPECT_TRUE(rig.doc.isProtected());
    rig.saved();
    ContactDocument reader;
    bool asked = false;
    EXPECT_TRUE(reader
                    .open(rig.path,
                          [&asked](const ContactFile::PasswordRequest&) {
                              asked = true;
                              return std::optional<QString>(QStringLiteral("secret"));
                          })
                    .ok());
    EXPECT_TRUE(asked);
}

TEST(UndoHistory, BoundedByStepsAndMemoryKeepingTheLastStep) {
    UndoRig rig;
    for (int i = 0; i < UndoHistory::kMaxSteps + 5; ++i) {
        rig.folder("Family")->record.setIconIndex(i + 1);
        rig.doc.recordChange(QStringLiteral("Folder icon"));
    }
    EXPECT_EQ(rig.doc.history().stepCount(), UndoHistory::kMaxSteps);
    EXPECT_FALSE(rig.doc.isModified() && !rig.doc.canUndo());
    while (rig.doc.canUndo())
        rig.doc.undo();
    EXPECT_EQ(rig.folder("Family")->record.iconIndex(), 5) << "the five oldest steps went";
    EXPECT_TRUE(rig.doc.isModified()) << "the state it was read in can no longer be reached";

    // Thousands of contacts added in one step cost the history next to nothing until undone.
    UndoRig big;
    QStringList many;
    for (int i = 0; i < 3000; ++i)
        many << QStringLiteral("Contact %1").arg(i);
    big.setContacts("Folder 1", many);
    big.doc.recordChange(QStringLiteral("Import"));
    EXPECT_LT(big.doc.history().memoryBytes(), 64 * 1024);
    big.doc.undo();
    EXPECT_GT(big.doc.history().memoryBytes(), 3000 * FolderContactBlock::kEmptyContactSize);
    big.doc.redo();
    EXPECT_LT(big.doc.history().memoryBytes(), 64 * 1024);
    EXPECT_EQ(big.folder("Folder 1")->record.contactCount(), 3000);
}

TEST(UndoHistory, RemovedPicturesComeBackWithTheEdit) {
    UndoRig rig;
    const QString images = rig.home.path(QStringLiteral("images"));
    const QString staging = rig.home.path(QStringLiteral("staging"));
    QDir().mkpath(images);
    QDir().mkpath(staging);
    writeFile(staging + QStringLiteral("/face.jpg"), "picture bytes");
    writeFile(staging + u'/' + PictureStaging::thumbnailName(QStringLiteral("face.jpg")), "thumbnail bytes");
    auto hold = std::make_shared<PictureHold>(images);
    ASSERT_TRUE(hold->keep(QStringLiteral("face.jpg"), staging));
    EXPECT_FALSE(QFileInfo::exists(staging + QStringLiteral("/face.jpg")));
    rig.setContacts("Work", {"Ann", "Bobby"});
    rig.doc.recordChange(QStringLiteral("Edit contact"), hold);

    rig.doc.undo();
    EXPECT_EQ(readFile(images + QStringLiteral("/face.jpg")), "picture bytes");
    EXPECT_EQ(readFile(images + u'/' + PictureStaging::thumbnailName(QStringLiteral("face.jpg"))), "thumbnail bytes");
    rig.doc.redo();
    EXPECT_FALSE(QFileInfo::exists(images + QStringLiteral("/face.jpg")));
    // Once the step leaves the history, its pictures go for good.
    hold.reset();
    rig.doc.reset();
    EXPECT_EQ(QDir(images).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
}

} // namespace

#include "ContactFixtures.h"
#include "DocumentRig.h"
#include "GuiApplicationSuite.h"

#include "core/card/NotesDocument.h"
#include "core/duplicates/ContactMerge.h"
#include "core/duplicates/GroupMerge.h"
#include "core/model/ContactExtension.h"

#include <QTextDocument>

#include <gtest/gtest.h>

namespace {

class ContactMergeTest : public GuiApplicationSuite {};

ContactRecord named(const QString& name) {
    ContactRecord r;
    r.setText("Name", name);
    return r;
}

void addEntry(ContactRecord& r, ListSlot slot, const char* field, const QString& value) {
    ListEntry entry(*listSlotInfo(slot).entryLayout);
    if (entry.layout().field(field).kind == FieldKind::Date)
        entry.setDate(field, value.toDouble());
    else
        entry.setText(field, value);
    r.appendEntry(slot, entry);
}

QStringList valuesIn(const ContactRecord& r, ListSlot slot, const char* field) {
    QStringList values;
    for (const ListEntry& entry : r.entries(slot))
        values << (entry.layout().field(field).kind == FieldKind::Date ? QString::number(entry.date(field))
                                                                       : entry.text(field));
    return values;
}

QByteArray notesSaying(const QString& text) {
    QTextDocument document;
    document.setPlainText(text);
    return NotesDocument::save(document);
}

QString notesText(const QByteArray& notes) {
    QTextDocument document;
    EXPECT_EQ(NotesDocument::load(notes, document).status, NotesDocument::LoadStatus::Loaded);
    return document.toPlainText();
}

TEST_F(ContactMergeTest, EveryListKeepsEachValueOnce) {
    const struct {
        ListSlot slot;
        const char* field;
        QStringList first, second, kept;
    } cases[] = {
        {ListSlot::Telephone,
         "TelephoneNumber",
         {"555 1234", "070 1111"},
         {"555 1234", "555 9999"},
         {"555 1234", "070 1111", "555 9999"}},
        {ListSlot::EMails,
         "EMailAddress",
         {"ada@example.org"},
         {" ADA@example.org", "a@b.example"},
         {"ada@example.org", "a@b.example"}},
        {ListSlot::URLs, "URLAddress", {}, {"https://ada.example"}, {"https://ada.example"}},
        {ListSlot::ICQs, "Description", {"12345"}, {"12345"}, {"12345"}},
        {ListSlot::Home, "City", {"Lund"}, {"Malmö", "Lund"}, {"Lund", "Malmö"}},
        {ListSlot::Work, "Street1", {"Main St 1"}, {"Main St 2"}, {"Main St 1", "Main St 2"}},
        {ListSlot::Dates, "Date", {"40000"}, {"40000", "41000"}, {"40000", "41000"}},
        {ListSlot::Children, "Name", {"Bo"}, {"Bo", "Cy"}, {"Bo", "Cy"}},
        {ListSlot::Relatives, "Name", {"Eve"}, {}, {"Eve"}},
        {ListSlot::Holidays, "DateFrom", {"40100"}, {"40200"}, {"40100", "40200"}},
        {ListSlot::Ownerships, "Description", {"Boat"}, {"Boat", "Car"}, {"Boat", "Car"}},
        {ListSlot::Images, "FileName", {"a.jpg"}, {"b.jpg", "a.jpg"}, {"a.jpg", "b.jpg"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(listSlotInfo(c.slot).name.data());
        ContactRecord a = named("Ada"), b = named("Ada");
        for (const QString& v : c.first)
            addEntry(a, c.slot, c.field, v);
        for (const QString& v : c.second)
            addEntry(b, c.slot, c.field, v);
        const ContactMerge merge({a, b});
        const ContactMerge::Merged merged = merge.merged();
        ASSERT_TRUE(merged.ok()) << qPrintable(merged.problem);
        EXPECT_EQ(valuesIn(merged.record, c.slot, c.field), c.kept);
        EXPECT_EQ(merged.record.integer(listSlotInfo(c.slot).countField), c.kept.size());
        const auto counts = merge.listCounts();
        EXPECT_EQ(counts[slotIndex(c.slot)].kept, c.kept.size());
        EXPECT_EQ(counts[slotIndex(c.slot)].counts, (std::vector<int>{int(c.first.size()), int(c.second.size())}));
    }
}

TEST_F(ContactMergeTest, TheFullerValueIsChosenUntilTheUserChoosesAnother) {
    ContactRecord a = named("Ada Lindqvist"), b = named("ada lindqvist"), c = named("Ada");
    b.setText("JobTitle", u"Engineer");
    c.setText("JobTitle", u"Senior engineer");
    a.setText("Nickname", u"Adi");
    c.setDate("DateOfBirth", 30000);
    b.setMoney("Salary", 100);
    a.setInteger("Height", 170);
    a.setInteger("HeightMeasure", 1);
    b.setInteger("HeightMeasure", 2);
    ContactMerge merge({a, b, c});
    const auto row = [&](const QString& label) {
        for (int i = 0; i < int(merge.rows().size()); ++i)
            if (merge.rows()[i].label == label)
                return i;
        ADD_FAILURE() << qPrintable(label);
        return 0;
    };
    const struct {
        const char* label;
        int chosen;
        bool differs;
    } expected[] = {
        {"Name", 0, true},   {"Job title", 2, true}, {"Nickname", 0, true},      {"Date of birth", 2, true},
        {"Salary", 1, true}, {"Height", 0, true},    {"Company name", 0, false},
    };
    for (const auto& e : expected) {
        SCOPED_TRACE(e.label);
        EXPECT_EQ(merge.rows()[row(e.label)].chosen, e.chosen);
        EXPECT_EQ(merge.rows()[row(e.label)].differs(), e.differs);
    }
    for (const ContactMerge::Row& r : merge.rows())
        for (const FieldDef* f : r.fields)
            EXPECT_FALSE(f->name == "Selected" || f->name == "NumOfTelNumbers" || f->name == "FolderId");
    merge.choose(row("Job title"), 1);
    merge.choose(row("Height"), 1); // the measure comes with it
    const ContactRecord merged = merge.merged().record;
    EXPECT_EQ(merged.text("Name"), "Ada Lindqvist");
    EXPECT_EQ(merged.text("JobTitle"), "Engineer");
    EXPECT_EQ(merged.text("Nickname"), "Adi");
    EXPECT_EQ(merged.date("DateOfBirth"), 30000);
    EXPECT_EQ(merged.money("Salary"), 100);
    EXPECT_EQ(merged.integer("Height"), 0);
    EXPECT_EQ(merged.integer("HeightMeasure"), 2);
}

TEST_F(ContactMergeTest, NotesAreJoinedInTheContactsOrder) {
    ContactRecord a = named("Ada"), b = named("Ada"), c = named("Ada");
    a.list(ListSlot::Notes) = notesSaying("Met at the fair.");
    c.list(ListSlot::Notes) = notesSaying("Likes sailing.");
    const ContactMerge::Merged merged = ContactMerge({a, b, c}).merged();
    ASSERT_TRUE(merged.ok());
    EXPECT_EQ(notesText(merged.record.list(ListSlot::Notes)), "Met at the fair.\nLikes sailing.");
    EXPECT_EQ(merged.record.integer("NumOfNotes"), QStringLiteral("Met at the fair.Likes sailing.").size());

    // Notes of one contact alone stay as they are, whatever they hold.
    b.list(ListSlot::Notes) = QByteArray("{\\rtf1 older notes}");
    const ContactMerge::Merged alone = ContactMerge({named("Ada"), b}).merged();
    ASSERT_TRUE(alone.ok());
    EXPECT_EQ(alone.record.list(ListSlot::Notes), b.list(ListSlot::Notes));

    // The same notes twice are kept once, whatever they hold.
    const ContactMerge::Merged twice = ContactMerge({b, named("Ada"), b}).merged();
    ASSERT_TRUE(twice.ok());
    EXPECT_EQ(twice.record.list(ListSlot::Notes), b.list(ListSlot::Notes));

    // Notes that cannot be read cannot be joined: the merge is refused rather than losing them.
    const ContactMerge::Merged refused = ContactMerge({a, b}).merged();
    EXPECT_FALSE(refused.ok());
    EXPECT_TRUE(refused.problem.contains("cannot be read")) << qPrintable(refused.problem);
}

TEST_F(ContactMergeTest, IdentitiesKeptVCardLinesAndDefaultsSurvive) {
    ContactRecord a = named("Ada"), b = named("Ada");
    a.setUid("urn:uuid:0b5c1bd6-3f0c-4e8a-9c47-7a1f9c2f3e10");
    b.setUid("not-a-uuid-42");
    a.setKeptVCardLines({"X-SOCIAL:ada", "GEO:geo:1,2"});
    b.setKeptVCardLines({"GEO:geo:1,2", "X-PET:cat"});
    b.extension() = ContactExtension::withValues(b.extension(), 99, {"later version's value"});
    // b's default e-mail has no entry of its own; a has no default.
    addEntry(a, ListSlot::EMails, "EMailAddress", "ada@example.org");
    b.setText("DefEMailAddress", u"ada@work.example");
    const ContactRecord merged = ContactMerge({a, b}).merged().record;
    EXPECT_EQ(merged.uid(), a.uid());
    EXPECT_EQ(merged.keptVCardLines(),
              QList<QByteArray>({"X-SOCIAL:ada", "GEO:geo:1,2", "X-PET:cat", "X-QUORVIN-MERGED-UID:not-a-uuid-42"}));
    EXPECT_EQ(ContactExtension::valuesOf(merged.extension(), 99), QList<QByteArray>{"later version's value"});
    EXPECT_EQ(merged.text("DefEMailAddress"), "ada@work.example");
    EXPECT_EQ(valuesIn(merged, ListSlot::EMails, "EMailAddress"), QStringList({"ada@example.org", "ada@work.example"}));
    EXPECT_EQ(merged.integer("NumOfEMailAddresses"), 2);

    // A default kept in another spelling is the entry's spelling, not a second entry.
    ContactRecord c = named("Ada");
    c.setText("DefEMailAddress", u"ADA@example.org");
    addEntry(c, ListSlot::EMails, "EMailAddress", "ADA@example.org");
    const ContactRecord spelled = ContactMerge({a, c}).merged().record;
    EXPECT_EQ(spelled.text("DefEMailAddress"), "ada@example.org");
    EXPECT_EQ(valuesIn(spelled, ListSlot::EMails, "EMailAddress"), QStringList({"ada@example.org"}));
}

// Home > Folder 1 (empty), Work {Ann, Ada, Bob, ada}, Family {Cy, Ada}, read from a file.
struct MergeRig : DocumentRig {
    MergeRig()
        : DocumentRig(QStringLiteral("merge.qrv"), [](FolderTree& tree, Folder* top) {
              addFolder(tree, top, QStringLiteral("Work"), tree.takeNextFolderId(),
                        {makeContact("Ann"), makeContact("Ada"), makeContact("Bob"), makeContact("ada")});
              addFolder(tree, top, QStringLiteral("Family"), tree.takeNextFolderId(),
                        {makeContact("Cy"), makeContact("Ada")});
          }) {}
    QByteArray saved() { return savedFocusing(QStringLiteral("Work")); }
    QStringList names(const QString& folderName) const {
        QStringList out;
        for (const ContactRecord& r : FolderContactBlock::unpackFolder(*folder(folderName)).contacts)
            out << r.text("Name");
        return out;
    }
    OperationResult merge(ContactDocument::Shown* where = nullptr) {
        const DuplicateGroups::Result found = DuplicateGroups::find(doc.tree());
        EXPECT_EQ(found.groups.size(), 1u);
        const DuplicateGroups::Group group = found.groups.front();
        GroupMerge::Members members = GroupMerge::read(doc.tree(), group);
        if (!members.problem.isEmpty())
            members.contacts = {makeContact("Ada"), makeContact("Ada")}; // what apply is given matters not then
        for (ContactRecord& r : members.contacts)
            r.list(ListSlot::Notes).clear(); // the fixture's notes are not of the notes format
        ContactRecord merged = ContactMerge(members.contacts).merged().record;
        return doc.changeStoredContacts(QStringLiteral("Merge 3 contacts"), [&](ContactDocument::Shown& shown) {
            GroupMerge::Placed placed;
            OperationResult done = GroupMerge::apply(doc.tree(), group, merged, &placed);
            shown = {placed.folder, placed.place};
            if (where)
                *where = shown;
            return done;
        });
    }
};

TEST_F(ContactMergeTest, MembersInTwoFoldersBecomeOneAndOneUndoGivesTheFileBack) {
    MergeRig rig;
    const QByteArray before = rig.saved();
    ContactDocument::Shown shown;
    const OperationResult merged = rig.merge(&shown);
    ASSERT_TRUE(merged.ok()) << qPrintable(merged.why());
    EXPECT_EQ(rig.names("Work"), QStringList({"Ann", "Ada", "Bob"}));
    EXPECT_EQ(rig.names("Family"), QStringList({"Cy"}));
    EXPECT_EQ(rig.folder("Work")->record.contactCount(), 3);
    EXPECT_EQ(rig.folder("Family")->record.contactCount(), 1);
    EXPECT_EQ(shown.folder, rig.folder("Work"));
    EXPECT_EQ(shown.place, 1);
    const ContactRecord ada = FolderContactBlock::unpackFolder(*rig.folder("Work")).contacts[1];
    EXPECT_EQ(valuesIn(ada, ListSlot::EMails, "EMailAddress"), QStringList({"Ada@example.org"}))
        << "the same address in another case is one";
    EXPECT_EQ(valuesIn(ada, ListSlot::Telephone, "TelephoneNumber"), QStringList({"Ada phone", "ada phone"}));
    EXPECT_EQ(rig.doc.undoText(), "Merge 3 contacts");
    const QByteArray after = rig.saved();
    ASSERT_NE(after, before);

    ASSERT_TRUE(rig.doc.undo().ok);
    EXPECT_EQ(rig.saved(), before);
    ASSERT_TRUE(rig.doc.redo().ok);
    EXPECT_EQ(rig.saved(), after);
}

TEST_F(ContactMergeTest, ADamagedFolderRefusesTheMergeAndNothingChanges) {
    MergeRig rig;
    const QByteArray before = rig.saved();
    Folder* family = rig.folder("Family");
    const QByteArray damaged = *family->readContacts() + QByteArray("\x01\x02 no whole contact", 20);
    family->setContacts(damaged);
    rig.doc.recordChange(QStringLiteral("Damage"));
    const QByteArray work = *rig.folder("Work")->readContacts();
    const OperationResult refused = rig.merge();
    EXPECT_FALSE(refused.ok());
    EXPECT_TRUE(refused.why().contains("Family")) << qPrintable(refused.why());
    EXPECT_EQ(*rig.folder("Work")->readContacts(), work);
    EXPECT_EQ(*family->readContacts(), damaged);
    EXPECT_EQ(rig.doc.undoText(), "Damage");
    ASSERT_TRUE(rig.doc.undo().ok);
    EXPECT_EQ(rig.saved(), before);
}

TEST(DuplicateGroups, SaysWhatJoinedAGroup) {
    ContactRecord a = makeContact("Ada"), b = makeContact("ADA"), c = makeContact("Bo");
    EXPECT_EQ(DuplicateGroups::sharedKeys({a, b}), QStringList({"same name", "same e-mail"}));
    EXPECT_EQ(DuplicateGroups::sharedKeys({a, c}), QStringList());
}

} // namespace

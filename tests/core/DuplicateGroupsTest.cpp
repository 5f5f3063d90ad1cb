#include "ContactFixtures.h"

#include "core/duplicates/DuplicateGroups.h"

#include <gtest/gtest.h>

namespace {

TEST(DuplicateGroups, SamePeopleWrittenDifferentlyAndDifferentPeople) {
    const struct {
        const char* a;
        const char* b;
        bool same;
    } names[] = {
        {"Ada Lindqvist", "ada  LINDQVIST", true},        // case and blanks
        {"Lindqvist, Ada", "Ada Lindqvist", true},        // "Last, First"
        {"Søren Ærø", "Soren Aero", true},                // ø/o, æ/ae
        {"José García-Núñez", "Jose Garcia Nunez", true}, // accents, a hyphen
        {"Дмитрий Волков", "дмитрий волков", true},       // case in another script
        {"Anna Berg", "Anne Berg", false},                // merely alike
        {"Ada", "Ada Lindqvist", false},
        {"Ada Lindqvist", "Lindqvist Ada", false},                       // no comma: the order says who is who
        {"Ada Lindqvist", "Ada Lindqvist (conflict from server)", true}, // a sync's conflict copy
    };
    for (const auto& n : names) {
        SCOPED_TRACE(std::string(n.a) + " / " + n.b);
        EXPECT_EQ(DuplicateGroups::nameKey(QString::fromUtf8(n.a)) == DuplicateGroups::nameKey(QString::fromUtf8(n.b)),
                  n.same);
    }
    EXPECT_EQ(DuplicateGroups::nameKey(QStringLiteral(" , ")), QString());
    EXPECT_EQ(DuplicateGroups::emailKey(QStringLiteral(" Ada@Example.ORG ")), QStringLiteral("ada@example.org"));
    EXPECT_EQ(DuplicateGroups::emailKey(QStringLiteral("not an address")), QString());
    EXPECT_EQ(DuplicateGroups::phoneKey(QStringLiteral("+44 20 7946 0000")),
              DuplicateGroups::phoneKey(QStringLiteral("0044 (20) 7946-0000")));
    EXPECT_NE(DuplicateGroups::phoneKey(QStringLiteral("+44 20 7946 0000")),
              DuplicateGroups::phoneKey(QStringLiteral("+44 20 7946 0001")));
    EXPECT_EQ(DuplicateGroups::phoneKey(QStringLiteral("ext. 123")), QString()) << "too short to tell people apart";
}

ContactRecord contact(const QString& name, const QString& mail, const QString& phone) {
    ContactRecord r;
    r.setText("Name", name);
    if (!mail.isEmpty()) {
        ListEntry entry(Layouts::emailEntry);
        entry.setText("EMailAddress", mail);
        r.appendEntry(ListSlot::EMails, entry);
    }
    if (!phone.isEmpty()) {
        ListEntry entry(Layouts::phoneEntry);
        entry.setText("TelephoneNumber", phone);
        r.appendEntry(ListSlot::Telephone, entry);
    }
    return r;
}

// "Friends" (102) and "Work" (103) after the new file's "Folder 1" (101): groups across folders, by
// name, by e-mail address in another case, by telephone digits, and one joined through two keys.
TEST(DuplicateGroups, FindsGroupsAcrossTheFileInTheOrderOfTheirFirstMembers) {
    FolderTree tree;
    tree.buildNewFile();
    addFolder(tree, tree.first(), QStringLiteral("Friends"), tree.takeNextFolderId(),
              {contact(QStringLiteral("Bob Stone"), QStringLiteral("bob@example.org"), {}),
               contact(QStringLiteral("Ada Lindqvist"), {}, QStringLiteral("+46 70 123 4567")),
               contact(QStringLiteral("Cy Young"), {}, {}), contact(QStringLiteral("Anne Berg"), {}, {})});
    addFolder(tree, tree.first(), QStringLiteral("Work"), tree.takeNextFolderId(),
              {contact(QStringLiteral("Lindqvist, Ada"), QStringLiteral("ada@work.example"), {}),
               contact(QStringLiteral("Robert Stone"), QStringLiteral("BOB@example.org"), {}),
               contact(QStringLiteral("A. L."), QStringLiteral("Ada@Work.Example"), QStringLiteral("0046701234567")),
               contact(QStringLiteral("Anna Berg"), {}, {})});
    const DuplicateGroups::Result found = DuplicateGroups::find(tree);
    QStringList lines;
    for (const DuplicateGroups::Group& group : found.groups) {
        QStringList tokens;
        for (const DuplicateGroups::Member& m : group)
            tokens << QStringLiteral("%1:%2").arg(m.folder->record.folderId()).arg(m.place + 1);
        lines << tokens.join(u' ');
    }
    EXPECT_EQ(lines, QStringList({"102:1 103:2", "102:2 103:1 103:3"}));
    EXPECT_TRUE(found.damaged.isEmpty());
}

} // namespace

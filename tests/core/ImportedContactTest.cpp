#include "core/import/ImportedContact.h"
#include "core/import/CsvFields.h"
#include "core/import/ImportTarget.h"
#include "core/import/TargetColumns.h"
#include "core/model/FolderContactBlock.h"
#include "core/vcard/ContactToVCard.h"

#include <gtest/gtest.h>

namespace {

using namespace ImportTarget;

ContactRecord imported(QByteArrayView line, const QList<int>& tags) {
    CsvFields values;
    values.split(line);
    return ImportedContact::build(values, TargetColumns::fromColumnTags(tags), 46000);
}

} // namespace

// A display name beside the name parts, or a middle name, would lose the parts: they are kept as the
// contact's vCard name, for as long as the contact keeps the name it came with. Parts the name gives
// whole are not kept twice.
TEST(ImportedContact, NamePartsTheNameDoesNotGiveAreKept) {
    const QList<int> tags = {FirstName, MiddleName, LastName, FullName, EMail};
    const struct {
        const char* line;
        const char* name;
        const char* kept;
    } cases[] = {
        {"Ada,,Lovelace,Countess Ada,ada@example.org", "Countess Ada", "Lovelace;Ada;;;"},
        {"Ada,Augusta,Lovelace,,", "Ada Augusta Lovelace", "Lovelace;Ada;Augusta;;"},
        {"Ada,,Lovelace,,", "Ada Lovelace", ""},
        {",,,Ada Lovelace,", "Ada Lovelace", ""},
    };
    for (const auto& c : cases) {
        const ContactRecord r = imported(c.line, tags);
        EXPECT_EQ(r.text("Name"), QString::fromUtf8(c.name)) << c.line;
        EXPECT_EQ(ContactToVCard::keptStructuredName(r), QString::fromUtf8(c.kept)) << c.line;
        EXPECT_TRUE(r.uid().startsWith(QLatin1String("urn:uuid:"))) << c.line;
    }
    QByteArray block;
    CsvFields values;
    for (const char* line : {"Ada,,Lovelace,Countess Ada,ada@example.org", "Bob,,Byron,,"}) {
        values.split(line);
        ImportedContact::append(block, values, TargetColumns::fromColumnTags(tags), 46000);
    }
    const FolderContactBlock::Unpacked both = FolderContactBlock::unpack(block);
    ASSERT_EQ(both.contacts.size(), 2u) << qPrintable(both.damage);
    EXPECT_EQ(both.contacts[0].text("DefEMailAddress"), QStringLiteral("ada@example.org"));
    EXPECT_EQ(both.contacts[1].text("Name"), QStringLiteral("Bob Byron"));
}

#include "ContactFixtures.h"

#include "core/import/CsvExport.h"
#include "core/import/CsvFields.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// A telephone entry: label, country code, area code and number.
ListEntry phone(std::initializer_list<const char*> texts) {
    ListEntry e(Layouts::phoneEntry);
    const char* const fields[] = {"LabelName", "CountryCode", "AreaCode", "TelephoneNumber"};
    for (std::size_t i = 0; i < texts.size(); ++i)
        e.setText(fields[i], QString::fromLatin1(texts.begin()[i]));
    return e;
}

// The exported lines, each split into its values by column name.
std::vector<std::map<QByteArray, QByteArray>> exported(const std::vector<ContactRecord>& contacts) {
    FolderTree tree;
    const Folder* folder = addFolder(tree, nullptr, QStringLiteral("Friends"), 7, contacts);
    QByteArray out;
    EXPECT_TRUE(CsvExport::write(out, {folder}).ok());
    QList<QByteArray> lines = out.split('\n');
    EXPECT_EQ(lines.takeLast(), QByteArray());
    const QList<QByteArray> header = SplitCsvLine(lines.takeFirst().chopped(1));
    std::vector<std::map<QByteArray, QByteArray>> rows;
    for (const QByteArray& line : lines) {
        const QList<QByteArray> values = SplitCsvLine(line.chopped(1));
        // No value here holds a comma: each comma parts two columns.
        EXPECT_EQ(line.count(',') + 1, header.size()) << "a value for every column: " << line.constData();
        std::map<QByteArray, QByteArray>& row = rows.emplace_back();
        for (qsizetype i = 0; i < header.size(); ++i)
            row[header[i]] = values.value(i);
    }
    return rows;
}

// The header has as many telephone columns as the contact with the most needs; the others leave
// theirs empty. Each number goes out whole, with its codes, and the default is marked.
TEST(CsvExport, EveryTelephoneGoesOutWithItsTypeAndTheDefaultMarked) {
    ContactRecord many = makeContact(QStringLiteral("Many"));
    many.list(ListSlot::Telephone).clear();
    for (const ListEntry& e : {phone({"Home", "", "", "1"}), phone({"Work", "44", "113", "2"}),
                               phone({"Mobile", "+49", "", "3"}), phone({"Pager", "", "", "4"})})
        many.appendEntry(ListSlot::Telephone, e);
    many.setText("DefCountryCode", QStringLiteral("44"));
    many.setText("DefAreaCode", QStringLiteral("113"));
    many.setText("DefTelephoneNumber", QStringLiteral("2"));
    ContactRecord none = makeContact(QStringLiteral("None"));
    none.list(ListSlot::Telephone).clear();
    const auto rows = exported({many, none});
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].at("Phone 1 - Type"), "Home");
    EXPECT_EQ(rows[0].at("Phone 2 - Type"), "* Work");
    EXPECT_EQ(rows[0].at("Phone 2 - Value"), "+44 (113) 2");
    EXPECT_EQ(rows[0].at("Phone 3 - Value"), "+49 3");
    EXPECT_EQ(rows[0].at("Phone 4 - Value"), "4");
    EXPECT_EQ(rows[1].at("Phone 4 - Value"), "");
}

// A default held by no entry of its list still goes out, first and marked, so it is not lost.
TEST(CsvExport, ADefaultOutsideItsListGoesOutFirst) {
    ContactRecord c = makeContact(QStringLiteral("Ann"));
    c.setText("DefEMailAddress", QStringLiteral("old@example.org"));
    const auto rows = exported({c});
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].at("E-mail 1 - Type"), "*");
    EXPECT_EQ(rows[0].at("E-mail 1 - Value"), "old@example.org");
    EXPECT_EQ(rows[0].at("E-mail 2 - Value"), "Ann@example.org");
}

} // namespace

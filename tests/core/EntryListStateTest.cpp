#include "core/editor/EntryListState.h"
#include "core/contacts/ContactWorkCopy.h"
#include "core/util/DayNumber.h"

#include <gtest/gtest.h>

namespace {

const QDate kToday(2026, 12, 16);

ListEntry phone(const char* label, const char* cc, const char* ac, const char* number) {
    ListEntry entry(Layouts::phoneEntry);
    entry.setText("LabelName", QString::fromLatin1(label));
    entry.setText("CountryCode", QString::fromLatin1(cc));
    entry.setText("AreaCode", QString::fromLatin1(ac));
    entry.setText("TelephoneNumber", QString::fromLatin1(number));
    return entry;
}

ListEntry channel(const RecordLayout& layout, std::string_view field, const char* value) {
    ListEntry entry(layout);
    entry.setText("LabelName", QStringLiteral("Own"));
    entry.setText(field, QString::fromLatin1(value));
    return entry;
}

// Grid columns of the telephone list.
constexpr int kLabel = 2, kCC = 3, kAC = 4, kNumber = 5;

} // namespace

TEST(EntryListState, untouchedRowsGoBackByteForByte) {
    ContactWorkCopy copy;
    QByteArray bytes(Layouts::phoneEntry.size, '\x7f'); // lengths over capacity, bytes after every text
    bytes[4] = 3;
    copy.entries(ListSlot::Telephone) = {ListEntry(Layouts::phoneEntry, bytes.constData(), bytes.size()),
                                         phone("Boat", "1", "2", "3")};
    const std::vector<ListEntry> before = copy.entries(ListSlot::Telephone);
    EntryListState state(ListDescriptions::telephone(), copy);
    copy.entries(ListSlot::Telephone).clear();
    state.store();
    EXPECT_TRUE(copy.entries(ListSlot::Telephone) == before);
    // Fixed labels first, then the labels met, in row order.
    EXPECT_EQ(state.labelChoices().first(), QStringLiteral("Home"));
    EXPECT_EQ(state.labelChoices().last(), QStringLiteral("Boat"));
}

TEST(EntryListState, newEntriesFollowTheirList) {
    struct Case {
        const ListDescription& list;
        std::string_view field;
        QString label;
        QString text; // the field's text, or for dates the day
    };
    const Case cases[] = {
        {ListDescriptions::telephone(), "CountryCode", QStringLiteral("Phone 1"), QString()},
        {ListDescriptions::urls(), "URLAddress", QStringLiteral("URL 1"), QStringLiteral("http://www.")},
        {ListDescriptions::children(), "DateOfBirth", QStringLiteral("Boy"), kToday.toString(Qt::ISODate)},
        {ListDescriptions::holidays(), "DateTo", QStringLiteral("Date 1"), kToday.toString(Qt::ISODate)},
        {ListDescriptions::ownerships(), "Description", QStringLiteral("Item 1"), QString()},
    };
    for (const Case& c : cases) {
        ContactWorkCopy copy;
        EntryListState state(c.list, copy);
        const int row = state.add(kToday);
        const ListEntry& entry = state.row(row);
        EXPECT_EQ(entry.integer("EntryNumber"), 0);
        EXPECT_EQ(entry.text("LabelName"), c.label);
        const bool date = c.list.layout().field(c.field).kind == FieldKind::Date;
        EXPECT_EQ(date ? DayNumber::toDate(entry.date(c.field)).toString(Qt::ISODate) : entry.text(c.field), c.text)
            << c.list.objectName.toStdString();
        EXPECT_EQ(state.labelChoices().first(), c.label);
    }
}

TEST(EntryListState, newLabelsCountTheRowsNotTheAdds) {
    ContactWorkCopy copy;
    EntryListState state(ListDescriptions::telephone(), copy);
    state.add(kToday);
    state.add(kToday);
    state.remove(0);
    EXPECT_EQ(state.row(state.add(kToday)).text("LabelName"), QStringLiteral("Phone 2"));
}

TEST(EntryListState, removingFocusesTheRowThatFollowed) {
    struct Case {
        int rows, removed, focused;
    };
    for (const Case c : {Case{3, 0, 0}, Case{3, 1, 1}, Case{3, 2, 1}, Case{1, 0, -1}}) {
        ContactWorkCopy copy;
        for (int at = 0; at < c.rows; ++at)
            copy.entries(ListSlot::Telephone).push_back(phone("x", "", "", qPrintable(QString::number(at))));
        EntryListState state(ListDescriptions::telephone(), copy);
        EXPECT_EQ(state.remove(c.removed), c.focused) << c.rows << " rows, removing " << c.removed;
        EXPECT_EQ(state.rowCount(), c.rows - 1);
    }
}

TEST(EntryListState, commandStatesFollowTheFocusedRow) {
    ContactWorkCopy copy;
    copy.entries(ListSlot::Telephone) = {phone("a", "", "", "1"), phone("b", "", "", "2")};
    EntryListState state(ListDescriptions::telephone(), copy);
    struct Case {
        int focused;
        bool selected, edit, up, down;
    };
    for (const Case c : {Case{-1, false, false, false, false}, Case{0, true, true, false, true},
                         Case{1, true, true, true, false}, Case{1, false, false, true, false}}) {
        const ListCommandStates states = state.commandStates(c.focused, c.selected);
        EXPECT_EQ(states.edit, c.edit) << c.focused;
        EXPECT_EQ(states.moveUp, c.up) << c.focused;
        EXPECT_EQ(states.moveDown, c.down) << c.focused;
    }
    EXPECT_FALSE(state.commandStates(-1, false).clearDefault);
    copy.setText("DefTelephoneNumber", QStringLiteral("9"));
    EXPECT_TRUE(state.commandStates(-1, false).clearDefault); // a default set earlier, no row matches
    EXPECT_TRUE(state.move(0, 1));
    EXPECT_FALSE(state.move(1, 1));
    EXPECT_EQ(state.row(0).text("LabelName"), QStringLiteral("b"));
}

TEST(EntryListState, defaultIsKeptByValue) {
    ContactWorkCopy copy;
    copy.entries(ListSlot::Telephone) = {phone("a", "44", "20", "555"), phone("b", "44", "20", "555"),
                                         phone("c", "", "", "")};
    EntryListState state(ListDescriptions::telephone(), copy);
    state.setDefault(1);
    EXPECT_EQ(copy.text("DefCountryCode"), QStringLiteral("44"));
    EXPECT_TRUE(state.showsMarker(0));
    EXPECT_TRUE(state.showsMarker(1));
    EXPECT_FALSE(state.showsMarker(2));
    state.clearDefault();
    for (const char* field : {"DefCountryCode", "DefAreaCode", "DefTelephoneNumber"})
        EXPECT_TRUE(copy.text(field).isEmpty()) << field;
    EXPECT_FALSE(state.hasDefault());
    EXPECT_TRUE(state.showsMarker(2)); // telephone rows match an empty default too

    copy.entries(ListSlot::ICQs) = {channel(Layouts::icqEntry, "Description", "")};
    EntryListState icq(ListDescriptions::icq(), copy);
    EXPECT_TRUE(icq.matchesDefault(0));
    EXPECT_FALSE(icq.showsMarker(0)); // ICQ and e-mail show it only for a value
}

TEST(EntryListState, theDefaultFollowsEditsOfItsRow) {
    ContactWorkCopy copy;
    EntryListState icq(ListDescriptions::icq(), copy);
    icq.add(kToday);
    icq.add(kToday);
    EXPECT_TRUE(icq.commit(0, 3, QStringLiteral("12345"))); // no default yet: the first value typed takes it
    EXPECT_EQ(copy.text("DefICQNumber"), QStringLiteral("12345"));
    EXPECT_TRUE(icq.commit(1, 3, QStringLiteral("777")));
    EXPECT_EQ(copy.text("DefICQNumber"), QStringLiteral("12345"));
    EXPECT_TRUE(icq.showsMarker(0));
    EXPECT_FALSE(icq.showsMarker(1));

    copy.entries(ListSlot::Telephone) = {phone("a", "44", "20", "555")};
    EntryListState tel(ListDescriptions::telephone(), copy);
    tel.setDefault(0);
    copy.setText("DefAreaCode", QStringLiteral("21")); // the row no longer matches
    tel.commit(0, kNumber, QStringLiteral("666"));
    EXPECT_EQ(copy.text("DefTelephoneNumber"), QStringLiteral("555"));
    copy.setText("DefAreaCode", QStringLiteral("20"));
    tel.commit(0, kCC, QStringLiteral("1"));
    EXPECT_EQ(copy.text("DefCountryCode"), QStringLiteral("44")); // still not matching: 666 against 555
    tel.setDefault(0);
    tel.commit(0, kCC, QStringLiteral("49"));
    EXPECT_EQ(copy.text("DefCountryCode"), QStringLiteral("49"));
    EXPECT_EQ(copy.text("DefTelephoneNumber"), QStringLiteral("666"));
    EXPECT_TRUE(tel.showsMarker(0));
}

TEST(EntryListState, committedValuesAreCutAndWhole) {
    ContactWorkCopy copy;
    EntryListState tel(ListDescriptions::telephone(), copy);
    tel.add(kToday);
    tel.commit(0, kAC, QString(30, u'7'));
    EXPECT_EQ(tel.row(0).text("AreaCode"), QString(20, u'7'));
    tel.commit(0, kLabel, QStringLiteral("Boat"));
    EXPECT_EQ(tel.labelChoices().first(), QStringLiteral("Boat"));
    EXPECT_FALSE(tel.commit(0, 1, QStringLiteral("x"))); // "Def" is not a value

    EntryListState dates(ListDescriptions::holidays(), copy);
    dates.add(kToday);
    dates.commit(0, 2, QDate(2026, 7, 10));
    EXPECT_EQ(dates.row(0).date("DateFrom"), DayNumber::fromDate(QDate(2026, 7, 10)));
    EXPECT_EQ(dates.editValue(0, 3).toDate(), kToday);

    EntryListState owned(ListDescriptions::ownerships(), copy);
    owned.add(kToday);
    owned.commit(0, 3, -1234.5);
    EXPECT_EQ(owned.row(0).money("Value"), -1234.5L);
    EXPECT_EQ(owned.displayText(0, 3, QLocale(QLocale::English, QLocale::UnitedStates)), QStringLiteral("-1,234.50"));
}

TEST(EntryListState, pageRulesRewriteRefuseAndShow) {
    ContactWorkCopy copy;
    EntryListState dates(ListDescriptions::holidays(), copy);
    dates.add(kToday);
    // A rule that moves "Date to" along and refuses dates before 2000.
    dates.setCommitRule(2, [](ListEntry& row, QVariant& value) {
        if (value.toDate().year() < 2000)
            return false;
        row.setDate("DateTo", DayNumber::fromDate(value.toDate()));
        return true;
    });
    dates.setDisplayRule(
        4, [](const ListEntry& row) { return QString::number(row.date("DateTo") - row.date("DateFrom")); });
    EXPECT_FALSE(dates.commit(0, 2, QDate(1999, 1, 1)));
    EXPECT_TRUE(dates.commit(0, 2, QDate(2027, 1, 1)));
    EXPECT_EQ(dates.row(0).date("DateTo"), DayNumber::fromDate(QDate(2027, 1, 1)));
    EXPECT_EQ(dates.displayText(0, 4), QStringLiteral("0"));

    EntryListState owned(ListDescriptions::ownerships(), copy);
    owned.add(kToday);
    owned.commit(0, 3, 600.0);
    owned.showAsCurrency(3, QStringLiteral("$"));
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(owned.displayText(0, 3), QStringLiteral("$ 600.00"));
}

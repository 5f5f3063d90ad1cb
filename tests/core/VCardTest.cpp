#include "FullContact.h"

#include "core/model/ContactExtension.h"
#include "core/util/DayNumber.h"
#include "core/vcard/ContactToVCard.h"
#include "core/vcard/VCardDates.h"
#include "core/vcard/VCardExport.h"
#include "core/vcard/VCardLine.h"
#include "core/vcard/VCardNotes.h"
#include "core/vcard/VCardReader.h"
#include "core/vcard/VCardToContact.h"
#include "core/vcard/VCardValue.h"

#include <QStringEncoder>

#include <gtest/gtest.h>

#include <random>

namespace {

// The record as the file keeps it: no bytes outside the fields.
ContactRecord stored(const ContactRecord& r) {
    ContactRecord out(ContactRecord::StoredImage{}, r.image());
    for (const ListSlotInfo& info : allListSlots())
        out.list(info.slot) = r.list(info.slot);
    return out;
}

QByteArray exported(const ContactRecord& r) {
    QByteArray out;
    VCardExport::appendContact(out, r, QStringLiteral("Friends/School"));
    return out;
}

std::vector<VCardCard> readAll(const QByteArray& bytes) {
    std::vector<VCardCard> cards;
    VCardReader reader(bytes);
    VCardCard card;
    while (reader.next(card))
        cards.push_back(card);
    return cards;
}

VCardToContact::Result importOne(const QByteArray& bytes) {
    const std::vector<VCardCard> cards = readAll(bytes);
    EXPECT_EQ(cards.size(), 1u);
    return VCardToContact::convert(cards.empty() ? VCardCard() : cards.front(), 46000);
}

// The date entered is the day of the import; everything else is the same.
void expectSameContact(ContactRecord back, const ContactRecord& original) {
    EXPECT_EQ(back.date("DateEntered"), 46000);
    back.setDate("DateEntered", original.date("DateEntered"));
    EXPECT_EQ(differingFields(back, original), QStringList());
    for (const ListSlotInfo& info : allListSlots())
        EXPECT_EQ(back.list(info.slot).toHex(), original.list(info.slot).toHex()) << info.name;
    EXPECT_EQ(back.extension().toHex(), original.extension().toHex()) << "extension area";
}

// A contact as the editor makes it: values in the fields, nothing in the padding.
ContactRecord editorContact() {
    ContactRecord r;
    r.setSelected(true);
    r.setUid(QStringLiteral("zoe-1@example.org"));
    r.setText("Name", QStringLiteral("Zoë van der Berg"));
    r.setText("JobTitle", QStringLiteral("Engineer; lead, tools"));
    r.setText("CompanyName", QStringLiteral("Acme"));
    r.setDate("DateOfBirth", 29000);
    ListEntry phone(Layouts::phoneEntry);
    phone.setText("LabelName", QStringLiteral("Mobile"));
    phone.setText("CountryCode", QStringLiteral("44"));
    phone.setText("TelephoneNumber", QStringLiteral("7700 900123"));
    r.appendEntry(ListSlot::Telephone, phone);
    r.setInteger("NumOfTelNumbers", 1);
    r.setText("DefCountryCode", QStringLiteral("44"));
    r.setText("DefTelephoneNumber", QStringLiteral("7700 900123"));
    ListEntry home(Layouts::addressEntry);
    home.setText("Street1", QStringLiteral("1 High St, Flat 2"));
    home.setText("City", QStringLiteral("Leeds"));
    r.appendEntry(ListSlot::Home, home);
    r.setInteger("NumOfHomeAddresses", 1);
    return r;
}

} // namespace

TEST(VCardRoundTrip, EveryFieldOfAFullContactComesBackByteForByte) {
    const ContactRecord original = stored(fullContact(3));
    const QByteArray bytes = exported(original);
    const VCardToContact::Result back = importOne(bytes);
    expectSameContact(back.record, original);
    EXPECT_TRUE(back.unplaced.isEmpty()) << back.unplaced.join(u'\n').toStdString();
}

TEST(VCardRoundTrip, AnEditorContactUsesStandardPropertiesOnly) {
    const ContactRecord original = editorContact();
    const QByteArray bytes = exported(original);
    for (const char* expected :
         {"FN:Zoë van der Berg", "N:Berg;Zoë van der;;;", "TITLE:Engineer\\; lead\\, tools",
          "ADR;TYPE=home;LABEL=", ":;;1 High St\\, Flat 2;Leeds;;", "PREF=1", "BDAY:19790525",
          "CATEGORIES:Friends/School", "TEL;TYPE=cell;PREF=1;X-QUORVIN-COUNTRY=44;X-QUORVIN-LABEL=Mobile:+44 7700 9"})
        EXPECT_TRUE(bytes.contains(expected)) << expected << "\n" << bytes.toStdString();
    EXPECT_FALSE(bytes.contains("X-QUORVIN-RAW")) << bytes.toStdString();
    EXPECT_FALSE(bytes.contains("X-QUORVIN-FIELD-")) << bytes.toStdString();
    expectSameContact(importOne(bytes).record, original);
}

TEST(VCardRoundTrip, OddValuesTravelInTheirExactForm) {
    ContactRecord r = editorContact();
    r.setText("Name", QStringLiteral("hex:41 line\r\nbreak\x01"));
    r.setDate("DateModified", 46000.123456789);
    r.setDate("DateOfBirth", 29000.5);
    r.setSelected(false);
    ListEntry url(Layouts::urlEntry);
    url.setText("LabelName", QStringLiteral("tab\there\x02"));
    url.setText("URLAddress", QStringLiteral("icq:not-a-messenger"));
    r.appendEntry(ListSlot::URLs, url);
    r.setInteger("NumOfURLAddresses", 1);
    expectSameContact(importOne(exported(r)).record, r);
}

TEST(VCardWriter, LinesAreFoldedAt75OctetsWithoutCuttingACharacter) {
    ContactRecord r = editorContact();
    r.setText("Likes", QStringLiteral("é€").repeated(120));
    const QByteArray bytes = exported(r);
    for (const QByteArray& line : bytes.split('\n')) {
        EXPECT_LE(line.size(), 76) << line.toStdString(); // 75 octets and the CR
        EXPECT_TRUE(line.isEmpty() || line.endsWith('\r'));
        EXPECT_TRUE(QUtf8StringView(line).isValidUtf8()) << line.toStdString();
    }
    EXPECT_EQ(importOne(bytes).record.text("Likes"), r.text("Likes"));
}

QByteArray utf16(const char* utf8, QStringEncoder::Encoding encoding, bool mark) {
    QStringEncoder encoder(encoding, mark ? QStringEncoder::Flag::WriteBom : QStringEncoder::Flag::Default);
    return encoder.encode(QString::fromUtf8(utf8));
}

struct ParserCase {
    const char* name;
    QByteArray data;
    int cards;
    QString firstName;
    QString expected; // "field=value", "notes~text" or "kept~line" for the first card
};

class VCardParser : public ::testing::TestWithParam<ParserCase> {};

TEST_P(VCardParser, ReadsWhatOtherProgramsWrite) {
    const ParserCase& c = GetParam();
    const std::vector<VCardCard> cards = readAll(c.data);
    ASSERT_EQ(int(cards.size()), c.cards);
    if (cards.empty())
        return;
    const VCardToContact::Result r = VCardToContact::convert(cards.front(), 46000);
    EXPECT_EQ(r.record.text("Name"), c.firstName);
    if (c.expected.startsWith(u"notes~")) {
        const QString notes = VCardNotes::toPlainText(r.record.list(ListSlot::Notes));
        EXPECT_TRUE(notes.contains(c.expected.mid(6))) << notes.toStdString();
        EXPECT_GT(r.record.integer("NumOfNotes"), 0);
    } else if (c.expected.startsWith(u"kept~")) {
        EXPECT_TRUE(r.record.keptVCardLines().contains(c.expected.mid(5).toUtf8()))
            << r.record.keptVCardLines().join('|').toStdString();
        EXPECT_EQ(r.record.integer("NumOfNotes"), 0);
    } else if (c.expected.startsWith(u"tel~")) {
        const std::vector<ListEntry> tels = r.record.entries(ListSlot::Telephone);
        ASSERT_FALSE(tels.empty());
        EXPECT_EQ(tels.front().text("LabelName") + u'|' + tels.front().text("TelephoneNumber"), c.expected.mid(4));
    } else if (!c.expected.isEmpty()) {
        const QString field = c.expected.section(u'=', 0, 0);
        EXPECT_EQ(r.record.text(field.toLatin1().toStdString()), c.expected.section(u'=', 1));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, VCardParser,
    ::testing::Values(
        ParserCase{
            "v21QuotedPrintableLatin1",
            "BEGIN:VCARD\r\nVERSION:2.1\r\nN;CHARSET=ISO-8859-1;ENCODING=QUOTED-PRINTABLE:M=FCller;J=\r\nos=E9\r\n"
            "NOTE;QUOTED-PRINTABLE:first=0D=0Asecond\r\nTEL;CELL;PREF:+49 170 1\r\nEND:VCARD\r\n",
            1, QStringLiteral("José Müller"), QStringLiteral("DefTelephoneNumber=+49 170 1")},
        ParserCase{"v30FoldedWithPhoto",
                   "BEGIN:VCARD\nVERSION:3.0\nFN:Anna\n  Lisa "
                   "Berg\nORG:Acme;Sales\nPHOTO;ENCODING=b;TYPE=JPEG:/9j/4AAQ\n SkZJRg==\n"
                   "END:VCARD\n",
                   1, QStringLiteral("Anna Lisa Berg"),
                   QStringLiteral("kept~PHOTO;TYPE=JPEG;ENCODING=b:/9j/4AAQSkZJRg==")},
        ParserCase{"v40Grouped",
                   "BEGIN:VCARD\r\nVERSION:4.0\r\nFN:Kim\r\nitem1.TEL;TYPE=\"work,voice\":tel:+1-555-0100\r\n"
                   "item1.X-ABLABEL:Desk\r\nEND:VCARD\r\n",
                   1, QStringLiteral("Kim"), QStringLiteral("tel~Desk|+1-555-0100")},
        ParserCase{"appleLabelsNameTheirGroupsEntry",
                   "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Ida\r\nitem2.X-ABLabel:_$!<Mobile>!$_\r\n"
                   "item2.TEL:+47 22 00 00 00\r\nitem3.X-ABLabel:Lonely\r\nEND:VCARD\r\n",
                   1, QStringLiteral("Ida"), QStringLiteral("tel~Mobile|+47 22 00 00 00")},
        ParserCase{"byteOrderMarkAndSeveralCards",
                   "\xEF\xBB\xBF"
                   "BEGIN:VCARD\nVERSION:3.0\nFN:One\nEND:VCARD\nBEGIN:VCARD\nFN:Two\nEND:VCARD\n"
                   "BEGIN:VCARD\nFN:Three\nEND:VCARD\n",
                   3, QStringLiteral("One"), QStringLiteral("Name=One")},
        ParserCase{"unknownPropertyIsKeptWithTheContact",
                   "BEGIN:VCARD\nVERSION:4.0\nPRODID:-//Some//Phone\nX-FAVOURITE-TEA;X-KIND=black:Earl Grey\\, hot\n"
                   "FN:Lee\nEND:VCARD\n",
                   1, QStringLiteral("Lee"), QStringLiteral("kept~X-FAVOURITE-TEA;X-KIND=black:Earl Grey\\, hot")},
        ParserCase{"junkAroundACardCutShort", "garbage\n:::\nBEGIN:VCARD\n;;;\nFN:Cut\nNAME WITH SPACE:x\n", 1,
                   QStringLiteral("Cut"), QString()},
        ParserCase{"nothingButJunk", "\x00\xff\r\r\n==\n", 0, QString(), QString()},
        ParserCase{"crCrLfLineEndsKeepFoldedLines",
                   "BEGIN:VCARD\r\r\nVERSION:3.0\r\r\nFN:Anna\r\r\n  Lisa Berg\r\r\nEND:VCARD\r\r\n", 1,
                   QStringLiteral("Anna Lisa Berg"), QString()},
        ParserCase{"utf16WithMark",
                   utf16("BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Zoë Æbelø\r\nEND:VCARD\r\n", QStringEncoder::Utf16LE, true),
                   1, QStringLiteral("Zoë Æbelø"), QString()},
        ParserCase{"utf16BigEndianWithoutMark",
                   utf16("BEGIN:VCARD\nVERSION:3.0\nFN:Zoë\nEND:VCARD\n", QStringEncoder::Utf16BE, false), 1,
                   QStringLiteral("Zoë"), QString()},
        ParserCase{"v21BackslashesAreCharacters",
                   "BEGIN:VCARD\r\nVERSION:2.1\r\nFN:Back\\slash\r\nTITLE:A\\;B\r\nEND:VCARD\r\n", 1,
                   QStringLiteral("Back\\slash"), QString()},
        ParserCase{"quotedPrintableSoftBreakBeforeTheEnd",
                   "BEGIN:VCARD\r\nVERSION:2.1\r\nFN:Qp\r\nNOTE;ENCODING=QUOTED-PRINTABLE:Main St=\r\nEND:VCARD\r\n"
                   "BEGIN:VCARD\r\nVERSION:2.1\r\nFN:Second\r\nEND:VCARD\r\n",
                   2, QStringLiteral("Qp"), QStringLiteral("notes~Main St")},
        ParserCase{
            "v21Base64WithoutIndentedLines",
            "BEGIN:VCARD\r\nVERSION:2.1\r\nFN:Pic\r\nPHOTO;ENCODING=BASE64;TYPE=JPEG:/9j/4AAQ\r\nSkZJRg==\r\n\r\n"
            "TEL:555\r\nEND:VCARD\r\n",
            1, QStringLiteral("Pic"), QStringLiteral("kept~PHOTO;TYPE=JPEG;ENCODING=b:/9j/4AAQSkZJRg==")},
        ParserCase{"v21QuotedPrintableLabelKeepsItsLineBreaksEscaped",
                   "BEGIN:VCARD\r\nVERSION:2.1\r\nFN:Lab\r\nLABEL;HOME;ENCODING=QUOTED-PRINTABLE:1 Main St=0D=0A=\r\n"
                   "Smallville=0ANJ\r\nEND:VCARD\r\n",
                   1, QStringLiteral("Lab"), QStringLiteral("kept~LABEL;TYPE=HOME:1 Main St\\nSmallville\\nNJ")}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(VCardReader, AnyBytesEndWithoutACrash) {
    std::mt19937 random(7);
    const QByteArray seed = exported(stored(fullContact(1)));
    for (int round = 0; round < 300; ++round) {
        QByteArray data = seed;
        for (int i = 0; i < 40; ++i)
            data[random() % data.size()] = char(random() % 256);
        data.truncate(random() % data.size());
        VCardReader reader(data);
        VCardCard card;
        for (int guard = 0; reader.next(card) && guard < 100; ++guard)
            VCardToContact::convert(card, 46000);
    }
}

TEST(VCardLine, UpperCasesNamesOnlyInTheirAsciiLetters) {
    VCardProperty p;
    ASSERT_TRUE(VCardLine::parse("item1.tel;x-ab[`{z~\xc3\xa9q1234567=v;type=cell:+44 1", p));
    EXPECT_EQ(p.group, "item1");
    EXPECT_EQ(p.name, "TEL");
    ASSERT_EQ(p.parameters.size(), 2);
    EXPECT_EQ(p.parameters[0].name, "X-AB[`{Z~\xc3\xa9Q1234567");
    EXPECT_EQ(p.parameters[1].name, "TYPE");
    EXPECT_EQ(p.value, u"+44 1");
    // The same property read again for a line with fewer parameters keeps none of the old ones.
    ASSERT_TRUE(VCardLine::parse("EMAIL:a@b.example", p));
    EXPECT_TRUE(p.group.isEmpty());
    EXPECT_TRUE(p.parameters.isEmpty());
}

TEST(VCardValue, SplitsOnlyOnUnescapedSeparators) {
    EXPECT_EQ(VCardValue::split(u"a\\;b;c\\,d;\\n", u';'), QStringList({"a;b", "c,d", "\n"}));
    EXPECT_EQ(VCardValue::escape(u"a;b,c\\d\ne\r\x01"), QStringLiteral("a\\;b\\,c\\\\d\\ne"));
}

TEST(VCardValue, UnescapesEveryBackslashPairAndKeepsALoneOneAtTheEnd) {
    const std::pair<const char16_t*, const char16_t*> cases[] = {
        {u"plain", u"plain"}, {u"a\\;b\\,c", u"a;b,c"}, {u"\\n\\N", u"\n\n"}, {u"\\\\x", u"\\x"},
        {u"end\\", u"end\\"}, {u"\\;\\;", u";;"},       {u"", u""},
    };
    for (const auto& [raw, text] : cases)
        EXPECT_EQ(VCardValue::unescape(QStringView(raw)), QStringView(text)) << QString::fromUtf16(raw).toStdString();
}

// A birthday before 1900 goes out and comes back; it used to be dropped on the way out.
TEST(VCardDates, DaysBefore1900GoOutAndComeBack) {
    for (const char* day : {"18500704", "16050203", "19000101", "20261217"}) {
        const std::optional<double> number = VCardDates::parse(QString::fromLatin1(day));
        ASSERT_TRUE(number) << day;
        EXPECT_EQ(VCardDates::date(*number), QLatin1String(day));
    }
    EXPECT_TRUE(VCardDates::date(0).isEmpty());
}

// A day without its year, as 4.0 writes it or as other address books store it (the year 1604),
// comes back as a day without a year; it used to vanish.
TEST(VCardDates, DaysWithoutAYearAreKept) {
    const std::pair<const char*, const char*> cases[] = {
        {"--0203", "--0203"}, {"--02-03", "--0203"}, {"1604-02-03", "--0203"}, {"--0229", "--0229"}};
    for (const auto& [read, written] : cases) {
        const std::optional<double> number = VCardDates::parse(QString::fromLatin1(read));
        ASSERT_TRUE(number) << read;
        EXPECT_EQ(DayNumber::toDate(*number).year(), DayNumber::kYearlessYear) << read;
        EXPECT_EQ(VCardDates::date(*number), QLatin1String(written)) << read;
    }
    for (const char* notADay : {"--1302", "--02", "--0x03", "---03"})
        EXPECT_FALSE(VCardDates::parse(QString::fromLatin1(notADay))) << notADay;
}

// A card from a phone goes out as it came: its UID, the properties that have no field (not in the
// notes), a birthday without a year; the producer of the card is not the contact's.
TEST(VCardRoundTrip, UidsAndPropertiesOfOtherProgramsGoOutAsTheyCame) {
    const QByteArray card = "BEGIN:VCARD\r\nVERSION:3.0\r\nPRODID:-//Phone Maker//Phone OS 17.0//EN\r\n"
                            "UID:4711-ABC@phone.example\r\nN:Lovelace;Ada;;;\r\nFN:Ada Lovelace\r\n"
                            "X-SOCIALPROFILE;type=mastodon;x-user=ada:https://social.example/@ada\r\n"
                            "item1.X-ABRELATEDNAMES:Charles\r\nitem1.X-ABLabel:_$!<Friend>!$_\r\n"
                            "BDAY;X-APPLE-OMIT-YEAR=1604:1604-12-10\r\nEND:VCARD\r\n";
    const VCardToContact::Result in = importOne(card);
    EXPECT_EQ(in.record.uid(), QStringLiteral("4711-ABC@phone.example"));
    EXPECT_EQ(in.record.integer("NumOfNotes"), 0);
    EXPECT_TRUE(in.record.list(ListSlot::Notes).isEmpty());
    const QByteArray out = exported(in.record);
    for (const char* line : {"UID:4711-ABC@phone.example", "X-SOCIALPROFILE;TYPE=mastodon;X-USER=ada:https://social",
                             "item1.X-ABRELATEDNAMES:Charles", "item1.X-ABLABEL:_$!<Friend>!$_", "BDAY:--1210"})
        EXPECT_TRUE(out.contains(line)) << line << "\n" << out.toStdString();
    EXPECT_FALSE(out.contains("PRODID")) << out.toStdString();
    expectSameContact(importOne(out).record, in.record);
    EXPECT_EQ(exported(importOne(out).record), out);
}

// Cards without a UID get one each, so other programs can tell them apart.
TEST(VCardRoundTrip, CardsWithoutAUidGetOneEach) {
    const QByteArray card = "BEGIN:VCARD\r\nVERSION:4.0\r\nFN:Same\r\nEND:VCARD\r\n";
    const QString first = importOne(card).record.uid(), second = importOne(card).record.uid();
    EXPECT_TRUE(first.startsWith(QLatin1String("urn:uuid:"))) << first.toStdString();
    EXPECT_NE(first, second);
}

// The parts of a card's name (title, middle names, a display name unlike them) go out as they came,
// until the contact is renamed: then the new name gives them.
TEST(VCardRoundTrip, TheNamePartsOfACardGoOutAsTheyCame) {
    const QByteArray card = "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Mustermann;Max;Middle Name;Dr.;Jr.\r\nFN:Maxl\r\n"
                            "UID:max\r\nEND:VCARD\r\n";
    ContactRecord max = importOne(card).record;
    EXPECT_EQ(max.text("Name"), QStringLiteral("Maxl"));
    EXPECT_TRUE(exported(max).contains("\r\nN:Mustermann;Max;Middle Name;Dr.;Jr.\r\n")) << exported(max).toStdString();
    max.setText("Name", QStringLiteral("Max Mustermann"));
    EXPECT_TRUE(exported(max).contains("\r\nN:Mustermann;Max;;;\r\n")) << exported(max).toStdString();

    const QByteArray plain = "BEGIN:VCARD\r\nVERSION:4.0\r\nN:Berg;Anna;;;\r\nFN:Anna Berg\r\nUID:x\r\nEND:VCARD\r\n";
    EXPECT_TRUE(ContactExtension::valuesOf(importOne(plain).record.extension(), ContactExtension::VCardName).isEmpty())
        << "nothing more to keep";
}

// Kept properties whose names this program's own cards also use (a folder's CATEGORIES, an
// ANNIVERSARY that is no date) come back kept, not taken for the program's own.
TEST(VCardRoundTrip, KeptPropertiesOfOwnNamesComeBackKept) {
    const QByteArray card = "BEGIN:VCARD\r\nVERSION:4.0\r\nFN:Kim\r\nUID:kim\r\nCATEGORIES:Friends,Chess\r\n"
                            "ANNIVERSARY:49\xc3\x87-06-30\r\nEND:VCARD\r\n";
    const ContactRecord kim = importOne(card).record;
    ASSERT_EQ(kim.keptVCardLines().size(), 2) << kim.keptVCardLines().join('|').toStdString();
    expectSameContact(importOne(exported(kim)).record, kim);
}

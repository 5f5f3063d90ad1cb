#include "core/model/ContactRecord.h"
#include "core/model/FocusedContactDetails.h"
#include "core/model/MoneyCodec.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <set>

namespace {
const RecordLayout* const kAllLayouts[] = {&Layouts::contactRecord,    &Layouts::addressEntry, &Layouts::phoneEntry,
                                           &Layouts::icqEntry,         &Layouts::emailEntry,   &Layouts::urlEntry,
                                           &Layouts::specialDateEntry, &Layouts::holidayEntry, &Layouts::childEntry,
                                           &Layouts::ownershipEntry,   &Layouts::imageEntry};
} // namespace

TEST(FieldTable, FieldsFitTheirLayoutWithoutOverlap) {
    for (const RecordLayout* layout : kAllLayouts) {
        std::set<int> used;
        for (const FieldDef& f : layout->fields) {
            EXPECT_LE(f.offset + f.size, layout->size) << f.name;
            for (int b = f.offset; b < f.offset + f.size; ++b)
                EXPECT_TRUE(used.insert(b).second) << layout->name << " byte " << b << " in " << f.name;
        }
    }
    EXPECT_EQ(Layouts::contactRecord.field("NumOfNotes").offset, 4032);
    EXPECT_EQ(Layouts::contactRecord.field("CompanyLogoFileName").capacity(), 128);
}

TEST(ContactRecord, TextIsCutToCapacityInBytesNeverInsideACharacter) {
    ContactRecord r;
    r.setText("Currency", QStringLiteral("€").repeated(25)); // three bytes each: six fit in twenty
    EXPECT_EQ(r.text("Currency"), QStringLiteral("€").repeated(6));
    EXPECT_EQ(static_cast<unsigned char>(r.image()[235]), 18);
    EXPECT_EQ(static_cast<unsigned char>(r.image()[236]), 0xE2);
    EXPECT_EQ(r.image()[236 + 18], 0) << "the cut character leaves nothing behind";
    r.setText("Currency", QStringLiteral("😀").repeated(6)); // four bytes each, a surrogate pair in UTF-16
    EXPECT_EQ(r.text("Currency"), QStringLiteral("😀").repeated(5));
    r.setText("Currency", QStringLiteral("$"));
    EXPECT_EQ(r.image()[237], 0) << "bytes after a shorter text are cleared";
}

TEST(ContactRecord, StoredImageIsReadFieldByField) {
    ContactRecord source;
    source.setText("Name", QStringLiteral("Ada"));
    source.setInteger("Height", 170);
    char image[ContactRecord::kImageSize];
    std::memcpy(image, source.image(), sizeof image);
    image[12] = 120;   // a length beyond the capacity of Name is read as the capacity
    image[1] = 'x';    // padding
    image[4036] = 'y'; // the list slot
    const ContactRecord read(ContactRecord::StoredImage{}, image);
    EXPECT_EQ(read.text("Name").size(), 100);
    EXPECT_EQ(read.integer("Height"), 170);
    EXPECT_EQ(read.image()[1], 0);
    EXPECT_EQ(read.image()[4036], 0);
}

// Reading any stored image gives what a plain field-by-field copy gives: texts cut to capacity with
// zeros after them, nothing of padding or the list slot, the UID room only when it holds a UUID.
TEST(ContactRecord, StoredImageOfRandomBytesMatchesAFieldByFieldCopy) {
    std::mt19937 random(7);
    for (int round = 0; round < 50; ++round) {
        char image[ContactRecord::kImageSize];
        for (char& c : image)
            c = static_cast<char>(random());
        char expected[ContactRecord::kImageSize] = {};
        for (const FieldDef& f : Layouts::contactRecord.fields) {
            int length = f.size;
            if (f.kind == FieldKind::Text) {
                length = 1 + std::min<int>(static_cast<unsigned char>(image[f.offset]), f.capacity());
                expected[f.offset] = static_cast<char>(length - 1);
            }
            std::memcpy(expected + f.offset + (f.kind == FieldKind::Text),
                        image + f.offset + (f.kind == FieldKind::Text), length - (f.kind == FieldKind::Text));
        }
        if (round % 2 == 0) // a UUID in the UID room is kept; other bytes there are none
            image[ContactRecord::kUidOffset] = static_cast<char>(1 + round % 8 / 2);
        if (image[ContactRecord::kUidOffset] >= 1 && image[ContactRecord::kUidOffset] <= 4) {
            expected[ContactRecord::kUidOffset] = image[ContactRecord::kUidOffset];
            std::memcpy(expected + ContactRecord::kUidOffset + 4, image + ContactRecord::kUidOffset + 4, 16);
        }
        const ContactRecord read(ContactRecord::StoredImage{}, image);
        ASSERT_EQ(QByteArray(read.image(), sizeof image), QByteArray(expected, sizeof expected)) << round;
    }
}

TEST(MoneyCodec, StoresTheExtendedFloatBytes) {
    char stored[10];
    MoneyCodec::encode(1.0L, stored);
    const unsigned char one[10] = {0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x3F};
    EXPECT_EQ(std::memcmp(stored, one, 10), 0);
    for (long double v : {0.0L, -2.5L, 1234567.89L, 1e-4000L, 3.3L}) {
        MoneyCodec::encode(v, stored);
        EXPECT_EQ(MoneyCodec::decode(stored), v);
    }
}

TEST(ContactRecord, ShortLastEntryIsCompletedWithZeros) {
    ContactRecord r;
    ListEntry holiday(Layouts::holidayEntry);
    holiday.setText("LabelName", QStringLiteral("Summer"));
    holiday.setDate("DateFrom", 45000.0);
    holiday.setDate("DateTo", 45010.0);
    r.appendEntry(ListSlot::Holidays, holiday);
    r.appendEntry(ListSlot::Holidays, holiday);
    r.list(ListSlot::Holidays).chop(4); // cut inside the second DateTo
    const auto entries = r.entries(ListSlot::Holidays);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0], holiday);
    EXPECT_EQ(entries[1].text("LabelName"), QStringLiteral("Summer"));
    EXPECT_EQ(entries[1].bytes().right(4), QByteArray(4, '\0'));
    EXPECT_NE(entries[1].date("DateTo"), 45010.0);
}

TEST(ContactRecord, RewriteReplacesTheWholeList) {
    ContactRecord r;
    ListEntry mail(Layouts::emailEntry);
    mail.setText("EMailAddress", QStringLiteral("a@b.c"));
    r.rewriteList(ListSlot::EMails, {mail, mail, mail});
    r.rewriteList(ListSlot::EMails, {mail});
    EXPECT_EQ(r.list(ListSlot::EMails).size(), 196);
}

TEST(ContactRecord, DefaultEntriesMatchTheDefFieldsExactly) {
    ContactRecord r;
    r.setText("DefCountryCode", QStringLiteral("44"));
    r.setText("DefAreaCode", QStringLiteral("20"));
    r.setText("DefTelephoneNumber", QStringLiteral("7946 0000"));
    ListEntry phone(Layouts::phoneEntry);
    phone.setText("CountryCode", QStringLiteral("44"));
    phone.setText("AreaCode", QStringLiteral("20"));
    phone.setText("TelephoneNumber", QStringLiteral("7946 0000"));
    EXPECT_TRUE(r.isDefaultEntry(ListSlot::Telephone, phone));
    phone.setText("AreaCode", QStringLiteral("21"));
    EXPECT_FALSE(r.isDefaultEntry(ListSlot::Telephone, phone));

    r.setText("DefICQNumber", QStringLiteral("12345"));
    ListEntry icq(Layouts::icqEntry);
    icq.setText("Description", QStringLiteral("12345"));
    ListEntry other = icq;
    other.setText("LabelName", QStringLiteral("second"));
    EXPECT_TRUE(r.isDefaultEntry(ListSlot::ICQs, icq));
    EXPECT_TRUE(r.isDefaultEntry(ListSlot::ICQs, other));

    r.setText("DefEMailAddress", QStringLiteral("Ann@x.org"));
    ListEntry mail(Layouts::emailEntry);
    mail.setText("EMailAddress", QStringLiteral("ann@x.org"));
    EXPECT_FALSE(r.isDefaultEntry(ListSlot::EMails, mail)) << "case-sensitive";
    EXPECT_FALSE(r.isDefaultEntry(ListSlot::Home, ListEntry(Layouts::addressEntry)));
}

TEST(FocusedContactDetails, SumsOwnershipsInExtendedPrecision) {
    ContactRecord r;
    for (long double v : {1.10L, 2.20L, 3.30L}) {
        ListEntry e(Layouts::ownershipEntry);
        e.setMoney("Value", v);
        r.appendEntry(ListSlot::Ownerships, e);
    }
    FocusedContactDetails details;
    details.load(r);
    EXPECT_EQ(details.totalOwnerships, 1.10L + 2.20L + 3.30L);
    EXPECT_NEAR(static_cast<double>(details.totalOwnerships), 6.6, 1e-12);
    EXPECT_EQ(details.list(ListSlot::Ownerships).size(), 3u);
    details.load(ContactRecord());
    EXPECT_EQ(details.totalOwnerships, 0);
    EXPECT_TRUE(details.list(ListSlot::Ownerships).empty());
}

// A UUID in its usual spellings is held in the image, so a file of contacts with UIDs keeps its old
// form; any other UID goes to the extension area. Each reads back as it was written.
TEST(ContactRecord, AUidReadsBackAsItWasSpelled) {
    const std::pair<const char*, bool> cases[] = {
        {"urn:uuid:0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0", true},
        {"URN:UUID:0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0", false},
        {"0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0", true},
        {"0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0", true},
        {"0f1e2d3c-4b5a-6978-8796-A5B4C3D2E1F0", false}, // mixed case
        {"{0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0}", false},
        {"00000000-0000-0000-0000-000000000000", false},
        {"4713@phone.example", false},
        {"Идентификатор 1", false},
    };
    for (const auto& [uid, inImage] : cases) {
        ContactRecord r;
        r.setUid(QString::fromUtf8(uid));
        EXPECT_EQ(r.uid(), QString::fromUtf8(uid));
        EXPECT_EQ(r.extension().isEmpty(), inImage) << uid;
        const ContactRecord stored(ContactRecord::StoredImage{}, r.image());
        if (inImage) {
            EXPECT_EQ(stored.uid(), QString::fromUtf8(uid));
        }
        r.setUid({});
        EXPECT_TRUE(r.uid().isEmpty());
        EXPECT_TRUE(r.extension().isEmpty());
    }
    ContactRecord a, b;
    a.ensureUid();
    b.ensureUid();
    EXPECT_NE(a.uid(), b.uid());
    EXPECT_TRUE(a.extension().isEmpty());
    const QString kept = a.uid();
    a.ensureUid();
    EXPECT_EQ(a.uid(), kept);
}

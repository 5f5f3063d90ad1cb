#include "ContactFixtures.h"

#include "core/model/ContactExtension.h"

#include <gtest/gtest.h>

TEST(FolderContactBlock, EmptyContactTakes4092Bytes) {
    QByteArray block;
    FolderContactBlock::append(block, ContactRecord());
    EXPECT_EQ(block.size(), 4092);
    EXPECT_EQ(block.right(52), QByteArray(52, '\0'));
}

TEST(FolderContactBlock, PackThenUnpackKeepsOrderFieldsListsAndSelection) {
    const std::vector<ContactRecord> contacts = {makeContact(QStringLiteral("Zoe"), false),
                                                 makeContact(QStringLiteral("Ann"), true),
                                                 makeContact(QStringLiteral("Bob"), true)};
    const QByteArray block = FolderContactBlock::pack(contacts);
    const FolderContactBlock::Unpacked unpacked = FolderContactBlock::unpack(block);
    EXPECT_TRUE(unpacked.damage.isEmpty());
    EXPECT_TRUE(unpacked.unreadableRest.isEmpty());
    ASSERT_EQ(unpacked.contacts.size(), 3u);
    for (size_t i = 0; i < contacts.size(); ++i)
        EXPECT_EQ(unpacked.contacts[i], contacts[i]) << i;
    EXPECT_EQ(FolderContactBlock::pack(unpacked.contacts), block);
    EXPECT_EQ(FolderContactBlock::countContacts(block), 3);
}

TEST(FolderContactBlock, ListSlotBytesAreIgnoredOnRead) {
    QByteArray block = blockOf({makeContact(QStringLiteral("Ann"))});
    block[4037] = 'Z';
    EXPECT_EQ(FolderContactBlock::unpack(block).contacts.front(), makeContact(QStringLiteral("Ann")));
}

TEST(FolderContactBlock, ReadListsChangeAloneAndOutliveTheirBlock) {
    QByteArray block = blockOf({makeContact(QStringLiteral("Ann")), makeContact(QStringLiteral("Bob"))});
    const QByteArray original = block;
    FolderContactBlock::Unpacked unpacked = FolderContactBlock::unpack(block);
    ASSERT_EQ(unpacked.contacts.size(), 2u);
    QByteArray& annPhones = unpacked.contacts[0].list(ListSlot::Telephone);
    const QByteArray bobPhones = unpacked.contacts[1].list(ListSlot::Telephone);
    ASSERT_FALSE(annPhones.isEmpty());

    annPhones.append("more");
    annPhones[0] = 'X';
    EXPECT_EQ(block, original);
    EXPECT_EQ(unpacked.contacts[1].list(ListSlot::Telephone), bobPhones);

    block = QByteArray(); // the lists keep what they read
    EXPECT_EQ(unpacked.contacts[1], makeContact(QStringLiteral("Bob")));
    EXPECT_EQ(FolderContactBlock::pack(std::vector{unpacked.contacts[1]}),
              blockOf({makeContact(QStringLiteral("Bob"))}));
}

struct DamageCase {
    const char* what;
    int cutTo;     // keep this many bytes of the second contact, or -1
    int badLength; // store this length in the second contact's first list, or 0
};
class DamagedBlock : public testing::TestWithParam<DamageCase> {};

TEST_P(DamagedBlock, KeepsCompleteContactsAndWritesTheRestBackUnchanged) {
    const QByteArray first = blockOf({makeContact(QStringLiteral("Ann"))});
    QByteArray second = blockOf({makeContact(QStringLiteral("Bob"))});
    if (GetParam().cutTo >= 0)
        second.truncate(GetParam().cutTo);
    if (GetParam().badLength)
        qToLittleEndian<qint32>(GetParam().badLength, second.data() + 4040);
    const QByteArray block = first + second;

    const FolderContactBlock::Unpacked unpacked = FolderContactBlock::unpack(block);
    ASSERT_EQ(unpacked.contacts.size(), 1u);
    EXPECT_EQ(unpacked.contacts.front().text("Name"), QStringLiteral("Ann"));
    EXPECT_FALSE(unpacked.damage.isEmpty());
    EXPECT_EQ(unpacked.unreadableRest, second);
    EXPECT_EQ(FolderContactBlock::pack(unpacked.contacts, unpacked.unreadableRest), block);
    EXPECT_EQ(FolderContactBlock::countContacts(block), 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, DamagedBlock,
                         testing::Values(DamageCase{"inside the record", 100, 0},
                                         DamageCase{"inside a list length", 4042, 0},
                                         DamageCase{"inside the notes", 4092 + 300, 0},
                                         DamageCase{"length past the end", -1, 1 << 30}));

TEST(FolderContactBlock, NegativeListLengthCopiesNothing) {
    QByteArray block;
    FolderContactBlock::append(block, ContactRecord());
    qToLittleEndian<qint32>(-5, block.data() + 4040);
    const auto unpacked = FolderContactBlock::unpack(block);
    ASSERT_EQ(unpacked.contacts.size(), 1u);
    EXPECT_TRUE(unpacked.contacts.front().list(ListSlot::Home).isEmpty());
    EXPECT_TRUE(unpacked.damage.isEmpty());
}

// The extension area follows the lists of its contact; values of tags this version does not know
// travel with it unchanged, and an area cut short is damage like a list cut short.
TEST(FolderContactBlock, AnExtensionAreaTravelsWithItsContact) {
    ContactRecord ann = makeContact(QStringLiteral("Ann"));
    ann.setUid(QStringLiteral("ann@phone.example"));
    ann.setKeptVCardLines({"X-TEA;TYPE=black:Earl Grey", "item2.X-ABLABEL:Spare"});
    ann.extension() = ContactExtension::withValues(ann.extension(), 99, {"a later version's"});
    const ContactRecord bob = makeContact(QStringLiteral("Bob"));
    const QByteArray block = blockOf({bob, ann});
    EXPECT_EQ(block.size(), FolderContactBlock::packedSize(bob) + FolderContactBlock::packedSize(ann));
    EXPECT_TRUE(FolderContactBlock::hasExtensions(block));
    EXPECT_FALSE(FolderContactBlock::hasExtensions(blockOf({bob})));

    const FolderContactBlock::Unpacked unpacked = FolderContactBlock::unpack(block);
    ASSERT_EQ(unpacked.contacts.size(), 2u);
    EXPECT_TRUE(unpacked.damage.isEmpty());
    const ContactRecord& back = unpacked.contacts[1];
    EXPECT_EQ(back, ann);
    EXPECT_EQ(back.uid(), QStringLiteral("ann@phone.example"));
    EXPECT_EQ(back.keptVCardLines(), (QList<QByteArray>{"X-TEA;TYPE=black:Earl Grey", "item2.X-ABLABEL:Spare"}));
    EXPECT_EQ(ContactExtension::valuesOf(back.extension(), 99), QList<QByteArray>{"a later version's"});
    EXPECT_EQ(blockOf(unpacked.contacts), block);

    const QByteArray cut = block.chopped(3);
    const FolderContactBlock::Unpacked damaged = FolderContactBlock::unpack(cut);
    EXPECT_EQ(damaged.contacts.size(), 1u);
    EXPECT_FALSE(damaged.damage.isEmpty());
    EXPECT_EQ(FolderContactBlock::pack(damaged.contacts, damaged.unreadableRest), cut);
}

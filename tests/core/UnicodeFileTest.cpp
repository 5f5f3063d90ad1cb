#include "ContactFixtures.h"
#include "TestSupport.h"

#include "core/document/ContactDocument.h"
#include "core/model/TextFormConversion.h"
#include "core/search/FolderFinder.h"
#include "core/storage/ContactFile.h"
#include "core/text/Cp1252.h"
#include "core/text/SearchFold.h"

#include <QBuffer>
#include <QFile>

#include <gtest/gtest.h>

namespace {

QByteArray fileBytes(FolderTree& tree) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(ContactFile::write(buffer, tree, {}));
    return buffer.data();
}

void readBytes(const QByteArray& bytes, FolderTree& tree) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    ASSERT_TRUE(ContactFile::read(buffer, tree, {}).ok());
}

QStringList namesIn(const Folder& folder) {
    QStringList names;
    for (const ContactRecord& r : FolderContactBlock::unpackFolder(folder).contacts)
        names << r.text("Name") + u'|' + r.entries(ListSlot::EMails).at(0).text("EMailAddress");
    return names;
}

const QString kWorldName = QStringLiteral("Дмитрий 王小明 Łódź");

// A file of one folder under home, written and read back.
struct SavedFile {
    FolderTree written;
    QByteArray bytes;
    FolderTree read;

    // Sixty X in the contacts stand for sixty "é", written as Windows-1252 bytes, which a text in
    // memory could not hold in that room.
    SavedFile(const QString& folderName, const std::vector<ContactRecord>& contacts) {
        written.buildNewFile();
        addFolder(written, written.first(), folderName, 200, contacts);
        bytes = fileBytes(written).replace(QByteArray(60, 'X'), QByteArray(60, '\xE9'));
        readBytes(bytes, read);
    }
    const Folder& folder() const { return *read.first()->child(1); }
};

TEST(UnicodeFile, NamesInEveryScriptAreWrittenInTheUnicodeFormAndReadBackWhole) {
    const QStringList names = {kWorldName,
                               QStringLiteral("Σωκράτης Παπαδόπουλος"),
                               QStringLiteral("山田 太郎"),
                               QStringLiteral("김민준"),
                               QStringLiteral("محمد علي"),
                               QStringLiteral("דוד כהן"),
                               QStringLiteral("अनीता शर्मा"),
                               QStringLiteral("Nguyễn Văn An"),
                               QStringLiteral("Zoë 😀")};
    std::vector<ContactRecord> contacts;
    for (const QString& name : names)
        contacts.push_back(makeContact(name));
    const SavedFile file(QStringLiteral("Друзья"), contacts);
    EXPECT_TRUE(file.bytes.startsWith(ContactFile::kUnicodeMagic));
    EXPECT_EQ(file.read.fileForm(), TextForm::Unicode);
    EXPECT_EQ(file.folder().record.name(), QStringLiteral("Друзья"));
    QStringList expected;
    for (const QString& name : names)
        expected << name + u'|' + name + QStringLiteral("@example.org");
    EXPECT_EQ(namesIn(file.folder()), expected);
    EXPECT_EQ(fileBytes(const_cast<FolderTree&>(file.read)), file.bytes) << "read and written again unchanged";
}

TEST(UnicodeFile, AFileWhoseTextsFitWindows1252KeepsTheOldFormByteForByte) {
    const SavedFile file(QStringLiteral("Café"), {makeContact(QStringLiteral("Zoë Ångström"))});
    EXPECT_TRUE(file.bytes.startsWith(ContactFile::kMagic));
    EXPECT_TRUE(file.bytes.contains(Cp1252::fromUnicode(QStringLiteral("Zoë Ångström")))) << "one byte per letter";
    EXPECT_EQ(namesIn(file.folder()), QStringList{QStringLiteral("Zoë Ångström|Zoë Ångström@example.org")});
    EXPECT_EQ(file.folder().record.name(), QStringLiteral("Café"));
    FolderTree again;
    readBytes(file.bytes, again);
    EXPECT_EQ(fileBytes(again), file.bytes);
}

TEST(UnicodeFile, TheFirstTextBeyondWindows1252TurnsAnOldFileToTheUnicodeForm) {
    SavedFile file(QStringLiteral("Café"), {makeContact(QStringLiteral("Zoë"))});
    FolderTree& tree = file.read;
    Folder* cafe = tree.first()->child(1);
    EXPECT_EQ(ContactFile::formToWrite(tree), TextForm::CodePage);
    ASSERT_TRUE(cafe->appendContacts(blockOf({makeContact(kWorldName)})));
    EXPECT_EQ(ContactFile::formToWrite(tree), TextForm::Unicode);
    FolderTree reread;
    readBytes(fileBytes(tree), reread);
    EXPECT_EQ(namesIn(*reread.first()->child(1)),
              (QStringList{QStringLiteral("Zoë|Zoë@example.org"), kWorldName + u'|' + kWorldName + "@example.org"}));

    // A folder renamed into another script does the same.
    SavedFile renamed(QStringLiteral("Work"), {});
    renamed.read.first()->child(1)->record.setName(QStringLiteral("Работа"));
    EXPECT_EQ(ContactFile::formToWrite(renamed.read), TextForm::Unicode);
}

TEST(UnicodeFile, TextsThatOutgrowTheirFieldInTheUnicodeFormAreListedBeforeTheSave) {
    // Sixty accented letters fill a sixty-byte street in Windows-1252 and need 120 bytes in UTF-8.
    const QString street = QStringLiteral("é").repeated(60);
    SavedFile file(QStringLiteral("Paris"), {makeContactWith(QStringLiteral("Zoë"), ListSlot::Home,
                                                             Layouts::addressEntry, "Street1", QString(60, u'X'))});
    FolderTree& tree = file.read;
    EXPECT_TRUE(ContactFile::textCutsOnSave(tree).empty()) << "nothing is cut while the file keeps its form";
    addFolder(tree, tree.first(), QStringLiteral("Москва"), 300, {makeContact(QStringLiteral("Иван"))});
    const std::vector<TextCut> cuts = ContactFile::textCutsOnSave(tree);
    ASSERT_EQ(cuts.size(), 1u);
    EXPECT_EQ(cuts[0].contact, QStringLiteral("Zoë"));
    EXPECT_EQ(cuts[0].field, QStringLiteral("Home.Street1"));
    EXPECT_EQ(cuts[0].full, street);
    EXPECT_EQ(cuts[0].kept, QStringLiteral("é").repeated(30));
}

TEST(UnicodeFile, ADocumentSavesShortenedTextsOnlyWithTheUsersConsent) {
    TestHome home;
    const QString path = home.path(QStringLiteral("paris.qrv"));
    {
        SavedFile file(QStringLiteral("Paris"), {makeContactWith(QStringLiteral("Zoë"), ListSlot::Home,
                                                                 Layouts::addressEntry, "City", QString(60, u'X'))});
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(file.bytes);
    }
    ContactDocument document;
    ASSERT_TRUE(document.open(path, {}).ok());
    addFolder(document.tree(), document.tree().first(), QStringLiteral("Киев"), 300, {});
    const ContactDocument::SaveResult refused = document.save(false);
    EXPECT_EQ(refused.status, ContactDocument::SaveResult::Status::TextsShortened);
    EXPECT_TRUE(refused.error.contains(QStringLiteral("Home.City"))) << qPrintable(refused.error);
    EXPECT_TRUE(readFile(path).startsWith(ContactFile::kMagic)) << "nothing was written";
    ASSERT_TRUE(document.save(false, {false, false, true}).ok());
    EXPECT_TRUE(readFile(path).startsWith(ContactFile::kUnicodeMagic));
    EXPECT_TRUE(ContactFile::textCutsOnSave(document.tree()).empty());
}

TEST(StoredText, CutsFallBetweenCharacters) {
    EXPECT_EQ(StoredText::encode(QStringLiteral("aé"), 2), QByteArray("a"));
    EXPECT_EQ(StoredText::encode(QStringLiteral("王小明"), 8), QStringLiteral("王小").toUtf8());
    EXPECT_EQ(StoredText::encode(QStringLiteral("😀x"), 3), QByteArray());
    EXPECT_TRUE(StoredText::fitsCodePage(QStringLiteral("Zoë €")));
    EXPECT_FALSE(StoredText::fitsCodePage(QStringLiteral("Łódź")));
}

// The search box and quorvin-cli find: case and accents aside, in every script.
struct FoldCase {
    const char* typed;
    const char* stored;
    bool found;
};

TEST(SearchFold, PeopleAreFoundWhateverTheirCaseAndAccents) {
    const FoldCase cases[] = {
        {"дмитрий", "Дмитрий Иванов", true},
        {"angstrom", "Anders Ångström", true},
        {"muller", "Günter Müller", true},
        {"lukasz zolc", "Łukasz Żółć", true},
        {"AERO", "Ærø Island", true},
        {"σωκρατησ", "Σωκράτης", true},
        {"ΣΩΚΡΆΤΗΣ", "σωκρατης", true},
        {"strasse", "Hauptstraße", true},
        {"nguyen van", "Nguyễn Văn An", true},
        {"王小", "王小明", true},
        {"李", "Дмитрий", false},
        {"kowalski", "Łukasz Żółć", false},
        {"かわ", "がわ", false},
        {"😀", "Zoë 😀", true},
    };
    for (const FoldCase& c : cases) {
        const SearchText text = SearchText::fromTyped(QString::fromUtf8(c.typed));
        const QByteArray stored(c.stored);
        EXPECT_EQ(text.occursInStored(stored.constData(), stored.size()), c.found) << c.typed << " in " << c.stored;
    }
}

TEST(SearchFold, FolderFinderLooksThroughEveryTextOfAnOldFile) {
    SavedFile file(QStringLiteral("Café"), {makeContactWith(QStringLiteral("Ann"), ListSlot::Home,
                                                            Layouts::addressEntry, "City", QStringLiteral("Köln"))});
    const FolderFinder koln(file.read, SearchText::fromTyped(QStringLiteral("KOLN")));
    EXPECT_EQ(koln.findFrom(nullptr), &file.folder());
    const FolderFinder cafe(file.read, SearchText::fromTyped(QStringLiteral("cafe")));
    EXPECT_EQ(cafe.findFrom(nullptr), &file.folder());
    const FolderFinder absent(file.read, SearchText::fromTyped(QStringLiteral("Berlin")));
    EXPECT_EQ(absent.findFrom(nullptr), nullptr);
}

// Stored bytes are folded as they are decoded; a byte that starts no character reads as U+FFFD,
// as Qt reads it, so no damaged text can run the fold past its room.
TEST(SearchFold, StoredBytesFoldAsTheirDecodedText) {
    const QByteArray samples[] = {
        "Ann",
        "\xC3\x85ngstr\xC3\xB6m",
        "\xE7\x8E\x8B",
        "\xF0\x9F\x98\x80x",
        "\xC3\x9F\xC3\x86",
        "a\xC3",
        "\xFF",
        "\xC0\xAF",
        "\xED\xA0\x80",
        "\xF4\x90\x80\x80",
        "\xF0\x9F\x98",
        "\xE2\x82z",
    };
    for (const QByteArray& bytes : samples) {
        QString fromBytes;
        SearchFold::appendFoldedUtf8(bytes.constData(), bytes.size(), fromBytes);
        EXPECT_EQ(fromBytes, SearchFold::folded(QString::fromUtf8(bytes))) << bytes.toHex().constData();
    }
}

// The window folds a file's blocks on a thread of its own after opening it; a folder changed
// meanwhile is searched as it is now, never as it was folded.
TEST(SearchFold, TextsFoldedAfterOpeningGiveWayToLaterChanges) {
    TestHome home;
    FolderTree tree;
    tree.buildNewFile();
    for (int i = 0; i < 20; ++i)
        addFolder(tree, tree.first(), QStringLiteral("F%1").arg(i), 200 + i,
                  {makeContact(QStringLiteral("Ann %1").arg(i)), makeContact(QStringLiteral("Bo %1").arg(i))});
    const QString path = home.path(QStringLiteral("warm.qrv"));
    ASSERT_TRUE(ContactFile::save(path, tree, {}, false).ok);

    ContactDocument document;
    document.setWarmsSearchAfterOpen(true);
    ASSERT_TRUE(document.open(path, {}).ok());
    Folder* changed = nullptr;
    for (Folder* f = document.tree().first(); f && !changed; f = document.tree().next(f))
        changed = f->record.name() == QStringLiteral("F7") ? f : nullptr;
    ASSERT_NE(changed, nullptr);
    ASSERT_TRUE(changed->appendContacts(blockOf({makeContact(kWorldName)})));
    document.waitForSearchWarmup();

    const FolderFinder world(document.tree(), SearchText::fromTyped(QStringLiteral("łódź")));
    EXPECT_EQ(world.findFrom(nullptr), changed);
    const FolderFinder bo(document.tree(), SearchText::fromTyped(QStringLiteral("bo 13")));
    ASSERT_NE(bo.findFrom(nullptr), nullptr);
    EXPECT_EQ(bo.findFrom(nullptr)->record.name(), QStringLiteral("F13"));
    const FolderFinder absent(document.tree(), SearchText::fromTyped(QStringLiteral("Kowalski")));
    EXPECT_EQ(absent.findFrom(nullptr), nullptr);
}

} // namespace

// Contacts given a UUID keep an old file in its form; a contact with what only the Unicode form can
// hold (a UID of another program, properties kept from a vCard) turns it to the Unicode form under a
// magic the first Unicode readers do not take for theirs.
TEST(UnicodeFile, ContactsWithUidsAndKeptPropertiesKeepTheirFormAsLongAsTheyCan) {
    ContactRecord zoe = makeContact(QStringLiteral("Zoë"));
    zoe.ensureUid();
    SavedFile file(QStringLiteral("Café"), {zoe});
    EXPECT_TRUE(file.bytes.startsWith(ContactFile::kMagic));
    EXPECT_EQ(FolderContactBlock::unpackFolder(file.folder()).contacts.at(0).uid(), zoe.uid());

    ContactRecord phone = makeContact(QStringLiteral("Ann"));
    phone.setUid(QStringLiteral("4711@phone.example"));
    phone.setKeptVCardLines({"X-SOCIALPROFILE;TYPE=mastodon:https://social.example/@ann"});
    Folder* cafe = file.read.first()->child(1);
    ASSERT_TRUE(cafe->appendContacts(blockOf({phone})));
    EXPECT_EQ(ContactFile::formToWrite(file.read), TextForm::Unicode);
    const QByteArray bytes = fileBytes(file.read);
    EXPECT_TRUE(bytes.startsWith(ContactFile::kExtendedMagic));
    FolderTree reread;
    readBytes(bytes, reread);
    const std::vector<ContactRecord> back = FolderContactBlock::unpackFolder(*reread.first()->child(1)).contacts;
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0].uid(), zoe.uid());
    EXPECT_EQ(back[1].uid(), phone.uid());
    EXPECT_EQ(back[1].keptVCardLines(), phone.keptVCardLines());
    EXPECT_EQ(fileBytes(reread), bytes);

    const SavedFile world(kWorldName, {makeContact(kWorldName)});
    EXPECT_TRUE(world.bytes.startsWith(ContactFile::kUnicodeMagic)) << "no extension, the first Unicode form";
}

// A large block is converted to the old form a piece at a time as it is written: the file holds
// exactly what converting it whole gives, a damaged rest at its end included.
TEST(UnicodeFile, ALargeBlockIsWrittenInTheOldFormPieceByPiece) {
    std::vector<ContactRecord> contacts;
    for (int i = 0; i < 600; ++i) // about 2.4 MB: three pieces
        contacts.push_back(makeContact(QStringLiteral("Zoë Ångström %1").arg(i)));
    FolderTree tree;
    tree.buildNewFile();
    Folder* folder = addFolder(tree, tree.first(), QStringLiteral("Many"), 200, contacts);
    QByteArray block = blockOf(contacts) + QByteArray("\x01\x02 a damaged rest", 17);
    folder->setContacts(block);
    const QByteArray bytes = fileBytes(tree);
    ASSERT_TRUE(bytes.startsWith(ContactFile::kMagic));
    TextFormConversion::convertBlock(block, TextForm::Unicode, TextForm::CodePage, nullptr);
    EXPECT_TRUE(bytes.endsWith(block));
    EXPECT_EQ(bytes.count(Cp1252::fromUnicode(QStringLiteral("Zoë Ångström 599"))), 3) << "name, e-mail, its entry";
}

// A file read with its blocks left on disk is saved again under the magic it needs, whether its
// blocks hold extension areas or not.
TEST(UnicodeFile, BlocksLeftInTheFileKeepTheirMagicThroughASave) {
    TestHome home;
    ContactRecord ann = makeContact(kWorldName);
    ann.setUid(QStringLiteral("ann@phone.example"));
    for (const bool extended : {false, true}) {
        FolderTree written;
        written.buildNewFile();
        addFolder(written, written.first(), QStringLiteral("F"), 200, {extended ? ann : makeContact(kWorldName)});
        const QString first = home.path(QStringLiteral("first.qrv")), second = home.path(QStringLiteral("second.qrv"));
        ASSERT_TRUE(ContactFile::save(first, written, nullptr, false).ok);
        FolderTree read;
        ASSERT_TRUE(ContactFile::read(first, read, {}).ok());
        ASSERT_TRUE(read.first()->child(1)->contactsInFile());
        ASSERT_TRUE(ContactFile::save(second, read, nullptr, false).ok);
        QFile saved(second);
        ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
        EXPECT_EQ(
            saved.read(ContactFile::kMagicSize),
            QByteArray(extended ? ContactFile::kExtendedMagic : ContactFile::kUnicodeMagic, ContactFile::kMagicSize));
    }
}

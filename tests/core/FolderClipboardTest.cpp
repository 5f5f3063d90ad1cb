/*
 * Checks how folders travel through the clipboard: written to bytes, read back and pasted into a
 * tree, and also turned into plain text. The data is made of nested chunks, each with an 8-byte
 * header holding type and body size as little-endian 32-bit numbers. Some tests write real folders
 * from CopySource and inspect or paste the bytes, while others assemble chunks by hand to get
 * damaged or foreign data. A read can return folders together with an error, so both are checked.
 */
#include "core/clipboard/FolderClipboard.h"
#include "core/clipboard/ContactText.h"
#include "core/clipboard/FolderPaste.h"
#include "core/document/ContactDocument.h"

#include "ContactFixtures.h"
#include "TestSupport.h"

#include <QtEndian>

#include <random>

namespace {

// There is no bounds check: the caller must make sure that four bytes exist at pos.
quint32 u32At(const QByteArray& data, qsizetype pos) {
    return qFromLittleEndian<quint32>(data.constData() + pos);
}

// The size field counts the body without the 8-byte header, so a 17-byte body makes a chunk of 25
// bytes. Calls are nested to put chunks inside a node.
QByteArray chunk(quint32 type, const QByteArray& body) {
    QByteArray out(8, '\0');
    qToLittleEndian<quint32>(type, out.data());
    qToLittleEndian<quint32>(static_cast<quint32>(body.size()), out.data() + 4);
    return out + body;
}

// The fixed part is 17 bytes, beginning with the child count and otherwise zero. Child nodes
// follow inside the same body, so the chunk size covers them too. The count is given separately
// from the nodes so that a test can make them disagree.
QByteArray baseBody(quint32 children, const QByteArray& childNodes = {}) {
    QByteArray body(17, '\0');
    qToLittleEndian<quint32>(children, body.data());
    return body + childNodes;
}

// Writes the code units in little-endian order on any machine and adds no terminator; the chunk
// size alone marks the end of the text.
QByteArray utf16(const QString& text) {
    QByteArray out;
    for (QChar c : text) {
        char unit[2];
        qToLittleEndian<quint16>(c.unicode(), unit);
        out.append(unit, 2);
    }
    return out;
}

std::vector<ContactRecord> contacts(const QString& prefix, int n) {
    std::vector<ContactRecord> list;
    for (int i = 1; i <= n; ++i)
        list.push_back(makeContact(prefix + QString::number(i)));
    return list;
}

// "Friends" (3 contacts) with "Near" (1) and "Far" (1): five contacts in three folders, with looks.
struct CopySource {
    CopySource() {
        tree.buildNewFile();
        home = tree.topLevel(0);
        friends = addFolder(tree, home, QStringLiteral("Friends"), 120, contacts(QStringLiteral("F"), 3));
        friends->record.setIconIndex(12);
        friends->record.setFlagIndex(5);
        friends->record.setTextColor(0x0000ff);
        near = addFolder(tree, friends, QStringLiteral("Near"), 121, contacts(QStringLiteral("N"), 1));
        far = addFolder(tree, friends, QStringLiteral("Far"), 122, contacts(QStringLiteral("R"), 1));
        far->record.setFlagIndex(37);
        tree.setExpanded(friends, true);
        // The new file already holds a home folder with one child, and "Friends" was added after
        // that child, so index 0 is still "Folder 1". It has no children and serves as an empty
        // place to paste into.
        target = tree.child(home, 0); // "Folder 1"
    }
    FolderTree tree;
    Folder* home;
    Folder* friends;
    Folder* near;
    Folder* far;
    Folder* target;
};

// Compares two sub-trees recursively, with contacts compared in their stored form. The level is
// left out because a copy may sit deeper than its original.
void expectSameFolder(const Folder& copy, const Folder& original) {
    EXPECT_EQ(copy.record.name(), original.record.name());
    EXPECT_EQ(copy.record.folderId(), original.record.folderId());
    EXPECT_EQ(copy.record.iconIndex(), original.record.iconIndex());
    EXPECT_EQ(copy.record.flagIndex(), original.record.flagIndex());
    EXPECT_EQ(copy.record.textColor(), original.record.textColor());
    EXPECT_EQ(copy.record.contactCount(), original.record.contactCount());
    EXPECT_EQ(copy.readContacts(), original.readContacts());
    // Must stop here on a mismatch, or the loop would ask the original for children it does not
    // have.
    ASSERT_EQ(copy.childCount(), original.childCount());
    for (int i = 0; i < copy.childCount(); ++i)
        expectSameFolder(*copy.child(i), *original.child(i));
}

// Reading damaged data may end in three ways: no error, or one of two fixed messages.
bool isKnownOutcome(const QString& error) {
    return error.isEmpty() || error == FolderClipboard::anchorMissingText() ||
           error == FolderClipboard::unexpectedDataText();
}

} // namespace

TEST(FolderClipboardFormat, OneFolderIsANodeWithBaseUserAndCaptionChunks) {
    CopySource s;
    const FolderClipboard::WriteResult written = FolderClipboard::write({s.near});
    ASSERT_TRUE(written.error.isEmpty());
    const QByteArray& d = written.data;
    const QByteArray block = *s.near->readContacts();
    // The user chunk holds a 23-byte heading, a 132-byte folder record, a 4-byte contact size and
    // then the contact block. The caption "Near" takes two bytes for each of its four characters.
    const int userSize = 23 + 132 + 4 + block.size();
    const int captionSize = 2 * 4;
    ASSERT_EQ(d.size(), 8 + (8 + 17) + (8 + userSize) + (8 + captionSize));
    EXPECT_EQ(u32At(d, 0), 1u);
    EXPECT_EQ(u32At(d, 4), quint32(d.size() - 8));
    EXPECT_EQ(u32At(d, 8), 2u);
    EXPECT_EQ(u32At(d, 12), 17u);
    EXPECT_EQ(u32At(d, 16), 0u); // no children
    const quint16 states = qFromLittleEndian<quint16>(d.constData() + 24);
    EXPECT_EQ(states & 0x0216, 0);  // transient bits written as 0
    EXPECT_EQ(states & 0x81, 0x81); // initialised, visible
    // Skips the node header (8), the base header (8) and the base body (17), which puts the user
    // chunk at offset 33.
    const qsizetype user = 8 + 8 + 17;
    EXPECT_EQ(u32At(d, user), 4u);
    EXPECT_EQ(u32At(d, user + 4), quint32(userSize));
    EXPECT_EQ(d.mid(user + 8, 23), QByteArray("Lorq - SPFolder v1.3 - "));
    const FolderRecord record = FolderRecord::fromBytes(d.constData() + user + 8 + 23);
    EXPECT_EQ(record.level(), 2); // Quorvin > Friends > Near
    EXPECT_EQ(record.folderId(), 121);
    // The contact size lies behind heading and record, at 23 + 132 = 155, and the contact block
    // begins four bytes later, at 159.
    EXPECT_EQ(qFromLittleEndian<qint32>(d.constData() + user + 8 + 155), block.size());
    EXPECT_EQ(d.mid(user + 8 + 159, block.size()), block);
    const qsizetype caption = user + 8 + userSize;
    EXPECT_EQ(u32At(d, caption), 3u);
    EXPECT_EQ(d.mid(caption + 8), utf16(QStringLiteral("Near")));
}

TEST(FolderClipboardFormat, ExpandedAndChildrenFollowTheTree) {
    CopySource s;
    const QByteArray d = FolderClipboard::write({s.friends}).data;
    EXPECT_EQ(u32At(d, 16), 2u);
    const quint16 states = qFromLittleEndian<quint16>(d.constData() + 24);
    EXPECT_TRUE(states & (1 << 5));
    EXPECT_TRUE(states & (1 << 6));
    // The base chunk's size counts the two child nodes.
    const FolderClipboard::ReadResult read = FolderClipboard::read(d);
    ASSERT_TRUE(read.error.isEmpty());
    ASSERT_EQ(read.folders.size(), 1u);
    EXPECT_TRUE(read.folders[0].expanded());
    EXPECT_TRUE(read.folders[0].record.expanded());
    ASSERT_EQ(read.folders[0].children.size(), 2u);
    EXPECT_EQ(read.folders[0].children[1].caption, QStringLiteral("Far"));
}

TEST(FolderClipboardPaste, CopyOfThreeFoldersWithFiveContactsKeepsEverythingAndSurvivesSaving) {
    TestHome home;
    ContactDocument doc;
    FolderTree& tree = doc.tree();
    CopySource s;
    // The folders themselves move to the document's tree, so the pointers in s stay usable, but
    // from here on they belong with tree and not with s.tree.
    tree.takeContentFrom(s.tree);
    const qint32 lastId = tree.lastFolderId();
    const QByteArray data = FolderClipboard::write({s.friends}).data;

    const FolderPaste::Result pasted = FolderPaste::paste(tree, s.target, data, false);
    EXPECT_TRUE(pasted.error.isEmpty());
    EXPECT_TRUE(pasted.renamed.isEmpty());
    ASSERT_EQ(pasted.added.size(), 1);
    ASSERT_EQ(s.target->childCount(), 1);
    expectSameFolder(*s.target->child(0), *s.friends);
    EXPECT_EQ(s.friends->parent(), s.home); // the original stays
    // The copies keep the folder ids of their originals, so no new id is drawn.
    EXPECT_EQ(tree.lastFolderId(), lastId);
    // Two folders from the new file, three originals and three copies.
    EXPECT_EQ(tree.folderCount(), 2 + 3 + 3);

    const QString path = home.path(QStringLiteral("pasted.qrv"));
    ASSERT_TRUE(doc.saveAs(path, false).ok());
    ContactDocument reopened;
    ASSERT_TRUE(reopened.open(path, {}).ok());
    // Follows the path home folder, "Folder 1", pasted copy. The first document is still open, so
    // its original can be compared with what came back from disk.
    Folder* copy = reopened.tree().child(reopened.tree().child(reopened.tree().topLevel(0), 0), 0);
    ASSERT_EQ(copy->record.name(), QStringLiteral("Friends"));
    expectSameFolder(*copy, *s.friends);
    EXPECT_EQ(FolderContactBlock::unpackFolder(*copy).contacts.size(), 3u);
}

// A folder whose texts fit Windows-1252 travels in that form, as older copies of the program read
// it; any other in the Unicode form, which they skip instead of misreading.
TEST(FolderClipboardPaste, NamesInEveryScriptTravelInTheUnicodeForm) {
    for (const QString& name : {QStringLiteral("Zoë"), QStringLiteral("Дмитрий 王小明 Łódź")}) {
        FolderTree tree;
        tree.buildNewFile();
        Folder* source = addFolder(tree, tree.first(), name, 300, {makeContact(name)});
        const QByteArray data = FolderClipboard::write({source}).data;
        const bool fits = name == QStringLiteral("Zoë");
        EXPECT_EQ(data.contains(FolderClipboard::kMagic), fits) << qPrintable(name);
        EXPECT_EQ(data.contains(FolderClipboard::kUnicodeMagic), !fits) << qPrintable(name);
        // The copy lands beside its source, so repeated names must be allowed here; otherwise it
        // would be renamed and the name check below would fail.
        const FolderPaste::Result pasted = FolderPaste::paste(tree, tree.first(), data, true);
        ASSERT_EQ(pasted.added.size(), 1);
        const Folder& copy = *pasted.added.front();
        EXPECT_EQ(copy.record.name(), name);
        EXPECT_EQ(FolderContactBlock::unpackFolder(copy).contacts.at(0).text("Name"), name);
    }
}

TEST(FolderClipboardPaste, ThePastedCopyIsNotComparedWithItself) {
    CopySource s;
    const QByteArray data = FolderClipboard::write({s.near}).data;
    EXPECT_TRUE(FolderPaste::paste(s.tree, s.target, data, false).renamed.isEmpty());
    // Beside the original, the sibling of the same name is met: the copy is named anew.
    const FolderPaste::Result beside = FolderPaste::paste(s.tree, s.friends, data, false);
    using Renamed = QPair<QString, QString>;
    EXPECT_EQ(beside.renamed, QList<Renamed>{Renamed(QStringLiteral("Near"), QStringLiteral("Near (2)"))});
    EXPECT_EQ(s.friends->child(2)->record.name(), QStringLiteral("Near (2)"));
    // "Near (2)" is taken by the paste before, so the number goes up to 3. With duplicates
    // allowed, as in the next line, the name stays as it is.
    EXPECT_EQ(FolderPaste::paste(s.tree, s.friends, data, false).renamed.first().second, QStringLiteral("Near (3)"));
    EXPECT_TRUE(FolderPaste::paste(s.tree, s.friends, data, true).renamed.isEmpty());
}

TEST(FolderClipboardPaste, DataWithoutTheFolderHeaderMakesNamedHomeFolders) {
    // A user chunk without the known heading yields no folder record. The folder then gets its
    // name from the caption chunk and arrives as a home folder with no contacts.
    const QByteArray other = chunk(4, QByteArray(200, 'x'));
    const QByteArray data = chunk(1, chunk(2, baseBody(0)) + other + chunk(3, utf16(QStringLiteral("Elsewhere"))));
    FolderTree tree;
    tree.buildNewFile();
    const FolderPaste::Result pasted = FolderPaste::paste(tree, tree.topLevel(0), data, false);
    ASSERT_TRUE(pasted.error.isEmpty());
    ASSERT_EQ(pasted.added.size(), 1);
    const Folder* f = pasted.added[0];
    EXPECT_EQ(f->record.name(), QStringLiteral("Elsewhere"));
    EXPECT_TRUE(f->record.isHome());
    EXPECT_EQ(f->record.contactCount(), 0);
    EXPECT_EQ(f->contactsSize(), 0);
}

TEST(FolderClipboardRead, DamagedDataGivesOneOfTheTwoMessagesAndKeepsWhatWasRead) {
    const QByteArray good = chunk(1, chunk(2, baseBody(0)) + chunk(3, utf16(QStringLiteral("A"))));
    struct Case {
        const char* name;
        QByteArray data;
        QString error;
        // Top-level folders returned despite the error.
        size_t folders;
    };
    // A node whose own size runs past the data yields no folder, but one that was entered is kept
    // even if its contents fail. In the cut child chunk, 20 of 25 bytes remain: the header
    // promises 17 bytes and only 12 follow. The contact case promises 16 bytes and supplies none;
    // its size field is built with an explicit length because it contains zero bytes.
    const std::vector<Case> cases = {
        {"a base chunk where a node is expected", chunk(2, baseBody(0)), FolderClipboard::anchorMissingText(), 0},
        {"a good node, then junk", good + QByteArray(12, '\x07'), FolderClipboard::anchorMissingText(), 1},
        {"a node longer than the data", good.left(good.size() - 1), FolderClipboard::unexpectedDataText(), 0},
        {"a child chunk past its node's end", chunk(1, chunk(2, baseBody(0)).left(20)),
         FolderClipboard::unexpectedDataText(), 1},
        {"more children than present", chunk(1, chunk(2, baseBody(3, good))), FolderClipboard::anchorMissingText(), 1},
        {"contact size past the chunk",
         chunk(1,
               chunk(4, QByteArray("Lorq - SPFolder v1.3 - ") + QByteArray(132, '\0') + QByteArray("\x10\0\0\0", 4))),
         FolderClipboard::unexpectedDataText(), 1},
        {"unknown chunks are skipped", chunk(1, chunk(9, "zz") + chunk(3, utf16(QStringLiteral("B")))), QString(), 1},
    };
    for (const Case& c : cases) {
        const FolderClipboard::ReadResult read = FolderClipboard::read(c.data);
        EXPECT_EQ(read.error, c.error) << c.name;
        EXPECT_EQ(read.folders.size(), c.folders) << c.name;
    }
}

TEST(FolderClipboardRead, EveryCutShortLengthAndRandomBytesEndCleanly) {
    CopySource s;
    const QByteArray data = FolderClipboard::write({s.friends, s.target}).data;
    // The header of the first node plus its stated body size gives the offset where the second
    // node begins.
    const qsizetype firstNode = 8 + u32At(data, 4);
    for (qsizetype n = 0; n < data.size(); ++n) {
        const FolderClipboard::ReadResult read = FolderClipboard::read(data.left(n));
        ASSERT_TRUE(isKnownOutcome(read.error)) << n;
        // Cut between the two nodes, the first is whole data of its own.
        ASSERT_EQ(read.error.isEmpty(), n == 0 || n == firstNode) << "cut at " << n;
    }
    // The fixed seed makes a failing round repeatable, as this generator gives the same sequence
    // everywhere.
    std::mt19937 random(17);
    // Every round damages a fresh copy in up to four places. A changed byte may fall on harmless
    // content, so a read without error is accepted as well.
    for (int round = 0; round < 2000; ++round) {
        QByteArray bytes = data;
        for (int flips = 0; flips < 4; ++flips)
            bytes[random() % bytes.size()] = char(random());
        ASSERT_TRUE(isKnownOutcome(FolderClipboard::read(bytes).error)) << round;
    }
}

TEST(FolderClipboardRead, AVeryDeepTreeIsRefusedNotFollowed) {
    QByteArray nested = chunk(1, chunk(2, baseBody(0)));
    // Each pass wraps the previous node as the single child of a new one, adding 33 bytes and one
    // level. The data is well formed to the end; only its depth of 2001 levels makes the reader
    // give up.
    for (int depth = 0; depth < 2000; ++depth)
        nested = chunk(1, chunk(2, baseBody(1, nested)));
    EXPECT_EQ(FolderClipboard::read(nested).error, FolderClipboard::anchorMissingText());
}

// Where a folder's contacts can no longer be had from.
class LostSource final : public BlockSource {
public:
    // Fails without filling the buffer, so the caller can go only by the result.
    bool read(qint64, qint64, char*) const override { return false; }
    bool isIntact() const override { return false; }
};

TEST(FolderClipboardWrite, AFolderWhoseContactsCannotBeReadIsNotCopied) {
    CopySource s;
    Folder* last = s.tree.last();
    last->setContactsInFile(std::make_shared<LostSource>(), 0, 100);
    const FolderClipboard::WriteResult written = FolderClipboard::write({last});
    // One unreadable folder leaves no data at all, and the error names that folder.
    EXPECT_TRUE(written.data.isEmpty());
    EXPECT_TRUE(written.error.contains(last->record.name()));
}

TEST(ContactTextForm, OneLinePerContactWithNameMailAndPhone) {
    ContactRecord full = makeContact(QStringLiteral("Ann Lee"));
    full.setText("DefEMailAddress", QStringLiteral("ann@example.org"));
    full.setText("DefTelephoneNumber", QStringLiteral("555 0101"));
    ContactRecord nameOnly = makeContact(QStringLiteral("Bo"));
    ContactRecord noMail = makeContact(QStringLiteral("Cy"));
    noMail.setText("DefTelephoneNumber", QStringLiteral("555 0303"));
    // An empty field in the middle keeps its tab, so Cy's phone stays in the third column, while
    // empty fields at the end of a line are dropped together with their tabs.
    EXPECT_EQ(ContactText::lines({&full, &nameOnly, &noMail}),
              QStringLiteral("Ann Lee\tann@example.org\t555 0101\nBo\nCy\t\t555 0303\n"));
    CopySource s;
    // A folder's own contacts come first, then those of its sub-folders in tree order.
    EXPECT_EQ(ContactText::ofFolders({s.friends}), QStringLiteral("F1\nF2\nF3\nN1\nR1\n"));
}

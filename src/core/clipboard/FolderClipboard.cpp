/*
 * Writes folders with their sub-trees to a byte stream of nested chunks and reads such a stream
 * back. writeNode calls itself for the children while the parent's base chunk is still open;
 * Reader follows the same nesting with node and base calling each other. Contacts are in the
 * Unicode form in memory and may travel in the code page form, so both directions convert. A
 * failed write gives no data, while a failed read keeps the folders read up to that point.
 */
#include "core/clipboard/FolderClipboard.h"

#include "core/model/TextFormConversion.h"
#include "core/text/StoredText.h"

#include "core/model/Folder.h"

#include <QtEndian>

#include <array>
#include <cstring>

namespace FolderClipboard {

namespace {

// These numbers stand in the stream itself, so changing one makes data from another copy of the
// program unreadable.
enum ChunkType : quint32 { kNode = 1, kBase = 2, kCaption = 3, kUser = 4 };
constexpr int kHeaderSize = 8;
// The fixed part before the children: count 4, row height 4, states 2, three single bytes and a
// last 4 make 17.
constexpr int kBaseSize = 17;
// A sub-tree deeper than this is taken as damage: each level costs the reader a stack frame.
constexpr int kMaxDepth = 512;
constexpr quint32 kDefaultRowHeight = 18;
constexpr quint8 kMiddleAlignment = 50;

// View-state bits kept with a folder: initialised, expanded, has children, visible, selected.
quint16 viewStates(const Folder& f) {
    // A closed folder without children gives 1 + 128 = 129; an expanded one with children adds 32
    // and 64, giving 225, and being selected adds 256.
    quint16 bits = 1u | (1u << 7);
    if (f.isExpanded())
        bits |= 1u << 5;
    if (f.childCount() > 0)
        bits |= 1u << 6;
    if (f.isSelected())
        bits |= 1u << 8;
    return bits;
}

template <typename T> void put(QByteArray& out, T value) {
    char bytes[sizeof(T)];
    qToLittleEndian<T>(value, bytes);
    out.append(bytes, sizeof(T));
}

// Writes a chunk header whose size is filled in by closeChunk once the body is written.
qsizetype openChunk(QByteArray& out, quint32 type) {
    put<quint32>(out, type);
    put<quint32>(out, 0);
    return out.size();
}

// The size field is the four bytes just before the body. Positions are kept as offsets because the
// array may move in memory as it grows, which would leave a pointer dangling.
void closeChunk(QByteArray& out, qsizetype bodyStart) {
    qToLittleEndian<quint32>(static_cast<quint32>(out.size() - bodyStart), out.data() + bodyStart - 4);
}

// On failure the open chunks stay unfinished in the output, so the caller has to discard it, as
// write does.
bool writeNode(QByteArray& out, const Folder& f, QString& error) {
    const qsizetype node = openChunk(out, kNode);
    const qsizetype base = openChunk(out, kBase);
    put<quint32>(out, static_cast<quint32>(f.childCount()));
    put<quint32>(out, kDefaultRowHeight);
    put<quint16>(out, viewStates(f));
    out.append(char(kMiddleAlignment)).append(char(0)).append(char(0));
    put<quint32>(out, 0);
    // The children are written before the base chunk is closed, so its size covers their whole
    // sub-trees.
    for (int i = 0; i < f.childCount(); ++i)
        if (!writeNode(out, *f.child(i), error))
            return false;
    closeChunk(out, base);

    std::optional<QByteArray> contacts = f.readContacts();
    if (!contacts) {
        error = QStringLiteral("The contacts of the folder \"%1\" cannot be read: %2")
                    .arg(f.record.name(), f.contactsProblem());
        return false;
    }
    const qsizetype user = openChunk(out, kUser);
    // One magic speaks for both the name and the block, so a single character outside the code
    // page in either sends both in the Unicode form.
    const bool codePage = StoredText::fitsCodePage(f.record.name()) && TextFormConversion::blockFitsCodePage(*contacts);
    const TextForm form = codePage ? TextForm::CodePage : TextForm::Unicode;
    TextFormConversion::convertBlock(*contacts, TextForm::Unicode, form, nullptr);
    FolderRecord record = f.record.inForm(form);
    // Expanded and Level are set on the converted copy; the folder in the tree keeps its own
    // record.
    record.setExpanded(f.isExpanded());
    record.setLevel(f.depth());
    out.append(codePage ? kMagic : kUnicodeMagic, kMagicSize).append(record.bytes(), FolderRecord::kSize);
    put<qint32>(out, static_cast<qint32>(contacts->size()));
    out.append(*contacts);
    closeChunk(out, user);

    // A folder without a name gets no caption chunk, and hasCaption is then false on reading.
    const QString caption = f.record.name();
    if (!caption.isEmpty()) {
        const qsizetype text = openChunk(out, kCaption);
        for (const QChar c : caption)
            put<quint16>(out, c.unicode());
        closeChunk(out, text);
    }
    closeChunk(out, node);
    return true;
}

// The fields a paste takes from the copied record; the reserved bytes after Expanded and after the
// name stay zero.
FolderRecord pastedRecord(const char* copied, TextForm form) {
    std::array<char, FolderRecord::kSize> bytes{};
    bytes[0] = copied[0];
    // Copies from byte 4 up to the end of the name at 13 + kNameCapacity. Bytes 1 to 3 and those
    // between the name and byte 96 are skipped and keep their zeros.
    std::memcpy(bytes.data() + 4, copied + 4, 8 + 1 + FolderRecord::kNameCapacity);
    std::memcpy(bytes.data() + 96, copied + 96, FolderRecord::kSize - 96);
    return FolderRecord::fromBytes(bytes.data(), form);
}

class Reader {
public:
    // Only a pointer into the data is kept, so the byte array must live as long as the reader.
    explicit Reader(const QByteArray& data)
        : m_data(reinterpret_cast<const uchar*>(data.constData())), m_size(data.size()) {}

    ReadResult readAll() {
        ReadResult result;
        qsizetype pos = 0;
        // Each node read moves pos on by at least its 8-byte header, so the loop ends at the end
        // of the data or at the first error.
        while (pos < m_size && node(pos, m_size, result.folders, 0)) {
        }
        result.error = m_error;
        return result;
    }

private:
    quint32 u32(qsizetype pos) const { return qFromLittleEndian<quint32>(m_data + pos); }

    bool fail(const QString& text) {
        m_error = text;
        return false;
    }

    // Reads the node chunk at `pos`, which must end by `limit`, into a new folder of `into`.
    bool node(qsizetype& pos, qsizetype limit, std::vector<PastedFolder>& into, int depth) {
        // The length test comes first because u32 checks no bounds itself.
        if (limit - pos < kHeaderSize || u32(pos) != kNode || depth > kMaxDepth)
            return fail(anchorMissingText());
        const qsizetype body = pos + kHeaderSize;
        // The size can be any 32-bit number. Comparing it with the bytes left, instead of adding
        // it to a position first, rules out an overflow; the difference cannot be negative after
        // the test above.
        if (u32(pos + 4) > quint64(limit - body))
            return fail(unexpectedDataText());
        const qsizetype end = body + u32(pos + 4);
        into.emplace_back();
        // The reference stays valid while the node is read, since children go into folder.children
        // and not into this vector. Being added before its chunks are read, a damaged node remains
        // in the result.
        PastedFolder& folder = into.back();
        // pos is also the caller's position: it finishes at end, where the next sibling starts.
        for (pos = body; pos < end;) {
            if (end - pos < kHeaderSize || u32(pos + 4) > quint64(end - pos - kHeaderSize))
                return fail(unexpectedDataText());
            const qsizetype chunkBody = pos + kHeaderSize;
            const qsizetype chunkEnd = chunkBody + u32(pos + 4);
            if (u32(pos) == kBase && !base(folder, chunkBody, chunkEnd, depth))
                return false;
            if (u32(pos) == kUser && !user(folder, chunkBody, chunkEnd))
                return false;
            if (u32(pos) == kCaption)
                caption(folder, chunkBody, chunkEnd);
            // Goes by the chunk's stated size, so unknown chunk types and spare bytes after a
            // chunk's known content are passed over.
            pos = chunkEnd;
        }
        return true;
    }

    bool base(PastedFolder& folder, qsizetype body, qsizetype end, int depth) {
        if (end - body < kBaseSize)
            return fail(unexpectedDataText());
        // The states follow the child count and the row height, 4 bytes each.
        folder.states = qFromLittleEndian<quint16>(m_data + body + 8);
        const quint32 count = u32(body);
        qsizetype pos = body + kBaseSize;
        // No room is reserved for the stated count. If it says 3 and only two nodes are there, the
        // third call fails with the missing-anchor text.
        for (quint32 i = 0; i < count; ++i)
            if (!node(pos, end, folder.children, depth + 1))
                return false;
        return true;
    }

    // Data from a program without our folder header leaves the record all zero.
    bool user(PastedFolder& folder, qsizetype body, qsizetype end) {
        // The magic, the record and the contact block's 4-byte size: 23 + 132 + 4 = 159 bytes come
        // before the contacts.
        constexpr qsizetype kFixed = kSmallestUserData + 4;
        if (m_size < kSmallestUserData || end - body < kMagicSize)
            return true;
        TextForm form = TextForm::CodePage;
        if (std::memcmp(m_data + body, kUnicodeMagic, kMagicSize) == 0)
            form = TextForm::Unicode;
        else if (std::memcmp(m_data + body, kMagic, kMagicSize) != 0)
            return true;
        // From here on the magic has matched, so a chunk that is too short is an error and no
        // longer foreign data.
        if (end - body < kFixed)
            return fail(unexpectedDataText());
        const qint32 n = qFromLittleEndian<qint32>(m_data + body + kSmallestUserData);
        // The size is signed, so a negative one must be refused before it is used as a length.
        if (n < 0 || n > end - body - kFixed)
            return fail(unexpectedDataText());
        folder.record = pastedRecord(reinterpret_cast<const char*>(m_data + body + kMagicSize), form);
        folder.hasRecord = true;
        // Copies the bytes, so the folder does not depend on the clipboard data and the conversion
        // can change them in place.
        folder.contacts = QByteArray(reinterpret_cast<const char*>(m_data + body + kFixed), n);
        // Blocks in memory are in the Unicode form; texts that outgrow their room there are cut.
        TextFormConversion::convertBlock(folder.contacts, form, TextForm::Unicode, &folder.textCuts);
        return true;
    }

    void caption(PastedFolder& folder, qsizetype body, qsizetype end) {
        // A second caption chunk in the same node replaces the first. In the loop an odd last byte
        // is ignored: 5 bytes give two characters.
        folder.caption.clear();
        for (qsizetype pos = body; pos + 2 <= end; pos += 2)
            folder.caption.append(QChar(qFromLittleEndian<quint16>(m_data + pos)));
        folder.hasCaption = !folder.caption.isEmpty();
    }

    const uchar* m_data;
    qsizetype m_size;
    QString m_error;
};

} // namespace

QString anchorMissingText() {
    return QStringLiteral("Stream data corrupt. A node's anchor chunk is missing.");
}

QString unexpectedDataText() {
    return QStringLiteral("Stream data corrupt. Unexpected data after node's end position.");
}

WriteResult write(const std::vector<const Folder*>& folders) {
    WriteResult result;
    for (const Folder* f : folders)
        if (!writeNode(result.data, *f, result.error)) {
            // One unreadable folder discards those already written too, so a copy is either whole
            // or empty.
            result.data.clear();
            break;
        }
    return result;
}

ReadResult read(const QByteArray& data) {
    return Reader(data).readAll();
}

} // namespace FolderClipboard

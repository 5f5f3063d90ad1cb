#include "core/text/SearchFold.h"

#include <array>
#include <memory>

namespace {

// Marks that only decorate a letter: diacritics of Latin, Greek and Cyrillic, the vowel points of
// Hebrew and the short vowels of Arabic, which most names are written without.
bool isDroppedMark(char16_t c) {
    return (c >= 0x0300 && c <= 0x036F) || (c >= 0x1AB0 && c <= 0x1AFF) || (c >= 0x1DC0 && c <= 0x1DFF) ||
           (c >= 0x20D0 && c <= 0x20FF) || (c >= 0xFE20 && c <= 0xFE2F) || (c >= 0x0591 && c <= 0x05BD) ||
           c == 0x05BF || c == 0x05C1 || c == 0x05C2 || c == 0x05C4 || c == 0x05C5 || c == 0x05C7 ||
           (c >= 0x064B && c <= 0x065F) || c == 0x0670;
}

// Letters whose plain-text spelling is not their decomposition.
QStringView spelledOut(char16_t c) {
    switch (c) {
    case 0x00DF:
    case 0x1E9E:
        return u"ss";
    case 0x00C6:
    case 0x00E6:
        return u"ae";
    case 0x0152:
    case 0x0153:
        return u"oe";
    case 0x00D8:
    case 0x00F8:
        return u"o";
    case 0x0141:
    case 0x0142:
        return u"l";
    case 0x0110:
    case 0x0111:
    case 0x00D0:
    case 0x00F0:
        return u"d";
    case 0x00DE:
    case 0x00FE:
        return u"th";
    case 0x0131:
        return u"i";
    case 0x0126:
    case 0x0127:
        return u"h";
    case 0x0166:
    case 0x0167:
        return u"t";
    case 0x013F:
    case 0x0140:
        return u"l";
    case 0x03C2:
        return u"\u03C3"; // final sigma
    default:
        return {};
    }
}

// Where letters decompose into a base and decorating marks.
bool decomposes(char16_t c) {
    return (c >= 0x00C0 && c < 0x0590) || (c >= 0x1E00 && c <= 0x1FFF) || (c >= 0xFF01 && c <= 0xFF5E) ||
           (c >= 0x2160 && c <= 0x217F);
}

void foldOne(char16_t c, QString& out) {
    if (const QStringView spelled = spelledOut(c); !spelled.isEmpty()) {
        out += spelled;
        return;
    }
    if (isDroppedMark(c))
        return;
    if (!decomposes(c)) {
        out += QChar(QChar::toCaseFolded(c));
        return;
    }
    for (QChar part : QString(QChar(c)).normalized(QString::NormalizationForm_KD)) {
        if (const QStringView spelled = spelledOut(part.unicode()); !spelled.isEmpty())
            out += spelled;
        else if (!isDroppedMark(part.unicode()))
            out += QChar(QChar::toCaseFolded(part.unicode()));
    }
}

// The folded form of every UTF-16 unit, made once: at most three units each.
struct FoldTable {
    struct Entry {
        std::array<char16_t, 3> units{};
        unsigned char size = 0;
    };
    std::unique_ptr<Entry[]> entries{new Entry[0x10000]};

    FoldTable() {
        QString folded;
        for (uint c = 0; c < 0x10000; ++c) {
            Entry& e = entries[c];
            if (QChar::isSurrogate(static_cast<char16_t>(c))) { // pairs pass through unchanged
                e.units[0] = static_cast<char16_t>(c);
                e.size = 1;
                continue;
            }
            folded.clear();
            foldOne(static_cast<char16_t>(c), folded);
            e.size = static_cast<unsigned char>(std::min<qsizetype>(folded.size(), 3));
            for (int i = 0; i < e.size; ++i)
                e.units[i] = folded[i].unicode();
        }
    }
};

// The character a UTF-8 sequence starting at `p` (not ASCII) encodes, stepping past it; a byte that
// starts no valid sequence is U+FFFD, as QString::fromUtf8 reads it.
char32_t nextUtf8(const unsigned char*& p, const unsigned char* end) {
    const unsigned char lead = *p++;
    int more = 0;
    char32_t c = 0;
    char32_t least = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        more = 1, c = lead & 0x1F, least = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        more = 2, c = lead & 0x0F, least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        more = 3, c = lead & 0x07, least = 0x10000;
    } else {
        return 0xFFFD;
    }
    if (end - p < more)
        return 0xFFFD;
    for (int i = 0; i < more; ++i)
        if ((p[i] & 0xC0) != 0x80)
            return 0xFFFD;
    for (int i = 0; i < more; ++i)
        c = (c << 6) | (p[i] & 0x3F);
    if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return 0xFFFD;
    p += more;
    return c;
}

const FoldTable& table() {
    static const FoldTable made;
    return made;
}

} // namespace

namespace SearchFold {

void appendFolded(QStringView text, QString& out) {
    const FoldTable::Entry* entries = table().entries.get();
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x80) { // ASCII, the bulk of it
            out += QChar(u >= 'A' && u <= 'Z' ? u + 32 : u);
            continue;
        }
        const FoldTable::Entry& e = entries[u];
        out.append(reinterpret_cast<const QChar*>(e.units.data()), e.size);
    }
}

char16_t* foldUtf8(const char* bytes, qsizetype length, char16_t* into) {
    const FoldTable::Entry* entries = table().entries.get();
    const auto* p = reinterpret_cast<const unsigned char*>(bytes);
    const auto* const end = p + length;
    while (p < end) {
        if (*p < 0x80) { // ASCII, the bulk of it
            const char16_t c = *p++;
            *into++ = c >= 'A' && c <= 'Z' ? c + 32 : c;
            continue;
        }
        const char32_t c = nextUtf8(p, end);
        if (c > 0xFFFF) { // beyond the table: kept as it is
            *into++ = QChar::highSurrogate(c);
            *into++ = QChar::lowSurrogate(c);
            continue;
        }
        const FoldTable::Entry& e = entries[c];
        for (int i = 0; i < e.size; ++i)
            *into++ = e.units[i];
    }
    return into;
}

void appendFoldedUtf8(const char* bytes, qsizetype length, QString& out) {
    const qsizetype start = out.size();
    out.resize(start + 2 * length);
    char16_t* const begin = reinterpret_cast<char16_t*>(out.data()) + start;
    out.resize(start + (foldUtf8(bytes, length, begin) - begin));
}

} // namespace SearchFold

/*
 * Converts between the stored bytes of the notes and a rich-text document, and measures the
 * document's text. save() writes a 20-byte header and then the HTML; load() empties the document,
 * checks the header step by step and fills the document only when all of it agrees. The background
 * colour lives on the document's root frame and travels in the header. measure() loads into a
 * document of its own, so it accepts just what load() accepts.
 */
#include "core/card/NotesDocument.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QtEndian>

namespace NotesDocument {

namespace {

constexpr char kMagic[] = "QRVNOTES";
// Leaves out the terminating zero that kMagic has as an array.
constexpr qsizetype kMagicSize = 8;
constexpr quint32 kVersion = 1;
constexpr qsizetype kHeaderSize = kMagicSize + 3 * 4;

// The caller must have checked that four bytes exist from this offset; load() does so by testing
// for the whole header first.
quint32 readU32(const QByteArray& buffer, qsizetype at) {
    return qFromLittleEndian<quint32>(buffer.constData() + at);
}

void appendU32(QByteArray& buffer, quint32 value) {
    char bytes[4];
    qToLittleEndian(value, bytes);
    buffer.append(bytes, 4);
}

LoadResult damaged(QTextDocument& document, const QString& why) {
    document.clear();
    return {LoadStatus::Damaged, why};
}

bool isTrimmed(QChar c) {
    return c.unicode() <= ' ' || c.isSpace() || c.category() == QChar::Other_Control;
}

// Counts what is left between the blanks at both ends: "  ab c " gives 4. In a text of blanks
// only, the first loop runs to the end and the result is 0.
int trimmedLength(const QString& text) {
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && isTrimmed(text[first]))
        ++first;
    while (last > first && isTrimmed(text[last - 1]))
        --last;
    return static_cast<int>(last - first);
}

} // namespace

LoadResult load(const QByteArray& buffer, QTextDocument& document) {
    document.clear();
    if (buffer.isEmpty())
        return {LoadStatus::Empty, {}};
    // Comes before the size check so that a short buffer without the mark is Foreign, while one
    // that has the mark but ends inside the header is Damaged.
    if (!buffer.startsWith(QByteArrayView(kMagic, kMagicSize))) {
        return {LoadStatus::Foreign, QStringLiteral("the notes were not written by this program")};
    }
    if (buffer.size() < kHeaderSize)
        return damaged(document, QStringLiteral("the notes are cut short"));
    const quint32 version = readU32(buffer, kMagicSize);
    if (version != kVersion)
        return damaged(document, QStringLiteral("the notes have an unknown format version %1").arg(version));
    const quint32 colour = readU32(buffer, kMagicSize + 4);
    const quint32 size = readU32(buffer, kMagicSize + 8);
    // The size must match exactly: a buffer of 120 bytes has to state 100. This also keeps the
    // read of the HTML below within the buffer.
    if (size != static_cast<quint64>(buffer.size() - kHeaderSize))
        return damaged(document, QStringLiteral("the notes are cut short or have bytes to spare"));
    document.setHtml(QString::fromUtf8(buffer.constData() + kHeaderSize, size));
    // Has to follow setHtml(), which rebuilds the document and can bring a background from the
    // HTML. The header's colour then wins, and 0 clears the background.
    setBackground(document, colour == 0 ? QColor() : QColor::fromRgba(colour));
    return {LoadStatus::Loaded, {}};
}

QByteArray save(const QTextDocument& document) {
    const QByteArray html = document.toHtml().toUtf8();
    const QColor colour = background(document);
    QByteArray buffer;
    buffer.reserve(kHeaderSize + html.size());
    buffer.append(kMagic, kMagicSize);
    appendU32(buffer, kVersion);
    appendU32(buffer, colour.isValid() ? colour.rgba() : 0);
    appendU32(buffer, static_cast<quint32>(html.size()));
    buffer.append(html);
    return buffer;
}

QColor background(const QTextDocument& document) {
    const QBrush brush = document.rootFrame()->frameFormat().background();
    return brush.style() == Qt::NoBrush ? QColor() : brush.color();
}

// Changes a copy of the frame's format and sets it back, so margins and other frame properties
// survive.
void setBackground(QTextDocument& document, const QColor& colour) {
    QTextFrameFormat format = document.rootFrame()->frameFormat();
    if (colour.isValid())
        format.setBackground(colour);
    else
        format.clearBackground();
    document.rootFrame()->setFrameFormat(format);
}

// Each run of equal format is trimmed separately, so blanks next to a format change are not
// counted: "ab " in bold followed by plain "cd" gives 4, while "ab cd" in one format gives 5.
int textLength(const QTextDocument& document) {
    int length = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (!it.fragment().charFormat().isImageFormat())
                length += trimmedLength(it.fragment().text());
    return length;
}

std::optional<int> measure(const QByteArray& buffer) {
    if (buffer.isEmpty())
        return std::nullopt;
    QTextDocument document;
    if (load(buffer, document).status != LoadStatus::Loaded)
        return std::nullopt; // an unreadable document keeps the count it was stored with
    return textLength(document);
}

} // namespace NotesDocument

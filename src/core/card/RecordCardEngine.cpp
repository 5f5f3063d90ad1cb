/*
 * Feeds the template line by line to a PageBuilder, which is either outside a block or collecting
 * one. Outside, a line is rendered and written at once; inside, parsed lines are kept until the
 * list end and then rendered once per entry. Markers are looked for in template lines before any
 * value is filled in, so a value that contains marker text cannot open or close a block.
 */
#include "core/card/RecordCardEngine.h"

#include "core/card/CardFieldValue.h"
#include "core/card/CardLine.h"
#include "core/card/CardListKind.h"

#include <vector>

namespace RecordCardEngine {

namespace {

const QLatin1String kListStart("|~ListStart.");
const QLatin1String kListEnd("|~ListEnd~|");
const QLatin1String kLineEnd("\r\n");

bool containsWord(const QString& line, QLatin1String word) {
    return line.contains(word, Qt::CaseInsensitive);
}
bool containsWord(const QString& line, const QString& word) {
    return line.contains(word, Qt::CaseInsensitive);
}

// The kind a list-start line names; when it names several, the last one in kind order wins.
int blockKindOf(const QString& line) {
    int kind = CardListKinds::kUnknown;
    for (const CardListKind k : CardListKinds::all()) {
        // The dot before the name and the "~|" after it make the whole name count, so one name is
        // not found inside a longer one.
        const QString closing = QLatin1Char('.') + QLatin1String(CardListKinds::nameOf(k)) + QLatin1String("~|");
        if (containsWord(line, closing))
            kind = static_cast<int>(k);
    }
    return kind;
}

int entryCount(int kind, const CardInputs& in) {
    if (kind == CardListKinds::kUnknown)
        return 0;
    return static_cast<int>(in.details.list(CardListKinds::slotOf(static_cast<CardListKind>(kind))).size());
}

// Takes out the list end and the list starts of known lists; a list start of another name stays.
void removeBlockMarkers(QString& text) {
    // Both markers removed below begin with this text, so a line without it needs no search per
    // kind.
    if (!text.contains(QLatin1String("|~List"), Qt::CaseInsensitive))
        return;
    text.remove(kListEnd, Qt::CaseInsensitive);
    for (const CardListKind k : CardListKinds::all())
        text.remove(kListStart + QLatin1String(CardListKinds::nameOf(k)) + QLatin1String("~|"), Qt::CaseInsensitive);
}

// Every character up to U+0020 counts as blank, tabs and line breaks included; a no-break space
// (U+00A0) counts as text. An empty value is blank too.
bool isBlank(const QString& value) {
    for (const QChar c : value)
        if (c.unicode() > ' ')
            return false;
    return true;
}

QString shownValue(bool inList, int kind, int index, const QString& key, const CardInputs& in) {
    const QString value = cardFieldValue(inList, kind, index, key, in);
    return isBlank(value) ? QStringLiteral("&nbsp;") : value.toHtmlEscaped();
}

class PageBuilder {
public:
    explicit PageBuilder(const CardInputs& inputs) : in_(inputs) {}

    void addLine(const QString& line) {
        // Every marker starts with "|": most lines of a page have none.
        if (!inBlock_ && !line.contains(QLatin1Char('|'))) {
            out_ += line;
            out_ += kLineEnd;
            return;
        }
        // The start is tested before the end, so a line holding both is a whole block by itself
        // and is repeated per entry.
        if (containsWord(line, kListStart))
            openBlock(line);
        // This must be read from the line as written, since removeBlockMarkers takes the end
        // marker out of the copy.
        const bool endsBlock = containsWord(line, kListEnd);
        if (!inBlock_) {
            addRecordLine(line);
            return;
        }
        QString text = line;
        removeBlockMarkers(text);
        block_.push_back(CardLine::parse(text));
        if (endsBlock)
            closeBlock();
    }

    // Lines of a block that never ended are dropped.
    QString page() && { return std::move(out_); }

private:
    // A start inside an open block begins anew: the lines collected so far are dropped, and the
    // kind and count are those of the new list.
    void openBlock(const QString& line) {
        inBlock_ = true;
        kind_ = blockKindOf(line);
        count_ = entryCount(kind_, in_);
        block_.clear();
    }

    void addRecordLine(const QString& line) {
        CardLine parsed = CardLine::parse(line);
        parsed.editText(removeBlockMarkers);
        out_ += parsed.render([this](const QString& key) { return shownValue(false, -1, 0, key, in_); });
        out_ += kLineEnd;
    }

    void closeBlock() {
        // An empty or unknown list still gets one pass, which asks for the values of entry 0. With
        // two entries, the lines A and B come out as A B A B.
        const int passes = count_ > 0 ? count_ : 1;
        for (int index = 0; index < passes; ++index) {
            for (const CardLine& line : block_) {
                out_ += line.render([&](const QString& key) { return shownValue(true, kind_, index, key, in_); });
                out_ += kLineEnd;
            }
        }
        block_.clear();
        inBlock_ = false;
    }

    // Held by reference, so the inputs must outlive the builder.
    const CardInputs& in_;
    bool inBlock_ = false;
    int kind_ = CardListKinds::kUnknown;
    int count_ = 0;
    std::vector<CardLine> block_;
    QString out_;
};

} // namespace

QString renderCardPage(const QStringList& templateLines, const CardInputs& inputs) {
    PageBuilder builder(inputs);
    for (const QString& line : templateLines)
        builder.addLine(line);
    return std::move(builder).page();
}

} // namespace RecordCardEngine

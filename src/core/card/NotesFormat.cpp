/*
 * Applies the notes editor's formatting rules to plain values and text cursors, with no widget
 * involved. Font sizes typed as text are brought into range, alignments are translated between
 * Qt's flags and the page's own set, and highlights are removed from a selection run by run.
 */
#include "core/card/NotesFormat.h"

#include <QList>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace NotesFormat {

namespace {

constexpr int kFallbackSize = 8;
constexpr int kLargestSize = 999;

// A stretch of text from `from` up to but not including `to`, in document positions, with the
// format it had when collected.
struct Run {
    int from = 0;
    int to = 0;
    QTextCharFormat format;
};

} // namespace

int fontSize(const QString& text) {
    bool ok = false;
    const int size = text.trimmed().toInt(&ok);
    // " 12 " gives 12, while "12.5", "0" and "1000" all give 8.
    return ok && size > 0 && size <= kLargestSize ? size : kFallbackSize;
}

Alignment alignmentOf(Qt::Alignment alignment) {
    // The mask drops the vertical flags, so right-aligned with vertical centring is still Right.
    // It keeps the absolute flag, so an absolute left matches no case and becomes Other.
    switch (alignment & Qt::AlignHorizontal_Mask) {
    case 0:
    case Qt::AlignLeft:
        return Alignment::Left;
    case Qt::AlignHCenter:
        return Alignment::Centre;
    case Qt::AlignRight:
        return Alignment::Right;
    case Qt::AlignJustify:
        return Alignment::Full;
    default:
        return Alignment::Other;
    }
}

Qt::Alignment toQt(Alignment alignment) {
    switch (alignment) {
    case Alignment::Centre:
        return Qt::AlignHCenter;
    case Alignment::Right:
        return Qt::AlignRight;
    case Alignment::Full:
        return Qt::AlignJustify;
    case Alignment::Left:
    // Other has no Qt flag to go back to, so converting it there and back ends as Left.
    case Alignment::Other:
        break;
    }
    return Qt::AlignLeft;
}

void clearHighlight(QTextCursor& cursor) {
    if (!cursor.hasSelection()) {
        QTextCharFormat format = cursor.charFormat();
        format.clearBackground();
        cursor.setCharFormat(format);
        return;
    }
    // A merge can only add properties, so each highlighted run is rewritten with its own format
    // less the background. The runs are collected first: rewriting them joins and splits fragments.
    const int start = cursor.selectionStart();
    const int end = cursor.selectionEnd();
    QList<Run> runs;
    // Starts at the block holding the selection's start and stops at the first block that begins
    // at or after its end.
    for (QTextBlock block = cursor.document()->findBlock(start); block.isValid() && block.position() < end;
         block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            // Cuts the fragment to the selection: one from 10 to 20 with 15 to 30 selected gives
            // 15 to 20. Fragments outside it come out with `from` not below `to` and are skipped.
            const int from = std::max(fragment.position(), start);
            const int to = std::min(fragment.position() + fragment.length(), end);
            if (from < to && fragment.charFormat().hasProperty(QTextFormat::BackgroundBrush))
                runs.append({from, to, fragment.charFormat()});
        }
    }
    // A separate cursor does the work, so the caller's selection stays in place. The edit block
    // makes all the runs one undo step.
    QTextCursor edit(cursor.document());
    edit.beginEditBlock();
    // The collected positions stay right throughout, because only formats change and no text is
    // added or removed.
    for (Run& run : runs) {
        run.format.clearBackground();
        edit.setPosition(run.from);
        edit.setPosition(run.to, QTextCursor::KeepAnchor);
        edit.setCharFormat(run.format);
    }
    edit.endEditBlock();
}

} // namespace NotesFormat

#pragma once

#include <QString>
#include <Qt>

class QTextCursor;

// The formatting rules of the notes editor that do not depend on its controls.
namespace NotesFormat {

// The size the size box applies: the whole number typed or chosen, or 8 when the text is not one
// (also for 0, negative numbers and sizes no text could sensibly take).
int fontSize(const QString& text);

// The four paragraph alignments the page offers, in the order of its buttons; Other is any other
// alignment (an absolute one brought in by pasting, for example).
enum class Alignment { Left, Centre, Right, Full, Other };

// A plain paragraph without an alignment of its own counts as left-aligned.
Alignment alignmentOf(Qt::Alignment alignment);
Qt::Alignment toQt(Alignment alignment);

// Removes the highlight (background) colour from the selected text and leaves every other property
// as it is; without a selection, the caret's format loses it for the text typed next.
void clearHighlight(QTextCursor& cursor);

} // namespace NotesFormat

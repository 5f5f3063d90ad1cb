/*
 * Puts a contact's stored notes into a read-only text view and brings the contact's saved note
 * count into line with them. Each showing starts from an emptied view, so neither text nor an
 * error message carries over from the previous contact.
 */
#include "ui/card/NotesView.h"

#include "core/card/NotesDocument.h"
#include "core/card/PageColours.h"
#include "core/model/ContactRecord.h"

NotesView::NotesView(QWidget* parent) : QTextEdit(parent) {
    setObjectName(QStringLiteral("rv"));
    setReadOnly(true);
    setUndoRedoEnabled(false);
    setFrameShape(QFrame::NoFrame);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    viewport()->setCursor(Qt::IBeamCursor);
}

bool NotesView::showNotes(ContactRecord& record) {
    clearNotes();
    const QByteArray& buffer = record.list(ListSlot::Notes);
    if (buffer.isEmpty())
        return false;
    const NotesDocument::LoadResult loaded = NotesDocument::load(buffer, *document());
    const std::optional<int> count = NotesDocument::measure(buffer);
    // A count that cannot be measured leaves the stored one alone. With 3 stored and 5 measured,
    // the record gets 5 and the caller gets true.
    const bool changed = count && record.integer("NumOfNotes") != *count;
    if (changed)
        record.setInteger("NumOfNotes", *count);
    if (loaded.status != NotesDocument::LoadStatus::Loaded) {
        m_problem = loaded.message;
        setHtml(
            QStringLiteral("<p style=\"color:#707070\"><i>%1</i></p>")
                .arg(QStringLiteral("The notes of this contact cannot be shown: %1.").arg(m_problem).toHtmlEscaped()));
    }
    return changed;
}

void NotesView::clearNotes() {
    m_problem.clear();
    clear();
    NotesDocument::setBackground(*document(), QColor());
}

// Starts from a fresh palette rather than the view's present one, so a colour from the previous
// theme drops out when the new theme sets none.
void NotesView::setPageColours(const PageColours& colours) {
    // Only the roles set here override; the rest keep following the application palette.
    QPalette own;
    if (colours.background.isValid())
        own.setColor(QPalette::Base, colours.background);
    if (colours.text.isValid())
        own.setColor(QPalette::Text, colours.text);
    setPalette(own);
}

#include "ui/card/NotesView.h"

#include "core/card/NotesDocument.h"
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
    const qint32 count = NotesDocument::textLength(*document());
    const bool changed = record.integer("NumOfNotes") != count;
    record.setInteger("NumOfNotes", count);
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

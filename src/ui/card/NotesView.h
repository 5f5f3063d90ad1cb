#pragma once

#include <QTextEdit>

class ContactRecord;
struct PageColours;

// The notes view `rv`: shows the focused contact's notes document, read-only. It lies beneath the record
// card view and shows on the "General Notes" page.
class NotesView : public QTextEdit {
    Q_OBJECT
public:
    explicit NotesView(QWidget* parent = nullptr);

    // Shows the record's notes. Readable notes get their NumOfNotes counted again from the document's
    // text (what the notes icon of the contact list goes by); unreadable ones keep the stored count.
    // True when the count changed.
    bool showNotes(ContactRecord& record);
    void clearNotes();

    // The theme's page background and text colours in place of the system's; invalid ones leave the
    // system's. A notes document's own background still shows over them.
    void setPageColours(const PageColours& colours);

    // Why the notes last shown could not be read; empty when they could.
    QString problem() const { return m_problem; }

private:
    QString m_problem;
};

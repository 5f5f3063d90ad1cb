#pragma once

#include <QTextEdit>

class ContactRecord;

// The notes view `rv`: shows the focused contact's notes document, read-only. It lies beneath the record
// card view and shows on the "General Notes" page.
class NotesView : public QTextEdit {
    Q_OBJECT
public:
    explicit NotesView(QWidget* parent = nullptr);

    // Shows the record's notes. A record with notes gets its NumOfNotes counted again from the
    // document's text (what the notes icon of the contact list goes by); true when that changed it.
    bool showNotes(ContactRecord& record);
    void clearNotes();

    // Why the notes last shown could not be read; empty when they could.
    QString problem() const { return m_problem; }

private:
    QString m_problem;
};

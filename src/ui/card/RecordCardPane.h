#pragma once

#include <QWidget>

class NotesView;
class QStackedLayout;
class RecordCardView;

// The record card's place in the main window: the card view `fv2` lying over the notes view `rv`.
// Hiding the card view (the "General Notes" page) lets the notes view show.
class RecordCardPane : public QWidget {
    Q_OBJECT
public:
    explicit RecordCardPane(QWidget* parent = nullptr);

    RecordCardView* cardView() const { return m_card; }
    NotesView* notesView() const { return m_notes; }

    void showCardView(bool show);
    bool isCardViewShown() const;

private:
    RecordCardView* m_card = nullptr;
    NotesView* m_notes = nullptr;
    QStackedLayout* m_stack = nullptr;
};

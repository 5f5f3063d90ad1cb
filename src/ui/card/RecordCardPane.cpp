/*
 * Stacks the card view and the notes view in one place and shows one of them at a time, beginning
 * with the card.
 */
#include "ui/card/RecordCardPane.h"

#include "ui/card/NotesView.h"
#include "ui/card/RecordCardView.h"

#include <QStackedLayout>

RecordCardPane::RecordCardPane(QWidget* parent)
    : QWidget(parent), m_card(new RecordCardView(this)), m_notes(new NotesView(this)),
      m_stack(new QStackedLayout(this)) {
    setObjectName(QStringLiteral("recordCardPane"));
    m_stack->setContentsMargins(0, 0, 0, 0);
    m_stack->addWidget(m_notes);
    m_stack->addWidget(m_card);
    m_stack->setCurrentWidget(m_card);
}

void RecordCardPane::showCardView(bool show) {
    // The cast gives both branches a common pointer type, which the conditional operator needs.
    m_stack->setCurrentWidget(show ? static_cast<QWidget*>(m_card) : m_notes);
}

bool RecordCardPane::isCardViewShown() const {
    return m_stack->currentWidget() == m_card;
}

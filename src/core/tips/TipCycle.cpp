#include "core/tips/TipCycle.h"

TipCycle::TipCycle(QStringList tips, int startIndex) : m_tips(std::move(tips)), m_index(startIndex) {
    wrap();
}

// Below the first tip goes to the last, past the last to the first. With no tips the index keeps
// its value.
void TipCycle::wrap() {
    if (m_index < 0)
        m_index = count() - 1;
    else if (m_index >= count())
        m_index = 0;
}

QString TipCycle::text() const {
    return m_index >= 0 && m_index < count() ? m_tips.at(m_index) : QString();
}

QString TipCycle::counterText() const {
    if (m_index < 0 || m_index >= count())
        return QStringLiteral("No tips");
    return QStringLiteral("Tip %1 of %2").arg(m_index + 1).arg(count());
}

void TipCycle::next() {
    ++m_index;
    wrap();
}

void TipCycle::previous() {
    --m_index;
    wrap();
}

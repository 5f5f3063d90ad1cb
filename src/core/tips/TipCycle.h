#pragma once

#include <QString>
#include <QStringList>

// The tips window's place among its tips: which tip is shown, stepping with wrap-round, and the
// index stored for the next opening (the shown index plus 1).
class TipCycle {
public:
    explicit TipCycle(QStringList tips = {}, int startIndex = 0);

    int count() const { return int(m_tips.size()); }
    int index() const { return m_index; }
    // The shown tip's text; empty when there are no tips.
    QString text() const;
    // "Tip 2 of 3"; "No tips" when there are none.
    QString counterText() const;

    void next();
    void previous();
    // What the window stores on closing, so that the next opening shows the following tip.
    int storedIndex() const { return m_index + 1; }

private:
    void wrap();

    QStringList m_tips;
    int m_index = 0;
};

#pragma once

#include <QDate>
#include <QtGlobal>

// Rules of the "Profile - Main" page that need no window.
namespace ProfileMainRules {

// Height, weight, dress size and shoe size are never negative: a negative value becomes 0.
qint64 measureValue(qint64 value);

enum class DayButton { Yesterday, Today };
// The whole day a date field's "Yesterday" or "Today" button writes, as a stored day number.
double dayOf(DayButton button, const QDate& today);

} // namespace ProfileMainRules

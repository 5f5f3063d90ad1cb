#include "core/editor/ProfileMainRules.h"

#include "core/util/DayNumber.h"

namespace ProfileMainRules {

qint64 measureValue(qint64 value) {
    return value < 0 ? 0 : value;
}

double dayOf(DayButton button, const QDate& today) {
    return DayNumber::fromDate(button == DayButton::Yesterday ? today.addDays(-1) : today);
}

} // namespace ProfileMainRules

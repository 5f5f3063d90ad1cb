/*
 * Switches one Qt editor between date and time of day by changing its display format and calendar
 * popup together.
 */
#include "ui/editor/cells/MFDateTimeEdit.h"

#include "core/editor/DateInput.h"

#include <QCalendarWidget>

MFDateTimeEdit::MFDateTimeEdit(QWidget* parent)
    : QDateTimeEdit(parent), m_behaviour(new EditorBehaviour(this, [this] { return text(); })) {
    setTimeKind(false);
}

void MFDateTimeEdit::setTimeKind(bool on) {
    m_timeKind = on;
    setCalendarPopup(!on);
    setDisplayFormat(on ? QLocale().timeFormat(QLocale::ShortFormat) : DateInput::pattern(QLocale()));
}

void MFDateTimeEdit::setDayAndTime(const QDate& day, const QTime& time) {
    setDate(day);
    setTime(time);
}

bool MFDateTimeEdit::isCalendarOpen() const {
    const QCalendarWidget* calendar = calendarWidget();
    // The popup test comes first because a time kind has no calendar, and the pointer may then be
    // null.
    return calendarPopup() && calendar && calendar->isVisible();
}

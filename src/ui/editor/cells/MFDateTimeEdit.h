#pragma once

#include "ui/editor/cells/EditorBehaviour.h"

#include <QDateTimeEdit>

// The date editor of the in-place family: the short date format and a drop-down calendar, or, as a
// time kind, the time of day. First-character upper case means nothing here and is not offered.
class MFDateTimeEdit : public QDateTimeEdit {
    Q_OBJECT
public:
    explicit MFDateTimeEdit(QWidget* parent = nullptr);

    EditorBehaviour& behaviour() const { return *m_behaviour; }
    bool isTimeKind() const { return m_timeKind; }
    void setTimeKind(bool on);
    // The date, then the time of day (the grids pass the time of the moment the edit begins).
    void setDayAndTime(const QDate& day, const QTime& time);
    bool isCalendarOpen() const;

private:
    EditorBehaviour* m_behaviour;
    bool m_timeKind = false;
};

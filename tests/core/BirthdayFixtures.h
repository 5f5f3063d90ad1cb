#pragma once

#include "ContactFixtures.h"

#include "core/util/DayNumber.h"

#include <QDate>

// A date as the record stores it.
inline double day(int year, int month, int dayOfMonth) {
    return DayNumber::fromDate(QDate(year, month, dayOfMonth));
}

// A small contact with its birthday (0: none).
inline ContactRecord born(const QString& name, double birthday) {
    ContactRecord r = makeContact(name);
    r.setDate("DateOfBirth", birthday);
    return r;
}

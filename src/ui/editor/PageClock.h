#pragma once

#include <QDateTime>

#include <functional>

// Where a page reads the present moment: the system clock, unless a test hands in its own.
using PageClock = std::function<QDateTime()>;

inline QDateTime systemNow() {
    return QDateTime::currentDateTime();
}

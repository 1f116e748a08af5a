#pragma once

#include <QDateTime>

namespace rb {

// The one source of "now" (birthdays, ages, increment month, clock texts).
// Tests set it; the program leaves it on the system clock.
class Clock
{
public:
    static QDateTime now();
    static QDate today() { return now().date(); }
    static void set(const QDateTime& fixed); // an invalid value returns to the system clock
};

// "hh:mm:ss AM/PM": twelve-hour time followed by AM or PM as they stand, in
// every workstation language.
QString twelveHourTime(const QTime& time);

} // namespace rb

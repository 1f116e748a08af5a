#include "Clock.h"

namespace rb {
namespace {
QDateTime fixedNow;
}

QDateTime Clock::now()
{
    return fixedNow.isValid() ? fixedNow : QDateTime::currentDateTime();
}

void Clock::set(const QDateTime& fixed)
{
    fixedNow = fixed;
}

QString twelveHourTime(const QTime& time)
{
    // QTime's own formats are those of the C locale, whose AM/PM texts are "AM" and "PM".
    return time.toString(QStringLiteral("hh:mm:ss AP"));
}

} // namespace rb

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

} // namespace rb

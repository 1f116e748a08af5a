#pragma once

#include <QMetaObject>
#include <QTimer>

namespace rb::test {

// Fires `timer` once, as if its interval had just passed: tests advance the
// program's timers with it instead of waiting for them.
inline bool fire(QTimer& timer)
{
    return QMetaObject::invokeMethod(&timer, "timeout", Qt::DirectConnection);
}

} // namespace rb::test

#pragma once

#include <QByteArray>
#include <QFile>
#include <malloc.h>

namespace rb::bench {

// The memory this process holds (resident set), now and at its peak, read
// from Linux's /proc/self/status; resetPeak() first gives the memory freed
// earlier back to the system (so that it does not hide a rise), then starts a
// new peak there.
inline qint64 residentBytes(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray name = QByteArray(field) + ':';
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(name))
            return line.mid(name.size()).trimmed().split(' ').constFirst().toLongLong() * 1024;
    return 0;
}
inline qint64 residentNow()
{
    return residentBytes("VmRSS");
}
inline qint64 residentPeak()
{
    return residentBytes("VmHWM");
}
inline void resetPeak()
{
    malloc_trim(0);
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

} // namespace rb::bench

/*
 * Opens a path for reading only when it leads to a regular file, and describes the opened file by
 * a stamp. The status comes from the open descriptor, which then passes to the QFile; stampOf asks
 * that same descriptor again later, so a path since pointed elsewhere does not mix two files.
 */
#include "RegularFile.h"

#include <QCoreApplication>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace rb {
namespace {

FileStamp stampFrom(const struct stat& status)
{
    // Seconds and nanoseconds join in one number: 2 s and 5 ns give 2000000005.
    return {quint64(status.st_dev), quint64(status.st_ino), qint64(status.st_size),
            qint64(status.st_mtim.tv_sec) * 1000000000 + qint64(status.st_mtim.tv_nsec)};
}

} // namespace

bool openRegularFile(const QString& path, QFile& file, FileStamp* stamp, QString* reason)
{
    if (path.isEmpty()) {
        if (reason)
            *reason = QCoreApplication::translate("RegularFile", "no file was named");
        return false;
    }
    // Opened without waiting (a pipe would wait for a writer) and checked on
    // the open descriptor.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        if (reason)
            *reason = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    struct stat status = {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        if (reason)
            *reason = QCoreApplication::translate(
                "RegularFile", "it is not an ordinary file (it is a folder, a named pipe or a device)");
        ::close(fd);
        return false;
    }
    // Once this succeeds the QFile closes the descriptor; before that, each failing branch must.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        if (reason)
            *reason = file.errorString();
        ::close(fd);
        return false;
    }
    if (stamp)
        *stamp = stampFrom(status);
    return true;
}

FileStamp stampOf(const QFile& file)
{
    struct stat status = {};
    // A closed file gives the all-zero stamp.
    if (!file.isOpen() || ::fstat(file.handle(), &status) != 0)
        return {};
    return stampFrom(status);
}

} // namespace rb

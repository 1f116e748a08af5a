#include "PictureFile.h"

#include <QFile>
#include <QImageReader>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace rb {

QImage readPictureFile(const QString& path, bool autoTransform)
{
    if (path.isEmpty())
        return {};
    // Opened without waiting (a pipe would wait for a writer) and checked on
    // the open descriptor, so the file cannot be swapped after the check.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return {};
    struct stat status = {};
    QFile file;
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) ||
        !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return {};
    }
    QImageReader reader(&file);
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(autoTransform);
    return reader.read();
}

} // namespace rb

#pragma once

#include <QFile>
#include <QString>

namespace rb {

// What tells one version of a file from another: which file it is, its size
// and when it was last written. A file replaced, grown, cut or written again
// gets a different stamp.
struct FileStamp
{
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = 0;
    qint64 modified = 0; // nanoseconds since 1970

    bool operator==(const FileStamp&) const = default;
};

// Opens a file that a user chose, typed or stored, for reading. Only a regular
// file is opened, and without waiting: a named pipe, a device or a folder under
// that path is refused at once instead of blocking the program or reading
// without end. The check is made on the open descriptor, so the file cannot be
// swapped after it. On failure returns false with the reason, a phrase for the
// user, in `reason`; on success the file's stamp is in `stamp`.
bool openRegularFile(const QString& path, QFile& file, FileStamp* stamp = nullptr, QString* reason = nullptr);

// The stamp of a file opened by openRegularFile, as it is now.
FileStamp stampOf(const QFile& file);

} // namespace rb

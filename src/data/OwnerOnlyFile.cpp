/*
 * Replaces files whole through a temporary neighbour, and makes private folders. The order is
 * open(), writing to device(), then commit(); writeOwnerOnly runs all three and stops at the first
 * that fails, leaving the removal of the temporary file to the destructor.
 */
#include "OwnerOnlyFile.h"

#include <QDir>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <unistd.h>

namespace rb {

OwnerOnlyFile::OwnerOnlyFile(const QString& path)
    : m_path(path)
    , m_temporary(path + QStringLiteral(".XXXXXX")) // beside the file, so that the rename stays on its disk
{
}

bool OwnerOnlyFile::open()
{
    // QTemporaryFile creates its file with mode 0600 in one system call, so
    // no other account can open it between its creation and a chmod.
    if (m_temporary.open())
        return true;
    m_error = m_temporary.errorString();
    return false;
}

bool OwnerOnlyFile::commit()
{
    if (!m_temporary.isOpen()) {
        m_error = tr("The file was not written.");
        return false;
    }
    if (!m_temporary.flush()) {
        m_error = m_temporary.errorString();
        return false;
    }
    // The contents reach the disk before the name changes, so a crash cannot leave the name on a
    // half-written file. When fsync fails the rename is skipped, and errno belongs to the call
    // that failed.
    if (::fsync(m_temporary.handle()) != 0 ||
        std::rename(QFile::encodeName(m_temporary.fileName()).constData(),
                    QFile::encodeName(m_path).constData()) != 0) {
        m_error = qt_error_string(errno);
        return false;
    }
    m_temporary.setAutoRemove(false);
    m_temporary.close();
    return true;
}

bool writeOwnerOnly(const QString& path, const QByteArray& bytes, QString* errorString)
{
    OwnerOnlyFile file(path);
    if (file.open() && file.device().write(bytes) == bytes.size() && file.commit())
        return true;
    // A short write sets no error in `file` itself, so the device is asked for the reason.
    if (errorString)
        *errorString = file.errorString().isEmpty() ? file.device().errorString() : file.errorString();
    return false;
}

bool makeOwnerOnlyFolders(const QString& path)
{
    const QFileInfo folder(QDir::cleanPath(QDir(path).absolutePath()));
    if (folder.isDir())
        return true;
    const QString parent = folder.path();
    // Parents come first: for /a/b/c with only /a present, /a/b is made, then /a/b/c. The root is
    // its own parent, which ends the recursion.
    if (parent != folder.filePath() && !makeOwnerOnlyFolders(parent))
        return false;
    // mkdir also fails when another process has just made the folder; the second look accepts
    // that.
    return QDir().mkdir(folder.filePath(),
                        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner) ||
           QFileInfo(folder.filePath()).isDir();
}

} // namespace rb

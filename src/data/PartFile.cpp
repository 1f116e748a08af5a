#include "PartFile.h"

#include "DbError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sqlcipher/sqlite3.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace rb {
namespace {

const QString JournalSuffix = QStringLiteral("-journal");

QByteArray encoded(const QString& path)
{
    return QFile::encodeName(path);
}

// Whether the open file `fd` is still the file named `path`: a clean-up of
// another copy may have removed the name between its open and its lock.
bool isStillNamed(int fd, const QString& path)
{
    struct stat opened = {};
    struct stat named = {};
    return ::fstat(fd, &opened) == 0 && ::lstat(encoded(path).constData(), &named) == 0 &&
           opened.st_dev == named.st_dev && opened.st_ino == named.st_ino && S_ISREG(named.st_mode);
}

bool isPartFileName(const QString& name)
{
    static const QRegularExpression pattern(QStringLiteral("^.+\\.db\\.part-[0-9a-f]{1,16}$"));
    return pattern.match(name).hasMatch();
}

void removeFileAndJournal(const QString& path)
{
    ::unlink(encoded(path).constData());
    ::unlink(encoded(path + JournalSuffix).constData());
}

} // namespace

PartFile::PartFile(const QString& target)
{
    // A name taken by another copy, or removed by one between our open and
    // our lock, is given up for a new one.
    for (int attempt = 0; attempt < 8 && m_lock < 0; ++attempt) {
        const QString path =
            target + QStringLiteral(".part-") + QString::number(QRandomGenerator::system()->generate64(), 16);
        const int fd = ::open(encoded(path).constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            throw DbError(SQLITE_CANTOPEN,
                          tr("The folder \"%1\" cannot be written.")
                              .arg(QDir::toNativeSeparators(QFileInfo(target).absolutePath())));
        }
        // Where the file system cannot lock at all, the file is written
        // unlocked: should a clean-up take it meanwhile, the final rename
        // fails and the copy is reported as not made; nothing is damaged.
        const bool taken = ::flock(fd, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
        if (taken && isStillNamed(fd, path)) {
            m_path = path;
            m_lock = fd;
        } else {
            ::close(fd);
        }
    }
    if (m_lock < 0)
        throw DbError(
            SQLITE_CANTOPEN,
            tr("No temporary file could be made beside \"%1\".").arg(QDir::toNativeSeparators(target)));
}

PartFile::~PartFile()
{
    // Removed while still locked, so no clean-up can take a name we hold.
    if (!m_renamed)
        removeFileAndJournal(m_path);
    ::close(m_lock);
}

void removeStalePartFiles(const QString& folder)
{
    const QDir dir(folder);
    const QStringList names = dir.entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
    for (const QString& name : names) {
        const QString path = dir.filePath(name);
        if (name.endsWith(JournalSuffix)) {
            // A journal whose file is gone belongs to nobody.
            const QString file = path.chopped(JournalSuffix.size());
            if (isPartFileName(name.chopped(JournalSuffix.size())) && !QFileInfo::exists(file))
                ::unlink(encoded(path).constData());
            continue;
        }
        if (!isPartFileName(name))
            continue;
        const int fd = ::open(encoded(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && isStillNamed(fd, path))
            removeFileAndJournal(path);
        ::close(fd);
    }
}

} // namespace rb

/*
 * Keeps a copy of the database file in the database folder, under a name that tells the occasion
 * and the time. A free name is chosen first, then the bytes go to a part file, which is synced and
 * only then renamed. Each step that fails raises DbError, so a returned path means that all of
 * them passed.
 */
#include "SafetyCopy.h"

#include "Clock.h"
#include "CopySupport.h"
#include "DbError.h"
#include "PartFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <sqlcipher/sqlite3.h>
#include <unistd.h>

namespace rb {
namespace {

using copy_support::native;
using copy_support::systemError;

constexpr auto OwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// A byte-for-byte copy, owner-only and on the disk before it counts; it
// does not need the file to open, so a damaged database is kept as it is.
// Written under a temporary name and renamed when whole: a copy cut short
// leaves no file under a safety copy's name (startup removes the part).
void copyFileSynced(const QString& from, const QString& to)
{
    QFile source(from);
    PartFile part(to);
    QFile copy(part.path());
    if (!source.open(QIODevice::ReadOnly))
        throw DbError(SQLITE_CANTOPEN, QCoreApplication::translate("SafetyCopy", "\"%1\" cannot be read: %2")
                                           .arg(native(from), source.errorString()));
    if (!copy.open(QIODevice::WriteOnly | QIODevice::Truncate, OwnerOnly))
        throw DbError(SQLITE_CANTOPEN,
                      QCoreApplication::translate("SafetyCopy", "\"%1\" cannot be written: %2")
                          .arg(native(to), copy.errorString()));
    bool written = true;
    // Blocks of 65536 bytes keep memory use small whatever the file's size. An empty block before
    // the end is a failed read, and counts as a failed copy.
    while (written && !source.atEnd()) {
        const QByteArray block = source.read(1 << 16);
        written = !block.isEmpty() && copy.write(block) == block.size();
    }
    written = written && copy.flush() && ::fsync(copy.handle()) == 0;
    // Taken before close(), which could replace the error being reported.
    const QString reason = copy.error() != QFileDevice::NoError ? copy.errorString() : systemError();
    copy.close();
    if (!written)
        throw DbError(SQLITE_IOERR,
                      QCoreApplication::translate("SafetyCopy", "\"%1\" could not be written: %2")
                          .arg(native(to), reason));
    // A rename replaces a file already under the new name, so callers pass a name that is free.
    if (std::rename(QFile::encodeName(part.path()).constData(), QFile::encodeName(to).constData()) != 0)
        throw DbError(SQLITE_CANTOPEN,
                      QCoreApplication::translate("SafetyCopy", "\"%1\" could not be named so: %2")
                          .arg(native(to), systemError()));
    part.renamed();
    // The new name is an entry in the folder, not in the file, hence this second sync.
    copy_support::syncPath(QFileInfo(to).absolutePath(), true);
}

} // namespace

QString safetyCopyPath(const ProgramFolder& folder, const QDateTime& when, const QString& occasion)
{
    return folder.databaseDir() + QStringLiteral("/Duradev-before-") + occasion + QLatin1Char('-') +
           when.toString(QStringLiteral("yyyy-MM-dd-HHmmss")) + QStringLiteral(".db");
}

QString freeSafetyCopyPath(const ProgramFolder& folder, const QString& occasion)
{
    QString safety = safetyCopyPath(folder, Clock::now(), occasion);
    // Counting starts at 2, since the plain name is the first: chopped(3) drops ".db", so a second
    // copy at 09:30:05 ends in "-093005-2.db".
    for (int n = 2; QFileInfo::exists(safety); ++n)
        safety = safetyCopyPath(folder, Clock::now(), occasion).chopped(3) + QStringLiteral("-%1.db").arg(n);
    return safety;
}

QString keepSafetyCopy(const ProgramFolder& folder, const QString& occasion)
{
    const QString safety = freeSafetyCopyPath(folder, occasion);
    copyFileSynced(folder.databaseFile(), safety);
    return safety;
}

} // namespace rb

#include "DatabaseBackup.h"

#include "CopySupport.h"
#include "Database.h"
#include "DatabaseCheck.h"
#include "HistoryChain.h"
#include "PartFile.h"
#include "Transaction.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <cstdio>
#include <sqlcipher/sqlite3.h>
#include <sys/stat.h>

namespace rb {
namespace {

using copy_support::copyProgramRows;
using copy_support::createKeyed;
using copy_support::native;
using copy_support::syncPath;
using copy_support::systemError;

// Whether both paths name one file, however they reach it (a symbolic or
// hard link, a bind mount of its folder).
bool isSameFile(const QString& one, const QString& other)
{
    struct stat first = {};
    struct stat second = {};
    return ::stat(QFile::encodeName(one).constData(), &first) == 0 &&
           ::stat(QFile::encodeName(other).constData(), &second) == 0 && first.st_dev == second.st_dev &&
           first.st_ino == second.st_ino;
}

// 256 KiB at SQLCipher's 4 KiB pages: short enough for the window to repaint
// between steps, long enough not to slow the copy.
constexpr int PagesPerStep = 64;

// Page by page through SQLite's online backup; the destination's key
// encrypts the copy. False when `progress` stopped it.
bool copyDatabase(Connection& source, Connection& destination, const BackupProgress& progress)
{
    sqlite3_backup* backup = sqlite3_backup_init(destination.handle(), "main", source.handle(), "main");
    if (!backup)
        destination.raise();
    destination.markChanged();
    int stepped = SQLITE_OK;
    bool stopped = false;
    while (stepped == SQLITE_OK && !stopped) {
        stepped = sqlite3_backup_step(backup, progress ? PagesPerStep : -1);
        if (progress && (stepped == SQLITE_OK || stepped == SQLITE_DONE)) {
            const int total = sqlite3_backup_pagecount(backup);
            stopped = !progress(total - sqlite3_backup_remaining(backup), total);
        }
    }
    const int finished = sqlite3_backup_finish(backup);
    if (stopped)
        return false;
    if (stepped != SQLITE_DONE || finished != SQLITE_OK) {
        const int code = stepped != SQLITE_DONE ? stepped : finished;
        throw DbError(
            code, QCoreApplication::translate("DatabaseBackup", "The copy could not be written in full: %1")
                      .arg(QString::fromUtf8(sqlite3_errstr(code))));
    }
    return true;
}

// One moment of a server database, however many clerks save meanwhile:
// everything read between begin and end sees the same snapshot.
class ConsistentRead
{
public:
    explicit ConsistentRead(Connection& connection)
        : m_connection(connection)
    {
        if (m_connection.isServer())
            m_connection.executeScript(QStringLiteral("BEGIN ISOLATION LEVEL REPEATABLE READ READ ONLY"));
    }
    ~ConsistentRead()
    {
        if (!m_connection.isServer())
            return;
        try {
            m_connection.executeScript(QStringLiteral("COMMIT"));
        } catch (const DbError&) {
        }
    }
    ConsistentRead(const ConsistentRead&) = delete;
    ConsistentRead& operator=(const ConsistentRead&) = delete;

private:
    Connection& m_connection;
};

} // namespace

std::optional<UnrecordedBackup> makeBackupCopy(const ProgramFolder& folder, const QString& target,
                                               const BackupProgress& progress)
{
    const QFileInfo info(target);
    const QString targetFolder = info.absolutePath();
    if (!QFileInfo(targetFolder).isDir())
        throw DbError(SQLITE_CANTOPEN,
                      QCoreApplication::translate("DatabaseBackup", "The folder \"%1\" does not exist.")
                          .arg(native(targetFolder)));
    if (info.isDir())
        throw DbError(SQLITE_CANTOPEN,
                      QCoreApplication::translate("DatabaseBackup",
                                                  "\"%1\" is a folder; the backup needs another name.")
                          .arg(native(target)));

    // Renamed over the database in use, the copy would part the program's
    // open connections from the file every later screen opens. The file
    // itself is compared, not its path: a link or a mounted folder can give
    // it another one.
    if (isSameFile(target, folder.databaseFile()))
        throw DbError(
            SQLITE_CANTOPEN,
            QCoreApplication::translate(
                "DatabaseBackup", "\"%1\" is the database in use; the backup needs another name or folder.")
                .arg(native(target)));

    removeStalePartFiles(targetFolder);
    const QString key = readDatabaseKey(folder);
    Connection source = openDatabase(folder);
    PartFile part(target);
    ChainHead head;
    {
        Connection copy = createKeyed(part, key);
        if (source.isServer()) {
            // The same file as a file database's backup gives, row by row.
            schema::create(copy);
            const ConsistentRead moment(source);
            if (!copyProgramRows(source, copy, progress))
                return std::nullopt;
        } else if (!copyDatabase(source, copy, progress)) {
            return std::nullopt; // the part file goes with `part`
        }
        // The copy carries the heads known so far, so a restore of it on
        // another workstation still checks them.
        head = history_chain::head(copy);
        QList<ChainHead> heads = history_chain::rememberedHeads(history_chain::placeOf(source));
        heads.append(head);
        Transaction noting(copy);
        for (const ChainHead& noted : std::as_const(heads))
            if (noted.position > 0)
                copy.execute(
                    QStringLiteral("INSERT OR IGNORE INTO HistoryHeads (Position, Hash) VALUES (?, ?)"),
                    {noted.position, noted.hash});
        noting.commit();
    }
    {
        Connection check = Connection::open(part.path(), key);
        checkProgramDatabase(check);
    }
    if (!syncPath(part.path(), false))
        throw DbError(
            SQLITE_IOERR_FSYNC,
            QCoreApplication::translate("DatabaseBackup", "The copy could not be written to the disk: %1")
                .arg(systemError()));
    if (std::rename(QFile::encodeName(part.path()).constData(), QFile::encodeName(target).constData()) != 0)
        throw DbError(SQLITE_CANTOPEN,
                      QCoreApplication::translate("DatabaseBackup", "The copy could not be named \"%1\": %2")
                          .arg(native(target), systemError()));
    part.renamed();
    syncPath(targetFolder, true);
    return UnrecordedBackup{std::move(source), head};
}

ChainEvent backupEvent(const QString& target, const ChainHead& head)
{
    return {QStringLiteral("backup"),
            std::nullopt,
            std::nullopt,
            {{QStringLiteral("file"), native(QFileInfo(target).absoluteFilePath())},
             {QStringLiteral("size"), QFileInfo(target).size()},
             {QStringLiteral("head"), QJsonObject{{QStringLiteral("position"), head.position},
                                                  {QStringLiteral("hash"), head.hash}}}}};
}

bool backupDatabase(const ProgramFolder& folder, const QString& target, const QString& who,
                    const BackupProgress& progress)
{
    std::optional<UnrecordedBackup> made = makeBackupCopy(folder, target, progress);
    if (!made)
        return false;
    Connection& source = made->source;
    history_chain::rememberHead(source, made->head);
    // A database that cannot be written still gives its copy.
    if (source.canWrite()) {
        source.setHistoryAuthor(who);
        history_chain::append(source, backupEvent(target, made->head));
    }
    return true;
}

} // namespace rb

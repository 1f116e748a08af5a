/*
 * Copies the program's rows from one database to another and holds the small file helpers such a
 * copy needs. copyProgramRows() reads the source's schema version, picks the tables of that
 * version and has copyTableRows() move each one through a paired SELECT and INSERT, all inside one
 * transaction on the target. Progress is reported on the way, and a refusal there ends the copy
 * before the commit.
 */
#include "CopySupport.h"

#include "HistoryChain.h"
#include "PartFile.h"
#include "Transaction.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sqlcipher/sqlite3.h>
#include <unistd.h>

namespace rb::copy_support {

QString native(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

// Call it right after the failed call, as any later system call may overwrite errno.
QString systemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

bool syncPath(const QString& path, bool folder)
{
    // Reading rights are enough for fsync. A folder is flushed as well because a new or renamed
    // file's name is stored there, not in the file.
    const int fd = ::open(QFile::encodeName(path).constData(), folder ? O_RDONLY | O_DIRECTORY : O_RDONLY);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

Connection createKeyed(const PartFile& part, const QString& key)
{
    try {
        return Connection::createInEmptyFile(part.path(), key);
    } catch (const DbError& error) {
        throw DbError(error.number(),
                      QCoreApplication::translate("CopySupport", "The folder \"%1\" cannot be written.")
                          .arg(native(QFileInfo(part.path()).absolutePath())));
    }
}

// ProgramTable holds its column list by reference, so a list named here must outlive the result.
// Version 1 gives four tables, version 2 and later six.
QList<ProgramTable> programTables(int version)
{
    QList<ProgramTable> tables = {
        {"TeBio", schema::teBioColumns()},
        {"TebioTrans", schema::teBioTransColumns()},
        {"Emptab", schema::empTabColumns()},
        {"Custom", schema::customColumns()},
    };
    if (version >= 2)
        tables.append(
            {{"History", schema::historyColumns()}, {"HistoryHeads", schema::historyHeadsColumns()}});
    return tables;
}

QString columnList(const ProgramTable& table)
{
    QStringList columns = schema::columnNames(table.columns);
    for (QString& column : columns)
        column = QLatin1Char('"') + column + QLatin1Char('"');
    return columns.join(QStringLiteral(", "));
}

bool copyTableRows(Connection& from, Connection& to, const ProgramTable& table, const RowCopied& copied)
{
    // Both statements use this one list, so column 0 read is parameter 1 written. Three columns
    // give VALUES (?, ?, ?).
    const QString list = columnList(table);
    const int count = int(table.columns.size());
    const QString name = QString::fromLatin1(table.name);
    Statement read(from, QStringLiteral("SELECT %1 FROM \"%2\"").arg(list, name));
    Statement write(to,
                    QStringLiteral("INSERT INTO \"%1\" (%2) VALUES (%3)")
                        .arg(name, list, QStringList(count, QStringLiteral("?")).join(QStringLiteral(", "))));
    while (read.step()) {
        for (int column = 0; column < count; ++column)
            write.bind(column + 1, read.value(column));
        try {
            write.step();
        } catch (const DbError& error) {
            // The low byte of an extended SQLite code is its primary code: 2067 (unique
            // constraint) & 0xff is 19, SQLITE_CONSTRAINT. Other failures, such as a full disk,
            // say nothing about the row and pass on unchanged.
            const int primary = error.number() & 0xff;
            if (primary != SQLITE_CONSTRAINT && primary != SQLITE_MISMATCH)
                throw;
            throw DbError(error.number(),
                          QCoreApplication::translate(
                              "CopySupport",
                              "The database \"%1\" holds a row in its table %2 that this program "
                              "cannot keep: %3")
                              .arg(native(from.path()), name, error.description()),
                          DbError::Kind::NotADatabase);
        }
        // SQLite refuses new values for a statement that was stepped and not reset.
        write.reset();
        if (copied && !copied())
            return false;
    }
    return true;
}

int countRows(Connection& from, const QList<ProgramTable>& tables)
{
    qint64 rows = 0;
    for (const ProgramTable& table : tables)
        rows +=
            from.scalar(QStringLiteral("SELECT count(*) FROM \"%1\"").arg(QString::fromLatin1(table.name)))
                .toLongLong();
    return int(rows);
}

bool copyProgramRows(Connection& from, Connection& to,
                     const std::function<bool(int done, int total)>& progress, CopySteps steps)
{
    const int version = schema::storedVersion(from);
    const auto tables = programTables(version);
    // Counting rows costs a pass over every table, so it is done only when somebody is told the
    // result.
    const bool byRows = progress && steps == CopySteps::Rows;
    const int total = byRows ? countRows(from, tables) : int(tables.size());
    Transaction writing(to);
    int done = 0;
    // `done` runs on across tables: with 3 rows in one and 2 in the next, the second starts at 4
    // of 5.
    const RowCopied rowCopied = [&] { return progress(++done, total); };
    for (const ProgramTable& table : tables) {
        if (!copyTableRows(from, to, table, byRows ? rowCopied : RowCopied()))
            return false;
        // By tables, a version 1 source reports 1 of 4 up to 4 of 4.
        if (progress && !byRows && !progress(++done, total))
            return false;
    }
    // A database of version 1 had no history to copy.
    if (version < 2)
        history_chain::start(to, version);
    // Each early return or exception above skips this, so rows and history arrive together or not
    // at all.
    writing.commit();
    return true;
}

} // namespace rb::copy_support

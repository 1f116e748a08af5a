#include "DatabaseRestore.h"

#include "CopySupport.h"
#include "Database.h"
#include "DatabaseBackup.h"
#include "HistoryChain.h"
#include "OwnerOnlyFile.h"
#include "PartFile.h"
#include "SafetyCopy.h"
#include "Schema.h"
#include "Transaction.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QSet>
#include <cstdio>
#include <sqlcipher/sqlite3.h>

namespace rb {
namespace {

using copy_support::copyProgramRows;
using copy_support::createKeyed;
using copy_support::native;
using copy_support::ProgramTable;
using copy_support::syncPath;
using copy_support::systemError;

// What the restore entry records: the backup and what it holds.
QJsonObject restoreDetails(const QString& backupFile, const DatabaseSummary& summary)
{
    return {{QStringLiteral("file"), native(QFileInfo(backupFile).absoluteFilePath())},
            {QStringLiteral("teachers"), summary.teachers},
            {QStringLiteral("transferred"), summary.transferred},
            {QStringLiteral("operators"), summary.operators}};
}

// Inside the caller's transaction on `into`: every entry of `from` whose hash
// `into` does not hold, in order after its own, each marked with the hash it
// had; then the restore itself, its details with how many were carried.
// An entry `into` holds as carried over from elsewhere is held too.
// `looked`, told after each entry of `from`, stops it by returning false;
// then it returns false, and the caller's transaction must not commit.
bool carryMissingEntries(Connection& into, QList<ChainEntry> from, QJsonObject details,
                         const std::function<bool()>& looked = {})
{
    QSet<QString> held;
    Statement hashes(into, QStringLiteral("SELECT Hash FROM History UNION ALL "
                                          "SELECT CarriedFrom FROM History WHERE CarriedFrom IS NOT NULL"));
    while (hashes.step())
        held.insert(QString::fromLatin1(hashes.columnBytes(0)));
    history_chain::Writer writer(into);
    qint64 carried = 0;
    for (ChainEntry& entry : from) {
        // A copy, carried over before, of an entry `into` holds is held too
        // (a restore undone with its safety copy).
        if (!held.contains(entry.hash) && !(entry.carriedFrom && held.contains(*entry.carriedFrom))) {
            entry.carriedFrom = entry.hash;
            writer.append(entry);
            ++carried;
        }
        if (looked && !looked())
            return false;
    }
    details.insert(QStringLiteral("carried"), carried);
    writer.append(ChainEvent{QStringLiteral("restore"), std::nullopt, std::nullopt, details});
    return true;
}

// The history of the database a restore replaces; one that cannot be read
// has nothing to carry.
QList<ChainEntry> replacedEntries(const ProgramFolder& folder)
{
    try {
        Connection current = openDatabase(folder);
        return history_chain::entries(current);
    } catch (const DbError&) {
        return {};
    }
}

} // namespace

PreparedRestore::PreparedRestore(const ProgramFolder& folder, const QString& backupFile,
                                 const QString& backupKey)
    : PreparedRestore(folder, backupFile, backupKey, {})
{
}

std::unique_ptr<PreparedRestore> PreparedRestore::prepare(const ProgramFolder& folder,
                                                          const QString& backupFile, const QString& backupKey,
                                                          const RestoreProgress& progress)
{
    std::unique_ptr<PreparedRestore> prepared(new PreparedRestore(folder, backupFile, backupKey, progress));
    if (prepared->m_stopped)
        return nullptr;
    return prepared;
}

PreparedRestore::PreparedRestore(const ProgramFolder& folder, const QString& backupFile,
                                 const QString& backupKey, const RestoreProgress& progress)
    : m_folder(folder)
    , m_backupFile(backupFile)
{
    Connection backup = [&] {
        try {
            return Connection::open(backupFile, backupKey);
        } catch (const DbError& error) {
            if (error.kind() != DbError::Kind::Statement)
                throw;
            throw DbError(error.number(),
                          tr("The file \"%1\" is damaged: %2").arg(native(backupFile), error.description()));
        }
    }();
    checkProgramDatabase(backup);
    if (schema::storedVersion(backup) >= 2) {
        const ChainCheck chain = history_chain::verify(backup, {});
        if (!chain.whole)
            m_historyProblem = tr("entry %1: %2").arg(chain.brokenAt).arg(chain.problem);
    }
    if (serverConnection(folder)) {
        // On a server the rows are replaced in place, in commit().
        m_backupKey = backupKey;
        m_summary = summarise(backup);
        return;
    }
    const QString key = readDatabaseKey(folder);
    auto part = std::make_unique<PartFile>(folder.databaseFile());
    {
        // A database of the program's own making, holding the backup's rows only.
        Connection copy = createKeyed(*part, key);
        try {
            schema::create(copy);
            if (!copyProgramRows(backup, copy, progress, copy_support::CopySteps::Rows)) {
                m_stopped = true;
                return; // the copy goes with `part`
            }
            // A head noted for an entry the backup does not hold would make
            // every later check report entries missing.
            copy.execute(QStringLiteral(
                "DELETE FROM HistoryHeads WHERE NOT EXISTS (SELECT 1 FROM History WHERE (History.Position = "
                "HistoryHeads.Position AND History.Hash = HistoryHeads.Hash) OR History.CarriedFrom = "
                "HistoryHeads.Hash)"));
        } catch (const DbError& error) {
            if (error.kind() != DbError::Kind::Statement)
                throw;
            throw DbError(error.number(),
                          tr("The copy could not be written in full: %1").arg(error.description()));
        }
    }
    {
        Connection check = Connection::open(part->path(), key);
        checkProgramDatabase(check);
        m_summary = summarise(check);
    }
    if (!syncPath(part->path(), false))
        throw DbError(SQLITE_IOERR_FSYNC,
                      tr("The restored copy could not be written to the disk: %1").arg(systemError()));
    m_part = std::move(part);
}

PreparedRestore::~PreparedRestore() = default;

QString PreparedRestore::commitToServer(const QString& who, const RestoreProgress& progress)
{
    Connection backup = Connection::open(m_backupFile, m_backupKey);
    const int version = schema::storedVersion(backup);
    // The register tables, whose rows are replaced.
    QList<ProgramTable> registers;
    for (const ProgramTable& table : copy_support::programTables(schema::CurrentVersion))
        if (qstrcmp(table.name, "History") != 0 && qstrcmp(table.name, "HistoryHeads") != 0)
            registers.append(table);
    const QList<ChainEntry> entries = version >= 2 ? history_chain::entries(backup) : QList<ChainEntry>();
    const int total = progress ? copy_support::countRows(backup, registers) + int(entries.size()) : 0;
    int done = 0;
    const auto step = [&] { return !progress || progress(++done, total); };

    // The safety copy of a server database is a backup of it, made first.
    if (!makeOwnerOnlyFolders(m_folder.databaseDir()))
        throw DbError(SQLITE_CANTOPEN, tr("The folder \"%1\" cannot be made, so nothing was restored.")
                                           .arg(native(m_folder.databaseDir())));
    const QString safety = freeSafetyCopyPath(m_folder, QStringLiteral("restore"));
    std::optional<UnrecordedBackup> safetyCopy = makeBackupCopy(
        m_folder, safety, progress ? [&](int, int) { return progress(0, total); } : BackupProgress());
    if (!safetyCopy)
        return {};
    Connection& server = safetyCopy->source;
    server.setHistoryAuthor(who);
    const auto recordSafetyCopy = [&] {
        history_chain::append(server, backupEvent(safety, safetyCopy->head));
    };
    bool stopped = false;
    try {
        Transaction writing(server);
        // Recorded with the restore, so that a restore stopped takes it back
        // with everything else.
        recordSafetyCopy();
        for (const ProgramTable& table : std::as_const(registers)) {
            // Table names come from the program's fixed list.
            server.execute(QStringLiteral("DELETE FROM \"%1\"").arg(QString::fromLatin1(table.name)));
            stopped = !copy_support::copyTableRows(backup, server, table, step);
            if (stopped)
                break;
        }
        // The server's history is never removed: the backup's entries that it
        // lacks (a backup of another database) are carried in after its own.
        stopped =
            stopped || !carryMissingEntries(server, entries, restoreDetails(m_backupFile, m_summary), step);
        if (!stopped)
            writing.commit();
    } catch (const DbError&) {
        // The safety copy stays, a backup like any other.
        try {
            history_chain::rememberHead(server, safetyCopy->head);
            recordSafetyCopy();
        } catch (const DbError&) {
        }
        throw;
    }
    if (stopped) {
        QFile::remove(safety);
        return {};
    }
    history_chain::rememberHead(server, safetyCopy->head);
    m_committed = true;
    return safety;
}

QString PreparedRestore::commit(const QString& who, const RestoreProgress& progress)
{
    if (m_committed)
        throw DbError(SQLITE_MISUSE, tr("The backup has been restored already."));
    if (!m_part)
        return commitToServer(who, progress);
    const QString database = m_folder.databaseFile();
    const QString journal = database + QStringLiteral("-journal");
    // A write cut short leaves a journal that SQLite plays back at the next
    // open; played onto the restored file it would damage it. An open plays
    // it back onto the file it belongs to now.
    if (QFileInfo::exists(journal)) {
        try {
            Connection current = openDatabase(m_folder);
            current.scalar(QStringLiteral("SELECT count(*) FROM sqlite_master"));
        } catch (const DbError&) {
        }
    }
    if (QFileInfo::exists(journal))
        throw DbError(SQLITE_BUSY, tr("The database file \"%1\" has an unfinished change (\"%2\") "
                                      "that could not be completed; nothing was restored.")
                                       .arg(native(database), native(journal)));

    QString safety;
    try {
        safety = keepSafetyCopy(m_folder, QStringLiteral("restore"));
    } catch (const DbError& error) {
        throw DbError(error.number(), tr("The safety copy of the database could not be made, so nothing was "
                                         "restored. %1")
                                          .arg(error.description()));
    }
    bool stopped = false;
    try {
        Connection restored = Connection::open(m_part->path(), readDatabaseKey(m_folder));
        restored.setHistoryAuthor(who);
        // The replaced database's entries that the backup lacks go after the backup's own.
        const QList<ChainEntry> replaced = replacedEntries(m_folder);
        int done = 0;
        Transaction writing(restored);
        stopped = !carryMissingEntries(restored, replaced, restoreDetails(m_backupFile, m_summary),
                                       [&] { return !progress || progress(++done, int(replaced.size())); });
        if (!stopped)
            writing.commit();
    } catch (const DbError& error) {
        QFile::remove(safety);
        throw DbError(error.number(),
                      tr("The history of changes could not be carried into the restored copy, so "
                         "nothing was restored. %1")
                          .arg(error.description()));
    }
    if (stopped) {
        // The restored copy is kept as it was prepared, for another commit.
        QFile::remove(safety);
        return {};
    }
    if (std::rename(QFile::encodeName(m_part->path()).constData(), QFile::encodeName(database).constData()) !=
        0) {
        const QString reason = systemError();
        QFile::remove(safety);
        throw DbError(SQLITE_CANTOPEN,
                      tr("The restored copy could not take the place of \"%1\": %2; nothing was "
                         "restored.")
                          .arg(native(database), reason));
    }
    m_part->renamed();
    m_committed = true;
    syncPath(m_folder.databaseDir(), true);
    refreshDerivedKey(m_folder);
    return safety;
}

} // namespace rb

#pragma once

#include "DatabaseCheck.h"
#include "ProgramFolder.h"

#include <QCoreApplication>
#include <QString>
#include <functional>
#include <memory>

namespace rb {

class PartFile;

// Told rows done and all rows after each row of a restore; returning false
// stops it.
using RestoreProgress = std::function<bool(int done, int total)>;

// A backup made ready to take the place of the program's database: a new
// database made with the program's own schema, holding the rows of the
// backup's four tables and nothing else of it, keyed with the program's key,
// checked, and waiting under a temporary name in the database folder.
// Dropped without commit(), the copy is removed and the program's database
// stays as it was.
class PreparedRestore
{
    Q_DECLARE_TR_FUNCTIONS(PreparedRestore)

public:
    // Opens `backupFile` with `backupKey` (the program's key or the one the
    // backup was made with) and copies it. Raises DbError: kind WrongKey when
    // the key does not open the file; NotADatabase when it is no database of
    // this program or holds a row its tables refuse; another kind when it is
    // damaged or cannot be copied.
    PreparedRestore(const ProgramFolder& folder, const QString& backupFile, const QString& backupKey);
    // The same, `progress` told the backup's rows copied (on a server the
    // rows are copied by commit(), and nothing is told); nullptr when it
    // stopped the copy, which leaves nothing behind.
    static std::unique_ptr<PreparedRestore> prepare(const ProgramFolder& folder, const QString& backupFile,
                                                    const QString& backupKey,
                                                    const RestoreProgress& progress);
    PreparedRestore(const PreparedRestore&) = delete;
    PreparedRestore& operator=(const PreparedRestore&) = delete;
    ~PreparedRestore();

    const DatabaseSummary& summary() const { return m_summary; }
    // Where and how the backup's own history of changes is broken ("entry 4:
    // ..."), for the restore's question; empty when it is whole.
    const QString& historyProblem() const { return m_historyProblem; }

    // Carries the entries of the program's history that the backup lacks
    // into the restored copy (after the backup's own, marked as carried
    // over) and records the restore by `who`; then keeps the program's
    // database as a dated safety copy beside it, and puts the restored copy
    // in its place in one rename. Nothing may hold the database open
    // meanwhile. Returns the safety copy's path. Raises DbError, the
    // program's database unchanged, when a step fails.
    // On a server: the rows of the register tables are replaced, and the
    // backup's history entries the server lacks carried in, in one
    // transaction, after a backup of the server's database is kept as the
    // safety copy; that backup is recorded with them, or (when the restore
    // fails) alone.
    // `progress` is told the rows done: on the file, the program's history
    // entries looked for in the restored copy; on a server, the rows
    // replaced and the backup's entries looked for (none yet while the
    // safety copy is made). When it returns false the restore stops before
    // anything is committed, and returns an empty path: the database, its
    // history and the database folder are as they were.
    QString commit(const QString& who = {}, const RestoreProgress& progress = {});

private:
    PreparedRestore(const ProgramFolder& folder, const QString& backupFile, const QString& backupKey,
                    const RestoreProgress& progress);
    QString commitToServer(const QString& who, const RestoreProgress& progress);

    ProgramFolder m_folder;
    std::unique_ptr<PartFile> m_part;
    QString m_backupFile;
    QString m_backupKey; // on a server, to read the backup again at commit
    DatabaseSummary m_summary;
    QString m_historyProblem;
    bool m_committed = false;
    bool m_stopped = false; // the progress stopped the copy in preparing it
};

} // namespace rb

#pragma once

#include "Connection.h"
#include "ProgramFolder.h"

#include <QDateTime>
#include <QString>
#include <memory>

namespace rb {

class PartFile;

// Copies the program's database into `target` through SQLite's online backup,
// keyed with the database's own key, then opens the copy again and checks it.
// The copy is written under a temporary name beside the target and takes the
// target's name only once it has passed the check, so a file already there is
// replaced only by a sound copy. Raises DbError naming what went wrong (no
// folder, a folder that cannot be written, a full disk, a failed check); then
// nothing new is left in the target's folder.
// The copy notes the chain's current head (and the heads remembered for it)
// in its table HistoryHeads; once it is made, the database records the
// backup (by `who`) and the head is remembered in the per-user settings.
void backupDatabase(const ProgramFolder& folder, const QString& target, const QString& who = {});

// What a database holds, as the restore question shows it.
struct DatabaseSummary
{
    qint64 teachers = 0;    // TeBio
    qint64 transferred = 0; // TebioTrans
    qint64 operators = 0;   // Emptab
};

DatabaseSummary summarise(Connection& connection);

// Raises DbError unless the file behind `connection` passes SQLite's
// integrity check, is of a schema version this program knows, has the
// tables of its version with their columns in their order, and has its
// settings row.
void checkProgramDatabase(Connection& connection);

// A backup made ready to take the place of the program's database: a new
// database made with the program's own schema, holding the rows of the
// backup's four tables and nothing else of it, keyed with the program's key,
// checked, and waiting under a temporary name in the database folder.
// Dropped without commit(), the copy is removed and the program's database
// stays as it was.
class PreparedRestore
{
public:
    // Opens `backupFile` with `backupKey` (the program's key or the one the
    // backup was made with) and copies it. Raises DbError: kind WrongKey when
    // the key does not open the file; NotADatabase when it is no database of
    // this program or holds a row its tables refuse; another kind when it is
    // damaged or cannot be copied.
    PreparedRestore(const ProgramFolder& folder, const QString& backupFile, const QString& backupKey);
    PreparedRestore(const PreparedRestore&) = delete;
    PreparedRestore& operator=(const PreparedRestore&) = delete;
    ~PreparedRestore();

    const DatabaseSummary& summary() const { return m_summary; }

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
    // safety copy.
    QString commit(const QString& who = {});

private:
    QString commitToServer(const QString& who);

    ProgramFolder m_folder;
    std::unique_ptr<PartFile> m_part;
    QString m_backupFile;
    QString m_backupKey; // on a server, to read the backup again at commit
    DatabaseSummary m_summary;
    bool m_committed = false;
};

// What moveToServer() checked of one table: its rows, and a checksum over
// them that the file and the server gave alike.
struct TableCopyCheck
{
    QString table;
    qint64 rows = 0;
    QString checksum;
};

// Copies the program's database file into an empty server database (every
// table, every row), checks each table's row count and checksum on both
// sides, grants `programRole` (when given) what the program needs, and
// switches rollbook.conf to the server. The file stays as it is, a fallback.
// Refuses, moving nothing, when two operator IDs differ only in letter case,
// when the server's database holds tables, or when rollbook.conf names a
// server already.
QList<TableCopyCheck> moveToServer(const ProgramFolder& folder, const QString& conninfo,
                                   const QString& programRole = {});

// Brings the schema of a server database to the current version (run with
// the role that owns it). Returns the version it had.
int upgradeServerDatabase(const QString& conninfo);

// The dated name of the safety copy kept before a restore (or another
// `occasion`, such as "upgrade") at `when`.
QString safetyCopyPath(const ProgramFolder& folder, const QDateTime& when,
                       const QString& occasion = QStringLiteral("restore"));
// Keeps a byte-for-byte copy of the program's database under its dated
// safety-copy name (a number added when that name is taken), on the disk
// before it returns its path. Raises DbError when it cannot be made.
QString keepSafetyCopy(const ProgramFolder& folder, const QString& occasion);

} // namespace rb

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
void backupDatabase(const ProgramFolder& folder, const QString& target);

// What a database holds, as the restore question shows it.
struct DatabaseSummary
{
    qint64 teachers = 0;    // TeBio
    qint64 transferred = 0; // TebioTrans
    qint64 operators = 0;   // Emptab
};

DatabaseSummary summarise(Connection& connection);

// Raises DbError unless the file behind `connection` passes SQLite's
// integrity check, has the four tables with their columns in their order,
// and has its settings row.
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

    // Keeps the program's database as a dated safety copy beside it, then
    // puts the restored copy in its place in one rename. Nothing may hold the
    // database open meanwhile. Returns the safety copy's path. Raises DbError,
    // the program's database unchanged, when either step fails.
    QString commit();

private:
    ProgramFolder m_folder;
    std::unique_ptr<PartFile> m_part;
    DatabaseSummary m_summary;
    bool m_committed = false;
};

// The dated name of the safety copy kept by a restore at `when`.
QString safetyCopyPath(const ProgramFolder& folder, const QDateTime& when);

} // namespace rb

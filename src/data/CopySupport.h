#pragma once

#include "Connection.h"
#include "Schema.h"

#include <QList>
#include <QString>
#include <functional>

namespace rb {

class PartFile;

// What the backup, the restore, the safety copies and the move to a server
// share. Internal to the data layer: the screens and the setup tool use the
// operations in DatabaseBackup, DatabaseRestore, SafetyCopy and ServerMove.
namespace copy_support {

// A path as the user's system writes it, for messages.
QString native(const QString& path);
// The reason the last system call gave (errno), for messages.
QString systemError();
// Flushes a file (or a folder's list of names) to the disk.
bool syncPath(const QString& path, bool folder);

// A new keyed database in the empty temporary file; the folder's fault when it cannot be made.
Connection createKeyed(const PartFile& part, const QString& key);

struct ProgramTable
{
    const char* name;
    const QList<schema::Column>& columns;
};

// The tables of the program at a schema version, with their columns as this
// program makes them.
QList<ProgramTable> programTables(int version);
// The columns of a program table, quoted, in stored order.
QString columnList(const ProgramTable& table);
// Told after each row copied; returning false stops the copy.
using RowCopied = std::function<bool()>;
// Copies every row of one program table, inside the caller's transaction.
// Raises DbError of kind NotADatabase for a row the table refuses. False
// when `copied` stopped it.
bool copyTableRows(Connection& from, Connection& to, const ProgramTable& table, const RowCopied& copied = {});
// The rows of these tables in `from`, for the progress of a copy.
int countRows(Connection& from, const QList<ProgramTable>& tables);

// What the progress of a copy counts.
enum class CopySteps { Tables, Rows };
// Copies the rows of the program's tables of the file's version, column by
// column, into a database that has the program's schema and nothing else.
// Table and column names come from the program's own tables, never from the
// file, so nothing of the file's schema (a trigger, a view, an index,
// another table) comes along. A file of an older version starts its history
// as an upgrade does. `progress`, when given, is told tables (or rows)
// copied and all after each; when it returns false nothing is committed and
// the copy returns false.
bool copyProgramRows(Connection& from, Connection& to,
                     const std::function<bool(int done, int total)>& progress = {},
                     CopySteps steps = CopySteps::Tables);

} // namespace copy_support
} // namespace rb

#pragma once

#include "ProgramFolder.h"

#include <QList>
#include <QString>

namespace rb {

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
// server already. Given a school, the file may also come into a zone of
// the current version as its new school `school` (openServerForSchool),
// whose role `programRole` becomes.
QList<TableCopyCheck> moveToServer(const ProgramFolder& folder, const QString& conninfo,
                                   const QString& programRole = {}, const QString& school = {},
                                   const QString& schoolName = {});

// Brings the schema of a server database to the current version (run with
// the role that owns it). Returns the version it had.
int upgradeServerDatabase(const QString& conninfo);

} // namespace rb

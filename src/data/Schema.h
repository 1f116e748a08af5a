#pragma once

#include <QString>
#include <QStringList>

namespace rb {

class Connection;

namespace schema {

enum class ColumnKind { Whole, Text, Date, YesNo };

struct Column
{
    const char* name;
    ColumnKind kind;
};

// Columns in stored order: screens read whole rows by position.
// TeBio: the teacher columns, the key TeaNo first.
const QList<Column>& teBioColumns();
// TebioTrans: TeBio's columns in the same order (the key named TeNo), then
// TDate, Reason and NSchool.
const QList<Column>& teBioTransColumns();
const QList<Column>& empTabColumns(); // Emptab
const QList<Column>& customColumns(); // Custom, 15 columns
// The history of changes (version 2): History and HistoryHeads.
const QList<Column>& historyColumns();
const QList<Column>& historyHeadsColumns();

QStringList columnNames(const QList<Column>& columns);
// The columns of one of the program's tables as a select list, each name
// quoted, in stored order ("*" for another table): a server's tables have a
// School column more, which the program never reads.
QString selectList(const QString& table);

// The tables of the current version, as the program spells them.
QStringList tableNames();
// The columns of one of them (letter case ignored); none for another name.
const QList<Column>& columnsOf(const QString& table);
// The key column of a register table whose key is a whole number the
// database may give (TeBio, TebioTrans, Custom); empty for other tables.
QString wholeNumberKeyOf(const QString& table);

// The version of the stored schema (PRAGMA user_version; on a server, the
// table SchemaVersion). A database made
// before versions were kept reads 0 and has the schema of version 1: the four
// tables. Version 2 adds the history of changes (History, and HistoryHeads:
// heads of the chain noted in a backup). Version 3 has the server guard its
// history (server_schema::createRegisterGuard); the file's tables stay as
// they were. Version 4 makes a server database a zone of schools
// (server_schema::createZone); on the file only the number changes.
inline constexpr int FirstVersion = 1;
inline constexpr int CurrentVersion = 4;
int storedVersion(Connection& connection);

// Creates the tables of the current version in an empty database and sets
// its version. The history is left empty. A server database is a zone of the
// one school `schoolCode` (server_schema::DefaultSchool when empty), named
// `schoolName`, which the connection then writes.
void create(Connection& connection, const QString& schoolCode = {}, const QString& schoolName = {});
// The statements that bring a database of version 1 to version 2, run inside
// the caller's transaction (the version set last).
void addHistoryTables(Connection& connection);
// The statements that bring a database of version 2 to version 3, the same
// way.
void addHistoryGuard(Connection& connection);
// Version 3 to version 4 the same way: on a server, the database becomes a
// zone whose one school (`schoolCode`, `schoolName`) holds every row there.
void addZone(Connection& connection, const QString& schoolCode, const QString& schoolName);

} // namespace schema
} // namespace rb

#pragma once

#include <QString>

namespace rb {

class Connection;

// What a PostgreSQL database holds beyond the tables the file has too.
namespace server_schema {

// The SQL function fold(text): the same folding as appendFolded() (see
// CaseFolding), written out from it as a table of characters, so that the
// server folds exactly as the program does.
QString foldFunction();

// Before the tables: fold(), the count of writes, and the functions the
// triggers below call.
void createFunctions(Connection& connection);
// After the tables: a teacher number left out is given as on the file (the
// highest plus one), every write to the register tables is counted in
// rollbook_changes (which other workstations read to know their rows are
// stale: a count committed with the write, so it is never seen before the
// rows are), and operator IDs are unique whatever their letter case.
void createTriggersAndIndexes(Connection& connection);

// History entries are neither changed nor removed, by the owner either.
void createHistoryGuard(Connection& connection);

// Version 3: entries are appended only by the owner's functions
// rollbook_declare (an operation, at the server's time, or rollbook_clock's
// when it holds a row) and rollbook_carry (a restore's carried entries), and
// a register row changes only in a transaction that declared an operation,
// unless the tables' owner changes it.
void createRegisterGuard(Connection& connection);

// Whether the database holds any table (setup refuses one that does).
bool holdsTables(Connection& connection);

// The code of the one school of a database set up without one, and of a
// one-school database of version 3 upgraded to a zone.
inline constexpr const char* DefaultSchool = "main";

// Version 4 makes the database a zone of schools: rollbook_schools (code,
// number, name), rollbook_school_roles (a program role's one school), and a
// School column on every per-school table whose default is the connected
// role's school (rollbook_my_school(), looked up by session_user; for the
// tables' owner, the setting rollbook.school, else the zone's only school).
// Row-level security, enabled and forced, keeps each school's rows, history,
// change count and declared transactions to its own roles; keys and indexes
// are led by School, and the writers' lock (rollbook_lock()) is the school's.
// The rows already there become the school `code` (named `name`), and every
// program role is mapped to it. Run inside the caller's transaction.
void createZone(Connection& connection, const QString& code, const QString& name);
// The writers' lock as version 3 takes it, under the name version 4 calls,
// so that an older database's upgrade can begin a writing transaction.
void createInterimLock(Connection& connection);
// Whether the database is a zone (version 4 or later).
bool isZone(Connection& connection);
// Adds a school to a zone and makes it this connection's (the owner's)
// school, for the rows written next. Raises DbError for a code in use or
// not of letters, digits, _ and - (at most 16).
void addSchool(Connection& connection, const QString& code, const QString& name);
// Raises DbError when `role` is already a school's role.
void requireRoleOfNoSchool(Connection& connection, const QString& role);
// Makes `code` the school this owner's connection reads and writes.
void useSchool(Connection& connection, const QString& code);

// Lets `role` run the program: read and write the register tables, read
// history, append entries through rollbook_declare and rollbook_carry,
// read the schema version. In a zone, `role` is also made a role of the
// connection's school (mapToSchool), refused when it is another school's.
// Raises DbError for a name that is not a plain lower-case role name.
void grantProgramRole(Connection& connection, const QString& role, bool mapToSchool = true);
// Grants every program role (each role but the owner that may add teachers)
// what the program needs again, so that the tables an upgrade adds are
// theirs to use too.
void grantProgramRolesAgain(Connection& connection);

} // namespace server_schema
} // namespace rb

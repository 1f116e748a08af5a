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

// Lets `role` run the program: read and write the register tables, read
// history, append entries through rollbook_declare and rollbook_carry,
// read the schema version. Raises DbError for a
// name that is not a plain lower-case role name.
void grantProgramRole(Connection& connection, const QString& role);
// Grants every program role (each role but the owner that may add teachers)
// what the program needs again, so that the tables an upgrade adds are
// theirs to use too.
void grantProgramRolesAgain(Connection& connection);

} // namespace server_schema
} // namespace rb

#pragma once

#include "ProgramFolder.h"

namespace rb {

class Connection;

// Raises DbError (kind NewerVersion) when the database behind `connection`
// was made by a newer version of the program than this one, naming the file.
void requireKnownVersion(Connection& connection);

// Raises DbError (kind OlderVersion) when a server's database has an older
// schema than this program's, naming the setup command that upgrades it:
// the program's own role may not change the schema.
void requireCurrentServerVersion(Connection& connection, const ProgramFolder& folder);

// Brings a database of an older schema version to the current one in one
// immediate transaction, and records the start of its history as the first
// entry. Does nothing to a database of the current version.
void upgradeSchema(Connection& connection);

// As upgradeSchema, for the program's own database: first keeps a dated
// safety copy of the file beside it. Returns the copy's path, or an empty
// text when nothing needed upgrading.
QString upgradeProgramDatabase(const ProgramFolder& folder, Connection& connection);

} // namespace rb

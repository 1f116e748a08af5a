#pragma once

#include "Connection.h"
#include "ProgramFolder.h"

#include <optional>

namespace rb {

// rollbook.conf in the program folder, group [Database]:
//   Password=<key>     the key of the encrypted file; on a server, the key
//                      its backups are written with
//   Engine=postgresql  the database is on a PostgreSQL server (absent: the file)
//   Connection=<libpq connection string>, for the server; never a password,
//                      which libpq reads from its password file
// Raises DbError (MissingConfig, MissingKey) naming the files concerned.
QString readDatabaseKey(const ProgramFolder& folder);

// The server's connection string when rollbook.conf names a server; nothing
// when the database is the file (or there is no configuration yet).
std::optional<QString> serverConnection(const ProgramFolder& folder);
// Whether the folder has a database: the file, or a configured server.
bool hasDatabase(const ProgramFolder& folder);

// Writes the server's settings into rollbook.conf, which keeps its other
// settings (the key) and stays owner-only.
void writeServerConfig(const QString& path, const QString& conninfo);

// Writes a new rollbook.conf readable by its owner only; refuses to replace one.
// `derivedKey` (see derivedKeyRecord) spares each start the key derivation.
void writeDatabaseConfig(const QString& path, const QString& key, const QString& derivedKey = {});

// After database/Duradev.db was replaced by another file (a restore), keeps
// that file's key derivation in rollbook.conf in place of the old file's, so
// that starts do not derive the key again. A configuration that cannot be
// written only costs that derivation.
void refreshDerivedKey(const ProgramFolder& folder);

// Opens the configured database, as every screen does: database/Duradev.db
// with the configured key, or the configured server's database.
// A database file of an older schema version is upgraded (after a safety
// copy); on a server, only the owner of the database upgrades it (with
// rollbook-setup --upgrade), so an older one is refused (kind OlderVersion).
// One of a newer version is refused (DbError kind NewerVersion), unwritten.
Connection openDatabase(const ProgramFolder& folder);

} // namespace rb

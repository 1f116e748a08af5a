#pragma once

#include "Connection.h"
#include "ProgramFolder.h"

namespace rb {

// rollbook.conf in the program folder: [Database] Password=<key>.
// Raises DbError (MissingConfig, MissingKey) naming the files concerned.
QString readDatabaseKey(const ProgramFolder& folder);

// Writes a new rollbook.conf readable by its owner only; refuses to replace one.
// `derivedKey` (see derivedKeyRecord) spares each start the key derivation.
void writeDatabaseConfig(const QString& path, const QString& key, const QString& derivedKey = {});

// After database/Duradev.db was replaced by another file (a restore), keeps
// that file's key derivation in rollbook.conf in place of the old file's, so
// that starts do not derive the key again. A configuration that cannot be
// written only costs that derivation.
void refreshDerivedKey(const ProgramFolder& folder);

// Opens database/Duradev.db with the configured key, as every screen does.
// A database of an older schema version is upgraded (after a safety copy);
// one of a newer version is refused (DbError kind NewerVersion), unwritten.
Connection openDatabase(const ProgramFolder& folder);

} // namespace rb

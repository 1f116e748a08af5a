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

// Opens database/Duradev.db with the configured key, as every screen does.
Connection openDatabase(const ProgramFolder& folder);

} // namespace rb

#pragma once

#include "ProgramFolder.h"

#include <QString>
#include <optional>

namespace rb {

struct SetupResult
{
    QString adminPassword;
    QString databaseKey;
    bool adminPasswordGenerated = false;
    bool databaseKeyGenerated = false;
};

// A random secret in groups of four unambiguous letters and digits
// (no I, L, O or U), easy to copy by hand: `groups` x 20 bits.
QString generateSecret(int groups);

// Creates database/Duradev.db (schema and the single settings row) and
// rollbook.conf under `folder`. Refuses, raising DbError, when either exists;
// nothing is left behind by a failed setup.
SetupResult createProgramDatabase(const ProgramFolder& folder, std::optional<QString> adminPassword = {},
                                  std::optional<QString> databaseKey = {});

} // namespace rb

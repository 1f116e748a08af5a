#pragma once

#include "Connection.h"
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

// Makes the schema, the settings row and the history's start in an empty
// PostgreSQL database (`conninfo`, a role that may create tables), and
// writes rollbook.conf under `folder` naming the server (with the user
// `programRole` when one is given, which is granted what the program needs,
// and no more) and keeping the backup key (`databaseKey` of the result).
// Refuses a database that holds tables and an existing rollbook.conf.
// The database is a zone of one school, `school` (or
// server_schema::DefaultSchool), named `schoolName`; given a school, a zone
// that holds tables takes it as a school more (its settings row, its
// history's start), and `programRole` becomes that school's role.
SetupResult createServerDatabase(const ProgramFolder& folder, const QString& conninfo,
                                 std::optional<QString> adminPassword = {},
                                 std::optional<QString> backupKey = {}, const QString& programRole = {},
                                 const QString& school = {}, const QString& schoolName = {});

// A connection to an empty server database; raises DbError when it holds tables.
Connection openEmptyServerDatabase(const QString& conninfo);

// A connection to a server database ready for the tables of `school`: an
// empty database, made a zone of that school (or of the default one when
// `school` is empty); or, given a school, a zone of the current version,
// which takes it as a new school. Raises DbError otherwise.
// A new school's `programRole`, when given, must be no other school's: the
// school is then not added at all.
Connection openServerForSchool(const QString& conninfo, const QString& school, const QString& schoolName,
                               const QString& programRole = {});

} // namespace rb

/*
 * Compares a database's stored schema version with the program's own to decide whether it may be
 * used, and brings an older one up to date. The two checks only read, and throw a DbError on a
 * mismatch: one refuses a newer schema, the other an older one. The upgrade runs the steps still
 * needed in ascending order and commits them together. A wrapper for the program's own database
 * keeps a copy first.
 */
#include "SchemaUpgrade.h"

#include "Connection.h"
#include "HistoryChain.h"
#include "SafetyCopy.h"
#include "Schema.h"
#include "ServerSchema.h"
#include "Transaction.h"

#include <QCoreApplication>
#include <QDir>
#include <sqlcipher/sqlite3.h>

namespace rb {

void requireKnownVersion(Connection& connection)
{
    const int version = schema::storedVersion(connection);
    if (version <= schema::CurrentVersion)
        return;
    // The path fills %1 here; %2 and %3 stay open for the two numbers at the throw, as arg()
    // replaces the lowest marker left.
    const QString message =
        connection.isServer()
            ? QCoreApplication::translate(
                  "SchemaUpgrade",
                  "The database %1 on the server was made by a newer version of Rollbook (its "
                  "schema version is %2; this program knows versions up to %3). Use the newer "
                  "program: this one does not use the database, so nothing in it is changed.")
                  .arg(connection.path())
            : QCoreApplication::translate(
                  "SchemaUpgrade",
                  "The database file \"%1\" was made by a newer version of Rollbook (its "
                  "schema version is %2; this program knows versions up to %3). Use the newer "
                  "program: this one does not open the file, so nothing in it is changed.")
                  .arg(QDir::toNativeSeparators(connection.path()));
    throw DbError(SQLITE_CANTOPEN, message.arg(version).arg(schema::CurrentVersion),
                  DbError::Kind::NewerVersion);
}

void requireCurrentServerVersion(Connection& connection, const ProgramFolder& folder)
{
    const int version = schema::storedVersion(connection);
    // Only an older schema is refused: 3 throws, 4 and 5 pass. A newer one is left to
    // requireKnownVersion.
    if (version < schema::CurrentVersion)
        throw DbError(SQLITE_CANTOPEN,
                      QCoreApplication::translate(
                          "SchemaUpgrade",
                          "The database %1 has the schema of an older version of Rollbook (version "
                          "%2; this program needs version %3). The owner of the database upgrades "
                          "it with:\n    rollbook-setup --folder \"%4\" --upgrade\nNothing was "
                          "changed.")
                          .arg(connection.path())
                          .arg(version)
                          .arg(schema::CurrentVersion)
                          .arg(QDir::toNativeSeparators(folder.root())),
                      DbError::Kind::OlderVersion);
}

void upgradeSchema(Connection& connection)
{
    // Comes before the interim lock, so a newer server database is refused with nothing written to
    // it.
    requireKnownVersion(connection);
    // A writing transaction on a server calls rollbook_lock(), which a
    // database older than a zone lacks.
    if (connection.isServer() && !server_schema::isZone(connection))
        server_schema::createInterimLock(connection);
    Transaction transaction(connection);
    // Read again under the write lock: another copy of the program may have
    // upgraded the file meanwhile.
    const int from = schema::storedVersion(connection);
    if (from >= schema::CurrentVersion)
        return;
    // Each step tests the version read at the start, not the one reached so far: from 0 or 1 all
    // three run, from 3 only addZone.
    if (from < 2)
        schema::addHistoryTables(connection);
    if (from < 3)
        schema::addHistoryGuard(connection);
    if (from < 4)
        schema::addZone(
            connection, {},
            connection.isServer()
                ? connection.scalar(QStringLiteral("SELECT schName FROM Custom LIMIT 1")).toString()
                : QString());
    // On a server the entry goes through the guard's function, so it comes last.
    if (from < 2)
        history_chain::start(connection, from);
    // Follows the steps so that the grants can reach what they created, and precedes the commit so
    // that schema and rights change together.
    if (connection.isServer())
        server_schema::grantProgramRolesAgain(connection);
    transaction.commit();
}

QString upgradeProgramDatabase(const ProgramFolder& folder, Connection& connection)
{
    requireKnownVersion(connection);
    if (schema::storedVersion(connection) >= schema::CurrentVersion)
        return {};
    // Taken before the first change. If another copy of the program upgrades the database in
    // between, upgradeSchema finds nothing to do and this path is still returned.
    const QString safety = keepSafetyCopy(folder, QStringLiteral("upgrade"));
    upgradeSchema(connection);
    return safety;
}

} // namespace rb

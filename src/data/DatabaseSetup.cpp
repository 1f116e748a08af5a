/*
 * Sets up a new database, as an encrypted file or in a PostgreSQL database, and writes the
 * configuration that leads the program to it. Both ways of setup run in one order: refuse what is
 * already there, settle the two secrets, make the schema, insert the settings row and start the
 * history, and write the configuration last, so that it never names a database whose filling
 * failed. The secrets travel back in the result, with a flag for each that was generated, since
 * the caller has no other way to learn them.
 */
#include "DatabaseSetup.h"

#include "Connection.h"
#include "Database.h"
#include "HistoryChain.h"
#include "KeyDerivation.h"
#include "OwnerOnlyFile.h"
#include "Passwords.h"
#include "Schema.h"
#include "ServerEngine.h"
#include "ServerSchema.h"
#include "Settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sodium.h>
#include <sqlcipher/sqlite3.h>

namespace rb {

// Each symbol is one of 32 and so carries 5 bits: 4 groups give 16 symbols and 80 bits, 7 groups
// give 28 symbols and 140 bits. Hyphens stand only between groups, so 2 groups make 9 characters,
// and 0 groups make an empty string.
QString generateSecret(int groups)
{
    static constexpr char alphabet[] = "0123456789ABCDEFGHJKMNPQRSTVWXYZ"; // 32 symbols
    // Calling sodium_init() again is harmless: it returns 1 when the library is already set up,
    // and only a negative result is a failure.
    if (sodium_init() < 0)
        throw std::runtime_error("libsodium could not be initialised");
    QString secret;
    for (int group = 0; group < groups; ++group) {
        if (group > 0)
            secret += QLatin1Char('-');
        // The bound must stay equal to the number of symbols in the alphabet; randombytes_uniform
        // then picks each of them with the same chance, which a plain remainder would not do for
        // every length.
        for (int i = 0; i < 4; ++i)
            secret += QLatin1Char(alphabet[randombytes_uniform(32)]);
    }
    return secret;
}

namespace {

// An empty value counts as not given, so a blank password or key is replaced by a generated one
// and its flag is set.
SetupResult secretsFor(std::optional<QString> adminPassword, std::optional<QString> databaseKey)
{
    SetupResult result;
    result.adminPasswordGenerated = !adminPassword || adminPassword->isEmpty();
    result.adminPassword = result.adminPasswordGenerated ? generateSecret(4) : *adminPassword;
    result.databaseKeyGenerated = !databaseKey || databaseKey->isEmpty();
    result.databaseKey = result.databaseKeyGenerated ? generateSecret(7) : *databaseKey;
    return result;
}

// The one settings row and the start of the history, on either engine.
void fillSettings(Connection& connection, const QString& adminPassword, const QString& schoolName)
{
    using D = DefaultSettings;
    // The thirteen bound values must follow the order of the columns after Key, which is fixed at
    // 1. Only the hash of the password is stored in the row.
    connection.execute(
        QStringLiteral("INSERT INTO Custom (Key, Dayslimit, Fratepday, Maxhold, Pass, Refcopy, "
                       "Salnew, Salper, Saltemp, Splashtime, Viewe, Welcometime, Welcome, "
                       "schName, Picture) VALUES (1, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, '')"),
        {D::Dayslimit, D::Fratepday, D::Maxhold, HashPassword(adminPassword), D::Refcopy, D::Salnew,
         D::Salper, D::Saltemp, D::Splashtime, D::Viewe, D::Welcometime, D::Welcome,
         schoolName.isEmpty() ? PlaceholderSchoolName : schoolName});
    history_chain::start(connection);
}

// The schema, the one settings row and the start of the history, on either engine.
void fillNewDatabase(Connection& connection, const QString& adminPassword)
{
    schema::create(connection);
    fillSettings(connection, adminPassword, {});
}

// Has to run before a setup creates anything: the cleanup after a failure removes these same
// paths, and would otherwise delete files that were there before.
void refuseExisting(const QStringList& paths)
{
    for (const QString& existing : paths)
        if (QFileInfo::exists(existing))
            throw DbError(
                SQLITE_CANTOPEN,
                QCoreApplication::translate("DatabaseSetup",
                                            "\"%1\" already exists; setup never replaces a database or its "
                                            "configuration.")
                    .arg(existing));
}

} // namespace

Connection openEmptyServerDatabase(const QString& conninfo)
{
    Connection connection = Connection::openServer(conninfo);
    if (server_schema::holdsTables(connection))
        throw DbError(SQLITE_CANTOPEN,
                      QCoreApplication::translate(
                          "DatabaseSetup", "The database %1 already holds tables; setup uses only an empty "
                                           "database, and never changes one in use.")
                          .arg(connection.path()));
    return connection;
}

// Two cases lead to a usable connection: a database without tables gets the whole schema, and an
// existing zone gets one school more. The settings row and the start of the history are left to
// the caller in both.
Connection openServerForSchool(const QString& conninfo, const QString& school, const QString& schoolName,
                               const QString& programRole)
{
    Connection connection = Connection::openServer(conninfo);
    if (!server_schema::holdsTables(connection)) {
        schema::create(connection, school, schoolName);
        return connection;
    }
    // A zone is extended only when a school is named and its schema has exactly the current
    // version, because the new rows are written in the form this program knows.
    if (school.isEmpty() || !server_schema::isZone(connection) ||
        schema::storedVersion(connection) != schema::CurrentVersion)
        throw DbError(SQLITE_CANTOPEN,
                      QCoreApplication::translate(
                          "DatabaseSetup", "The database %1 already holds tables; setup uses only an empty "
                                           "database, and never changes one in use.")
                          .arg(connection.path()));
    // Checked before the school is added, so that a role already tied to another school stops the
    // setup with no school row written.
    if (!programRole.isEmpty())
        server_schema::requireRoleOfNoSchool(connection, programRole);
    server_schema::addSchool(connection, school, schoolName.isEmpty() ? school : schoolName);
    return connection;
}

SetupResult createServerDatabase(const ProgramFolder& folder, const QString& conninfo,
                                 std::optional<QString> adminPassword, std::optional<QString> backupKey,
                                 const QString& programRole, const QString& school, const QString& schoolName)
{
    const QString configFile = folder.configFile();
    refuseExisting({configFile});
    SetupResult result = secretsFor(std::move(adminPassword), std::move(backupKey));
    // Opened only after the configuration check, so a refused setup never reaches the server.
    Connection connection = openServerForSchool(conninfo, school, schoolName, programRole);
    fillSettings(connection, result.adminPassword, schoolName);
    if (!programRole.isEmpty())
        server_schema::grantProgramRole(connection, programRole);
    // The first call stores the backup key and the second names the server in the same file. If
    // either fails the file is removed, since a partial one would make refuseExisting() turn down
    // the next attempt.
    try {
        writeDatabaseConfig(configFile, result.databaseKey);
        // When a role is given, the stored connection names it in place of the user that ran the
        // setup, who needs the wider right to create tables.
        writeServerConfig(configFile, programRole.isEmpty()
                                          ? conninfo
                                          : engine::ServerEngine::withUser(conninfo, programRole));
    } catch (...) {
        QFile::remove(configFile);
        throw;
    }
    return result;
}

SetupResult createProgramDatabase(const ProgramFolder& folder, std::optional<QString> adminPassword,
                                  std::optional<QString> databaseKey)
{
    const QString databaseFile = folder.databaseFile();
    const QString configFile = folder.configFile();
    refuseExisting({databaseFile, configFile});
    SetupResult result = secretsFor(std::move(adminPassword), std::move(databaseKey));

    if (!makeOwnerOnlyFolders(folder.databaseDir()))
        throw DbError(SQLITE_CANTOPEN,
                      QCoreApplication::translate("DatabaseSetup", "The folder \"%1\" cannot be created.")
                          .arg(folder.databaseDir()));

    try {
        {
            Connection connection = Connection::create(databaseFile, result.databaseKey);
            fillNewDatabase(connection, result.adminPassword);
        } // closed, so the file holds its salt
        writeDatabaseConfig(configFile, result.databaseKey,
                            derivedKeyRecord(databaseFile, result.databaseKey));
    } catch (...) {
        // The connection is already closed here, as leaving its block destroyed it, and both paths
        // were found free at the start, so what is removed comes from this run.
        QFile::remove(databaseFile);
        QFile::remove(configFile);
        throw;
    }
    return result;
}

} // namespace rb

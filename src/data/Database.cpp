/*
 * Finds out from the configuration in the program folder whether the data lives in an SQLCipher
 * file or on a PostgreSQL server, and opens it. openDatabase asks serverConnection first, and only
 * when that gives nothing does it read the file's key from the same configuration. The functions
 * that write the configuration share the setting names below with those that read it, and limit
 * the file to its owner. Failures found here are raised as DbError, in many cases with a kind that
 * tells a missing configuration, key or file apart.
 */
#include "Database.h"

#include "KeyDerivation.h"
#include "SchemaUpgrade.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <sqlcipher/sqlite3.h>

namespace rb {
namespace {
// QSettings takes the part before the slash as the INI section, so this is Password= under
// [Database], as the error messages quote it. A changed name would leave existing configurations
// unread.
const QString KeySetting = QStringLiteral("Database/Password");
const QString DerivedKeySetting = QStringLiteral("Database/DerivedKey");
const QString KeyCheckSetting = QStringLiteral("Database/KeyCheck");
const QString EngineSetting = QStringLiteral("Database/Engine");
const QString ConnectionSetting = QStringLiteral("Database/Connection");
const QString ServerEngineName = QStringLiteral("postgresql");
constexpr auto OwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
} // namespace

// Besides returning the key, which is never empty, this hands the stored derived key and its check
// to rememberDerivedKey, so they are passed on before openDatabase opens the file.
QString readDatabaseKey(const ProgramFolder& folder)
{
    const QString config = folder.configFile();
    if (!QFileInfo(config).isReadable())
        throw DbError(SQLITE_CANTOPEN,
                      QCoreApplication::translate(
                          "Database",
                          "The configuration file \"%1\" with the key of the database file \"%2\" "
                          "is missing or cannot be read.")
                          .arg(config, folder.databaseFile()),
                      DbError::Kind::MissingConfig);
    const QSettings settings(config, QSettings::IniFormat);
    const QString key = settings.value(KeySetting).toString();
    // Both texts are empty when the configuration was written without a derived key.
    rememberDerivedKey(key, settings.value(DerivedKeySetting).toString(),
                       settings.value(KeyCheckSetting).toString());
    if (key.isEmpty())
        throw DbError(
            SQLITE_AUTH,
            QCoreApplication::translate(
                "Database", "No key for the database file \"%1\" is set in \"%2\" ([Database] Password=).")
                .arg(folder.databaseFile(), config),
            DbError::Kind::MissingKey);
    return key;
}

// Only creates a configuration: NewOnly makes the open fail when the path exists, so the key of an
// existing database is not overwritten.
void writeDatabaseConfig(const QString& path, const QString& key, const QString& derivedKey)
{
    QFile file(path);
    // Created owner-only from the start, so the key is never readable by others.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly, OwnerOnly))
        throw DbError(SQLITE_CANTOPEN, QCoreApplication::translate(
                                           "Database", "The configuration file \"%1\" cannot be created: %2")
                                           .arg(path, file.errorString()));
    file.close();
    {
        // The inner scope ends this object, which may still write when destroyed, before the
        // permissions are set below.
        QSettings settings(path, QSettings::IniFormat);
        settings.setValue(KeySetting, key);
        // The check is made from the derived key and the key together, so the two settings are
        // written as a pair or not at all.
        if (!derivedKey.isEmpty()) {
            settings.setValue(DerivedKeySetting, derivedKey);
            settings.setValue(KeyCheckSetting, derivedKeyCheck(derivedKey, key));
        }
        // Written now rather than by the destructor, so that status() can tell of a failure.
        settings.sync();
        if (settings.status() != QSettings::NoError)
            throw DbError(SQLITE_IOERR, QCoreApplication::translate(
                                            "Database", "The configuration file \"%1\" cannot be written.")
                                            .arg(path));
    }
    QFile::setPermissions(path, OwnerOnly);
}

// Stores a new derived key record for the current database file and key; an empty record leaves
// the configuration as it was.
void refreshDerivedKey(const ProgramFolder& folder)
{
    const QString key = readDatabaseKey(folder);
    const QString record = derivedKeyRecord(folder.databaseFile(), key);
    if (record.isEmpty())
        return;
    const QString check = derivedKeyCheck(record, key);
    // QSettings replaces the file by renaming a new one over it, with the old one's permissions.
    QSettings settings(folder.configFile(), QSettings::IniFormat);
    settings.setValue(DerivedKeySetting, record);
    settings.setValue(KeyCheckSetting, check);
    settings.sync();
    // readDatabaseKey passed on the record stored before; this passes on the new one without
    // reading the configuration again.
    rememberDerivedKey(key, record, check);
}

// Gives the connection text for a server, nothing when the database is a file, and raises DbError
// when the settings name a server wrongly.
std::optional<QString> serverConnection(const ProgramFolder& folder)
{
    const QString config = folder.configFile();
    // Not an error yet: the database then counts as a file, and readDatabaseKey reports the
    // configuration when the key is needed.
    if (!QFileInfo(config).isReadable())
        return std::nullopt;
    const QSettings settings(config, QSettings::IniFormat);
    const QString engine = settings.value(EngineSetting).toString();
    if (engine.isEmpty())
        return std::nullopt;
    // "PostgreSQL" passes as well as "postgresql"; any other name is refused rather than taken to
    // mean the file.
    if (engine.compare(ServerEngineName, Qt::CaseInsensitive) != 0)
        throw DbError(SQLITE_MISUSE,
                      QCoreApplication::translate(
                          "Database", "The configuration file \"%1\" names the database engine \"%2\"; this "
                                      "program knows only \"postgresql\" (or no Engine= for the file).")
                          .arg(config, engine),
                      DbError::Kind::MissingConfig);
    const QString conninfo = settings.value(ConnectionSetting).toString();
    // Trimmed only for this test; the text is returned as it was written.
    if (conninfo.trimmed().isEmpty())
        throw DbError(SQLITE_MISUSE,
                      QCoreApplication::translate(
                          "Database", "The configuration file \"%1\" names a database server but no "
                                      "connection to it ([Database] Connection=).")
                          .arg(config),
                      DbError::Kind::MissingConfig);
    return conninfo;
}

// Connects to nothing, so true does not promise that openDatabase will succeed.
bool hasDatabase(const ProgramFolder& folder)
{
    try {
        return serverConnection(folder).has_value() || QFileInfo::exists(folder.databaseFile());
    } catch (const DbError&) {
        return true; // configured, if wrongly: opening it says what is wrong
    }
}

// Unlike writeDatabaseConfig, this also changes an existing configuration, and leaves settings it
// does not name, such as the file's key, in place.
void writeServerConfig(const QString& path, const QString& conninfo)
{
    if (!QFileInfo::exists(path)) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly, OwnerOnly))
            throw DbError(
                SQLITE_CANTOPEN,
                QCoreApplication::translate("Database", "The configuration file \"%1\" cannot be created: %2")
                    .arg(path, file.errorString()));
    }
    // An existing file may have wider permissions; they are narrowed before the connection text,
    // which can hold a password, is written.
    QFile::setPermissions(path, OwnerOnly);
    QSettings settings(path, QSettings::IniFormat);
    settings.setValue(EngineSetting, ServerEngineName);
    settings.setValue(ConnectionSetting, conninfo);
    // A file's key derivation means nothing for the server.
    settings.remove(DerivedKeySetting);
    settings.remove(KeyCheckSetting);
    settings.sync();
    if (settings.status() != QSettings::NoError)
        throw DbError(SQLITE_IOERR, QCoreApplication::translate(
                                        "Database", "The configuration file \"%1\" cannot be written.")
                                        .arg(path));
    QFile::setPermissions(path, OwnerOnly);
}

Connection openDatabase(const ProgramFolder& folder)
{
    // A configured server wins even when a database file exists in the folder.
    if (const std::optional<QString> conninfo = serverConnection(folder)) {
        Connection connection = Connection::openServer(*conninfo);
        requireKnownVersion(connection);
        requireCurrentServerVersion(connection, folder);
        return connection;
    }
    const QString database = folder.databaseFile();
    // Checked before the key is read, so a missing file is reported as such even when the
    // configuration is missing too.
    if (!QFileInfo(database).isFile())
        throw DbError(
            SQLITE_CANTOPEN,
            QCoreApplication::translate("Database", "The database file \"%1\" does not exist.").arg(database),
            DbError::Kind::MissingFile);
    Connection connection = Connection::open(database, readDatabaseKey(folder));
    // Must come before the upgrade, so that a file whose version is refused is not changed.
    requireKnownVersion(connection);
    // A file that cannot be written is shown as it is; nothing can be saved
    // to it anyway.
    if (connection.canWrite())
        upgradeProgramDatabase(folder, connection);
    return connection;
}

} // namespace rb

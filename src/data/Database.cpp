#include "Database.h"

#include "KeyDerivation.h"
#include "SchemaUpgrade.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <sqlcipher/sqlite3.h>

namespace rb {
namespace {
const QString KeySetting = QStringLiteral("Database/Password");
const QString DerivedKeySetting = QStringLiteral("Database/DerivedKey");
const QString KeyCheckSetting = QStringLiteral("Database/KeyCheck");
constexpr auto OwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
} // namespace

QString readDatabaseKey(const ProgramFolder& folder)
{
    const QString config = folder.configFile();
    if (!QFileInfo(config).isReadable())
        throw DbError(SQLITE_CANTOPEN,
                      QStringLiteral("The configuration file \"%1\" with the key of the database file \"%2\" "
                                     "is missing or cannot be read.")
                          .arg(config, folder.databaseFile()),
                      DbError::Kind::MissingConfig);
    const QSettings settings(config, QSettings::IniFormat);
    const QString key = settings.value(KeySetting).toString();
    rememberDerivedKey(key, settings.value(DerivedKeySetting).toString(),
                       settings.value(KeyCheckSetting).toString());
    if (key.isEmpty())
        throw DbError(
            SQLITE_AUTH,
            QStringLiteral("No key for the database file \"%1\" is set in \"%2\" ([Database] Password=).")
                .arg(folder.databaseFile(), config),
            DbError::Kind::MissingKey);
    return key;
}

void writeDatabaseConfig(const QString& path, const QString& key, const QString& derivedKey)
{
    QFile file(path);
    // Created owner-only from the start, so the key is never readable by others.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly, OwnerOnly))
        throw DbError(SQLITE_CANTOPEN, QStringLiteral("The configuration file \"%1\" cannot be created: %2")
                                           .arg(path, file.errorString()));
    file.close();
    {
        QSettings settings(path, QSettings::IniFormat);
        settings.setValue(KeySetting, key);
        if (!derivedKey.isEmpty()) {
            settings.setValue(DerivedKeySetting, derivedKey);
            settings.setValue(KeyCheckSetting, derivedKeyCheck(derivedKey, key));
        }
        settings.sync();
        if (settings.status() != QSettings::NoError)
            throw DbError(SQLITE_IOERR,
                          QStringLiteral("The configuration file \"%1\" cannot be written.").arg(path));
    }
    QFile::setPermissions(path, OwnerOnly);
}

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
    rememberDerivedKey(key, record, check);
}

Connection openDatabase(const ProgramFolder& folder)
{
    const QString database = folder.databaseFile();
    if (!QFileInfo(database).isFile())
        throw DbError(SQLITE_CANTOPEN,
                      QStringLiteral("The database file \"%1\" does not exist.").arg(database),
                      DbError::Kind::MissingFile);
    Connection connection = Connection::open(database, readDatabaseKey(folder));
    requireKnownVersion(connection);
    // A file that cannot be written is shown as it is; nothing can be saved
    // to it anyway.
    if (connection.canWrite())
        upgradeProgramDatabase(folder, connection);
    return connection;
}

} // namespace rb

#include "DatabaseSetup.h"

#include "Connection.h"
#include "Database.h"
#include "HistoryChain.h"
#include "KeyDerivation.h"
#include "Passwords.h"
#include "Schema.h"
#include "Settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sodium.h>
#include <sqlcipher/sqlite3.h>

namespace rb {

QString generateSecret(int groups)
{
    static constexpr char alphabet[] = "0123456789ABCDEFGHJKMNPQRSTVWXYZ"; // 32 symbols
    if (sodium_init() < 0)
        throw std::runtime_error("libsodium could not be initialised");
    QString secret;
    for (int group = 0; group < groups; ++group) {
        if (group > 0)
            secret += QLatin1Char('-');
        for (int i = 0; i < 4; ++i)
            secret += QLatin1Char(alphabet[randombytes_uniform(32)]);
    }
    return secret;
}

SetupResult createProgramDatabase(const ProgramFolder& folder, std::optional<QString> adminPassword,
                                  std::optional<QString> databaseKey)
{
    const QString databaseFile = folder.databaseFile();
    const QString configFile = folder.configFile();
    for (const QString& existing : {databaseFile, configFile})
        if (QFileInfo::exists(existing))
            throw DbError(SQLITE_CANTOPEN,
                          QStringLiteral("\"%1\" already exists; setup never replaces a database or its "
                                         "configuration.")
                              .arg(existing));

    SetupResult result;
    result.adminPasswordGenerated = !adminPassword || adminPassword->isEmpty();
    result.adminPassword = result.adminPasswordGenerated ? generateSecret(4) : *adminPassword;
    result.databaseKeyGenerated = !databaseKey || databaseKey->isEmpty();
    result.databaseKey = result.databaseKeyGenerated ? generateSecret(7) : *databaseKey;

    if (!QDir().mkpath(folder.databaseDir()))
        throw DbError(SQLITE_CANTOPEN,
                      QStringLiteral("The folder \"%1\" cannot be created.").arg(folder.databaseDir()));

    try {
        {
            Connection connection = Connection::create(databaseFile, result.databaseKey);
            schema::create(connection);
            using D = DefaultSettings;
            connection.execute(
                QStringLiteral("INSERT INTO Custom (Key, Dayslimit, Fratepday, Maxhold, Pass, Refcopy, "
                               "Salnew, Salper, Saltemp, Splashtime, Viewe, Welcometime, Welcome, "
                               "schName, Picture) VALUES (1, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, '')"),
                {D::Dayslimit, D::Fratepday, D::Maxhold, HashPassword(result.adminPassword), D::Refcopy,
                 D::Salnew, D::Salper, D::Saltemp, D::Splashtime, D::Viewe, D::Welcometime, D::Welcome,
                 PlaceholderSchoolName});
            history_chain::start(connection);
        } // closed, so the file holds its salt
        writeDatabaseConfig(configFile, result.databaseKey,
                            derivedKeyRecord(databaseFile, result.databaseKey));
    } catch (...) {
        QFile::remove(databaseFile);
        QFile::remove(configFile);
        throw;
    }
    return result;
}

} // namespace rb

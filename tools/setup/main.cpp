// rollbook-setup: creates the database and its configuration in a program folder.
#include "data/Database.h"
#include "data/DatabaseSetup.h"
#include "data/DbError.h"
#include "data/Schema.h"
#include "data/ServerMove.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("rollbook-setup"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ROLLBOOK_VERSION));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Creates database/Duradev.db and rollbook.conf in a Rollbook program folder; or "
                       "sets up a PostgreSQL database for several workstations, moves the database file "
                       "into one, or upgrades its schema. The server's password comes from libpq's "
                       "password file (~/.pgpass or PGPASSFILE), never from the command line."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption folderOption(QStringLiteral("folder"), QStringLiteral("The program folder."),
                                          QStringLiteral("DIR"));
    const QCommandLineOption adminOption(
        QStringLiteral("admin-password"),
        QStringLiteral("The administrator password (generated when absent)."), QStringLiteral("PW"));
    const QCommandLineOption keyOption(QStringLiteral("database-password"),
                                       QStringLiteral("The database key (generated when absent)."),
                                       QStringLiteral("KEY"));
    const QCommandLineOption secretsOption(
        QStringLiteral("secrets-only"),
        QStringLiteral(
            "Print only the generated secrets, one a line: admin-password=PW and database-key=KEY."));
    const QCommandLineOption serverOption(
        QStringLiteral("postgresql"),
        QStringLiteral("Set up the schema in this empty PostgreSQL database (a libpq connection string, "
                       "with a role that may create tables) instead of the file."),
        QStringLiteral("CONNINFO"));
    const QCommandLineOption moveOption(
        QStringLiteral("move-to-postgresql"),
        QStringLiteral("Copy the folder's database file into this empty PostgreSQL database, check every "
                       "table, and switch rollbook.conf to it; the file stays as it is."),
        QStringLiteral("CONNINFO"));
    const QCommandLineOption upgradeOption(
        QStringLiteral("upgrade"),
        QStringLiteral("Upgrade the schema of the PostgreSQL database rollbook.conf names (or the one "
                       "--postgresql names: use the role that owns it)."));
    const QCommandLineOption roleOption(
        QStringLiteral("program-role"),
        QStringLiteral("The PostgreSQL role the program runs as: granted only what it needs, and "
                       "written into rollbook.conf."),
        QStringLiteral("ROLE"));
    parser.addOptions({folderOption, adminOption, keyOption, secretsOption, serverOption, moveOption,
                       upgradeOption, roleOption});
    parser.process(app);

    QTextStream out(stdout);
    QTextStream err(stderr);
    if (!parser.isSet(folderOption)) {
        err << "rollbook-setup: --folder DIR is required.\n";
        return 2;
    }

    std::optional<QString> admin;
    std::optional<QString> key;
    if (parser.isSet(adminOption))
        admin = parser.value(adminOption);
    if (parser.isSet(keyOption))
        key = parser.value(keyOption);

    const int modes = int(parser.isSet(moveOption)) + int(parser.isSet(upgradeOption));
    if (modes > 1 || (parser.isSet(moveOption) && parser.isSet(serverOption))) {
        err << "rollbook-setup: choose one of --postgresql, --move-to-postgresql and --upgrade.\n";
        return 2;
    }

    try {
        const rb::ProgramFolder folder(parser.value(folderOption));
        if (parser.isSet(upgradeOption)) {
            const std::optional<QString> configured = rb::serverConnection(folder);
            const QString conninfo =
                parser.isSet(serverOption) ? parser.value(serverOption) : configured.value_or(QString());
            if (conninfo.isEmpty()) {
                err << "rollbook-setup: " << folder.configFile()
                    << " names no database server; the database file is upgraded by the program itself.\n";
                return 2;
            }
            const int from = rb::upgradeServerDatabase(conninfo);
            out << (from >= rb::schema::CurrentVersion
                        ? QStringLiteral("The schema is of the current version (%1); nothing to do.\n")
                              .arg(rb::schema::CurrentVersion)
                        : QStringLiteral("Upgraded the schema from version %1 to %2.\n")
                              .arg(from)
                              .arg(rb::schema::CurrentVersion));
            return 0;
        }
        if (parser.isSet(moveOption)) {
            const QList<rb::TableCopyCheck> checks =
                rb::moveToServer(folder, parser.value(moveOption), parser.value(roleOption));
            for (const rb::TableCopyCheck& check : checks)
                out << check.table << ": " << check.rows << " rows, checksum " << check.checksum.left(16)
                    << " alike in the file and on the server\n";
            out << "rollbook.conf now names the server; " << folder.databaseFile() << " is left as it was.\n";
            return 0;
        }
        const bool onServer = parser.isSet(serverOption);
        const rb::SetupResult result = onServer
                                           ? rb::createServerDatabase(folder, parser.value(serverOption),
                                                                      admin, key, parser.value(roleOption))
                                           : rb::createProgramDatabase(folder, admin, key);
        if (parser.isSet(secretsOption)) {
            if (result.adminPasswordGenerated)
                out << "admin-password=" << result.adminPassword << "\n";
            if (result.databaseKeyGenerated)
                out << "database-key=" << result.databaseKey << "\n";
            return 0;
        }
        if (onServer)
            out << "Created the schema on the server and " << folder.configFile() << ".\n";
        else
            out << "Created " << folder.databaseFile() << " and " << folder.configFile() << ".\n";
        if (result.adminPasswordGenerated)
            out << "\nAdministrator password (shown only now; log in as Administrator with it):\n    "
                << result.adminPassword << "\n";
        if (result.databaseKeyGenerated)
            out << (onServer ? "\nBackup key" : "\nDatabase key") << " (shown only now; it is also stored in "
                << folder.configFile() << "):\n    " << result.databaseKey << "\n"
                << "Every backup of the database can only be opened with this key. Write it down and keep it "
                   "with the school's records.\n";
    } catch (const rb::DbError& error) {
        err << "rollbook-setup: " << error.description() << "\n";
        return 1;
    }
    return 0;
}

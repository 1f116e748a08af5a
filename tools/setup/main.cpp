// rollbook-setup: creates the database and its configuration in a program folder.
#include "data/DatabaseSetup.h"
#include "data/DbError.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("rollbook-setup"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Creates database/Duradev.db and rollbook.conf in a Rollbook "
                       "program folder."));
    parser.addHelpOption();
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
    parser.addOptions({folderOption, adminOption, keyOption, secretsOption});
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

    try {
        const rb::ProgramFolder folder(parser.value(folderOption));
        const rb::SetupResult result = rb::createProgramDatabase(folder, admin, key);
        if (parser.isSet(secretsOption)) {
            if (result.adminPasswordGenerated)
                out << "admin-password=" << result.adminPassword << "\n";
            if (result.databaseKeyGenerated)
                out << "database-key=" << result.databaseKey << "\n";
            return 0;
        }
        out << "Created " << folder.databaseFile() << " and " << folder.configFile() << ".\n";
        if (result.adminPasswordGenerated)
            out << "\nAdministrator password (shown only now; log in as Administrator with it):\n    "
                << result.adminPassword << "\n";
        if (result.databaseKeyGenerated)
            out << "\nDatabase key (shown only now; it is also stored in " << folder.configFile()
                << "):\n    " << result.databaseKey << "\n"
                << "Every backup of the database can only be opened with this key. Write it down and keep it "
                   "with the school's records.\n";
    } catch (const rb::DbError& error) {
        err << "rollbook-setup: " << error.description() << "\n";
        return 1;
    }
    return 0;
}

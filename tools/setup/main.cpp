// rollbook-setup: creates the database and its configuration in a program folder.
#include "data/Database.h"
#include "data/DatabaseSetup.h"
#include "data/DbError.h"
#include "data/Language.h"
#include "data/Schema.h"
#include "data/ServerMove.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

// Parses the command line, picks one of four jobs and reports the result: create a database file,
// create the schema on a server, move the file to a server, or upgrade a server's schema. The work
// itself is done by the rb functions; main() checks which options go together, hands their values
// on and prints what comes back. Upgrade and move return early, so the code after them serves
// creation alone. The exit code is 0 on success, 2 when the options don't fit together or name no
// server to upgrade, and 1 on a DbError.
int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("rollbook-setup"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ROLLBOOK_VERSION));
    // Must come before the options are built: translate() looks a text up at the moment it is
    // called, so descriptions made earlier would miss the chosen language.
    rb::applyLanguage(rb::chosenLanguage());

    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate(
        "SetupTool", "Creates database/Duradev.db and rollbook.conf in a Rollbook program folder; or "
                     "sets up a PostgreSQL database for several workstations, moves the database file "
                     "into one, or upgrades its schema. The server's password comes from libpq's "
                     "password file (~/.pgpass or PGPASSFILE), never from the command line."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption folderOption(QStringLiteral("folder"),
                                          QCoreApplication::translate("SetupTool", "The program folder."),
                                          QStringLiteral("DIR"));
    const QCommandLineOption adminOption(
        QStringLiteral("admin-password"),
        QCoreApplication::translate("SetupTool", "The administrator password (generated when absent)."),
        QStringLiteral("PW"));
    const QCommandLineOption keyOption(
        QStringLiteral("database-password"),
        QCoreApplication::translate("SetupTool", "The database key (generated when absent)."),
        QStringLiteral("KEY"));
    // Has no value name, unlike the options around it, so the parser takes it as a plain switch
    // and doesn't consume the next argument.
    const QCommandLineOption secretsOption(
        QStringLiteral("secrets-only"),
        QCoreApplication::translate(
            "SetupTool",
            "Print only the generated secrets, one a line: admin-password=PW and database-key=KEY."));
    const QCommandLineOption serverOption(
        QStringLiteral("postgresql"),
        QCoreApplication::translate(
            "SetupTool", "Set up the schema in this empty PostgreSQL database (a libpq connection string, "
                         "with a role that may create tables) instead of the file."),
        QStringLiteral("CONNINFO"));
    const QCommandLineOption moveOption(
        QStringLiteral("move-to-postgresql"),
        QCoreApplication::translate(
            "SetupTool", "Copy the folder's database file into this empty PostgreSQL database, check every "
                         "table, and switch rollbook.conf to it; the file stays as it is."),
        QStringLiteral("CONNINFO"));
    const QCommandLineOption upgradeOption(
        QStringLiteral("upgrade"),
        QCoreApplication::translate(
            "SetupTool", "Upgrade the schema of the PostgreSQL database rollbook.conf names (or the one "
                         "--postgresql names: use the role that owns it)."));
    const QCommandLineOption roleOption(
        QStringLiteral("program-role"),
        QCoreApplication::translate(
            "SetupTool", "The PostgreSQL role the program runs as: granted only what it needs, and "
                         "written into rollbook.conf."),
        QStringLiteral("ROLE"));
    const QCommandLineOption schoolOption(
        QStringLiteral("school"),
        QCoreApplication::translate(
            "SetupTool",
            "The code of the school in the zone's PostgreSQL database (up to 16 letters, digits, "
            "_ and -; it never changes): with --postgresql or --move-to-postgresql, the "
            "school is added to the zone, or the zone made with it when the database is empty."),
        QStringLiteral("CODE"));
    const QCommandLineOption schoolNameOption(
        QStringLiteral("school-name"),
        QCoreApplication::translate("SetupTool", "The name of the school that --school adds."),
        QStringLiteral("NAME"));
    parser.addOptions({folderOption, adminOption, keyOption, secretsOption, serverOption, moveOption,
                       upgradeOption, roleOption, schoolOption, schoolNameOption});
    // Ends the process itself after --help or --version and on an unknown option or a missing
    // value, so nothing below runs in those cases.
    parser.process(app);

    // Both streams buffer their text and write out what is left when they are destroyed on return.
    // Leaving through exit() further down would skip that and could lose output.
    QTextStream out(stdout);
    QTextStream err(stderr);
    // Asked for in each mode, even when --postgresql names the database, because the ProgramFolder
    // below is built from it.
    if (!parser.isSet(folderOption)) {
        err << "rollbook-setup: " << QCoreApplication::translate("SetupTool", "--folder DIR is required.")
            << "\n";
        return 2;
    }

    // An unset optional means that the option was absent, which the help text gives as the case
    // where a value is generated. An option given with an empty value is passed on as an empty
    // string, not as absent.
    std::optional<QString> admin;
    std::optional<QString> key;
    if (parser.isSet(adminOption))
        admin = parser.value(adminOption);
    if (parser.isSet(keyOption))
        key = parser.value(keyOption);

    // --postgresql isn't counted, because with --upgrade it only names the database to work on. So
    // --upgrade --postgresql X counts 1 and goes on, --upgrade --move-to-postgresql X counts 2 and
    // is refused, and --move-to-postgresql with --postgresql is caught by the second condition.
    // With none of the three, the database file is created.
    const int modes = int(parser.isSet(moveOption)) + int(parser.isSet(upgradeOption));
    if (modes > 1 || (parser.isSet(moveOption) && parser.isSet(serverOption))) {
        err << "rollbook-setup: "
            << QCoreApplication::translate("SetupTool",
                                           "choose one of --postgresql, --move-to-postgresql and --upgrade.")
            << "\n";
        return 2;
    }

    try {
        const rb::ProgramFolder folder(parser.value(folderOption));
        if (parser.isSet(upgradeOption)) {
            const std::optional<QString> configured = rb::serverConnection(folder);
            // The command line wins over rollbook.conf, so the upgrade can run under the role that
            // owns the database while the file keeps naming another.
            const QString conninfo =
                parser.isSet(serverOption) ? parser.value(serverOption) : configured.value_or(QString());
            if (conninfo.isEmpty()) {
                err << "rollbook-setup: "
                    << QCoreApplication::translate("SetupTool", "%1 names no database server; the database "
                                                                "file is upgraded by the program itself.")
                           .arg(folder.configFile())
                    << "\n";
                return 2;
            }
            // The result is the version found before the upgrade, which is why it can be compared
            // with CurrentVersion afterwards. If CurrentVersion were 5, a result of 3 would print
            // "from version 3 to 5" and a result of 5 "nothing to do".
            const int from = rb::upgradeServerDatabase(conninfo);
            out << (from >= rb::schema::CurrentVersion
                        ? QCoreApplication::translate(
                              "SetupTool", "The schema is of the current version (%1); nothing to do.")
                              .arg(rb::schema::CurrentVersion)
                        : QCoreApplication::translate("SetupTool",
                                                      "Upgraded the schema from version %1 to %2.")
                              .arg(from)
                              .arg(rb::schema::CurrentVersion))
                << "\n";
            return 0;
        }
        if (parser.isSet(moveOption)) {
            // value() gives an empty string for an option that wasn't set, so an absent role or
            // school arrives as empty text. The administrator password and database key options
            // play no part in a move.
            const QList<rb::TableCopyCheck> checks =
                rb::moveToServer(folder, parser.value(moveOption), parser.value(roleOption),
                                 parser.value(schoolOption), parser.value(schoolNameOption));
            // This loop only prints and compares nothing itself. The checksum is cut to its first
            // 16 characters to keep the line short.
            for (const rb::TableCopyCheck& check : checks)
                out << QCoreApplication::translate(
                           "SetupTool", "%1: %2 rows, checksum %3 alike in the file and on the server")
                           .arg(check.table)
                           .arg(check.rows)
                           .arg(check.checksum.left(16))
                    << "\n";
            out << QCoreApplication::translate("SetupTool",
                                               "rollbook.conf now names the server; %1 is left as it was.")
                       .arg(folder.databaseFile())
                << "\n";
            return 0;
        }
        const bool onServer = parser.isSet(serverOption);
        // The role and the school reach only the server variant; for a database file they are not
        // used. Both variants return the same SetupResult, so the reporting below differs only in
        // its wording.
        const rb::SetupResult result =
            onServer ? rb::createServerDatabase(folder, parser.value(serverOption), admin, key,
                                                parser.value(roleOption), parser.value(schoolOption),
                                                parser.value(schoolNameOption))
                     : rb::createProgramDatabase(folder, admin, key);
        // The program's first start reads these lines back: they are not translated.
        if (parser.isSet(secretsOption)) {
            // Only generated values are printed, since the caller already knows the ones it passed
            // in. With both given there is no output at all, and with one given there is a single
            // line, so a reader should go by the name before the "=" and not by position.
            if (result.adminPasswordGenerated)
                out << "admin-password=" << result.adminPassword << "\n";
            if (result.databaseKeyGenerated)
                out << "database-key=" << result.databaseKey << "\n";
            return 0;
        }
        if (onServer)
            out << QCoreApplication::translate("SetupTool", "Created the schema on the server and %1.")
                       .arg(folder.configFile())
                << "\n";
        else
            out << QCoreApplication::translate("SetupTool", "Created %1 and %2.")
                       .arg(folder.databaseFile(), folder.configFile())
                << "\n";
        // A password given on the command line is not repeated. The "//:" note inside is picked up
        // by lupdate for the translators and has to stay directly above the translate() call.
        if (result.adminPasswordGenerated) {
            //: "Administrator" is the name to log in with, as the login screen offers it.
            const QString shownOnce = QCoreApplication::translate(
                "SetupTool", "Administrator password (shown only now; log in as Administrator with it):");
            out << "\n" << shownOnce << "\n    " << result.adminPassword << "\n";
        }
        // The same field is shown under two names: on a server it is introduced as the backup key,
        // for a file as the database key. The parentheses make arg() fill in the configuration
        // file's path whichever text is chosen.
        if (result.databaseKeyGenerated)
            out << "\n"
                << (onServer ? QCoreApplication::translate(
                                   "SetupTool", "Backup key (shown only now; it is also stored in %1):")
                             : QCoreApplication::translate(
                                   "SetupTool", "Database key (shown only now; it is also stored in %1):"))
                       .arg(folder.configFile())
                << "\n    " << result.databaseKey << "\n"
                << QCoreApplication::translate(
                       "SetupTool",
                       "Every backup of the database can only be opened with this key. Write it down "
                       "and keep it with the school's records.")
                << "\n";
    } catch (const rb::DbError& error) {
        // Reached from any of the jobs, and also when the ProgramFolder can't be built with a
        // DbError as the cause. Other exception types are not caught here.
        err << "rollbook-setup: " << error.description() << "\n";
        return 1;
    }
    return 0;
}

/*
 * Runs the PostgreSQL side of the program against a live test cluster: setup, rights, schema
 * upgrades, locking, the guarded history, and moves and backups between a file database and a
 * server. The tests build scratch databases, program folders and roles as local objects, act
 * mostly through connections of the program role, and check the result through the owner, a
 * superuser or raw SQL that bypasses the program. Small helpers turn a thrown DbError into a kind,
 * a number or a text that a single comparison can test. Order of declaration matters, because
 * locals are destroyed in reverse: connections go before the folder they came from, and an extra
 * role goes while its database is still there. Without a configured cluster the whole run is
 * skipped.
 */
#include "data/CaseFolding.h"
#include "data/Clock.h"
#include "data/Database.h"
#include "data/DatabaseBackup.h"
#include "data/DatabaseCheck.h"
#include "data/DatabaseRestore.h"
#include "data/DatabaseSetup.h"
#include "data/DbError.h"
#include "data/HistoryChain.h"
#include "data/RecordSet.h"
#include "data/Schema.h"
#include "data/ServerEngine.h"
#include "data/ServerMove.h"
#include "data/ServerSchema.h"
#include "data/Settings.h"
#include "data/Transaction.h"
#include "registers/History.h"
#include "registers/TeacherRegister.h"
#include "support/ScopedEnv.h"
#include "support/Teachers.h"
#include "support/TempProgramFolder.h"
#include "support/TestDatabaseServer.h"
#include "support/TestMain.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

using namespace rb;
using namespace rb::test;

namespace {

// Reads the whole file, or gives an empty array when it cannot be opened, so a missing file and an
// empty one look alike here. The move tests read a file before and after the move and compare the
// two arrays, which catches a rewrite as well as a file that gained or lost its content.
QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A program folder whose rollbook.conf names a fresh database on the test
// cluster, with the program role a workstation runs as.
struct ServerFolder
{
    // Owns the folder and its database for as long as the test runs. Connections taken from open()
    // must be declared after the ServerFolder, so that they close before it is torn down.
    TempProgramFolder place{TempProgramFolder::Contents::WithDatabase, TempProgramFolder::Engine::Server};
    // Goes through the rollbook.conf of the folder, as a workstation does, so the result carries
    // only the program role's rights. Calling it twice gives two separate sessions, which the test
    // with two workstations relies on.
    Connection open() const { return openDatabase(place.folder()); }
    // A connection string and not a connection: it is handed to queryColumn or
    // Connection::openServer for statements the program role would be refused, such as altering a
    // table or changing the stored schema version.
    QString owner() const { return place.ownerConninfo(); }
};

// Runs the action once and reports the kind of the DbError it threw. Statement is also the result
// when nothing was thrown, so that value proves a failure only together with a message from
// messageOf; the other kinds prove one by themselves. Exceptions of other types pass through to
// the caller.
DbError::Kind failureOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const DbError& error) {
        return error.kind();
    }
    return DbError::Kind::Statement; // nothing failed: no kind to report
}

// The error number of the failure, with 0 standing for an action that succeeded. A test that
// compares the numbers of two engines therefore has to check first that one of them is not 0, or
// two successes would count as agreement.
int numberOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const DbError& error) {
        return error.number();
    }
    return 0;
}

// The text of the failure, empty when nothing was thrown, so an isEmpty() check doubles as a check
// for success. The action is run afresh by each helper it is given to: a test that asks for the
// kind and then the message executes its statement twice.
QString messageOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const DbError& error) {
        return error.description();
    }
    return {};
}

// A login role more than this test program's, for a second school,
// dropped with what it was granted.
struct ExtraRole
{
    // The superuser string is kept because the destructor needs it again to drop the role. The
    // order of the two members is also the order in which the constructor sets them.
    QString superuser, name;
    // The role name is the program role's plus a suffix, such as "_s", and goes into the SQL
    // without quotes, so the suffix must be lower case and valid in a plain identifier. If a role
    // of that name exists already, CREATE ROLE throws; construction is then unfinished and the
    // destructor does not run, so the role found there is left alone.
    ExtraRole(QString superuserConninfo, const QString& suffix)
        : superuser(std::move(superuserConninfo))
        , name(programRole() + suffix)
    {
        queryColumn(superuser, QStringLiteral("CREATE ROLE %1 LOGIN").arg(name));
    }
    ~ExtraRole()
    {
        // PostgreSQL refuses to drop a role that still holds privileges, so DROP OWNED has to come
        // first. It works on the database it is connected to, which is why the superuser string
        // must name the database where the grants were made and why this object must be destroyed
        // before that database. An exception leaving a destructor would end the whole test
        // program, so a failure becomes a warning that names the leftover role.
        try {
            queryColumn(superuser, QStringLiteral("DROP OWNED BY %1").arg(name));
            queryColumn(superuser, QStringLiteral("DROP ROLE %1").arg(name));
        } catch (const std::exception& error) {
            qWarning("The role %s is left on the test cluster: %s", qPrintable(name), error.what());
        }
    }
};

} // namespace

// What only the server engine does: its setup and rights, moving the file to
// it, versions, the fold() it runs, other workstations' commits, a lost
// connection, and backups between the engines. Everything else runs on both
// engines through the register tests (their *_server runs).
class ServerTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QtTest calls the private slots in the order they are declared, with initTestCase before the
    // tests. A slot whose name ends in _data fills the table for the test of the same name, which
    // then runs once for each row.
    void initTestCase()
    {
        // A skip raised in initTestCase skips every test of the class, so the tests below may take
        // a reachable cluster for granted and need no check of their own.
        if (clusterConninfo().isEmpty())
            QSKIP(qPrintable(clusterMissingReason()));
    }

    void foldIsTheProgramsFolding_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("ASCII") << QStringLiteral("MixedCase 42");
        QTest::newRow("Cyrillic") << QStringLiteral("ЖУРНАЛ Журнал");
        QTest::newRow("Greek final sigma") << QStringLiteral("ΟΔΟΣ οδος");
        QTest::newRow("Sinhala and its digits") << QStringLiteral("පෙරේරා ෧෨");
        QTest::newRow("Tamil digits") << QStringLiteral("குமார் ௧௨");
        QTest::newRow("dotted capital I") << QStringLiteral("İstanbul");
        QTest::newRow("letters beyond 16 bits") << QStringLiteral("𐐀𐐨");
    }
    void foldIsTheProgramsFolding()
    {
        QFETCH(QString, text);
        const ServerFolder server;
        Connection db = server.open();
        // appendFolded adds to the string it is given, so it must start out empty. The same text
        // goes to the server's fold() as a bound parameter, and the two results have to agree
        // exactly. A difference would let the program and an index over fold(empid) disagree about
        // which operator IDs are the same.
        std::string folded;
        appendFolded(text.toUtf8(), folded);
        QCOMPARE(db.scalar(QStringLiteral("SELECT fold(?)"), {text}).toString(),
                 QString::fromStdString(folded));
    }

    void setupRefusesADatabaseInUseAndTheProgramRoleMayNotRewriteHistory()
    {
        const QString& role = programRole();
        {
            // The inner block ends the life of the connection, the folders and the scratch
            // database together, in reverse order of declaration, so the connection is gone when
            // the database is dropped.
            ScratchDatabase database;
            TempProgramFolder place(TempProgramFolder::Contents::Empty);
            createServerDatabase(place.folder(), database.conninfo(), QStringLiteral("pw"),
                                 QStringLiteral("key"), role);
            // Setup was given the connection string of the role that creates the tables, but the
            // folder it writes is for a workstation. The stored setting must therefore name the
            // program role; with the creating role in it, the refusals tested further down would
            // not apply to a workstation.
            const QSettings config(place.folder().configFile(), QSettings::IniFormat);
            QVERIFY(config.value(QStringLiteral("Database/Connection")).toString().contains(role));
            QVERIFY(!config.value(QStringLiteral("Database/Connection"))
                         .toString()
                         .contains(QStringLiteral("postgres'")));
            // The backup key is in it: owner-only.
            QCOMPARE(QFile::permissions(place.folder().configFile()) &
                         (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther |
                          QFileDevice::WriteOther),
                     QFileDevice::Permissions());

            // A second, empty folder is pointed at the same database. What stops this setup is the
            // tables found there, so the message is checked for that reason and not just for being
            // present.
            TempProgramFolder again(TempProgramFolder::Contents::Empty);
            QVERIFY(messageOf([&] {
                        createServerDatabase(again.folder(), database.conninfo());
                    }).contains(QStringLiteral("already holds tables")));

            // The program's role works the registers and adds entries, and no more.
            Connection db = openDatabase(place.folder());
            // Adding a teacher as the program role has to write the row and its history entry. The
            // count for teacher 7 is 1: the entry is there, and it was not written twice.
            addTeacher(db, RegisterKind::Serving,
                       {{QStringLiteral("TeaNo"), 7}, {QStringLiteral("FName"), QStringLiteral("Silva")}});
            QCOMPARE(db.scalar(QStringLiteral("SELECT count(*) FROM History WHERE TeacherNo = 7")).toInt(),
                     1);
            // The list takes one way at a time around the limits of the role: changing or removing
            // entries, removing or adding a chain head, resetting the change counter, and creating
            // or dropping tables. Each statement is refused on its own, outside a transaction, so
            // the next one starts from a usable connection.
            for (const QString& sql :
                 {QStringLiteral("UPDATE History SET Who = 'x'"), QStringLiteral("DELETE FROM History"),
                  QStringLiteral("DELETE FROM HistoryHeads"),
                  QStringLiteral("INSERT INTO HistoryHeads (Position, Hash) VALUES (1, 'x')"),
                  QStringLiteral("UPDATE rollbook_changes SET n = 0"),
                  QStringLiteral("CREATE TABLE Other (A INTEGER)"), QStringLiteral("DROP TABLE TeBio")}) {
                // Both helpers are needed here, and each runs the statement. The kind alone would
                // also be Statement if the SQL had gone through, so the message that is not empty
                // is what shows the refusal.
                QVERIFY2(failureOf([&] { db.execute(sql); }) == DbError::Kind::Statement &&
                             !messageOf([&] { db.execute(sql); }).isEmpty(),
                         qPrintable(sql));
            }
        }
    }

    // Result columns come back spelled as the program spells them in their
    // own table, though the server keeps names in lower case.
    void columnNamesAreSpelledAsInTheirTable()
    {
        const ServerFolder server;
        Connection db = server.open();
        for (const QString& table : schema::tableNames()) {
            RecordSet rows;
            // The columns are named through selectList and the result is compared as a list, so
            // the spelling and the order must both match columnNames. A column added to one of
            // them and not the other shows up here for its table.
            rows.open(db, QStringLiteral("SELECT %1 FROM %2").arg(schema::selectList(table), table));
            QCOMPARE(rows.fieldNames(), schema::columnNames(schema::columnsOf(table)));
        }
    }

    void passwordsStayOutOfTheConnectionSetting()
    {
        // The kind is the point of this check. MissingConfig, and not ServerUnreachable or
        // ServerPasswordMissing, means that the setting itself is refused for holding a password,
        // whatever happens to listen at that host.
        QCOMPARE(failureOf([] { Connection::openServer(QStringLiteral("host=127.0.0.1 password=secret")); }),
                 DbError::Kind::MissingConfig);
    }

    void unreachableServerIsNamed()
    {
        // Port 1 on the loopback address normally has no listener, so the attempt is refused at
        // once; connect_timeout bounds it where packets are dropped instead. The message must give
        // host and port together, since that is what the user can compare with the setting.
        const QString message = messageOf([] {
            Connection::openServer(QStringLiteral("host=127.0.0.1 port=1 dbname=x connect_timeout=3"));
        });
        QVERIFY2(message.contains(QStringLiteral("127.0.0.1:1")), qPrintable(message));
        QCOMPARE(failureOf([] {
                     Connection::openServer(QStringLiteral("host=127.0.0.1 port=1 connect_timeout=3"));
                 }),
                 DbError::Kind::ServerUnreachable);
    }

    // The server was reached; what is missing is the line of the password
    // file, and that file is named.
    void aMissingPasswordLineNamesThePasswordFile_data()
    {
        // The column named says whether PGPASSFILE points to the file or the default name under
        // HOME is used. The column lines is what the file holds at first, where empty means that
        // it is not created at all. The column told is the expected wording with @ for the home
        // folder: with the folder /tmp/h, "@/passwords" is looked for as "/tmp/h/passwords".
        QTest::addColumn<bool>("named");
        QTest::addColumn<QString>("lines");
        QTest::addColumn<QString>("told");
        QTest::newRow("PGPASSFILE, a line for another role") << true << "127.0.0.1:*:*:rollbook_owner:x\n"
                                                             << "@/passwords\" has no line for that user";
        QTest::newRow("PGPASSFILE, no such file") << true << ""
                                                  << "@/passwords\" has no line for that user, "
                                                     "server and database "
                                                     "(host:port:database:user:password). "
                                                     "That file does not exist.";
        QTest::newRow("~/.pgpass") << false << ""
                                   << "@/.pgpass\" has no line";
    }
    void aMissingPasswordLineNamesThePasswordFile()
    {
        QFETCH(bool, named);
        QFETCH(QString, lines);
        QFETCH(QString, told);
        const QTemporaryDir home;
        // The test's password file lies inside the temporary home under either name, so the
        // password file of the person running the tests is neither read nor written. Both
        // variables have to be in place before the first connection, because the client library
        // looks them up when it connects.
        const QString file = home.filePath(named ? QStringLiteral("passwords") : QStringLiteral(".pgpass"));
        const ScopedEnv homeFolder("HOME", home.path());
        const ScopedEnv passwordFile("PGPASSFILE",
                                     named ? std::optional<QString>(file) : std::optional<QString>());
        // Opening with WriteOnly empties the file, so a caller that wants to keep earlier lines
        // has to pass them again. On Unix the client library ignores a password file that group or
        // others can access, so the permissions are narrowed to the owner; without that the
        // connection at the end would still be told that its password is missing.
        const auto writeFile = [&](const QString& text) {
            QFile out(file);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(text.toUtf8());
            out.close();
            out.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        };
        // A row with no lines leaves the file absent, which is the case that the sentence "That
        // file does not exist." belongs to.
        if (!lines.isEmpty())
            writeFile(lines);
        // Only the role in the cluster's connection string is replaced; host, port and the rest
        // stay. The role has to be one the cluster asks a password of, or the connection would
        // succeed without any file.
        const QString conninfo =
            engine::ServerEngine::withUser(clusterConninfo(), QStringLiteral("rollbook_with_password"));
        // The connection is opened and dropped at once. It is kept as a lambda because it is tried
        // twice, once for the kind of the failure and once for its text.
        const auto connect = [&] { Connection::openServer(conninfo); };

        QCOMPARE(failureOf(connect), DbError::Kind::ServerPasswordMissing);
        const QString message = messageOf(connect);
        QVERIFY2(message.contains(QStringLiteral("asks for the password of the role "
                                                 "\"rollbook_with_password\", but the password file \"") +
                                  told.replace(QLatin1Char('@'), home.path())),
                 qPrintable(message));
        // With its line the same connection is made.
        writeFile(lines + QStringLiteral("127.0.0.1:*:*:rollbook_with_password:with password\n"));
        // The check is that nothing is thrown. In the first row the line of the other role still
        // stands ahead of the new one, so the lookup has to pass over it and match on the user,
        // the fourth of the five fields.
        Connection::openServer(conninfo);
    }

    void moveCopiesEveryRowAndLeavesTheFile()
    {
        TempProgramFolder place;
        {
            // The block closes the file before its bytes are read, so the later comparison is not
            // disturbed by writes that come with closing. The rows carry a Tamil name, a date and
            // an operator ID with an umlaut, values that a careless conversion between the engines
            // would change.
            Connection file = place.open();
            addTeachers(
                file, RegisterKind::Serving,
                {{{QStringLiteral("TeaNo"), 1},
                  {QStringLiteral("FName"), QStringLiteral("குமார்")},
                  {QStringLiteral("DOB"), QStringLiteral("1970-02-28")}},
                 {{QStringLiteral("TeaNo"), 2}, {QStringLiteral("FName"), QStringLiteral("Perera")}}});
            file.execute(
                QStringLiteral("INSERT INTO Emptab (Empid, Fname) VALUES ('Ärzte', 'A'), ('clerk', 'B')"));
        }
        // The file is to remain as it was, down to the byte, so that it can still be used after
        // the move. The copy is taken here, after the last write and before the move begins.
        const QByteArray before = fileBytes(place.folder().databaseFile());
        ScratchDatabase database;
        // The result has one check for each table, in the order of schema::tableNames(), which is
        // why its size is compared with that list. The first one counts the two teachers added
        // above.
        const QList<TableCopyCheck> checks = moveToServer(place.folder(), database.conninfo(), programRole());
        QCOMPARE(checks.size(), schema::tableNames().size());
        QCOMPARE(checks[0].rows, qint64(2));
        QCOMPARE(fileBytes(place.folder().databaseFile()), before);

        // The same folder is opened as before, yet the connection is now a server's: the move has
        // rewritten rollbook.conf. The lookup by DOB shows that the date arrived as a value that
        // can be compared with '1970-02-28', and not just as some text.
        Connection db = openDatabase(place.folder());
        QVERIFY(db.isServer());
        QCOMPARE(summarise(db).teachers, qint64(2));
        QCOMPARE(db.scalar(QStringLiteral("SELECT FName FROM TeBio WHERE DOB = '1970-02-28'")).toString(),
                 QStringLiteral("குமார்"));
        QVERIFY(History::verify(db, {}).whole);
        // Operator IDs stay unique whatever their letter case.
        QVERIFY(failureOf([&] {
                    db.execute(QStringLiteral("INSERT INTO Emptab (Empid) VALUES ('ärzte')"));
                }) == DbError::Kind::Statement);
    }

    // rollbook-setup adds each school to one zone with its own role:
    // secrets of its own, a rollbook.conf naming its role, its own settings
    // row; without --school a zone is refused as a database in use.
    void setupAddsEachSchoolWithItsRole()
    {
        // The database is declared before the extra role, so the role is dropped first, while the
        // database that holds its grants still exists. The connections opened in the loops further
        // down end with each pass, before either of them.
        ScratchDatabase database;
        const ExtraRole extra(database.superuserConninfo(), QStringLiteral("_s"));
        QTemporaryDir root;
        struct School
        {
            QString code, name, role;
        };
        // The first school uses the ordinary program role and the second the extra one. A role
        // belongs to one school here, so two schools need two roles.
        const QList<School> schools{{QStringLiteral("SCH-A"), QStringLiteral("Royal College"), programRole()},
                                    {QStringLiteral("SCH-B"), QStringLiteral("Ananda College"), extra.name}};
        QStringList secrets;
        for (const School& school : schools) {
            QDir().mkpath(root.filePath(school.code));
            QProcess setup;
            // The real setup tool is run as a separate process, so its argument handling, output
            // and exit code are tested along with its work on the database. Its error output
            // becomes the message of the check if it ends with anything but 0.
            setup.start(QStringLiteral(ROLLBOOK_SETUP_TOOL),
                        {"--folder", root.filePath(school.code), "--postgresql", database.conninfo(),
                         "--school", school.code, "--school-name", school.name, "--program-role", school.role,
                         "--secrets-only"});
            QVERIFY(setup.waitForFinished(60000));
            QVERIFY2(setup.exitCode() == 0, setup.readAllStandardError().constData());
            secrets +=
                QString::fromUtf8(setup.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        }
        // Each run prints two secrets, one on a line, so two schools give four. Putting them in a
        // set drops duplicates, and a size that is still 4 shows that no secret was used twice,
        // within a school or between the two.
        QCOMPARE(secrets.size(), 4);
        QCOMPARE(QSet<QString>(secrets.begin(), secrets.end()).size(), 4);
        for (const School& school : schools) {
            const ProgramFolder folder(root.filePath(school.code));
            const QString named = serverConnection(folder).value_or(QString());
            // The role must be followed by a space or the end of the setting, with quotes allowed
            // around it. The extra role's name begins with the program role's name, so without
            // that end a setting with user=abc_s would also pass for the role abc.
            QVERIFY2(named.contains(QRegularExpression(QStringLiteral("user='?%1'?( |$)").arg(school.role))),
                     qPrintable(named));
            Connection db = openDatabase(folder);
            // The queries name no school, though both schools share these tables. One settings
            // row, the school's own name and a single history entry show that the server narrows
            // each role's view to its own school.
            QCOMPARE(db.scalar(QStringLiteral("SELECT count(*) FROM Custom")).toLongLong(), 1);
            QCOMPARE(db.scalar(QStringLiteral("SELECT schName FROM Custom")).toString(), school.name);
            QCOMPARE(History::entries(db).size(), 1);
            QVERIFY(History::verify(db, {}).whole);
        }
        // Refused, adding no school: a zone without --school, and a role
        // that is another school's.
        for (const QStringList& extraArguments :
             {QStringList{}, QStringList{"--school", "SCH-C", "--program-role", programRole()}}) {
            // Exit code 1 alone does not show that nothing was written, so the owner counts the
            // schools after both attempts and must still find two. The second attempt uses a code
            // that is free, which leaves the role already taken as the ground for refusal.
            QProcess again;
            again.start(QStringLiteral(ROLLBOOK_SETUP_TOOL),
                        QStringList{"--folder", root.filePath(QStringLiteral("none")), "--postgresql",
                                    database.conninfo()} +
                            extraArguments);
            QVERIFY(again.waitForFinished(60000));
            QCOMPARE(again.exitCode(), 1);
        }
        QCOMPARE(queryColumn(database.conninfo(), QStringLiteral("SELECT count(*) FROM rollbook_schools")),
                 QStringList{QStringLiteral("2")});
        // The owner, of no school, upgrades the zone as a whole.
        QCOMPARE(upgradeServerDatabase(database.conninfo()), schema::CurrentVersion);
    }

    // A school's file comes into a zone as a school more: every row and
    // the whole history, counted and checked, beside the schools there.
    void moveIntoAZoneAddsASchool()
    {
        // The zone comes with two schools already: the one the folder's own role works in, which
        // has no teachers, and another that has three. Those numbers are used at the end to show
        // that the newcomer changed neither.
        const ServerFolder zone;
        TempProgramFolder place;
        {
            Connection file = place.open();
            addTeachers(file, RegisterKind::Serving,
                        {{{QStringLiteral("TeaNo"), 1}, {QStringLiteral("FName"), QStringLiteral("Perera")}},
                         {{QStringLiteral("TeaNo"), 2}, {QStringLiteral("FName"), QStringLiteral("Silva")}}});
            file.execute(QStringLiteral("INSERT INTO Emptab (Empid, Fname) VALUES ('Clerk01', 'C')"));
        }
        // The number of entries is read from the file before the move, on a connection of its own
        // that is closed again, and is what the new school has to show afterwards.
        qint64 fileEntries = 0;
        {
            Connection file = place.open();
            fileEntries = qint64(History::entries(file).size());
        }
        const QString owner = zone.place.ownerConninfo();
        // The new school's workstations connect with a role of its own, as this check does.
        const ExtraRole role(zone.place.superuserConninfo(), QStringLiteral("_t"));
        // Passing a code and a name makes this a move into a zone; the last call of the test
        // leaves them out and is refused. The row count of the first table has to be 2, the
        // teachers of the file, and not 5, which would include the three of the school already
        // there.
        const QList<TableCopyCheck> checks = moveToServer(
            place.folder(), owner, role.name, QStringLiteral("third"), QStringLiteral("Third School"));
        QCOMPARE(checks[0].rows, qint64(2));

        Connection third =
            Connection::openServer(engine::ServerEngine::withUser(zone.place.programConninfo(), role.name));
        QCOMPARE(summarise(third).teachers, qint64(2));
        QCOMPARE(qint64(History::entries(third).size()), fileEntries);
        QVERIFY(History::verify(third, {}).whole);
        // The schools there keep their own rows; the code is taken now.
        Connection other =
            Connection::openServer(TempProgramFolder::ownerConninfoOf(owner, TempProgramFolder::OtherSchool));
        // Three teachers for the other school and none for the folder's own are the numbers from
        // before the move. If the moved rows had been filed under the wrong school, one of these
        // two counts would be off by two.
        QCOMPARE(summarise(other).teachers, qint64(3));
        Connection main = zone.open();
        QCOMPARE(summarise(main).teachers, qint64(0));
        // A fresh folder is used, because the first one now names the server. The code "third"
        // belongs to the school just added, so a second file may not come in under it.
        TempProgramFolder again;
        QCOMPARE(failureOf([&] { moveToServer(again.folder(), owner, {}, QStringLiteral("third")); }),
                 DbError::Kind::Statement);
        // Without a school, a zone is no empty database.
        QVERIFY(!messageOf([&] { moveToServer(again.folder(), owner); }).isEmpty());
    }

    void moveRefusesIdsThatDifferOnlyInCase()
    {
        TempProgramFolder place;
        {
            Connection file = place.open();
            // The file's NOCASE keeps these apart: only ASCII letters fold there.
            file.execute(QStringLiteral("INSERT INTO Emptab (Empid) VALUES ('ÄRZTE'), ('ärzte')"));
        }
        const QByteArray config = fileBytes(place.folder().configFile());
        ScratchDatabase database;
        // The two IDs differ only by a non-ASCII capital, which the file accepts as two operators
        // and the server folds to one. The message has to contain the ID itself, so that the user
        // knows which operator to rename before trying again.
        QVERIFY(messageOf([&] {
                    moveToServer(place.folder(), database.conninfo());
                }).contains(QStringLiteral("ÄRZTE")));
        // A refused move must leave no trace on either side: rollbook.conf is the same to the
        // byte, and the target has no table in its public schema. The same empty database can then
        // be used for the next attempt.
        QCOMPARE(fileBytes(place.folder().configFile()), config);
        QCOMPARE(
            queryColumn(database.conninfo(),
                        QStringLiteral(
                            "SELECT count(*) FROM information_schema.tables WHERE table_schema = 'public'")),
            QStringList{QStringLiteral("0")});
    }

    // What opening a server's database says of it names the database on
    // the server, never a file.
    void messagesNameTheDatabaseOnTheServer_data()
    {
        // The expected texts are only beginnings, compared with startsWith, so what follows can be
        // worded freely. The first ends at "99;", which also shows that the version named is the
        // one the owner stored and not the program's own.
        QTest::addColumn<QString>("change"); // made by the owner
        QTest::addColumn<QString>("start");  // of the message, %1 the database
        QTest::newRow("newer version") << "UPDATE schemaversion SET version = 99"
                                       << "The database %1 on the server was made by a newer version of "
                                          "Rollbook (its schema version is 99;";
        QTest::newRow("no settings row") << "DELETE FROM custom"
                                         << "The settings row is missing from the database %1 on the server.";
    }

    void messagesNameTheDatabaseOnTheServer()
    {
        QFETCH(QString, change);
        QFETCH(QString, start);
        const ServerFolder server;
        // The name has to be read before the owner's change: afterwards opening may already fail,
        // and there would be no connection left to ask. The place-holder %1 is then filled with
        // exactly what path() gives for this database.
        const QString database = server.open().path();
        queryColumn(server.owner(), change);
        // Opening and reading the settings stand in one action, as at the start of the program. A
        // newer version already stops open(), so for that row the second step is not reached.
        const QString message = messageOf([&] {
            Connection db = server.open();
            readStartupSettings(db);
        });
        QVERIFY2(message.startsWith(start.arg(database)), qPrintable(message));
    }

    // A value the server keeps otherwise than the file (a text ends at a NUL
    // there) gives the table another checksum: the move is refused, and
    // rollbook.conf still names the file.
    void moveRefusesATableThatArrivesChanged()
    {
        TempProgramFolder place;
        {
            Connection file = place.open();
            // The length is given because the text has a NUL in the middle: 6 bytes before it, the
            // NUL itself and 5 after it make 12. Without the length, reading would stop at
            // "before", and there would be nothing for the two engines to keep differently.
            file.execute(QStringLiteral("INSERT INTO TeBio (TeaNo, FName) VALUES (1, ?)"),
                         {QString::fromUtf8("before\0after", 12)});
        }
        const QByteArray config = fileBytes(place.folder().configFile());
        ScratchDatabase database;
        // The difference shows only after the table has been copied, when the checksums are
        // compared. Since rollbook.conf is unchanged afterwards, the switch to the server has to
        // come after that comparison and not before it.
        const QString message = messageOf([&] { moveToServer(place.folder(), database.conninfo()); });
        QVERIFY2(message.contains(QStringLiteral("did not arrive whole")), qPrintable(message));
        QCOMPARE(fileBytes(place.folder().configFile()), config);
    }

    // A statement refused by the database fails with the same number on
    // either engine.
    void refusalsHaveTheFilesNumbers_data()
    {
        // Each statement breaks another rule: a primary key that is taken, a date column given a
        // word, and an entry with a required column left out. The first depends on teacher 1,
        // which the test inserts beforehand on both engines.
        QTest::addColumn<QString>("sql");
        QTest::newRow("a teacher's number taken") << QStringLiteral("INSERT INTO TeBio (TeaNo) VALUES (1)");
        QTest::newRow("a date that is none")
            << QStringLiteral("INSERT INTO TeBio (TeaNo, DOB) VALUES (2, 'yesterday')");
        QTest::newRow("an entry without its time")
            << QStringLiteral("INSERT INTO History (Position) VALUES (99)");
    }
    void refusalsHaveTheFilesNumbers()
    {
        QFETCH(QString, sql);
        // Teacher 1 is added outside numberOf, so a failure there throws out of the test instead
        // of passing for the number that is being compared. Only the second statement is measured.
        const auto numberOn = [&](Connection db) {
            db.execute(QStringLiteral("INSERT INTO TeBio (TeaNo) VALUES (1)"));
            return numberOf([&] { db.execute(sql); });
        };
        const TempProgramFolder file;
        const ServerFolder server;
        // The file's number is the reference. It must not be 0, the value for no failure, or the
        // server could match it by accepting the statement as well.
        const int onFile = numberOn(file.open());
        QVERIFY(onFile != 0);
        // As the owner: the program role may neither add an entry nor change a
        // register without one.
        QCOMPARE(numberOn(server.place.openAsOwner()), onFile);
    }

    // A writing transaction holds the writers' lock from its first statement,
    // whichever way that goes to the server, until it ends; one in which
    // nothing ran leaves none behind for the reads after it.
    void writersHoldTheLockUntilTheyEnd_data()
    {
        // The value picks the branch that sends the first statement, since a plain statement, a
        // script and the count of changes go to the server by different calls. The last row leaves
        // it empty and sends nothing between opening and commit.
        QTest::addColumn<QString>("first");
        QTest::newRow("a statement") << QStringLiteral("statement");
        QTest::newRow("a script") << QStringLiteral("script");
        QTest::newRow("the count of changes") << QStringLiteral("count");
        QTest::newRow("nothing") << QString();
    }
    void writersHoldTheLockUntilTheyEnd()
    {
        QFETCH(QString, first);
        const ServerFolder server;
        Connection db = server.open();
        // The backend's process number ties the entries in pg_locks to this one session. It is
        // asked for before the transaction is opened, because asking within it would itself be a
        // first statement, and the row in which nothing runs would no longer test that.
        const QString pid = db.scalar(QStringLiteral("SELECT pg_backend_pid()")).toString();
        // Looks from a different connection, for the same reason: a query on db would take part in
        // the transaction being watched. Only advisory locks are counted, since ordinary table
        // locks come and go with the statements themselves.
        const auto locksHeld = [&] {
            return queryColumn(clusterConninfo(),
                               QStringLiteral("SELECT count(*) FROM pg_locks WHERE locktype = 'advisory' AND "
                                              "pid = $1::int"),
                               {pid})
                .value(0)
                .toInt();
        };
        {
            Transaction writing(db);
            if (first == QLatin1String("statement"))
                db.execute(QStringLiteral("UPDATE Custom SET schName = 'A' WHERE Key = 1"));
            else if (first == QLatin1String("script"))
                db.executeScript(QStringLiteral("UPDATE Custom SET schName = 'B' WHERE Key = 1;"));
            else if (first == QLatin1String("count"))
                db.version();
            // One lock after any of the three first statements, none when nothing ran. Both
            // numbers matter: 0 after a statement would let two writers in together, and 1 without
            // a statement would make an idle transaction hold up the others.
            QCOMPARE(locksHeld(), first.isEmpty() ? 0 : 1);
            // A change reaches the registers only with its entry.
            if (!first.isEmpty())
                History::append(db, {history::SettingsApplied, {}, {}, {}});
            writing.commit();
        }
        // A read after the end shows that no opening is left waiting to go out with the next
        // statement. Had the empty transaction left one behind, this SELECT would start it, and
        // the count of locks or inTransaction() would tell.
        db.scalar(QStringLiteral("SELECT 1"));
        QCOMPARE(locksHeld(), 0);
        QVERIFY(!db.inTransaction());
    }

    // Two schools of one zone, each connecting with its own role: whatever
    // the one sends, it neither reads, counts, writes nor learns of the
    // other's rows, history, settings, change count or mapping.
    void schoolsOfAZoneAreKeptApart()
    {
        const ServerFolder server;
        const QString superuser = server.place.superuserConninfo();
        // Declared after the server, so the role is dropped first, while the database with its
        // grants is still there.
        const ExtraRole extra(superuser, QStringLiteral("_b"));
        const QString roleB = extra.name;
        {
            // The grant is made on an owner connection set to the other school, which is what ties
            // the extra role to that school and not to the folder's own.
            Connection other = Connection::openServer(TempProgramFolder::ownerConninfoOf(
                server.place.ownerConninfo(), TempProgramFolder::OtherSchool));
            server_schema::grantProgramRole(other, roleB);
        }
        const QString a = server.place.programConninfo();
        // In a connection string the last value given for a keyword counts, so adding user= at the
        // end replaces the role and keeps the host, the database and the rest of the string.
        const QString b = a + QStringLiteral(" user=") + roleB;
        const QString other = TempProgramFolder::OtherSchool;
        const auto count = [](const QString& as, const QString& sql) {
            return queryColumn(as, sql).value(0).toLongLong();
        };
        // Any exception counts as a refusal, whatever its cause. A statement with a typing error
        // would therefore pass as refused, so SQL given to this helper has to be valid apart from
        // what it is not allowed to do.
        const auto refused = [](const QString& as, const QString& sql) {
            try {
                queryColumn(as, sql);
            } catch (const std::exception&) {
                return true;
            }
            return false;
        };
        const QStringList tables{"tebio",
                                 "tebiotrans",
                                 "emptab",
                                 "custom",
                                 "history",
                                 "historyheads",
                                 "rollbook_changes",
                                 "rollbook_declared",
                                 "rollbook_school_roles",
                                 "rollbook_schools"};
        // The other school's numbers are taken before anything is attempted and compared again at
        // the end. They must not be zero, or seeing nothing of that school would prove nothing;
        // hence the checks for 3 teachers, more than 3 entries and one settings row.
        const qint64 bTeachers = count(b, QStringLiteral("SELECT count(*) FROM tebio"));
        const qint64 bHistory = count(b, QStringLiteral("SELECT count(*) FROM history"));
        const QString bChanges = queryColumn(b, QStringLiteral("SELECT n FROM rollbook_changes")).value(0);
        QCOMPARE(bTeachers, 3);
        QVERIFY(bHistory > 3);
        QCOMPARE(count(b, QStringLiteral("SELECT count(*) FROM custom")), 1);

        // Reading and counting: nothing of the other school, whatever the
        // filter; a table without a grant is refused alike for both.
        for (const QString& table : tables) {
            const QString theirs =
                QStringLiteral("SELECT count(*) FROM %1 WHERE school = '%2'").arg(table, other);
            const QString all =
                QStringLiteral("SELECT count(*) FROM %1 WHERE school <> '%2'").arg(table, other);
            // Some of the tables give the role no right to read at all. The query for the other
            // school must then be refused just as the one for the rest is, because two different
            // answers would already tell something about what is there.
            if (refused(a, all)) {
                QVERIFY2(refused(a, theirs), qPrintable(table));
                continue;
            }
            QVERIFY2(count(a, theirs) == 0, qPrintable(table));
        }
        // No filter is given, so a single row means that the server itself hides the other
        // school's settings. The name is compared too, since one row could just as well be the
        // wrong one.
        QCOMPARE(queryColumn(a, QStringLiteral("SELECT count(*) FROM custom")).value(0), QStringLiteral("1"));
        QVERIFY(queryColumn(a, QStringLiteral("SELECT schname FROM custom")).value(0) !=
                QStringLiteral("Other School"));
        // The setting is the owner's only: a workstation's does not move it.
        QCOMPARE(count(a, QStringLiteral("SELECT count(*) FROM (SELECT set_config('rollbook.school', '%1', "
                                         "false)) s, tebio WHERE school = '%1'")
                              .arg(other)),
                 0);
        QCOMPARE(queryColumn(a, QStringLiteral("SELECT rollbook_my_school()")).value(0),
                 TempProgramFolder::TestSchool);

        // Writing: each kind of statement, aimed at the other school.
        for (const QString& table :
             {QStringLiteral("tebio"), QStringLiteral("emptab"), QStringLiteral("custom"),
              QStringLiteral("history"), QStringLiteral("rollbook_changes")}) {
            // Setting school to itself changes nothing, so the statement only measures whether
            // rows of the other school can be reached. RETURNING inside WITH turns the rows
            // touched into a number. Either outcome is right: the role has no such right on the
            // table, or it has and finds 0 rows. The count runs only if the first attempt was not
            // refused.
            QVERIFY2(
                refused(a, QStringLiteral("WITH u AS (UPDATE %1 SET school = school WHERE school = '%2' "
                                          "RETURNING 1) SELECT count(*) FROM u")
                               .arg(table, other)) ||
                    count(a, QStringLiteral("WITH u AS (UPDATE %1 SET school = school WHERE school = '%2' "
                                            "RETURNING 1) SELECT count(*) FROM u")
                                 .arg(table, other)) == 0,
                qPrintable(table));
            QVERIFY2(refused(a, QStringLiteral("WITH d AS (DELETE FROM %1 WHERE school = '%2' RETURNING 1) "
                                               "SELECT count(*) FROM d")
                                    .arg(table, other)) ||
                         count(a, QStringLiteral("WITH d AS (DELETE FROM %1 WHERE school = '%2' RETURNING 1) "
                                                 "SELECT count(*) FROM d")
                                      .arg(table, other)) == 0,
                     qPrintable(table));
            // Policies on rows do not apply to TRUNCATE in PostgreSQL; it empties the table for
            // all schools at once. Only the missing privilege stands in its way, so here a refusal
            // is required and a count of 0 is not enough.
            QVERIFY2(refused(a, QStringLiteral("TRUNCATE %1").arg(table)), qPrintable(table));
        }
        // The entry is declared in the same statement, so the insert cannot be refused for lacking
        // one. What remains as the reason is the school it names.
        QVERIFY(
            refused(a, QStringLiteral("WITH d AS (SELECT * FROM rollbook_declare('x', NULL, NULL, '{}', 'A', "
                                      "'a')) INSERT INTO tebio (school, teano, fname) SELECT '%1', 99, 'x' "
                                      "FROM d")
                           .arg(other)));
        // A role that could write to this table would choose its school by itself, and the limits
        // tested above would hang on nothing. Adding a mapping, changing the present one and
        // adding a school are therefore each tried and refused.
        QVERIFY(refused(a, QStringLiteral("INSERT INTO rollbook_school_roles VALUES ('%1', '%2')")
                               .arg(programRole(), other)));
        QVERIFY(refused(a, QStringLiteral("UPDATE rollbook_school_roles SET school = '%1'").arg(other)));
        QVERIFY(refused(a, QStringLiteral("INSERT INTO rollbook_schools (code, name) VALUES ('x', 'x')")));

        // The same operator ID and teacher number as the other school's,
        // each with its entry: both taken, numbered and chained in A's school.
        QCOMPARE(
            queryColumn(a, QStringLiteral("WITH d AS (SELECT * FROM rollbook_declare('x', NULL, NULL, '{}', "
                                          "'A', 'a')) INSERT INTO emptab (empid, fname) SELECT 'CLERK01', "
                                          "'A' FROM d RETURNING empid")),
            QStringList{QStringLiteral("CLERK01")});
        // No number is given, so the server assigns one. It has to be 1, the first of this school,
        // although the other school in the same table has three teachers; counting over the whole
        // table would give another number and reveal that there are more.
        QCOMPARE(
            queryColumn(a, QStringLiteral("WITH d AS (SELECT * FROM rollbook_declare('x', NULL, NULL, '{}', "
                                          "'A', 'a')) INSERT INTO tebio (fname) SELECT 'A' FROM d "
                                          "RETURNING teano")),
            QStringList{QStringLiteral("1")});
        QCOMPARE(queryColumn(a, QStringLiteral("SELECT min(position) FROM history")).value(0),
                 QStringLiteral("1"));
        // A row of its own is not handed over to the other school either.
        QVERIFY(
            refused(a, QStringLiteral("WITH d AS (SELECT * FROM rollbook_declare('x', NULL, NULL, '{}', 'A', "
                                      "'a')) UPDATE tebio SET school = '%1' FROM d")
                           .arg(other)));
        // Exactly one teacher, the one inserted above: the attempts to insert for the other school
        // and to hand a row over have neither added a row nor taken one away.
        QCOMPARE(count(a, QStringLiteral("SELECT count(*) FROM tebio")), 1);

        // The other school saw none of it: its rows, history and change count.
        QCOMPARE(count(b, QStringLiteral("SELECT count(*) FROM tebio")), bTeachers);
        QCOMPARE(count(b, QStringLiteral("SELECT count(*) FROM history")), bHistory);
        QCOMPARE(queryColumn(b, QStringLiteral("SELECT n FROM rollbook_changes")).value(0), bChanges);
        // Both schools now have an operator whose ID folds to clerk01. Each role finds only its
        // own, so the other school still counts 1 and not 2.
        QCOMPARE(count(b, QStringLiteral("SELECT count(*) FROM emptab WHERE fold(empid) = 'clerk01'")), 1);
        QCOMPARE(queryColumn(b, QStringLiteral("SELECT rollbook_my_school()")).value(0), other);
    }

    void versionsAreCheckedAndTheOwnerUpgrades()
    {
        const ServerFolder server;
        const QString owner = server.owner();
        // One above the current version, so the check stays right when the schema moves on. The
        // owner writes it, as the program role could not prepare this case by itself.
        queryColumn(owner,
                    QStringLiteral("UPDATE schemaversion SET version = %1").arg(schema::CurrentVersion + 1));
        QCOMPARE(failureOf([&] { server.open(); }), DbError::Kind::NewerVersion);

        // Back to the first schema: no zone, no history, no guard.
        for (const char* drop :
             {"CREATE OR REPLACE FUNCTION rollbook_count_change() RETURNS trigger LANGUAGE plpgsql SECURITY "
              "DEFINER AS $$ BEGIN UPDATE rollbook_changes SET n = n + 1; RETURN NULL; END $$",
              "CREATE OR REPLACE FUNCTION rollbook_next_number() RETURNS trigger LANGUAGE plpgsql AS $$ "
              "DECLARE next bigint; BEGIN EXECUTE format('SELECT coalesce(max(%1$I), 0) + 1 FROM %2$I', "
              "TG_ARGV[0], TG_TABLE_NAME) INTO next; NEW := jsonb_populate_record(NEW, "
              "jsonb_build_object(TG_ARGV[0], next)); RETURN NEW; END $$",
              "DROP TABLE history, historyheads, rollbook_declared",
              "ALTER TABLE tebio NO FORCE ROW LEVEL SECURITY, DISABLE ROW LEVEL SECURITY",
              "ALTER TABLE tebiotrans NO FORCE ROW LEVEL SECURITY, DISABLE ROW LEVEL SECURITY",
              "ALTER TABLE emptab NO FORCE ROW LEVEL SECURITY, DISABLE ROW LEVEL SECURITY",
              "ALTER TABLE custom NO FORCE ROW LEVEL SECURITY, DISABLE ROW LEVEL SECURITY",
              "ALTER TABLE rollbook_changes NO FORCE ROW LEVEL SECURITY, DISABLE ROW LEVEL SECURITY",
              "ALTER TABLE schemaversion NO FORCE ROW LEVEL SECURITY, DISABLE ROW LEVEL SECURITY",
              "DELETE FROM tebio WHERE school <> 'main'",
              "DELETE FROM tebiotrans WHERE school <> 'main'",
              "DELETE FROM emptab WHERE school <> 'main'",
              "DELETE FROM custom WHERE school <> 'main'",
              "DELETE FROM rollbook_changes WHERE school <> 'main'",
              "DROP FUNCTION rollbook_lock, rollbook_my_school, rollbook_is_owner CASCADE",
              "DROP TABLE rollbook_school_roles, rollbook_schools CASCADE",
              "ALTER TABLE tebio DROP COLUMN school, ADD PRIMARY KEY (teano)",
              "ALTER TABLE tebiotrans DROP COLUMN school, ADD PRIMARY KEY (teno)",
              "ALTER TABLE emptab DROP COLUMN school, ADD PRIMARY KEY (empid)",
              "ALTER TABLE custom DROP COLUMN school, ADD PRIMARY KEY (key)",
              "ALTER TABLE rollbook_changes DROP COLUMN school",
              "CREATE UNIQUE INDEX emptab_folded_id ON emptab (fold(empid))",
              "DROP FUNCTION rollbook_require_declared() CASCADE",
              "DROP FUNCTION rollbook_declare, rollbook_carry, rollbook_append, rollbook_now, rollbook_field",
              "DROP TABLE rollbook_clock"})
            queryColumn(owner, QString::fromLatin1(drop));
        // The steps above depend on their order. Two trigger functions are first replaced by ones
        // that know no school, and row security comes off before the other schools' rows are
        // deleted and the school columns dropped. A primary key such as tebio (teano) holds only
        // once a single school's rows are left. The version is set last, when the tables have the
        // shape it stands for.
        queryColumn(owner, QStringLiteral("UPDATE schemaversion SET version = 1"));
        // The refusal has to tell the user the command that helps, so its two parts are looked for
        // separately and the folder between them may be any.
        const QString refusal = messageOf([&] { server.open(); });
        QVERIFY2(refusal.contains(QStringLiteral("rollbook-setup --folder")) &&
                     refusal.contains(QStringLiteral("--upgrade")),
                 qPrintable(refusal));
        QCOMPARE(failureOf([&] { server.open(); }), DbError::Kind::OlderVersion);

        // The return value is the version that was found, not the one reached: 1 here, and the
        // current version when the upgrade is run again at the end with nothing left to do.
        QCOMPARE(upgradeServerDatabase(owner), 1);
        Connection db = server.open();
        QCOMPARE(schema::storedVersion(db), schema::CurrentVersion);
        const QList<HistoryEntry> entries = History::entries(db);
        QCOMPARE(entries.size(), 1);
        // The first schema had no history, so the single entry comes from the upgrade, and it
        // records the version the database came from.
        QCOMPARE(entries[0].details.value(QStringLiteral("fromVersion")), QJsonValue(1));
        QCOMPARE(upgradeServerDatabase(owner), schema::CurrentVersion);
    }

    // What the program role could send by itself, as psql would with its
    // password: every entry the server did not make and every change without
    // its entry is refused, and the history stays whole.
    void theServerGuardsItsHistory_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<int>("entryAfterHead"); // an entry this many positions after the head; 0: none
        QTest::addColumn<bool>("hashed");        // the entry's hash computed as the program computes it
        // Shared by the first three rows, which differ only in the position and the hash they pass
        // for $1 and $10. The other statements are complete in themselves and take no parameters.
        const QString entry = QStringLiteral(
            "INSERT INTO history (position, at, who, workstation, kind, register, teacherno, details, "
            "previous, hash) VALUES ($1::bigint, $2, $3, $4, $5, $6, $7::bigint, $8, $9, $10)");
        QTest::newRow("entry hashed 00") << entry << 1 << false;
        // Getting the hash right must not help: the program role could compute it as the program
        // does, so the server has to refuse the insert itself and not only a wrong hash.
        QTest::newRow("entry correctly hashed") << entry << 1 << true;
        QTest::newRow("entry out of order") << entry << 3 << true;
        QTest::newRow("change without an entry")
            << QStringLiteral("UPDATE tebio SET fname = 'Forged' WHERE teano = 1") << 0 << false;
        QTest::newRow("removal without an entry")
            << QStringLiteral("DELETE FROM tebio WHERE teano = 1") << 0 << false;
        QTest::newRow("addition without an entry")
            << QStringLiteral("INSERT INTO emptab (empid, fname) VALUES ('intruder', 'I')") << 0 << false;
        // The function for carrying in entries from elsewhere is open to the program role, but it
        // needs the hash of the entry being carried. NULL in its place would make it a way to
        // write an entry with a time and an author of one's own choosing.
        QTest::newRow("carried entry naming no hash")
            << QStringLiteral("SELECT entry_hash FROM rollbook_carry('2026-01-01T00:00:00+00:00', "
                              "'Administrator', 'x', 'teacher.edited', 'serving', 1, '{}', NULL)")
            << 0 << false;
        QTest::newRow("the server's clock")
            << QStringLiteral("INSERT INTO rollbook_clock VALUES ('2020-01-01', 0)") << 0 << false;
    }

    void theServerGuardsItsHistory()
    {
        QFETCH(QString, sql);
        QFETCH(int, entryAfterHead);
        QFETCH(bool, hashed);
        const ServerFolder server;
        Connection db = server.open();
        addTeacher(db, RegisterKind::Serving,
                   {{QStringLiteral("TeaNo"), 1}, {QStringLiteral("FName"), QStringLiteral("Perera")}});
        const QString owner = server.owner();
        const QString program = server.place.programConninfo();
        QStringList parameters;
        // Zero means that the statement brings no entry of its own, so the list stays empty and
        // matches SQL without place-holders.
        if (entryAfterHead > 0) {
            // The administrator renaming the teacher, after the head.
            const ChainHead head = history_chain::head(db);
            ChainEntry forged;
            // With the head at 2, a distance of 1 gives position 5 - 3 + 0 = 2 + 1 = 3, which
            // would continue the chain, and a distance of 3 gives 5, which leaves a gap.
            forged.position = head.position + entryAfterHead;
            forged.at = QStringLiteral("2026-01-01T00:00:00+00:00");
            forged.who = QStringLiteral("Administrator");
            forged.workstation = QStringLiteral("office");
            forged.kind = QStringLiteral("teacher.edited");
            forged.registerName = QStringLiteral("serving");
            forged.teacher = 1;
            forged.details = R"({"changes":{"FName":["Perera","Forged"]}})";
            forged.previous = head.hash;
            // Computed last, from the entry as it has been filled in above; a field set after this
            // line would no longer agree with the hash. The other choice, "00", is simply no hash
            // of the entry.
            forged.hash = hashed ? history_chain::hashOf(forged) : QStringLiteral("00");
            // The order has to follow $1 to $10 in the statement. They are all passed as text, and
            // the casts in the SQL turn the position and the teacher's number into bigint.
            parameters = {QString::number(forged.position),
                          forged.at,
                          forged.who,
                          forged.workstation,
                          forged.kind,
                          *forged.registerName,
                          QStringLiteral("1"),
                          QString::fromUtf8(forged.details),
                          forged.previous,
                          forged.hash};
        }
        // The number of entries is taken just before the attempt, so the comparison afterwards
        // does not depend on how many entries setting up the database and adding the teacher
        // leave.
        const QStringList before = queryColumn(owner, QStringLiteral("SELECT count(*) FROM history"));
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, queryColumn(program, sql, parameters));
        QCOMPARE(queryColumn(owner, QStringLiteral("SELECT count(*) FROM history")), before);
        QCOMPARE(queryColumn(owner, QStringLiteral("SELECT fname FROM tebio")), QStringList{"Perera"});
        // The count is 0 although the zone's other school has an operator of its own, because the
        // owner's connection string is set to one school as well. Neither the row 'intruder' nor
        // anything else may have arrived there.
        QCOMPARE(queryColumn(owner, QStringLiteral("SELECT count(*) FROM emptab")), QStringList{"0"});
        QVERIFY(History::verify(db, {}).whole);

        // The same change, declared through the owner's function, goes through.
        queryColumn(program,
                    QStringLiteral("UPDATE tebio SET fname = 'Silva' FROM rollbook_declare('teacher.edited', "
                                   "'serving', 1, $1, 'clerk', 'psql') WHERE teano = 1"),
                    {QStringLiteral(R"({"changes":{"FName":["Perera","Silva"]}})")});
        // The last entry is the one the declared change has just made. It carries the author that
        // was passed in, but the call passes no time: the pattern checks that the server has
        // supplied one, to the second and with its offset. An empty carriedFrom marks it as made
        // here and not brought in from another database.
        const ChainEntry declared = history_chain::entries(db).constLast();
        QCOMPARE(declared.kind, QStringLiteral("teacher.edited"));
        QCOMPARE(declared.who, QStringLiteral("clerk"));
        QVERIFY(!declared.carriedFrom);
        QVERIFY2(
            QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d[+-]\\d\\d:\\d\\d$"))
                .match(declared.at)
                .hasMatch(),
            qPrintable(declared.at));
        QVERIFY(History::verify(db, {}).whole);
    }

    // One operation gives the same entry, byte for byte, on either engine
    // but for when and where; the server's time is the clock's when set.
    void anOperationIsRecordedAlikeOnEitherEngine()
    {
        // The offset is given in seconds: 19800 is 5 hours 30 minutes, which is the +05:30
        // expected in the entry's time below.
        const QDateTime when(QDate(2026, 12, 14), QTime(9, 30), QTimeZone(19800));
        QList<ChainEntry> recorded;
        TempProgramFolder file;
        const ServerFolder server;
        // The cast gives both elements the same pointer type, which the compiler needs to work out
        // the type of the braced list. The file comes first, so recorded[0] is the file's entry
        // and recorded[1] the server's.
        for (const TempProgramFolder* place : {static_cast<const TempProgramFolder*>(&file), &server.place}) {
            place->setClock(when);
            Connection db = openDatabase(place->folder());
            // The author is set on both connections, since who is among the fields compared and
            // would otherwise depend on who runs the test.
            History::setAuthor(db, QStringLiteral("clerk1"));
            TeacherRegister serving(RegisterKind::Serving);
            serving.open(db);
            // The name holds Greek letters, quotation marks, a backslash and a line break. Those
            // are the characters that JSON writers may escape in different ways, and the details
            // have to be the same bytes on both engines for their hashes to be computed alike.
            serving.insert({7, QStringLiteral("Ωμέγα \"Lake\" \\ Road\nUnit 3"), QStringLiteral("A.")});
            recorded.append(history_chain::entries(db).constLast());
            QVERIFY(History::verify(db, {}).whole);
        }
        // The clock is shared by the whole process, so the fixed time is taken off again before
        // the comparisons; otherwise the tests after this one would run on that day in 2026.
        Clock::set({});
        QCOMPARE(recorded[1].kind, recorded[0].kind);
        QCOMPARE(recorded[1].registerName, recorded[0].registerName);
        QCOMPARE(recorded[1].teacher, recorded[0].teacher);
        QCOMPARE(recorded[1].details, recorded[0].details);
        QCOMPARE(recorded[1].who, recorded[0].who);
        QCOMPARE(recorded[1].at, QStringLiteral("2026-12-14T09:30:00+05:30"));
        QCOMPARE(recorded[0].at, recorded[1].at);
    }

    // A server database of version 2, set up by the setup tool of that time
    // (tests/data/fixtures/server-schema2.sql, its program role's grants
    // given as that tool gave them), is upgraded by the owner: its program
    // role then appends only through the guard, and the history verifies.
    void aVersion2ServerIsUpgradedToTheGuard()
    {
        const ScratchDatabase scratch;
        QFile dump(QStringLiteral(ROLLBOOK_TEST_FIXTURES "/server-schema2.sql"));
        QVERIFY(dump.open(QIODevice::ReadOnly));
        // The dump is loaded through openServer, which connects without asking for a schema
        // version. openDatabase would be of no use for a database this old, as it refuses anything
        // but the current version.
        Connection::openServer(scratch.conninfo()).executeScript(QString::fromUtf8(dump.readAll()));
        // The program role's name depends on the test run, so the rights are given here and not in
        // the dump. Among them is INSERT on history, which lets the role write entries directly;
        // the upgrade has to take that right away again.
        queryColumn(scratch.conninfo(), QStringLiteral("GRANT SELECT, INSERT, UPDATE, DELETE ON tebio, "
                                                       "tebiotrans, emptab, custom TO %1")
                                            .arg(programRole()));
        queryColumn(scratch.conninfo(),
                    QStringLiteral("GRANT SELECT, INSERT ON history TO %1").arg(programRole()));
        queryColumn(scratch.conninfo(),
                    QStringLiteral("GRANT SELECT ON historyheads, schemaversion, rollbook_changes TO %1")
                        .arg(programRole()));
        const QString program = scratch.programConninfo();
        {
            // Confirms that the program role can connect and that the dump really is of version 2,
            // so that the checks after the upgrade have a known start. The block closes the
            // connection before the upgrade changes the tables under it.
            Connection before = Connection::openServer(program);
            QCOMPARE(schema::storedVersion(before), 2);
        }

        QCOMPARE(upgradeServerDatabase(scratch.conninfo()), 2);
        Connection db = Connection::openServer(program);
        QCOMPARE(schema::storedVersion(db), schema::CurrentVersion);
        // A zone of one school now, whose role the program role became.
        QCOMPARE(queryColumn(program, QStringLiteral("SELECT rollbook_my_school()")),
                 QStringList{QString::fromLatin1(server_schema::DefaultSchool)});
        // Sends what the old right allowed: a copy of the newest entry, one position further on,
        // with that entry's hash as its previous one. After the upgrade it has to fail, as does
        // the change of the settings in the next check, which comes without an entry.
        QVERIFY_THROWS_EXCEPTION(
            std::runtime_error,
            queryColumn(program,
                        QStringLiteral("INSERT INTO history SELECT position + 1, at, who, workstation, "
                                       "kind, register, teacherno, details, carriedfrom, hash, '00' "
                                       "FROM history ORDER BY position DESC LIMIT 1")));
        QVERIFY_THROWS_EXCEPTION(
            std::runtime_error, queryColumn(program, QStringLiteral("UPDATE custom SET schname = 'Forged'")));
        // The program's own way of adding an entry must still work for the same role. The list
        // then has two entries, the start of the history and this one, so the refused insert has
        // left nothing behind.
        History::append(
            db, {history::LoggedOn, {}, {}, {{QStringLiteral("as"), QStringLiteral("Administrator")}}});
        const QList<HistoryEntry> entries = History::entries(db);
        QCOMPARE(entries.size(), 2);
        QCOMPARE(entries[0].kind, QString::fromLatin1(history::HistoryStarted));
        QVERIFY(History::verify(db, {}).whole);
        QCOMPARE(upgradeServerDatabase(scratch.conninfo()), schema::CurrentVersion);
    }

    // A one-school server database of version 3 (tests/data/fixtures/
    // server-schema3.sql, its program role granted as that setup granted it)
    // becomes a zone of that one school: the program role is its role, and
    // the workstation opens every row and the whole history and writes on.
    void aVersion3ServerBecomesAZoneOfOneSchool()
    {
        const ScratchDatabase scratch;
        QFile dump(QStringLiteral(ROLLBOOK_TEST_FIXTURES "/server-schema3.sql"));
        QVERIFY(dump.open(QIODevice::ReadOnly));
        Connection::openServer(scratch.conninfo()).executeScript(QString::fromUtf8(dump.readAll()));
        // In this version the role can only read the history and adds to it through two functions,
        // so the grants differ from those of version 2. The argument types are part of a
        // function's identity in PostgreSQL and have to match those in the dump.
        for (const QString& grant :
             {QStringLiteral(
                  "GRANT SELECT, INSERT, UPDATE, DELETE ON tebio, tebiotrans, emptab, custom TO %1"),
              QStringLiteral("GRANT SELECT ON history, historyheads, schemaversion, rollbook_changes TO %1"),
              QStringLiteral(
                  "GRANT EXECUTE ON FUNCTION rollbook_declare(text, text, bigint, text, text, text), "
                  "rollbook_carry(text, text, text, text, text, bigint, text, text) TO %1")})
            queryColumn(scratch.conninfo(), grant.arg(programRole()));
        const QString program = scratch.programConninfo();
        {
            Connection before = Connection::openServer(program);
            QCOMPARE(schema::storedVersion(before), 3);
        }

        QCOMPARE(upgradeServerDatabase(scratch.conninfo()), 3);
        QCOMPARE(queryColumn(program, QStringLiteral("SELECT rollbook_my_school()")),
                 QStringList{QString::fromLatin1(server_schema::DefaultSchool)});
        Connection db = Connection::openServer(program);
        QCOMPARE(schema::storedVersion(db), schema::CurrentVersion);
        const DatabaseSummary rows = summarise(db);
        // These values are the content of the dump, read by the program role after the upgrade.
        // Rows that had not been assigned to the role's school would be hidden from it, so a lost
        // assignment would show up here as smaller counts or empty values.
        QCOMPARE(rows.teachers, qint64(3));
        QCOMPARE(db.scalar(QStringLiteral("SELECT count(*) FROM TebioTrans")).toLongLong(), 1);
        QCOMPARE(db.scalar(QStringLiteral("SELECT Empid FROM Emptab")).toString(), QStringLiteral("clerk1"));
        QCOMPARE(db.scalar(QStringLiteral("SELECT schName FROM Custom")).toString(),
                 QStringLiteral("Fixture College"));
        QCOMPARE(db.scalar(QStringLiteral("SELECT FName FROM TeBio WHERE TeaNo = 2")).toString(),
                 QStringLiteral("குமார்"));
        // Two entries came with the dump. One is appended and the count becomes 3, and verifying
        // the whole then shows that the new entry is chained to the old ones across the upgrade.
        QCOMPARE(History::entries(db).size(), 2);
        History::append(
            db, {history::LoggedOn, {}, {}, {{QStringLiteral("as"), QStringLiteral("Administrator")}}});
        QCOMPARE(History::entries(db).size(), 3);
        QVERIFY(History::verify(db, {}).whole);
        // A new teacher is numbered after the school's own.
        QCOMPARE(
            queryColumn(program, QStringLiteral("WITH d AS (SELECT * FROM rollbook_declare('x', NULL, NULL, "
                                                "'{}', 'A', 'a')) INSERT INTO tebio (fname) SELECT 'New' "
                                                "FROM d RETURNING teano")),
            QStringList{QStringLiteral("4")});
    }

    void anOutsidersEditBreaksTheChain()
    {
        const ServerFolder server;
        {
            // The database already has its first entry at position 1, so these three take
            // positions 2 to 4. The one edited below, at 3, has entries on both sides of it.
            Connection db = server.open();
            for (int i = 0; i < 3; ++i)
                History::append(db, {history::LoggedOn, {}, {}, {{QStringLiteral("as"), i}}});
        }
        // Only the owner, switching the guard off, can edit an entry at all.
        queryColumn(server.owner(), QStringLiteral("ALTER TABLE history DISABLE TRIGGER history_unchanged"));
        // Only the details change and the stored hash stays, so the hash computed from the entry
        // no longer agrees with it.
        queryColumn(server.owner(), QStringLiteral("UPDATE history SET details = '{}' WHERE position = 3"));
        Connection db = server.open();
        // Reading the history still works after the edit; it is verify that reports it. It names
        // 3, the entry that was changed, and not 4, the one that follows it.
        const HistoryCheck check = History::verify(db, {});
        QVERIFY(!check.whole);
        QCOMPARE(check.brokenAt, qint64(3));
    }

    void anotherWorkstationsCommitMakesTheViewStale()
    {
        const ServerFolder server;
        // Two connections from one folder stand for two workstations. Both belong to the same
        // school, so a change made by one concerns the other.
        Connection mine = server.open();
        Connection theirs = server.open();
        TeacherRegister serving(RegisterKind::Serving);
        serving.open(mine);
        QVERIFY(!serving.view().changedSinceRead());
        addTeacher(theirs, RegisterKind::Serving,
                   {{QStringLiteral("TeaNo"), 3}, {QStringLiteral("FName"), QStringLiteral("Dias")}});
        // The announcement is read with the next answer from the server.
        mine.scalar(QStringLiteral("SELECT 1"));
        QVERIFY(serving.view().changedSinceRead());
        // Reading again brings in the new teacher and clears the mark. Without that, the view
        // would go on calling itself stale after it had been brought up to date.
        serving.showAll();
        QCOMPARE(serving.view().recordCount(), 1);
        QVERIFY(!serving.view().changedSinceRead());
    }

    void aLostConnectionIsSaidAndMadeAgain()
    {
        const ServerFolder server;
        // Plain writes without entries: the owner's.
        Connection db = Connection::openServer(server.owner());
        const QString pid = db.scalar(QStringLiteral("SELECT pg_backend_pid()")).toString();
        // The connection is ended from outside, through another session, so db knows nothing of it
        // until it sends its next statement.
        queryColumn(clusterConninfo(), QStringLiteral("SELECT pg_terminate_backend(%1::int)").arg(pid));
        QCOMPARE(
            failureOf([&] { db.execute(QStringLiteral("UPDATE Custom SET schName = 'X' WHERE Key = 1")); }),
            DbError::Kind::ConnectionLost);
        // The lost statement is reported and not repeated behind the caller's back, since the
        // program cannot tell in general whether it took effect. The next call then works without
        // any step by the caller, and the new process number further down shows that it runs on a
        // new connection.
        db.execute(QStringLiteral("UPDATE Custom SET schName = 'X' WHERE Key = 1"));
        QCOMPARE(db.scalar(QStringLiteral("SELECT schName FROM Custom WHERE Key = 1")).toString(),
                 QStringLiteral("X"));
        QVERIFY(db.scalar(QStringLiteral("SELECT pg_backend_pid()")).toString() != pid);

        // The same for a write that opens a transaction, whose opening goes with its first statement.
        const auto write = [&db](const QString& name) {
            // If the statement throws, commit() is not reached and the Transaction is destroyed on
            // the way out. It must leave db usable, because the same connection object is read
            // right afterwards.
            Transaction transaction(db);
            db.execute(QStringLiteral("UPDATE Custom SET schName = ? WHERE Key = 1"), {name});
            transaction.commit();
        };
        // The process number is asked for anew, since db has been reconnected and the first number
        // belongs to a session that is gone.
        queryColumn(clusterConninfo(),
                    QStringLiteral("SELECT pg_terminate_backend(%1::int)")
                        .arg(db.scalar(QStringLiteral("SELECT pg_backend_pid()")).toString()));
        QCOMPARE(failureOf([&] { write(QStringLiteral("Y")); }), DbError::Kind::ConnectionLost);
        // The value is still X, so nothing of the failed write of Y was kept or sent again later.
        // The write of Z then goes through whole on the new connection.
        QCOMPARE(db.scalar(QStringLiteral("SELECT schName FROM Custom WHERE Key = 1")).toString(),
                 QStringLiteral("X"));
        write(QStringLiteral("Z"));
        QCOMPARE(db.scalar(QStringLiteral("SELECT schName FROM Custom WHERE Key = 1")).toString(),
                 QStringLiteral("Z"));
    }

    // The file keeps apart operator IDs that differ only in letter case; the
    // server's index refuses them, after the teachers were replaced. The one
    // transaction of the restore takes that back: the old rows stay, whole.
    void aRestoreThatFailsHalfWayLeavesTheOldRows()
    {
        TempProgramFolder file;
        {
            Connection db = file.open();
            addTeacher(
                db, RegisterKind::Serving,
                {{QStringLiteral("TeaNo"), 1}, {QStringLiteral("FName"), QStringLiteral("From the backup")}});
            db.execute(QStringLiteral("INSERT INTO Emptab (Empid) VALUES ('ÄRZTE'), ('ärzte')"));
        }
        const QString backup = file.path() + QStringLiteral("/backup.db");
        // The backup is taken after the block has closed the file's connection, and holds one
        // teacher and the two IDs that the server will refuse.
        backupDatabase(file.folder(), backup);

        const ServerFolder server;
        {
            Connection db = server.open();
            addTeacher(db, RegisterKind::Serving,
                       {{QStringLiteral("TeaNo"), 5}, {QStringLiteral("FName"), QStringLiteral("Kept")}});
            // The operator is added directly by the owner, because the program role may not change
            // a register without an entry.
            server.place.openAsOwner().execute(QStringLiteral("INSERT INTO Emptab (Empid) VALUES ('clerk')"));
        }
        QVERIFY(!messageOf([&] {
                     // Nothing may be kept of the result: the commit fails when it comes to the
                     // operators, at a point where the new teachers are already in place of the
                     // old ones within the transaction.
                     PreparedRestore(server.place.folder(), backup, TempProgramFolder::DatabaseKey)
                         .commit(QStringLiteral("clerk"));
                 }).isEmpty());
        Connection db = server.open();
        // Number and name are joined, so one comparison checks that teacher 5 is back and that
        // teacher 1 of the backup is not there beside him.
        QCOMPARE(queryColumn(server.owner(), QStringLiteral("SELECT teano || ':' || fname FROM tebio")),
                 QStringList{QStringLiteral("5:Kept")});
        QCOMPARE(queryColumn(server.owner(), QStringLiteral("SELECT empid FROM emptab")),
                 QStringList{QStringLiteral("clerk")});
        // The safety backup before it is the newest entry: no restore was recorded.
        QCOMPARE(History::entries(db).constLast().kind, QString::fromLatin1(history::BackupMade));
        QVERIFY(History::verify(db, {}).whole);
    }

    // A server's backup restored into the file, that restore undone with its
    // safety copy, and the file's backup brought back: the file's copies of
    // the server's own entries are held by the server, and only what it
    // lacks is carried in.
    void aBackupsCopiesOfTheServersEntriesAreNotCarriedIn()
    {
        const ServerFolder server;
        {
            Connection db = server.open();
            addTeacher(db, RegisterKind::Serving,
                       {{QStringLiteral("TeaNo"), 1}, {QStringLiteral("FName"), QStringLiteral("Perera")}});
        }
        const QString serverBackup = server.place.path() + QStringLiteral("/server.db");
        backupDatabase(server.place.folder(), serverBackup, QStringLiteral("Administrator"));
        TempProgramFolder file;
        // commit() returns the path of the copy it made of the database before replacing it.
        // Restoring that copy is how the first restore is undone in the next step.
        const QString safety = PreparedRestore(file.folder(), serverBackup, TempProgramFolder::DatabaseKey)
                                   .commit(QStringLiteral("clerk"));
        PreparedRestore(file.folder(), safety, TempProgramFolder::DatabaseKey)
            .commit(QStringLiteral("clerk"));
        const QString fileBackup = file.path() + QStringLiteral("/file.db");
        backupDatabase(file.folder(), fileBackup, QStringLiteral("clerk"));
        {
            // Its copies of the server's two entries and of the restore's own, the file's start again first.
            Connection db = file.open();
            const QList<HistoryEntry> copied = History::entries(db);
            QCOMPARE(std::count_if(copied.begin(), copied.end(),
                                   [](const HistoryEntry& entry) { return !entry.carriedFrom.isEmpty(); }),
                     3);
        }

        // The file's backup now goes to the server where some of its entries began. They are
        // recognised as held there, so the number carried in, checked below, is 3, and the copies
        // of the server's own two entries are not among them.
        PreparedRestore(server.place.folder(), fileBackup, TempProgramFolder::DatabaseKey)
            .commit(QStringLiteral("clerk"));
        Connection db = server.open();
        const QList<HistoryEntry> entries = History::entries(db);
        QCOMPARE(entries.constLast().kind, QString::fromLatin1(history::Restored));
        // The file's start, its first restore's entry and the undoing.
        QCOMPARE(entries.constLast().details.value(QStringLiteral("carried")).toInt(), 3);
        QVERIFY(History::verify(db, {}).whole);
    }

    // One backup format: a server's backup restores into the file and into a server.
    void aServersBackupRestoresIntoEitherEngine()
    {
        const ServerFolder source;
        {
            Connection db = source.open();
            addTeachers(
                db, RegisterKind::Serving,
                {{{QStringLiteral("TeaNo"), 1}, {QStringLiteral("FName"), QStringLiteral("Ωμέγα")}},
                 {{QStringLiteral("TeaNo"), 2}, {QStringLiteral("FName"), QStringLiteral("Perera")}}});
        }
        const QString backup = source.place.path() + QStringLiteral("/backup.db");
        backupDatabase(source.place.folder(), backup, QStringLiteral("Administrator"));
        {
            // The server's backup is opened directly as a database file with the key, with no
            // server involved. That it passes the program's own check and holds both teachers is
            // what makes it usable for either engine.
            Connection copy = Connection::open(backup, TempProgramFolder::DatabaseKey);
            checkProgramDatabase(copy);
            QCOMPARE(summarise(copy).teachers, qint64(2));
        }

        TempProgramFolder file;
        PreparedRestore(file.folder(), backup, TempProgramFolder::DatabaseKey)
            .commit(QStringLiteral("clerk"));
        Connection restoredFile = file.open();
        QCOMPARE(restoredFile.scalar(QStringLiteral("SELECT FName FROM TeBio WHERE TeaNo = 1")).toString(),
                 QStringLiteral("Ωμέγα"));
        // The server's entries, hashed there, verify in the file.
        QVERIFY(History::verify(restoredFile, {}).whole);

        const ServerFolder target;
        {
            Connection db = target.open();
            // Teacher 9 exists only in the target. After the restore the number of teachers must
            // be 2 and not 3, and looking for 9 must give nothing: a restore replaces the
            // registers and does not merge them.
            addTeacher(db, RegisterKind::Serving,
                       {{QStringLiteral("TeaNo"), 9}, {QStringLiteral("FName"), QStringLiteral("Gone")}});
        }
        PreparedRestore(target.place.folder(), backup, TempProgramFolder::DatabaseKey)
            .commit(QStringLiteral("clerk"));
        Connection restored = target.open();
        QCOMPARE(summarise(restored).teachers, qint64(2));
        QVERIFY(restored.scalar(QStringLiteral("SELECT 1 FROM TeBio WHERE TeaNo = 9")).isNull());
        const QList<HistoryEntry> entries = History::entries(restored);
        QCOMPARE(entries.constLast().kind, QString::fromLatin1(history::Restored));
        // The backup's entries that this database lacks, its two teachers', are
        // carried in; the start that both copies of one setup share is held already.
        QCOMPARE(entries.constLast().details.value(QStringLiteral("carried")).toInt(), 2);
        QVERIFY(History::verify(restored, {}).whole);
        // Carried in as they were written, and marked so.
        Connection backupCopy = Connection::open(backup, TempProgramFolder::DatabaseKey);
        // The backup is read again as the reference for the entries carried in. An entry with
        // carriedFrom set has come from another database; the target's own entries have none and
        // are passed over.
        const QList<ChainEntry> original = history_chain::entries(backupCopy);
        QList<ChainEntry> carried;
        for (const ChainEntry& entry : history_chain::entries(restored))
            if (entry.carriedFrom)
                carried.append(entry);
        QCOMPARE(carried.size(), 2);
        for (const ChainEntry& entry : std::as_const(carried)) {
            // carriedFrom holds the hash the entry had in the backup, which is how the original is
            // found. It has to be found before its fields are compared, as the iterator would
            // otherwise point past the end. Time, author, workstation and details must be
            // unchanged; the position is not compared, since the entry takes a new place in the
            // target's chain.
            const auto from = std::find_if(original.begin(), original.end(),
                                           [&](const ChainEntry& e) { return e.hash == *entry.carriedFrom; });
            QVERIFY(from != original.end());
            QCOMPARE(entry.at, from->at);
            QCOMPARE(entry.who, from->who);
            QCOMPARE(entry.workstation, from->workstation);
            QCOMPARE(entry.details, from->details);
        }

        // And back: a backup of the file the server's backup was restored
        // into, restored into a server, verifies whole there.
        const QString fileBackup = file.path() + QStringLiteral("/from-the-file.db");
        // The file now holds entries that began on a server. Backing it up and restoring it into a
        // third database takes them through both engines and back, and the chain must still verify
        // there.
        backupDatabase(file.folder(), fileBackup, QStringLiteral("Administrator"));
        const ServerFolder again;
        PreparedRestore(again.place.folder(), fileBackup, TempProgramFolder::DatabaseKey)
            .commit(QStringLiteral("clerk"));
        Connection back = again.open();
        QCOMPARE(summarise(back).teachers, qint64(2));
        QVERIFY(History::verify(back, {}).whole);
    }

    // The program loads the PostgreSQL client library only when it first
    // connects to a server (it does not link it): a copy of it in a folder
    // whose rollbook.conf names a server starts to the login screen.
    void theProgramStartsOnAServer()
    {
        const ServerFolder server;
        // The executable is copied into the folder, so that it starts beside the rollbook.conf
        // that names the server.
        const QString program = server.place.path() + QStringLiteral("/rollbook");
        QVERIFY(QFile::copy(QStringLiteral(ROLLBOOK_PROGRAM), program));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The offscreen platform of Qt lets the program build its windows without a display, so
        // the test also runs on a machine that has none.
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        QProcess process;
        process.setProcessEnvironment(environment);
        // The program has to end by itself after reporting how far it got; if it does not, waiting
        // gives up after 60 seconds and the test fails. All of its error output is shown when the
        // expected line is missing.
        process.start(program, {QStringLiteral("--check-start")});
        QVERIFY(process.waitForFinished(60000));
        const QString told = QString::fromLocal8Bit(process.readAllStandardError());
        QVERIFY2(told.contains(QStringLiteral("rollbook: login screen reached")), qPrintable(told));
    }
};

// The class with Q_OBJECT is declared in a source file and not in a header, so the code that moc
// generates for it has to be included after it. Without that the meta-object, through which QtTest
// finds the tests, would be missing at link time.
ROLLBOOK_TEST_MAIN(ServerTest)
#include "tst_server.moc"

#include "TempProgramFolder.h"

#include "data/Clock.h"
#include "data/Database.h"
#include "data/DatabaseSetup.h"
#include "data/Passwords.h"
#include "support/TestDatabaseServer.h"

#include <QDir>
#include <QFile>
#include <stdexcept>

namespace rb::test {
namespace {

void copyFolder(const QString& from, const QString& to)
{
    QDir().mkpath(to);
    const QDir source(from);
    for (const QString& name : source.entryList(QDir::Files))
        QFile::copy(source.filePath(name), to + QLatin1Char('/') + name);
}

// The database and configuration every folder starts from, made once per
// test program by the same code as rollbook-setup. Copies share its salt, so
// the key derivation is paid once, not for every folder.
const QTemporaryDir& templateFolder()
{
    // A static local is initialised once, even with several threads. If the lambda throws, the
    // next call tries again.
    static const QTemporaryDir dir = [] {
        QTemporaryDir made;
        if (!made.isValid())
            throw std::runtime_error("cannot create the template program folder");
        createProgramDatabase(ProgramFolder(made.path()), TempProgramFolder::AdminPassword,
                              TempProgramFolder::DatabaseKey);
        return made;
    }();
    return dir;
}

void copyTemplateDatabase(const ProgramFolder& to)
{
    const ProgramFolder from(templateFolder().path());
    for (const auto& [source, target] :
         {std::pair{from.databaseFile(), to.databaseFile()}, std::pair{from.configFile(), to.configFile()}})
        if (!QFile::copy(source, target))
            throw std::runtime_error("cannot copy the template database");
}

// The same on the test cluster: a database set up once per test program by
// the setup's own code, with this program's role granted what a workstation's
// is, that every folder's database is copied from. Nothing stays connected
// to it, so the server can copy it.
struct ServerTemplate
{
    ScratchDatabase database;
    QTemporaryDir folder;
    ServerTemplate()
    {
        if (!folder.isValid())
            throw std::runtime_error("cannot create the template program folder");
        createServerDatabase(ProgramFolder(folder.path()), database.conninfo(),
                             TempProgramFolder::AdminPassword, TempProgramFolder::DatabaseKey, programRole());
        addOtherSchool();
    }

    // A second school of the zone, with an operator, teachers and history
    // entries of its own, so that a row of it leaking into the tests' school
    // shows: the same operator ID and teacher numbers as the tests use.
    void addOtherSchool()
    {
        const QString otherFolder = folder.filePath(QStringLiteral("other"));
        QDir().mkpath(otherFolder);
        createServerDatabase(ProgramFolder(otherFolder), database.conninfo(),
                             TempProgramFolder::AdminPassword, TempProgramFolder::DatabaseKey, {},
                             TempProgramFolder::OtherSchool, QStringLiteral("Other School"));
        Connection owner = Connection::openServer(
            TempProgramFolder::ownerConninfoOf(database.conninfo(), TempProgramFolder::OtherSchool));
        owner.execute(
            QStringLiteral("INSERT INTO Emptab (Empid, Fname, Psword) VALUES ('Clerk01', 'Other', 'x')"));
        for (int number = 1; number <= 3; ++number) {
            owner.execute(QStringLiteral("INSERT INTO TeBio (TeaNo, FName, IName, DOB) VALUES (?, ?, 'O.', "
                                         "'1980-01-01')"),
                          {number, QStringLiteral("Other%1").arg(number)});
            owner.execute(QStringLiteral("INSERT INTO TebioTrans (TeNo, FName) VALUES (?, 'Gone')"),
                          {number});
            owner.execute(QStringLiteral("SELECT * FROM rollbook_declare('new', 'serving', ?, '{}', 'Other', "
                                         "'other')"),
                          {number});
        }
        owner.execute(QStringLiteral("UPDATE Custom SET schName = 'Other School'"));
    }
};

const ServerTemplate& serverTemplate()
{
    static const ServerTemplate made;
    return made;
}

} // namespace

TempProgramFolder::TempProgramFolder(Contents contents, Engine engine)
{
    if (!m_dir.isValid())
        throw std::runtime_error("cannot create a temporary program folder");
    usePasswordHashingForTests();
    const QString build = QStringLiteral(ROLLBOOK_BUILD_PROGRAM_DIR);
    copyFolder(build + QStringLiteral("/pictures"), m_dir.filePath(QStringLiteral("pictures")));
    copyFolder(build + QStringLiteral("/database"), m_dir.filePath(QStringLiteral("database")));
    QFile::remove(m_dir.filePath(QStringLiteral("database/Duradev.db")));
    if (contents != Contents::WithDatabase)
        return;
    if (engine != Engine::Server && !onServer()) {
        copyTemplateDatabase(folder());
        return;
    }
    const ServerTemplate& made = serverTemplate();
    m_server = std::make_unique<ScratchDatabase>(made.database.name());
    if (!QFile::copy(ProgramFolder(made.folder.path()).configFile(), folder().configFile()))
        throw std::runtime_error("cannot copy the template configuration");
    // Workstations connect as the program role.
    writeServerConfig(folder().configFile(), m_server->programConninfo());
}

// Defined here because the unique_ptr needs the complete ScratchDatabase to delete it. Members go
// in reverse order: the server database first, then the folder.
TempProgramFolder::~TempProgramFolder() = default;

bool TempProgramFolder::onServer()
{
    return qEnvironmentVariable("ROLLBOOK_TEST_ENGINE") == QLatin1String("postgresql");
}

QString TempProgramFolder::ownerConninfoOf(const QString& conninfo, const QString& school)
{
    return conninfo + QStringLiteral(" options='-c rollbook.school=%1'").arg(school);
}

QString TempProgramFolder::ownerConninfo() const
{
    return m_server ? ownerConninfoOf(m_server->conninfo(), TestSchool) : QString();
}

QString TempProgramFolder::superuserConninfo() const
{
    return m_server ? m_server->superuserConninfo() : QString();
}

Connection TempProgramFolder::open() const
{
    return openDatabase(folder());
}

QString TempProgramFolder::programConninfo() const
{
    return m_server ? m_server->programConninfo() : QString();
}

Connection TempProgramFolder::openAsOwner() const
{
    return m_server ? Connection::openServer(ownerConninfo()) : open();
}

void TempProgramFolder::setClock(const QDateTime& when) const
{
    Clock::set(when);
    if (!m_server)
        return;
    Connection owner = openAsOwner();
    owner.execute(QStringLiteral("DELETE FROM rollbook_clock"));
    if (when.isValid())
        owner.execute(
            QStringLiteral("INSERT INTO rollbook_clock (at, utc_offset) VALUES (CAST(? AS timestamp), ?)"),
            {when.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")), when.offsetFromUtc()});
}

} // namespace rb::test

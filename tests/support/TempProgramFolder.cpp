/*
 * Gives each test its own program folder on disk, filled from the build's pictures and media. The
 * constructor lays the files out first, then stops, copies in the shared template database, or
 * creates a scratch database on the server. open() works from the folder alone, so it is called in
 * the same way for file and server.
 */
#include "TempProgramFolder.h"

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

} // namespace

TempProgramFolder::TempProgramFolder(Contents contents)
{
    if (!m_dir.isValid())
        throw std::runtime_error("cannot create a temporary program folder");
    usePasswordHashingForTests();
    const QString build = QStringLiteral(ROLLBOOK_BUILD_PROGRAM_DIR);
    copyFolder(build + QStringLiteral("/pictures"), m_dir.filePath(QStringLiteral("pictures")));
    copyFolder(build + QStringLiteral("/database"), m_dir.filePath(QStringLiteral("database")));
    // QFile::copy never overwrites, so a database file brought along from the build would make
    // copyTemplateDatabase throw. An Empty folder must not hold one either.
    QFile::remove(m_dir.filePath(QStringLiteral("database/Duradev.db")));
    if (contents != Contents::WithDatabase)
        return;
    if (!onServer()) {
        copyTemplateDatabase(folder());
        return;
    }
    m_server = std::make_unique<ScratchDatabase>();
    createServerDatabase(folder(), m_server->conninfo(), AdminPassword, DatabaseKey);
}

// Defined here because the unique_ptr needs the complete ScratchDatabase to delete it. Members go
// in reverse order: the server database first, then the folder.
TempProgramFolder::~TempProgramFolder() = default;

bool TempProgramFolder::onServer()
{
    return qEnvironmentVariable("ROLLBOOK_TEST_ENGINE") == QLatin1String("postgresql");
}

Connection TempProgramFolder::open() const
{
    return openDatabase(folder());
}

} // namespace rb::test

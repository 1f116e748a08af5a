#pragma once

#include "data/Connection.h"
#include "data/ProgramFolder.h"

#include <QDateTime>
#include <QTemporaryDir>
#include <memory>

namespace rb::test {

class ScratchDatabase;

// A throw-away program folder holding a fresh database made by the same code
// as rollbook-setup, with the pictures and media the build lays out.
class TempProgramFolder
{
public:
    static inline const QString DatabaseKey = QStringLiteral("TEST-KEY0-1234-ABCD");
    static inline const QString AdminPassword = QStringLiteral("admin pass");
    // On the server the database is a zone: the tests' school (the one a
    // setup without a school makes) and another one holding rows of its own.
    static inline const QString TestSchool = QStringLiteral("main");
    static inline const QString OtherSchool = QStringLiteral("other");
    // An owner's connection string that reads and writes `school`.
    static QString ownerConninfoOf(const QString& conninfo, const QString& school);

    enum class Contents { Empty, WithDatabase };
    enum class Engine { FromEnvironment, Server };
    // With ROLLBOOK_TEST_ENGINE=postgresql in the environment, the database
    // is a fresh one on the test cluster instead of the file, and rollbook.conf
    // names it with this test program's program role: the same tests then run
    // on the server as a workstation runs them.
    explicit TempProgramFolder(Contents contents = Contents::WithDatabase,
                               Engine engine = Engine::FromEnvironment);
    ~TempProgramFolder();
    static bool onServer();

    ProgramFolder folder() const { return ProgramFolder(m_dir.path()); }
    QString path() const { return m_dir.path(); }
    Connection open() const; // a new connection to the folder's database
    // The same as the owner of the server's tables, who may change the schema
    // (a test's stand-in for a fault or an outsider); the file has no roles.
    Connection openAsOwner() const;
    // On the server, the owner role's and the superuser's connection strings
    // of the folder's database (for a setup, an upgrade, or an outsider's
    // edit); empty on the file.
    QString ownerConninfo() const;
    QString superuserConninfo() const;
    // The program role's, as a workstation's psql would connect with it.
    QString programConninfo() const;
    // Sets "now" (Clock::set), and on the server the time its history
    // entries take; an invalid value returns both to the system clock.
    void setClock(const QDateTime& when) const;

private:
    QTemporaryDir m_dir;
    std::unique_ptr<ScratchDatabase> m_server;
};

} // namespace rb::test

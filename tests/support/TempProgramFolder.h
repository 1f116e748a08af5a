#pragma once

#include "data/Connection.h"
#include "data/ProgramFolder.h"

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

    enum class Contents { Empty, WithDatabase };
    // With ROLLBOOK_TEST_ENGINE=postgresql in the environment, the database
    // is a fresh one on the test cluster (rollbook.conf names it) instead of
    // the file: the same tests then run on the server.
    explicit TempProgramFolder(Contents contents = Contents::WithDatabase);
    ~TempProgramFolder();
    static bool onServer();

    ProgramFolder folder() const { return ProgramFolder(m_dir.path()); }
    QString path() const { return m_dir.path(); }
    Connection open() const; // a new connection to the folder's database

private:
    QTemporaryDir m_dir;
    std::unique_ptr<ScratchDatabase> m_server;
};

} // namespace rb::test

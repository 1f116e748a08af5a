#pragma once

#include "data/Connection.h"
#include "data/ProgramFolder.h"

#include <QTemporaryDir>

namespace rb::test {

// A throw-away program folder holding a fresh database made by the same code
// as rollbook-setup, with the pictures and media the build lays out.
class TempProgramFolder
{
public:
    static inline const QString DatabaseKey = QStringLiteral("TEST-KEY0-1234-ABCD");
    static inline const QString AdminPassword = QStringLiteral("admin pass");

    enum class Contents { Empty, WithDatabase };
    explicit TempProgramFolder(Contents contents = Contents::WithDatabase);

    ProgramFolder folder() const { return ProgramFolder(m_dir.path()); }
    QString path() const { return m_dir.path(); }
    Connection open() const; // a new connection to the folder's database

private:
    QTemporaryDir m_dir;
};

} // namespace rb::test

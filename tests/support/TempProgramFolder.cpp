#include "TempProgramFolder.h"

#include "data/Database.h"
#include "data/DatabaseSetup.h"
#include "data/Passwords.h"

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

} // namespace

TempProgramFolder::TempProgramFolder(Contents contents)
{
    if (!m_dir.isValid())
        throw std::runtime_error("cannot create a temporary program folder");
    usePasswordHashingForTests();
    const QString build = QStringLiteral(ROLLBOOK_BUILD_PROGRAM_DIR);
    copyFolder(build + QStringLiteral("/pictures"), m_dir.filePath(QStringLiteral("pictures")));
    copyFolder(build + QStringLiteral("/database"), m_dir.filePath(QStringLiteral("database")));
    QFile::remove(m_dir.filePath(QStringLiteral("database/Duradev.db")));
    if (contents == Contents::WithDatabase)
        createProgramDatabase(folder(), AdminPassword, DatabaseKey);
}

Connection TempProgramFolder::open() const
{
    return openDatabase(folder());
}

} // namespace rb::test

#include "SchoolSettings.h"

#include "data/Passwords.h"
#include "data/RecordSet.h"

namespace rb {
namespace {

const QString SelectRow = QStringLiteral("SELECT * FROM Custom");

} // namespace

SchoolIdentity SchoolSettings::read()
{
    RecordSet row;
    row.open(m_connection, SelectRow);
    return {row.field(QStringLiteral("Key")).toLongLong(), row.text(QStringLiteral("schName")),
            row.text(QStringLiteral("Picture"))};
}

void SchoolSettings::writeSchool(const QString& name, const QString& logoPath)
{
    RecordSet row;
    row.open(m_connection, SelectRow, {}, UpdateTarget{QStringLiteral("Custom"), QStringLiteral("Key")});
    row.setField(QStringLiteral("schName"), name);
    row.setField(QStringLiteral("Picture"), logoPath);
    row.update();
}

bool SchoolSettings::administratorPasswordMatches(const QString& typed)
{
    const QString stored = m_connection.scalar(QStringLiteral("SELECT Pass FROM Custom")).toString();
    return VerifyPassword(typed, stored);
}

} // namespace rb

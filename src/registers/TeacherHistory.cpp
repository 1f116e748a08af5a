#include "TeacherHistory.h"

#include "data/Connection.h"

#include <QJsonArray>
#include <sqlcipher/sqlite3.h>

namespace rb {

StoredTeacher::StoredTeacher(Connection& connection, RegisterKind kind)
{
    const QList<schema::Column>& columns = TeacherRegister::columnsOf(kind);
    QStringList names;
    for (const schema::Column& column : columns) {
        names.append(QLatin1Char('"') + QString::fromLatin1(column.name) + QLatin1Char('"'));
        m_names.append(QString::fromLatin1(column.name));
    }
    const TeacherRegister shape(kind);
    m_read = std::make_unique<Statement>(
        connection, QStringLiteral("SELECT %1 FROM \"%2\" WHERE \"%3\" = ?")
                        .arg(names.join(QStringLiteral(", ")), shape.table(), shape.keyColumn()));
}

StoredTeacher::~StoredTeacher() = default;

QJsonObject StoredTeacher::values(qint64 number)
{
    QJsonObject values;
    m_read->reset();
    m_read->bindInteger(1, number);
    if (!m_read->step())
        return values;
    for (int column = 0; column < m_names.size(); ++column) {
        switch (m_read->columnType(column)) {
        case SQLITE_NULL:
            break;
        case SQLITE_INTEGER:
            values.insert(m_names[column], m_read->columnInteger(column));
            break;
        case SQLITE_FLOAT:
            values.insert(m_names[column], m_read->columnReal(column));
            break;
        default:
            values.insert(m_names[column], QString::fromUtf8(m_read->columnBytes(column)));
        }
    }
    return values;
}

QString registerName(RegisterKind kind)
{
    return kind == RegisterKind::Serving ? QStringLiteral("serving") : QStringLiteral("transferred");
}

QJsonObject changedColumns(const QJsonObject& before, const QJsonObject& after)
{
    QJsonObject changes;
    // A column without a value is absent from its side.
    const auto orNull = [](const QJsonValue& value) { return value.isUndefined() ? QJsonValue() : value; };
    for (const QJsonObject& side : {before, after})
        for (auto it = side.begin(); it != side.end(); ++it) {
            const QJsonValue old = orNull(before.value(it.key()));
            const QJsonValue now = orNull(after.value(it.key()));
            if (old != now)
                changes.insert(it.key(), QJsonArray{old, now});
        }
    return changes;
}

} // namespace rb

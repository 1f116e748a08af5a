#include "TeacherHistory.h"

#include "data/Connection.h"

#include <QJsonArray>
#include <sqlcipher/sqlite3.h>

namespace rb {

StoredTeacher::StoredTeacher(Connection& connection, RegisterKind kind)
{
    const QList<schema::Column>& columns = TeacherRegister::columnsOf(kind);
    QStringList names;
    for (const schema::Column& column : columns)
        names.append(QLatin1Char('"') + QString::fromLatin1(column.name) + QLatin1Char('"'));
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
    for (int column = 0; column < m_read->columnCount(); ++column) {
        QJsonValue value;
        switch (m_read->columnType(column)) {
        case SQLITE_NULL:
            break;
        case SQLITE_INTEGER:
            value = m_read->columnInteger(column);
            break;
        case SQLITE_FLOAT:
            value = m_read->columnReal(column);
            break;
        default:
            value = QString::fromUtf8(m_read->columnBytes(column));
        }
        values.insert(m_read->columnName(column), value);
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
    for (auto it = after.begin(); it != after.end(); ++it) {
        const QJsonValue old = before.value(it.key());
        if (old != it.value())
            changes.insert(it.key(), QJsonArray{old.isUndefined() ? QJsonValue() : old, it.value()});
    }
    return changes;
}

} // namespace rb

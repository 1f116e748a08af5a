#include "TeacherHistory.h"

#include "data/Connection.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <algorithm>
#include <cstring>
#include <sqlcipher/sqlite3.h>

namespace rb {

namespace {

// A UTF-8 text as a JSON string, escaped as QJsonDocument escapes it.
void appendJsonString(QByteArray& out, QByteArrayView utf8)
{
    static constexpr char hex[] = "0123456789abcdef";
    out.append('"');
    for (const char c : utf8) {
        switch (c) {
        case '"':
            out.append("\\\"");
            break;
        case '\\':
            out.append("\\\\");
            break;
        case '\b':
            out.append("\\b");
            break;
        case '\f':
            out.append("\\f");
            break;
        case '\n':
            out.append("\\n");
            break;
        case '\r':
            out.append("\\r");
            break;
        case '\t':
            out.append("\\t");
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20)
                out.append("\\u00").append(hex[(c >> 4) & 0xf]).append(hex[c & 0xf]);
            else
                out.append(c);
        }
    }
    out.append('"');
}

} // namespace

StoredTeacher::StoredTeacher(Connection& connection, RegisterKind kind)
{
    const QList<schema::Column>& columns = TeacherRegister::columnsOf(kind);
    QStringList names;
    for (const schema::Column& column : columns) {
        names.append(QLatin1Char('"') + QString::fromLatin1(column.name) + QLatin1Char('"'));
        m_sorted.append(int(m_sorted.size()));
    }
    // JSON objects keep their keys sorted; the names are ASCII.
    std::sort(m_sorted.begin(), m_sorted.end(),
              [&](int a, int b) { return std::strcmp(columns[a].name, columns[b].name) < 0; });
    for (const schema::Column& column : columns) {
        QByteArray key;
        appendJsonString(key, column.name);
        m_keys.append(key + ':');
    }
    const TeacherRegister shape(kind);
    m_read = std::make_unique<Statement>(
        connection, QStringLiteral("SELECT %1 FROM \"%2\" WHERE \"%3\" = ?")
                        .arg(names.join(QStringLiteral(", ")), shape.table(), shape.keyColumn()));
}

StoredTeacher::~StoredTeacher() = default;

QByteArray StoredTeacher::valuesJson(qint64 number)
{
    m_json.clear();
    m_json.append('{');
    m_read->reset();
    m_read->bindInteger(1, number);
    if (m_read->step()) {
        bool first = true;
        for (const int column : std::as_const(m_sorted)) {
            const int type = m_read->columnType(column);
            if (type == SQLITE_NULL)
                continue;
            if (!first)
                m_json.append(',');
            first = false;
            m_json.append(m_keys[column]);
            if (type == SQLITE_INTEGER)
                m_json.append(QByteArray::number(m_read->columnInteger(column)));
            else if (type == SQLITE_FLOAT)
                m_json.append(QByteArray::number(m_read->columnReal(column), 'g', 17));
            else
                appendJsonString(m_json, m_read->columnBytes(column));
        }
    }
    m_json.append('}');
    return m_json;
}

QJsonObject StoredTeacher::values(qint64 number)
{
    return QJsonDocument::fromJson(valuesJson(number)).object();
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

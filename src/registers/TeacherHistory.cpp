#include "TeacherHistory.h"

#include "data/Connection.h"
#include "data/RecordSet.h"

#include <QJsonArray>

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

namespace {

// The columns that hold a value, by name: numbers as numbers, texts (and
// the bytes of a blob) as text, NULL left out.
template <typename ValueOf> QJsonObject storedForm(const QStringList& names, ValueOf valueOf)
{
    QJsonObject values;
    for (int column = 0; column < names.size(); ++column) {
        const QVariant value = valueOf(column);
        switch (value.typeId()) {
        case QMetaType::UnknownType:
            break;
        case QMetaType::LongLong:
            values.insert(names[column], value.toLongLong());
            break;
        case QMetaType::Double:
            values.insert(names[column], value.toDouble());
            break;
        case QMetaType::QByteArray:
            values.insert(names[column], QString::fromUtf8(value.toByteArray()));
            break;
        default:
            values.insert(names[column], value.toString());
        }
    }
    return values;
}

} // namespace

QJsonObject StoredTeacher::values(qint64 number)
{
    m_read->reset();
    m_read->bindInteger(1, number);
    if (!m_read->step())
        return {};
    return storedForm(m_names, [this](int column) { return m_read->value(column); });
}

std::optional<QJsonObject> StoredTeacher::asRead(const RecordSet& view) const
{
    if (!view.hasCurrent())
        return std::nullopt;
    const int row = view.absolutePosition() - 1;
    if (view.rowWritten(row))
        return std::nullopt;
    QList<int> fields;
    for (const QString& name : m_names) {
        fields.append(view.fieldIndex(name));
        if (fields.last() < 0)
            return std::nullopt;
    }
    return storedForm(m_names, [&](int column) { return view.valueAt(row, fields[column]); });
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

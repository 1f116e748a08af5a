#include "TeacherHistory.h"

#include "data/Connection.h"
#include "data/RecordSet.h"

#include <QJsonArray>

namespace rb {

namespace {

// The register's columns by name, in stored order.
const QStringList& namesOf(RegisterKind kind)
{
    const auto read = [](RegisterKind of) {
        QStringList names;
        for (const schema::Column& column : TeacherRegister::columnsOf(of))
            names.append(QString::fromLatin1(column.name));
        return names;
    };
    static const QStringList serving = read(RegisterKind::Serving);
    static const QStringList transferred = read(RegisterKind::Transferred);
    return kind == RegisterKind::Serving ? serving : transferred;
}

// A column's value as entries give it: numbers as numbers, texts (and the
// bytes of a blob) as text; undefined for NULL, which leaves it out.
QJsonValue storedForm(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::UnknownType:
        return QJsonValue(QJsonValue::Undefined);
    case QMetaType::LongLong:
        return value.toLongLong();
    case QMetaType::Double:
        return value.toDouble();
    case QMetaType::QByteArray:
        return QString::fromUtf8(value.toByteArray());
    default:
        return value.toString();
    }
}

} // namespace

StoredTeacher::StoredTeacher(Connection& connection, RegisterKind kind)
    : m_connection(connection)
    , m_kind(kind)
    , m_names(namesOf(kind))
{
}

StoredTeacher::~StoredTeacher() = default;

QVariantList StoredTeacher::row(qint64 number)
{
    if (!m_read) {
        QStringList names;
        for (const QString& name : m_names)
            names.append(QLatin1Char('"') + name + QLatin1Char('"'));
        const TeacherRegister shape(m_kind);
        m_read = std::make_unique<Statement>(
            m_connection, QStringLiteral("SELECT %1 FROM \"%2\" WHERE \"%3\" = ?")
                              .arg(names.join(QStringLiteral(", ")), shape.table(), shape.keyColumn()));
    }
    m_read->reset();
    m_read->bindInteger(1, number);
    if (!m_read->step())
        return {};
    QVariantList values;
    values.reserve(m_names.size());
    for (int column = 0; column < m_names.size(); ++column)
        values.append(m_read->value(column));
    return values;
}

QJsonObject StoredTeacher::values(qint64 number)
{
    const QVariantList stored = row(number);
    QJsonObject values;
    for (int column = 0; column < stored.size(); ++column)
        if (const QJsonValue value = storedForm(stored[column]); !value.isUndefined())
            values.insert(m_names[column], value);
    return values;
}

std::optional<QVariantList> StoredTeacher::asRead(const RecordSet& view) const
{
    if (!view.hasCurrent())
        return std::nullopt;
    const int row = view.absolutePosition() - 1;
    if (view.rowWritten(row))
        return std::nullopt;
    // A register's own view reads every column in stored order.
    const bool inOrder = view.fieldNames() == m_names;
    QVariantList values;
    values.reserve(m_names.size());
    for (int column = 0; column < m_names.size(); ++column) {
        const int field = inOrder ? column : view.fieldIndex(m_names[column]);
        if (field < 0)
            return std::nullopt;
        values.append(view.valueAt(row, field));
    }
    return values;
}

QJsonObject StoredTeacher::changes(const QVariantList& before, const QVariantList& after) const
{
    QJsonObject changes;
    for (int column = 0; column < m_names.size(); ++column) {
        const QVariant old = before.value(column);
        const QVariant now = after.value(column);
        // The same type and value make the same entry; only others are compared as entries give them.
        if (old.typeId() == now.typeId() && old == now)
            continue;
        const QJsonValue oldForm = storedForm(old);
        const QJsonValue nowForm = storedForm(now);
        // A column without a value is absent from its side: null in the change.
        if (oldForm != nowForm)
            changes.insert(m_names[column], QJsonArray{oldForm.isUndefined() ? QJsonValue() : oldForm,
                                                       nowForm.isUndefined() ? QJsonValue() : nowForm});
    }
    return changes;
}

QString registerName(RegisterKind kind)
{
    return kind == RegisterKind::Serving ? QStringLiteral("serving") : QStringLiteral("transferred");
}

} // namespace rb

#include "Teachers.h"

#include "data/Schema.h"

#include <stdexcept>

namespace rb::test {

void addTeachers(Connection& db, RegisterKind kind, const QList<QVariantMap>& rows)
{
    const QStringList columns = schema::columnNames(TeacherRegister::columnsOf(kind));
    QList<QVariantList> values;
    for (const QVariantMap& row : rows) {
        for (auto it = row.begin(); it != row.end(); ++it)
            if (!columns.contains(it.key()))
                throw std::invalid_argument("the register has no column " + it.key().toStdString());
        QVariantList stored;
        for (const QString& column : columns)
            stored.append(row.value(column));
        values.append(stored);
    }
    TeacherRegister::insertAll(db, kind, values);
}

} // namespace rb::test

/*
 * Makes teacher rows as maps from column name to value and stores them. addTeachers turns each map
 * into a list in the register's column order and passes all the lists to insertAll together.
 */
#include "Teachers.h"

#include "data/Schema.h"

#include <stdexcept>

namespace rb::test {

void addTeachers(Connection& db, RegisterKind kind, const QList<QVariantMap>& rows)
{
    const QStringList columns = schema::columnNames(TeacherRegister::columnsOf(kind));
    QList<QVariantList> values;
    for (const QVariantMap& row : rows) {
        // Only known columns are looked up below, so without this check a misspelt name would be
        // dropped silently.
        for (auto it = row.begin(); it != row.end(); ++it)
            if (!columns.contains(it.key()))
                throw std::invalid_argument("the register has no column " + it.key().toStdString());
        QVariantList stored;
        for (const QString& column : columns)
            stored.append(row.value(column));
        values.append(stored);
    }
    // Reached only when every row has passed the check, so a wrong name stores nothing.
    TeacherRegister::insertAll(db, kind, values);
}

QVariantMap teacher(int number, const QString& name)
{
    QVariantMap row;
    // Every column starts as "N/A"; the lines below overwrite those that need another value.
    for (const QString& column : schema::columnNames(schema::teBioColumns()))
        row.insert(column, QStringLiteral("N/A"));
    row[QStringLiteral("TeaNo")] = number;
    row[QStringLiteral("FName")] = name.isEmpty() ? QStringLiteral("Teacher %1").arg(number) : name;
    row[QStringLiteral("Title")] = QStringLiteral("Mr.");
    row[QStringLiteral("Sex")] = QStringLiteral("Male");
    row[QStringLiteral("Phone")] = QStringLiteral("00");
    row[QStringLiteral("Mobile")] = QStringLiteral("00");
    row[QStringLiteral("SalNo")] = QStringLiteral("S%1").arg(number);
    for (const char* date : {"DOB", "FApoDate", "ADTSchool", "SalInc"})
        row[QString::fromLatin1(date)] = QStringLiteral("1970-10-15");
    return row;
}

} // namespace rb::test

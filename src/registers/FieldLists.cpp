/*
 * Composes queries over TeBio for lists whose columns the caller chooses, and for the fixed
 * signature sheet. SQL cannot bind a column name as a parameter, so the names are compared with
 * the schema and then joined into the statement as text; the sex is bound as a value.
 */
#include "FieldLists.h"

#include "data/CaseFolding.h"
#include "data/RecordSet.h"
#include "data/Schema.h"

#include <stdexcept>

namespace rb {
namespace {

bool isTeacherColumn(const QString& name)
{
    for (const schema::Column& column : schema::teBioColumns()) {
        if (name == QLatin1String(column.name))
            return true;
    }
    return false;
}

} // namespace

void openFieldList(Connection& db, RecordSet& records, const QStringList& columns, const QString& sex)
{
    // Every name is checked before `records` is closed, so a refused column leaves the caller's
    // open rows alone.
    for (const QString& column : columns) {
        if (!isTeacherColumn(column))
            throw std::invalid_argument("not a teacher column: " + column.toStdString());
    }
    QString sql = QStringLiteral("SELECT Title, TeaNo, FName");
    for (const QString& column : columns)
        sql += QStringLiteral(", ") + column;
    sql += QStringLiteral(" FROM TeBio");
    QVariantList params;
    // The condition and its value are added together, so an empty sex leaves neither behind.
    if (!sex.isEmpty()) {
        sql += QStringLiteral(" WHERE ") + foldedEquals(QStringLiteral("Sex"));
        params.append(sex);
    }
    sql += QStringLiteral(" ORDER BY TeaNo");
    records.close();
    records.open(db, sql, params);
}

void openSignatureList(Connection& db, RecordSet& records)
{
    records.close();
    records.open(db, QStringLiteral("SELECT Title,TeaNo,fname From tebio order by Teano "));
}

} // namespace rb

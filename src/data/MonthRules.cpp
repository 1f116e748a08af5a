#include "MonthRules.h"

namespace rb {

QString completedYearsSql(const QString& column, const QString& nowYear, const QString& nowMonth)
{
    const QString months =
        QStringLiteral("((%2 - CAST(strftime('%Y', %1) AS INTEGER)) * 12 + %3 - CAST(strftime('%m', %1) AS "
                       "INTEGER))")
            .arg(column, nowYear, nowMonth);
    // SQLite's integer division truncates towards zero; taking off the
    // remainder first rounds down for dates after now as well.
    return QStringLiteral("((%1 - ((%1 % 12) + 12) % 12) / 12)").arg(months);
}

QString monthOfSql(const QString& column)
{
    return QStringLiteral("CAST(strftime('%m', %1) AS INTEGER)").arg(column);
}

const QStringList& englishMonthNames()
{
    static const QStringList names = {
        QStringLiteral("January"), QStringLiteral("February"), QStringLiteral("March"),
        QStringLiteral("April"),   QStringLiteral("May"),      QStringLiteral("June"),
        QStringLiteral("July"),    QStringLiteral("August"),   QStringLiteral("September"),
        QStringLiteral("October"), QStringLiteral("November"), QStringLiteral("December"),
    };
    return names;
}

int monthOfEnglishName(const QString& name)
{
    return int(englishMonthNames().indexOf(name)) + 1;
}

} // namespace rb

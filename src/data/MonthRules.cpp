#include "MonthRules.h"

namespace rb {

QString completedYearsSql(const QString& column, const QString& nowYear, const QString& nowMonth)
{
    // Dates are stored as ISO text on either engine: the year and month are
    // read off the text, as both engines can.
    const QString months = QStringLiteral("((%2 - CAST(substr(%1, 1, 4) AS INTEGER)) * 12 + %3 - %4)")
                               .arg(column, nowYear, nowMonth, monthOfSql(column));
    // SQLite's integer division truncates towards zero; taking off the
    // remainder first rounds down for dates after now as well.
    return QStringLiteral("((%1 - ((%1 % 12) + 12) % 12) / 12)").arg(months);
}

QString monthOfSql(const QString& column)
{
    return QStringLiteral("CAST(substr(%1, 6, 2) AS INTEGER)").arg(column);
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

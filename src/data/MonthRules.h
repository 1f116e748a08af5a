#pragma once

#include <QString>
#include <QStringList>

namespace rb {

// Rules over the months of dates stored as ISO text (YYYY-MM-DD, or NULL).

// Completed years by calendar months: the month boundaries from the date to
// now, ((now's year - year) * 12 + now's month - month), divided by 12 and
// rounded down. The day of the month plays no part, so a teacher born on
// 31 July has one more completed year from 1 July on. As an SQL expression
// over `column`, NULL for a row without a date; `nowYear` and `nowMonth` are
// the SQL parameters (such as "?1") that take now's year and month.
QString completedYearsSql(const QString& column, const QString& nowYear, const QString& nowMonth);

// The month (1 to 12) of the date in `column` as an SQL expression; NULL
// without a date.
QString monthOfSql(const QString& column);

// "January" ... "December".
const QStringList& englishMonthNames();

// 1 to 12 for the English name of a month, spelled and capitalised as in
// englishMonthNames(); 0 for any other text.
int monthOfEnglishName(const QString& name);

} // namespace rb

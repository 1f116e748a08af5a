#include "Birthdays.h"

#include "data/RecordSet.h"

namespace rb {

void openBirthdays(Connection& db, RecordSet& records, const QDate& day)
{
    // Dates are stored as ISO text: the month is characters 6-7, the day 9-10.
    static const QString sql =
        QStringLiteral("SELECT * FROM TeBio WHERE CAST(substr(DOB, 9, 2) AS INTEGER) = ? "
                       "AND CAST(substr(DOB, 6, 2) AS INTEGER) = ? ORDER BY TeaNo");
    records.close();
    records.open(db, sql, {day.day(), day.month()});
}

int ageReached(const QDate& birth, const QDate& day)
{
    return day.year() - birth.year();
}

} // namespace rb

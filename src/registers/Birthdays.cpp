#include "Birthdays.h"

#include "data/RecordSet.h"
#include "data/Schema.h"

namespace rb {

void openBirthdays(Connection& db, RecordSet& records, const QDate& day)
{
    // Dates are stored as ISO text: the month is characters 6-7, the day 9-10.
    static const QString sql =
        QStringLiteral("SELECT %1 FROM TeBio WHERE CAST(substr(DOB, 9, 2) AS INTEGER) = ? "
                       "AND CAST(substr(DOB, 6, 2) AS INTEGER) = ? ORDER BY TeaNo")
            .arg(schema::selectList(QStringLiteral("TeBio")));
    records.close();
    records.open(db, sql, {day.day(), day.month()});
}

int ageReached(const QDate& birth, const QDate& day)
{
    return day.year() - birth.year();
}

} // namespace rb

/*
 * Builds the queries that choose teachers by a stored date: by completed years up to a given day,
 * and by the month of the salary increment. The date arithmetic comes as SQL text from the month
 * rules and is set into the statement, while the numbers are bound as parameters.
 */
#include "ExperienceLists.h"

#include "data/MonthRules.h"
#include "data/RecordSet.h"

namespace rb {
namespace {

QString dateColumn(ExperienceKind kind)
{
    switch (kind) {
    case ExperienceKind::Life:
        return QStringLiteral("DOB");
    case ExperienceKind::Service:
        return QStringLiteral("FApoDate");
    case ExperienceKind::CurrentSchool:
        return QStringLiteral("ADTSchool");
    }
    return QStringLiteral("DOB");
}

} // namespace

void openExperienceList(Connection& db, RecordSet& records, ExperienceKind kind, double lower, double upper,
                        const QDate& today)
{
    // The marks are numbered because the expression stands twice in the WHERE clause while its
    // year and month are bound once.
    const QString years = completedYearsSql(dateColumn(kind), QStringLiteral("?1"), QStringLiteral("?2"));
    const QString sql = QStringLiteral("SELECT Title, FName, TeaNo, DOB, TGrade, NIC, FApoDate, ADTSchool "
                                       "FROM TeBio WHERE %1 >= ?3 AND %1 < ?4 ORDER BY TeaNo")
                            .arg(years);
    records.close();
    // Bound in the order ?1 to ?4. With 5 and 10 as limits, exactly 5 years is listed and exactly
    // 10 is not.
    records.open(db, sql, {today.year(), today.month(), lower, upper});
}

void openIncrementList(Connection& db, RecordSet& records, int month)
{
    const QString sql = QStringLiteral("SELECT TeaNo, FName, SalInc FROM TeBio WHERE %1 = ?1 ORDER BY TeaNo")
                            .arg(monthOfSql(QStringLiteral("SalInc")));
    records.close();
    records.open(db, sql, {month});
}

} // namespace rb

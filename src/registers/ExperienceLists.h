#pragma once

#include <QDate>

namespace rb {

class Connection;
class RecordSet;

// Which date of a teacher the experience lists count from.
enum class ExperienceKind {
    Life,         // DOB: age
    Service,      // FApoDate: service since the first appointment
    CurrentSchool // ADTSchool: time in this school
};

// Opens `records` on `db` with Title, FName, TeaNo, DOB, TGrade, NIC,
// FApoDate and ADTSchool of the teachers whose completed years (by calendar
// months, see completedYearsSql) from the kind's date to `today` are at least
// `lower` and less than `upper`, in teacher number order. A teacher without
// that date is never listed. Raises DbError when the query fails.
void openExperienceList(Connection& db, RecordSet& records, ExperienceKind kind, double lower, double upper,
                        const QDate& today);

// Opens `records` with TeaNo, FName and SalInc of the teachers whose salary
// increment falls in `month` (1 to 12) of any year, in teacher number order.
// Any other month lists nobody. Raises DbError when the query fails.
void openIncrementList(Connection& db, RecordSet& records, int month);

} // namespace rb

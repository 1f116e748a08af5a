#pragma once

#include <QDate>

namespace rb {

class Connection;
class RecordSet;

// Opens `records` on `db` with every column of the serving teachers whose
// date of birth falls on the day and month of `day`, whatever the year, in
// teacher-number order. A teacher born on 29 February is found only on
// 29 February. Raises DbError when the query fails.
void openBirthdays(Connection& db, RecordSet& records, const QDate& day);

// The age a teacher born on `birth` reaches in the year of `day`: the
// difference of the years, whether or not the birthday has come yet.
int ageReached(const QDate& birth, const QDate& day);

} // namespace rb

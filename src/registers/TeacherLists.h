#pragma once

#include "TeacherRegister.h"

#include <QString>
#include <QStringList>

namespace rb {

// The values the screens offer in their lists, each exactly as offered,
// blanks included, since a chosen value is stored as it stands. The record
// screens and the report selection screen were made separately and their
// lists differ in small ways that stored data and printed lists rely on:
// "Unmarried" on the record screens, "UnMarried" on the selection screen (the
// selection is matched without regard to letter case, so both find the same
// teachers); the selection screen also offers "Dip.in NCoE"; the serving
// register adds "Other" to both qualification lists and "N/A" to the
// children's occupations. Keep each list as its screen shows it.
namespace teacher_lists {

QStringList titles();
QStringList sexes();
QStringList religions();
QStringList ethnicGroups();
QStringList grades();
// The record screens' civil statuses; the second is "Unmarried".
QStringList civilStatuses();
inline const QString Unmarried = QStringLiteral("Unmarried");
QStringList eduQualifications(RegisterKind kind);
QStringList proQualifications(RegisterKind kind);
// The serving register's list ends with teacher_rules::NotGiven, the
// occupation a child without a name gets.
QStringList childOccupations(RegisterKind kind);

// The report selection screen's lists.
namespace selection {
QStringList grades();
QStringList eduQualifications();
QStringList proQualifications();
QStringList religions();
QStringList civilStatuses(); // "Married", "UnMarried"
} // namespace selection

} // namespace teacher_lists
} // namespace rb

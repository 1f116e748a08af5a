#pragma once

#include "registers/ExperienceLists.h"
#include "reportengine/FieldReports.h"
#include "reportengine/Report.h"

#include <QString>

namespace rb {

// The caption of the kind's option on the screen ("Life Experience ", with
// its trailing blank), which is also the list's title.
QString experienceCaption(ExperienceKind kind);
// The short name shown between the two year boxes ("Life Exp:").
QString experienceShortName(ExperienceKind kind);

// The year range as typed in the two boxes. Each bound is read as the number
// its text begins with (see leadingNumber); the texts are printed as typed.
struct YearRange
{
    QString lower;
    QString upper;

    // False when a box is empty or the upper bound is below the lower one.
    // Equal bounds are a range, one that lists nobody.
    bool isValid() const;
    // "20 >= Life Experience  < 30  (20 to 29 Year(s))" for 20, 30 and Life.
    QString text(ExperienceKind kind) const;
};

// The teachers whose completed years since the kind's date, counted to
// `today`, lie in the range (layout DR171), with the counted date in red.
// Opens `records` on `db` with its rows; raises DbError when the query fails.
report::Report makeExperienceList(Connection& db, RecordSet& records, ExperienceKind kind,
                                  const YearRange& range, const QDate& today, const SchoolFrame& school);

} // namespace rb

#pragma once

#include "TeacherRegister.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace rb {

// What Save asks of a teacher's values before it stores them, for each
// register: the record screen applies these to its boxes, the import from a
// spreadsheet to the values of each row.
namespace teacher_rules {

// One step of the check of mandatory values, in the order Save runs them: an
// empty value either stops the save with `text` as the message (in English:
// stepMessage() gives it translated), or is replaced by `text` (stored as it
// stands) and the check goes on.
struct MandatoryStep
{
    const char* column;
    const char* text;
    bool fill = false;
};

const QList<MandatoryStep>& mandatorySteps(RegisterKind kind);
// The text of a step that stops the save, as the user reads it (translated).
QString stepMessage(const MandatoryStep& step);
// Columns filled with "N/A" when empty, after the mandatory steps, in order.
const QStringList& notGivenFillers(RegisterKind kind);
// The most characters an entry box of the record screen takes where its
// column sets no smaller limit (what a one-line box holds).
constexpr int LongestText = 32767;
// The largest number of characters of each column, in stored order, as the
// record screen's boxes take them and an import checks them; 0 for the date
// columns, which hold dates.
const QList<int>& lengthLimits(RegisterKind kind);

inline const QString NotGiven = QStringLiteral("N/A");

// The pension date of a teacher born on `birth` who retires after `years`
// (57 or 60), as "year/month/day" without leading zeros; empty for no birth
// date. Not a calendar date: 29 February stays day 29 of February in any year.
QString pensionDate(const QDate& birth, int years);

} // namespace teacher_rules
} // namespace rb

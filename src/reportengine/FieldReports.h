#pragma once

#include "reportengine/Report.h"

#include <QString>
#include <array>

namespace rb {

class Connection;
class RecordSet;

// One chosen column of a field-selection list: the heading printed over it
// (the text the field box shows), the register column it prints (from
// the field-name table, never from typed text) and, when the heading is the
// translation of a field name, that name in English, by which a spreadsheet
// export heads the column.
struct ChosenField
{
    QString heading;
    QString column;
    QString untranslated = {};
};

// The school as the lists print it.
struct SchoolFrame
{
    QString name;
    QString logoPath;
};

// The whole selection: number, title and name of every teacher with three
// chosen columns (layout DR19). Opens `records` on `db` with its rows;
// raises DbError when the query fails.
report::Report makeWholeSelection(Connection& db, RecordSet& records,
                                  const std::array<ChosenField, 3>& fields, const SchoolFrame& school);

// The individual selection: number, title and name with one chosen column
// (layout DR191), titled after the field's heading; with a `sex`, only the
// teachers of that sex.
report::Report makeIndividualSelection(Connection& db, RecordSet& records, const ChosenField& field,
                                       const QString& sex, const SchoolFrame& school);

// The ruled sheet of every teacher (layout DR61): with date and signature
// cells, or as the plain teacher list without them.
enum class SheetKind { SignatureSheet, TeacherList };
report::Report makeTeacherSheet(Connection& db, RecordSet& records, SheetKind kind,
                                const SchoolFrame& school);

} // namespace rb

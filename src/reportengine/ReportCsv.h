#pragma once

#include "Report.h"

#include <QByteArray>
#include <QStringList>

namespace rb::report {

// The rows of a report as a spreadsheet file: one column for each field the
// detail band shows, left to right, headed by the column heading printed
// above it (a translated heading by its English text; where none is, by
// the field's column name); values as stored, dates in ISO form.
QStringList csvHeadings(const Layout& layout);
QByteArray toCsv(const Report& report);

} // namespace rb::report

#pragma once

#include "registers/History.h"
#include "reportengine/Report.h"

#include <QList>
#include <QString>

namespace rb {

// The history entries as the printed list "History of changes" (layout
// "History"), headed by the school and `subtitle` (the filter that chose
// them). Its spreadsheet export has the same columns, times as
// "yyyy-MM-dd HH:mm:ss" on the clock of the workstation that wrote the
// entry, that clock's offset after it (" UTC+05:30") when it is not this
// workstation's.
report::Report makeHistoryReport(const QList<HistoryEntry>& entries, const QString& schoolName,
                                 const QString& logoPath, const QString& subtitle);

} // namespace rb

/*
 * Runs the increment query for one month and turns each record into display text, keeping the
 * query's order.
 */
#include "IncrementList.h"

#include "data/RecordSet.h"
#include "registers/ExperienceLists.h"

#include <QDate>

namespace rb {

QList<IncrementEntry> readIncrements(Connection& db, int month, const QLocale& locale)
{
    RecordSet records;
    openIncrementList(db, records, month);
    QList<IncrementEntry> entries;
    for (int row = 0; row < records.recordCount(); ++row) {
        // The third column has to hold an ISO date; its year is dropped. In English, "2015-03-07"
        // becomes "March" and "07".
        const QDate date = QDate::fromString(records.valueAt(row, 2).toString(), Qt::ISODate);
        entries.append({records.valueAt(row, 0).toString(), records.valueAt(row, 1).toString(),
                        locale.toString(date, QStringLiteral("MMMM")),
                        // In the digits 0 to 9 whatever the language, like the stored dates.
                        QStringLiteral("%1").arg(date.day(), 2, 10, QLatin1Char('0'))});
    }
    return entries;
}

} // namespace rb

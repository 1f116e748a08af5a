#pragma once

#include "ReportLayout.h"

#include <QDate>
#include <QHash>
#include <QLocale>
#include <QStringList>
#include <QVariant>
#include <vector>

namespace rb {
class RecordSet;
}

namespace rb::report {

// The rows a report prints: a copy of a query's result, so that a preview
// keeps its rows while the screen that asked for it opens other queries.
class ReportRows
{
public:
    ReportRows() = default;
    // `dateColumns` name the columns that hold ISO dates (names ignore case).
    ReportRows(QStringList columns, std::vector<QVariantList> rows, const QStringList& dateColumns = {});
    // Every row of the record set in its order; date columns are those the
    // schema declares as dates.
    static ReportRows fromRecordSet(const RecordSet& records);

    int count() const { return int(m_rows.size()); }
    const QStringList& columns() const { return m_columns; }
    int columnIndex(const QString& name) const; // -1 when absent; ignores case
    bool isDateColumn(int column) const { return m_isDate.value(column, false); }
    const QVariant& value(int row, int column) const { return m_rows[std::size_t(row)][column]; }
    // A value as a field prints it: text as stored, a date in the short date
    // form of `locale`, nothing for an empty value.
    QString text(int row, int column, const QLocale& locale) const;

private:
    QStringList m_columns;
    QHash<QString, int> m_index; // case-folded name -> position
    QList<bool> m_isDate;
    std::vector<QVariantList> m_rows;
};

// What a preview shows and a print or export draws: a filled layout, its
// rows and the date printed for "%D" and "%d" (the day the report was made).
struct Report
{
    Layout layout;
    ReportRows rows;
    QDate printDate;
};

// A report of the layout over the rows, dated today by the program clock.
Report makeReport(Layout layout, ReportRows rows);

} // namespace rb::report

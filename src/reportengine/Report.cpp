/*
 * Copies a query's result into rows a layout can print, and joins them with a layout and today's
 * date. The constructor builds the case-folded name index and the date flags once. After that a
 * caller finds a column's position by name through columnIndex() and reads cells by that position,
 * and text() uses the date flag to decide how a cell prints.
 */
#include "Report.h"

#include "data/Clock.h"
#include "data/RecordSet.h"
#include "data/Schema.h"

#include <QSet>

namespace rb::report {
namespace {

QStringList schemaDateColumns()
{
    QStringList names;
    for (const auto* columns : {&schema::teBioColumns(), &schema::teBioTransColumns()}) {
        for (const schema::Column& column : *columns) {
            if (column.kind == schema::ColumnKind::Date)
                names.append(QString::fromLatin1(column.name));
        }
    }
    names.removeDuplicates();
    return names;
}

} // namespace

ReportRows::ReportRows(QStringList columns, std::vector<QVariantList> rows, const QStringList& dateColumns)
    : m_columns(std::move(columns))
    , m_rows(std::move(rows))
{
    QSet<QString> dates;
    for (const QString& name : dateColumns)
        dates.insert(name.toCaseFolded());
    for (int i = 0; i < m_columns.size(); ++i) {
        const QString key = m_columns[i].toCaseFolded();
        // The first of two columns with the same folded name keeps the entry: with "Name" at 0 and
        // "NAME" at 3, either spelling finds 0.
        if (!m_index.contains(key))
            m_index.insert(key, i);
        m_isDate.append(dates.contains(key));
    }
}

ReportRows ReportRows::fromRecordSet(const RecordSet& records)
{
    std::vector<QVariantList> rows;
    rows.reserve(std::size_t(records.recordCount()));
    for (int i = 0; i < records.recordCount(); ++i)
        rows.push_back(records.rowAt(i));
    // Gathered on the first call and shared by later ones.
    static const QStringList dateColumns = schemaDateColumns();
    return ReportRows(records.fieldNames(), std::move(rows), dateColumns);
}

int ReportRows::columnIndex(const QString& name) const
{
    return m_index.value(name.toCaseFolded(), -1);
}

QString ReportRows::text(int row, int column, const QLocale& locale) const
{
    const QVariant& cell = value(row, column);
    if (cell.isNull())
        return {};
    const QString stored = cell.toString();
    if (isDateColumn(column)) {
        // A value that is no valid ISO date, such as "2024-02-30", prints as stored. The pattern
        // comes from the system locale, the language of its names from `locale`.
        const QDate date = QDate::fromString(stored, Qt::ISODate);
        if (date.isValid())
            return locale.toString(date, QLocale::system().dateFormat(QLocale::ShortFormat));
    }
    return stored;
}

Report makeReport(Layout layout, ReportRows rows)
{
    return Report{std::move(layout), std::move(rows), Clock::today()};
}

} // namespace rb::report

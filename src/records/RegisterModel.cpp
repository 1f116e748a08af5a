/*
 * Answers the grid from the record set and keeps one number of its own, m_fetched, the count of
 * rows the grid has been told of. That count grows in fetchUpTo(), which announces the new rows as
 * inserted, and starts again from one batch in endReload(). The record set is held by reference,
 * so it must outlive the model.
 */
#include "RegisterModel.h"

#include "data/CaseFolding.h"
#include "data/RecordSet.h"

namespace rb {

RegisterModel::RegisterModel(const RecordSet& rows, QSet<int> dateColumns, QObject* parent)
    : QAbstractTableModel(parent)
    , m_rows(rows)
    , m_dateColumns(std::move(dateColumns))
{
}

namespace {

// Rows given to the grid at a time: many screens full.
constexpr int FetchBatch = 256;

} // namespace

int RegisterModel::available() const
{
    return m_rows.isOpen() ? m_rows.recordCount() : 0;
}

int RegisterModel::rowCount(const QModelIndex& parent) const
{
    // m_fetched can exceed the rows that exist when the record set has shrunk or closed; the
    // smaller figure keeps the grid within them.
    return parent.isValid() ? 0 : std::min(m_fetched, available());
}

bool RegisterModel::canFetchMore(const QModelIndex& parent) const
{
    return !parent.isValid() && m_fetched < available();
}

void RegisterModel::fetchMore(const QModelIndex& parent)
{
    if (!parent.isValid())
        fetchUpTo(m_fetched + FetchBatch - 1);
}

void RegisterModel::fetchUpTo(int row)
{
    // With 600 rows and 256 given, fetchMore() asks for row 511 and rows 256 to 511 are announced;
    // the next call asks for 767 and is cut to 599. With no rows, `last` is -1 and nothing is
    // announced.
    const int last = std::min(row, available() - 1);
    if (last < m_fetched)
        return;
    beginInsertRows({}, m_fetched, last);
    m_fetched = last + 1;
    endInsertRows();
}

void RegisterModel::endReload()
{
    // Set before endResetModel(), on which the views ask for rowCount() again.
    m_fetched = std::min(FetchBatch, available());
    endResetModel();
}

int RegisterModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() || !m_rows.isOpen() ? 0 : m_rows.fieldCount();
}

QVariant RegisterModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::ToolTipRole))
        return {};
    const QVariant value = m_rows.valueAt(index.row(), index.column());
    // The same text the search matches a date against.
    if (m_dateColumns.contains(index.column()) && !value.isNull())
        return QString::fromUtf8(shortDateText(value.toString().toUtf8()));
    return value;
}

QVariant RegisterModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || !m_rows.isOpen())
        return {};
    if (orientation == Qt::Horizontal)
        return section < m_rows.fieldCount() ? QVariant(m_rows.fieldNames().at(section)) : QVariant();
    return section + 1;
}

} // namespace rb

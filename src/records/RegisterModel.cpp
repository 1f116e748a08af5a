#include "RegisterModel.h"

#include "data/RecordSet.h"
#include "ui/EntryBoxes.h"

#include <QDate>
#include <QLocale>

namespace rb {

RegisterModel::RegisterModel(const RecordSet& rows, QSet<int> dateColumns, QObject* parent)
    : QAbstractTableModel(parent)
    , m_rows(rows)
    , m_dateColumns(std::move(dateColumns))
{
}

int RegisterModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() || !m_rows.isOpen() ? 0 : m_rows.recordCount();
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
    if (m_dateColumns.contains(index.column()) && !value.isNull())
        return QLocale::system().toString(QDate::fromString(value.toString(), Qt::ISODate),
                                          shortDateFormat());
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

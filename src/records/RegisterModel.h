#pragma once

#include <QAbstractTableModel>
#include <QSet>

namespace rb {

class RecordSet;

// The results grid's view of a register: reads cells straight from the
// record set's snapshot, so the grid and the record view show one set of rows
// and nothing is copied per cell. The grid is given the rows a batch at a
// time, as it scrolls towards them (fetchMore), so that a new set of rows
// costs the grid no more than its first batch.
class RegisterModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    RegisterModel(const RecordSet& rows, QSet<int> dateColumns, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

    // Gives the grid every row up to `row` (0-based).
    void fetchUpTo(int row);

    // Bracket every change of the record set's rows (re-read, search).
    void beginReload() { beginResetModel(); }
    void endReload();

private:
    int available() const;

    const RecordSet& m_rows;
    QSet<int> m_dateColumns;
    int m_fetched = 0; // rows given to the grid
};

} // namespace rb

#pragma once

#include "registers/History.h"

#include <QAbstractTableModel>
#include <QList>

namespace rb {

// The entries of the history as a table: one row per entry, texts made when
// a row is shown, so that a list of many entries fills at once.
class HistoryEntryModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { When, Who, Workstation, Event, Register, Teacher, Details, ColumnCount };

    explicit HistoryEntryModel(QObject* parent = nullptr);

    void setEntries(QList<HistoryEntry> entries);
    // Each change and detail of an entry on a line of its own (for a short
    // list whose rows grow), rather than all on one line.
    void setDetailsOnLines(bool onLines) { m_detailsOnLines = onLines; }
    const QList<HistoryEntry>& entries() const { return m_entries; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // The text of a cell as the list shows it.
    QString cellText(const HistoryEntry& entry, int column) const;

private:
    QList<HistoryEntry> m_entries;
    bool m_detailsOnLines = false;
};

} // namespace rb

/*
 * Shows a list of history entries as a flat, read-only table with one row for each entry.
 * setEntries() replaces the whole list; views then ask data() and headerData(), and the texts of
 * the cells come from cellText(), for display and tooltips alike. The column enumerators tie
 * cells, headers and alignment together, so a new column needs its case in both cellText() and
 * headerData().
 */
#include "HistoryEntryModel.h"

#include "registers/HistoryText.h"

namespace rb {

HistoryEntryModel::HistoryEntryModel(QObject* parent)
    : QAbstractTableModel(parent)
{
}

void HistoryEntryModel::setEntries(QList<HistoryEntry> entries)
{
    // The list changes only between begin and end of the reset, so that views drop their indexes
    // and selection rather than keep ones that point into the old list.
    beginResetModel();
    m_entries = std::move(entries);
    endResetModel();
}

int HistoryEntryModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a cell, and cells of a table have no children; only the invisible root has
    // rows.
    return parent.isValid() ? 0 : int(m_entries.size());
}

int HistoryEntryModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QString HistoryEntryModel::cellText(const HistoryEntry& entry, int column) const
{
    switch (column) {
    case When:
        return historyTimeText(entry.at);
    case Who:
        return entry.who;
    case Workstation:
        return entry.workstation;
    case Event:
        //: An entry a restore carried over from the database it replaced
        return entry.carriedFrom.isEmpty() ? historyKindName(entry.kind)
                                           : tr("%1 (carried over)").arg(historyKindName(entry.kind));
    case Register:
        return historyRegisterName(entry.registerKind);
    case Teacher:
        // The test comes before the dereference: an entry without a teacher shows an empty cell,
        // while a number 0 would still show as 0.
        return entry.teacher ? QString::number(*entry.teacher) : QString();
    case Details:
        return m_detailsOnLines ? historyDetailsText(entry.details, QStringLiteral("\n"))
                                : historyDetailsText(entry.details);
    default:
        return {};
    }
}

QVariant HistoryEntryModel::data(const QModelIndex& index, int role) const
{
    // isValid() rules out negative rows; the second test stops a row beyond the present list from
    // being read.
    if (!index.isValid() || index.row() >= m_entries.size())
        return {};
    const HistoryEntry& entry = m_entries[index.row()];
    switch (role) {
    case Qt::DisplayRole:
        return cellText(entry, index.column());
    case Qt::ToolTipRole:
        // The whole text of a long change, which the column cuts.
        return index.column() == Details ? cellText(entry, Details) : QVariant();
    case Qt::TextAlignmentRole:
        return index.column() == Teacher ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant();
    default:
        return {};
    }
}

QVariant HistoryEntryModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Row headers and the other roles are left to Qt, which numbers the rows from 1.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case When:
        return tr("When");
    case Who:
        return tr("Who");
    case Workstation:
        return tr("Workstation");
    case Event:
        //: The kind of event
        return tr("What");
    case Register:
        return tr("Register");
    case Teacher:
        //: The teacher's number in the register (a Duradev: this program's word for a teacher's record)
        return tr("Duradev No");
    case Details:
        return tr("Changes and details");
    default:
        return {};
    }
}

} // namespace rb

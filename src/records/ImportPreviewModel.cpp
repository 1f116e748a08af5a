#include "ImportPreviewModel.h"

#include "registers/TeacherImport.h"

#include <QBrush>
#include <QColor>

namespace rb {
namespace {

enum Leading { RowColumn, ResultColumn, ReasonColumn, LeadingCount };

} // namespace

ImportPreviewModel::ImportPreviewModel(QObject* parent)
    : QAbstractTableModel(parent)
{
}

void ImportPreviewModel::show(const TeacherImport* import)
{
    beginResetModel();
    m_import = import;
    endResetModel();
}

int ImportPreviewModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() || !m_import ? 0 : int(m_import->rows().size());
}

int ImportPreviewModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : LeadingCount + int(TeacherImport::columns().size());
}

QVariant ImportPreviewModel::data(const QModelIndex& index, int role) const
{
    if (!m_import || !index.isValid())
        return {};
    const TeacherImport::Row& row = m_import->rows().at(index.row());
    if (role == Qt::ForegroundRole && !row.accepted())
        return QBrush(QColor(160, 0, 0));
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole)
        return {};
    switch (index.column()) {
    case RowColumn:
        return row.fileRow;
    case ResultColumn:
        return row.accepted() ? QStringLiteral("Added") : QStringLiteral("Refused");
    case ReasonColumn:
        return row.problems.join(QStringLiteral("; "));
    default:
        return row.values.value(index.column() - LeadingCount);
    }
}

QVariant ImportPreviewModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal)
        return {};
    switch (section) {
    case RowColumn:
        return QStringLiteral("Row");
    case ResultColumn:
        return QStringLiteral("Result");
    case ReasonColumn:
        return QStringLiteral("Why refused");
    default:
        return TeacherImport::columns().value(section - LeadingCount).caption;
    }
}

} // namespace rb

/*
 * Presents a checked import as a flat table, fetching rows from the file as the view asks for
 * them. data() gets its row from rowAt, which keeps one page and reads another when a row falls
 * outside it. A failed read blanks the cells and is announced through rowsUnreadable; no further
 * read is tried until show() is called. The import is not owned, so show(nullptr) must come before
 * it is deleted.
 */
#include "ImportPreviewModel.h"

#include <QBrush>
#include <QColor>
#include <QMetaObject>

namespace rb {
namespace {

// LeadingCount is 3, so table column 3 shows teacher column 0 and column 5 shows teacher column 2.
enum Leading { RowColumn, ResultColumn, ReasonColumn, LeadingCount };

QString shortened(const QString& text, int most)
{
    return text.size() > most ? text.left(most) + QChar(0x2026) : text;
}

} // namespace

ImportPreviewModel::ImportPreviewModel(QObject* parent)
    : QAbstractTableModel(parent)
{
}

void ImportPreviewModel::show(const TeacherImport* import)
{
    beginResetModel();
    m_import = import;
    m_pageFirst = -1;
    m_page.clear();
    m_unreadable = false;
    endResetModel();
}

int ImportPreviewModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() || !m_import ? 0 : m_import->rowCount();
}

int ImportPreviewModel::columnCount(const QModelIndex& parent) const
{
    // The columns do not depend on an import, so the headings stand even over an empty table.
    return parent.isValid() ? 0 : LeadingCount + int(TeacherImport::columns().size());
}

// The pointer returned leads into m_page and holds only until another page is read or show() is
// called.
const TeacherImport::Row* ImportPreviewModel::rowAt(int row) const
{
    if (m_unreadable)
        return nullptr;
    if (m_pageFirst < 0 || row < m_pageFirst || row >= m_pageFirst + m_page.size()) {
        // Pages start at multiples of PageRows: row 257 loads the page that starts at row 200.
        m_pageFirst = row - row % PageRows;
        try {
            m_page = m_import->rows(m_pageFirst, PageRows);
        } catch (const csv::Error& error) {
            m_page.clear();
            m_unreadable = true;
            // Told after painting, not from inside it.
            auto* self = const_cast<ImportPreviewModel*>(this);
            QMetaObject::invokeMethod(
                self, [self, message = error.message()] { Q_EMIT self->rowsUnreadable(message); },
                Qt::QueuedConnection);
            return nullptr;
        }
    }
    const int at = row - m_pageFirst;
    // The last page may be shorter than PageRows; a row beyond its end gives null.
    return at < m_page.size() ? &m_page[at] : nullptr;
}

QVariant ImportPreviewModel::data(const QModelIndex& index, int role) const
{
    if (!m_import || !index.isValid())
        return {};
    // Other roles are turned away before rowAt, so they cause no reading of the file.
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole && role != Qt::ForegroundRole)
        return {};
    const TeacherImport::Row* row = rowAt(index.row());
    if (!row)
        return {};
    if (role == Qt::ForegroundRole)
        return row->accepted() ? QVariant() : QVariant(QBrush(QColor(160, 0, 0)));
    switch (index.column()) {
    case RowColumn:
        return row->fileRow;
    case ResultColumn:
        return row->accepted() ? tr("Added") : tr("Refused");
    case ReasonColumn:
        return row->problems.join(QStringLiteral("; "));
    default: {
        const QVariant value = row->values.value(index.column() - LeadingCount);
        // Values that are not text keep their type, and the view formats them.
        if (value.typeId() != QMetaType::QString)
            return value;
        return shortened(value.toString(), role == Qt::ToolTipRole ? ShownInTooltip : ShownInCell);
    }
    }
}

QVariant ImportPreviewModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal)
        return {};
    switch (section) {
    case RowColumn:
        //: Column header: the row number in the spreadsheet file
        return tr("Row");
    case ResultColumn:
        return tr("Result");
    case ReasonColumn:
        return tr("Why refused");
    default:
        return TeacherImport::columns().value(section - LeadingCount).caption;
    }
}

} // namespace rb

#include "RecordSet.h"

#include <sqlcipher/sqlite3.h>

namespace rb {

void RecordSet::open(Connection& connection, const QString& sql, const QVariantList& params,
                     std::optional<UpdateTarget> target)
{
    close();
    m_connection = &connection;
    m_sql = sql;
    m_params = params;
    m_target = std::move(target);
    requery();
}

void RecordSet::close()
{
    m_connection = nullptr;
    m_columns.clear();
    m_columnIndex.clear();
    m_rowCount = 0;
    m_cells = {};
    m_text = {};
    m_written.clear();
    m_pending.clear();
    m_position = 0;
}

void RecordSet::requery()
{
    if (!m_connection)
        throw DbError(SQLITE_MISUSE, QStringLiteral("Operation is not allowed when the object is closed."));
    Statement statement(*m_connection, m_sql);
    statement.bindAll(m_params);
    const int columns = statement.columnCount();
    std::vector<Cell> cells;
    std::string text;
    int rows = 0;
    while (statement.step()) {
        storeRow(statement, columns, cells, text);
        ++rows;
    }

    m_columns.clear();
    m_columnIndex.clear();
    for (int i = 0; i < columns; ++i) {
        m_columns.append(statement.columnName(i));
        m_columnIndex.insert(m_columns.last().toCaseFolded(), i);
    }
    m_rowCount = rows;
    m_cells = std::move(cells);
    m_text = std::move(text);
    m_written.clear();
    m_pending.clear();
    m_position = rows == 0 ? 0 : 1;
}

void RecordSet::storeRow(const Statement& statement, int columns, std::vector<Cell>& cells,
                         std::string& text) const
{
    for (int column = 0; column < columns; ++column) {
        Cell cell;
        cell.type = statement.columnType(column);
        switch (cell.type) {
        case SQLITE_INTEGER:
            cell.integer = statement.columnInteger(column);
            break;
        case SQLITE_FLOAT:
            cell.real = statement.columnReal(column);
            break;
        case SQLITE_TEXT:
        case SQLITE_BLOB: {
            const QByteArrayView bytes = statement.columnBytes(column);
            cell.offset = qsizetype(text.size());
            cell.length = int(bytes.size());
            text.append(bytes.data(), std::size_t(bytes.size()));
            break;
        }
        default:
            break;
        }
        cells.push_back(cell);
    }
}

QVariant RecordSet::valueAt(int row, int column) const
{
    if (!m_written.empty())
        if (const auto it = m_written.find({row, column}); it != m_written.end())
            return it->second;
    const Cell& c = cell(row, column);
    switch (c.type) {
    case SQLITE_INTEGER:
        return qlonglong(c.integer);
    case SQLITE_FLOAT:
        return c.real;
    case SQLITE_TEXT:
        return QString::fromUtf8(m_text.data() + c.offset, c.length);
    case SQLITE_BLOB:
        return QByteArray(m_text.data() + c.offset, c.length);
    default:
        return QVariant();
    }
}

QVariantList RecordSet::rowAt(int row) const
{
    QVariantList values;
    values.reserve(fieldCount());
    for (int column = 0; column < fieldCount(); ++column)
        values.append(valueAt(row, column));
    return values;
}

void RecordSet::setAbsolutePosition(int position)
{
    if (position < 1 || position > recordCount())
        throw DbError::noCurrentRecord();
    m_pending.clear();
    m_position = position;
}

void RecordSet::moveFirst()
{
    if (m_rowCount == 0)
        throw DbError::noCurrentRecord();
    m_pending.clear();
    m_position = 1;
}

void RecordSet::moveLast()
{
    if (m_rowCount == 0)
        throw DbError::noCurrentRecord();
    m_pending.clear();
    m_position = recordCount();
}

void RecordSet::moveNext()
{
    if (eof())
        throw DbError::noCurrentRecord();
    m_pending.clear();
    ++m_position;
}

void RecordSet::movePrevious()
{
    if (bof())
        throw DbError::noCurrentRecord();
    m_pending.clear();
    --m_position;
}

void RecordSet::move(int offset)
{
    if ((offset > 0 && eof()) || (offset < 0 && bof()) || (offset == 0 && !hasCurrent()))
        throw DbError::noCurrentRecord();
    m_pending.clear();
    m_position = std::clamp(m_position + offset, 0, recordCount() + 1);
}

int RecordSet::fieldIndex(const QString& name) const
{
    return m_columnIndex.value(name.toCaseFolded(), -1);
}

int RecordSet::requireIndex(const QString& name) const
{
    const int index = fieldIndex(name);
    if (index < 0)
        throw DbError(SQLITE_ERROR,
                      QStringLiteral("Item cannot be found in the collection corresponding to the requested "
                                     "name or ordinal (%1).")
                          .arg(name));
    return index;
}

void RecordSet::requireCurrent() const
{
    if (!hasCurrent())
        throw DbError::noCurrentRecord();
}

QVariant RecordSet::field(int column) const
{
    requireCurrent();
    if (column < 0 || column >= fieldCount())
        throw DbError(SQLITE_RANGE, QStringLiteral("Item cannot be found in the collection corresponding to "
                                                   "the requested name or ordinal (%1).")
                                        .arg(column));
    if (const auto it = m_pending.find(column); it != m_pending.end())
        return it->second;
    return valueAt(m_position - 1, column);
}

QVariant RecordSet::field(const QString& name) const
{
    return field(requireIndex(name));
}

void RecordSet::setField(int column, const QVariant& value)
{
    requireCurrent();
    if (column < 0 || column >= fieldCount())
        throw DbError(SQLITE_RANGE, QStringLiteral("No column %1 in this record set.").arg(column));
    m_pending[column] = value;
}

void RecordSet::setField(const QString& name, const QVariant& value)
{
    setField(requireIndex(name), value);
}

void RecordSet::update()
{
    requireCurrent();
    if (m_pending.empty())
        return;
    if (!m_target)
        throw DbError(SQLITE_READONLY, QStringLiteral("This record set cannot be updated."));

    const int row = m_position - 1;
    const int keyIndex = requireIndex(m_target->keyColumn);
    QStringList assignments;
    QVariantList values;
    for (const auto& [column, value] : m_pending) {
        assignments.append(QStringLiteral("\"%1\" = ?").arg(m_columns[column]));
        values.append(value);
    }
    values.append(valueAt(row, keyIndex));
    m_connection->execute(
        QStringLiteral("UPDATE \"%1\" SET %2 WHERE \"%3\" = ?")
            .arg(m_target->table, assignments.join(QStringLiteral(", ")), m_target->keyColumn),
        values);
    for (const auto& [column, value] : m_pending)
        m_written[{row, column}] = value;
    m_pending.clear();
}

} // namespace rb

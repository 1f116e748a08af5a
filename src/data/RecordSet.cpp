/*
 * Reads the rows of a query into two flat buffers, cells in m_cells and their texts in m_text, and
 * answers browsing, searching and guarded writes from them. open() stores the query and hands over
 * to requery(), which keeps the rows, fetches the changed ones or falls back to readAll().
 * valueAt() goes from the row shown to the row read and looks in m_written before the cells.
 * setField() collects values in m_pending, and update() turns them into one UPDATE whose condition
 * describes the row as read; deleteByKey() and verifyCurrent() build on the same condition. Moving
 * or changing the filter drops the pending values.
 */
#include "RecordSet.h"

#include "CaseFolding.h"
#include "Engine.h"
#include "Schema.h"

#include <QSet>
#include <charconv>
#include <sqlcipher/sqlite3.h>
#include <sys/mman.h>
#include <utility>

namespace rb {

void RecordSet::open(Connection& connection, const QString& sql, const QVariantList& params,
                     std::optional<UpdateTarget> target)
{
    // Opened again, a record set reads into the memory it had (see readAll).
    std::vector<Cell> cells = std::exchange(m_cells, {});
    std::string text = std::exchange(m_text, {});
    // close() empties both buffers through forgetRows(), so they are held aside until it is done
    // and then put back without content.
    close();
    cells.clear();
    text.clear();
    m_cells = std::move(cells);
    m_text = std::move(text);
    m_connection = &connection;
    m_sql = sql;
    m_params = params;
    m_target = std::move(target);
    requery();
}

void RecordSet::close()
{
    // The null pointer is what marks the set as closed. The query, its parameters and the target
    // stay until the next open() replaces them.
    m_connection = nullptr;
    m_columns.clear();
    m_columnIndex.clear();
    m_writeStatements.reset();
    forgetRows();
}

void RecordSet::requery()
{
    if (!m_connection)
        throw DbError(SQLITE_MISUSE, tr("Operation is not allowed when the object is closed."));
    // A whole table that nothing was written to since it was read (or only
    // the own writes it took in) is as stored: only the filter ends.
    if (m_target && m_target->wholeTable && !m_columns.isEmpty() && m_written.empty() &&
        !changedSinceRead()) {
        // takeRows() drops the folded columns, but the cells are the same ones, so the folded
        // texts still fit and are carried across. It also clears m_written, which is why a set
        // with values there does not come this way: its cells still hold the values from before
        // the write.
        auto folded = std::move(m_folded);
        takeRows(m_readCount, m_readVersion);
        m_folded = std::move(folded);
        return;
    }
    if (!readChangedRows())
        readAll();
}

namespace {

// Fresh memory costs a fault for every page first written, which for a
// large snapshot is much of the time it takes to read: the system may back
// it with large pages instead, where it does so on request.
void adviseLargePages(void* memory, std::size_t bytes)
{
    constexpr std::uintptr_t LargePage = 2 << 20;
    // The start is rounded up and the end down, so that only whole large pages inside the block
    // are named. A block from 3 MiB to 9 MiB gives 4 MiB to 8 MiB.
    const std::uintptr_t start =
        (reinterpret_cast<std::uintptr_t>(memory) + LargePage - 1) & ~(LargePage - 1);
    const std::uintptr_t end = (reinterpret_cast<std::uintptr_t>(memory) + bytes) & ~(LargePage - 1);
    // A small block may hold no whole large page, and the end then falls at or before the start;
    // the unsigned difference would wrap round to a huge length. The result of the call is not
    // looked at, since the advice changes speed and not content.
    if (end > start)
        ::madvise(reinterpret_cast<void*>(start), end - start, MADV_HUGEPAGE);
}

} // namespace

void RecordSet::readAll()
{
    // Taken before reading: a change that lands while the rows are read
    // counts as one after them.
    const Connection::Version version = m_connection->version();
    // Likewise the rows' versions: a row written between them and the read
    // is read as written but with its older version, so it is read again.
    std::optional<std::vector<engine::RowVersion>> versions;
    if (m_target && m_target->wholeTable)
        versions = m_connection->rowVersions(m_target->table, m_target->keyColumn);
    Statement statement(*m_connection, m_sql);
    statement.bindAll(m_params);
    const int columns = statement.columnCount();
    const int arrived = statement.rowsInMemory();
    std::vector<Cell> cells;
    std::string text;
    // A negative count means that step() may still fail half way. The new rows then grow in the
    // local buffers, and the old snapshot stays whole until the last row has arrived.
    if (arrived >= 0) {
        // Every row is here, so reading them cannot fail now (short of
        // memory): the old snapshot's memory takes the new one. Fresh memory
        // costs the system a fault for every page the snapshot first writes.
        cells.swap(m_cells);
        // The swaps come before forgetRows(), which would otherwise empty the buffers meant for
        // reuse.
        text.swap(m_text);
        forgetRows();
        const std::size_t needed = std::size_t(arrived) * std::size_t(columns);
        if (cells.capacity() > 2 * needed)
            cells = {};
        cells.clear();
        // Room for some rows more, which a re-read of the rows written since
        // (see readChangedRows) then adds in place.
        const std::size_t slack =
            m_target && m_target->wholeTable
                ? std::size_t(columns) * std::max<std::size_t>(64, std::size_t(arrived) / 64)
                : 0;
        if (cells.capacity() < needed + slack) {
            cells.reserve(needed + slack);
            // The advice has to come after the reservation and before the first cell is stored,
            // because it is the first write to a page that costs the fault.
            adviseLargePages(cells.data(), cells.capacity() * sizeof(Cell));
        }
        text.clear();
    } else if (columns == fieldCount()) {
        // Sized as the rows read last, which the rows read again mostly
        // match: growing a large snapshot step by step copies it several
        // times over.
        cells.reserve(m_cells.size());
        text.reserve(m_text.size());
    }
    int rows = 0;
    while (statement.step()) {
        storeRow(statement, columns, cells, text);
        ++rows;
    }
    // The length of the texts is known only once they are read, so a reused buffer is measured
    // here and not before the loop.
    if (arrived >= 0 && text.capacity() > 2 * text.size())
        text.shrink_to_fit();

    m_columns.clear();
    m_columnIndex.clear();
    // The write statements name the columns and hold their numbers, so they go whenever the
    // columns are set anew.
    m_writeStatements.reset();
    for (int i = 0; i < columns; ++i) {
        m_columns.append(statement.columnName(i));
        // Names that differ only in letter case share one entry, and insert() replaces: a lookup
        // by name finds the later column, while the earlier one can be reached by its number.
        m_columnIndex.insert(m_columns.last().toCaseFolded(), i);
    }
    m_cells = std::move(cells);
    m_text = std::move(text);
    takeRows(rows, version);
    m_rowsReadAgain = 0;
    // The versions hold only while they name the rows read, key by key.
    m_rowVersions.clear();
    // keyOf() works out cell places from fieldCount(), so the comparison can only run now that the
    // new columns and cells are in place. Without versions the index is -1, and the test below
    // returns before it touches the empty optional.
    const int keyColumn = versions ? fieldIndex(m_target->keyColumn) : -1;
    if (keyColumn < 0 || versions->size() != std::size_t(rows))
        return;
    // Equal counts are not enough. If row 3 was deleted and row 4 inserted between the two reads,
    // the versions name 1, 2, 3 and the rows are 1, 2, 4. A key that is not a whole number gives
    // no value and so differs too. In both cases m_rowVersions stays empty.
    for (std::size_t row = 0; row < versions->size(); ++row)
        if (keyOf(m_cells, row, keyColumn) != (*versions)[row].key)
            return;
    m_rowVersions.reserve(versions->size());
    for (const engine::RowVersion& row : *versions)
        m_rowVersions.push_back(row.version);
}

// Leaves m_rowVersions and m_rowsReadAgain alone: when requery() keeps the rows their versions
// still hold, and readAll() sets both itself.
void RecordSet::takeRows(int rows, const Connection::Version& version)
{
    m_rowCount = rows;
    m_readCount = rows;
    m_readVersion = version;
    m_filtered = false;
    m_filter = {};
    m_written.clear();
    m_pending.clear();
    m_position = rows == 0 ? 0 : 1;
    m_folded.clear();
}

std::optional<qint64> RecordSet::keyOf(const std::vector<Cell>& cells, std::size_t row, int keyColumn) const
{
    // Cells lie row after row, so with 5 columns the key in column 0 of row 2 is cell 10.
    const Cell& key = cells[row * std::size_t(fieldCount()) + std::size_t(keyColumn)];
    if (key.type != SQLITE_INTEGER)
        return std::nullopt;
    return key.integer;
}

void RecordSet::forgetRows()
{
    m_rowCount = 0;
    m_readCount = 0;
    m_cells = {};
    m_text = {};
    m_filtered = false;
    m_filter = {};
    m_written.clear();
    m_pending.clear();
    m_position = 0;
    m_folded.clear();
    m_rowVersions.clear();
    m_rowsReadAgain = 0;
}

bool RecordSet::changedSinceRead() const
{
    // A closed set counts as changed.
    return !m_connection || m_connection->version() != m_readVersion;
}

void RecordSet::setFilter(std::vector<int> rows)
{
    // The numbers are kept unchecked and later index m_cells directly, so each must be from 0 to
    // m_readCount - 1. An empty list shows no rows at all; the separate flag m_filtered tells that
    // from having no filter.
    m_filter = std::move(rows);
    m_filtered = true;
    m_rowCount = int(m_filter.size());
    m_pending.clear();
    m_position = m_rowCount == 0 ? 0 : 1;
}

void RecordSet::clearFilter()
{
    // Values in m_written outlast the filter, as they are kept by row read and not by row shown.
    m_filter = {};
    m_filtered = false;
    m_rowCount = m_readCount;
    m_pending.clear();
    m_position = m_rowCount == 0 ? 0 : 1;
}

const FoldedColumn& RecordSet::folded(int column, TextForm form) const
{
    // The method is const but fills m_folded, so two threads must not search one record set at the
    // same time. The reference returned stays good while other columns are added, because a
    // std::map does not move its entries; it ends when m_folded is cleared.
    const auto key = std::make_pair(column, form);
    if (const auto it = m_folded.find(key); it != m_folded.end())
        return it->second;
    FoldedColumn& folded = m_folded[key];
    char number[32];
    for (int row = 0; row < m_readCount; ++row) {
        // The text SQLite makes of the value for a function over the column.
        const Cell& c = m_cells[std::size_t(row) * m_columns.size() + column];
        QByteArrayView text;
        switch (c.type) {
        case SQLITE_INTEGER:
            // to_chars() writes no terminating zero, so the length comes from the end pointer it
            // returns. A 64-bit number needs at most 20 characters.
            text = QByteArrayView(number, std::to_chars(number, number + sizeof number, c.integer).ptr);
            break;
        case SQLITE_FLOAT:
            // The exclamation mark keeps a digit after the point, so a real 2 becomes "2.0" and
            // not "2", as in SQLite's own conversion.
            text = QByteArrayView(sqlite3_snprintf(sizeof number, number, "%!.15g", c.real));
            break;
        case SQLITE_TEXT:
        case SQLITE_BLOB:
            text = QByteArrayView(m_text.data() + c.offset, c.length);
            break;
        default:
            // The row is left out of the folded column, which is why NULL matches no pattern, not
            // even "%".
            continue; // NULL
        }
        if (form == TextForm::ShortDate)
            folded.add(row, shortDateText(text));
        else
            folded.add(row, text);
    }
    return folded;
}

std::vector<int> RecordSet::rowsLike(int column, TextForm form, const QString& pattern) const
{
    if (!m_connection)
        throw DbError(SQLITE_MISUSE, tr("Operation is not allowed when the object is closed."));
    if (column < 0 || column >= fieldCount())
        throw DbError(SQLITE_RANGE, tr("No column %1 in this record set.").arg(column));
    std::string foldedPattern;
    appendFolded(pattern.toUtf8(), foldedPattern);
    // The database refuses a long pattern at the first row it compares; a
    // server database is held to the file's default limit, so that both
    // answer alike.
    constexpr int DefaultPatternLimit = 50000;
    sqlite3* file = m_connection->handle();
    // The value -1 asks for the limit without changing it.
    const int limit = file ? sqlite3_limit(file, SQLITE_LIMIT_LIKE_PATTERN_LENGTH, -1) : DefaultPatternLimit;
    // The length is counted in UTF-8 bytes after folding: under a limit of 50,000, a pattern of
    // 50,000 bytes passes and one of 50,001 is refused. With no rows read, any length passes.
    if (m_readCount > 0 && qsizetype(foldedPattern.size()) > limit)
        throw DbError::fromEngine(SQLITE_ERROR, QStringLiteral("LIKE or GLOB pattern too complex"));
    return folded(column, form).match(foldedPattern);
}

void RecordSet::storeRow(const Statement& statement, int columns, std::vector<Cell>& cells,
                         std::string& text) const
{
    for (int column = 0; column < columns; ++column) {
        Cell cell;
        // SQLite types each value and not the column, so the type is kept per cell and may vary
        // from row to row.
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
            // An offset and not a pointer, because the buffer may move as it grows. After 10 bytes
            // of earlier text, "Anna" gets offset 10 and length 4.
            cell.offset = qsizetype(text.size());
            cell.length = int(bytes.size());
            text.append(bytes.data(), std::size_t(bytes.size()));
            break;
        }
        default:
            break;
        }
        // NULL adds a cell too: the place of a cell is worked out as row times columns plus
        // column, so each row must add exactly one cell per column.
        cells.push_back(cell);
    }
}

QVariant RecordSet::valueAt(int row, int column) const
{
    // With a filter of rows 4 and 7, row 1 shown is row 7 read, and it is under 7 that update()
    // noted its values. Neither row nor column is checked here.
    if (!m_written.empty())
        if (const auto it = m_written.find({readRow(row), column}); it != m_written.end())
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

bool RecordSet::rowWritten(int row) const
{
    // The keys are ordered by row and then column, so the first one from (row, 0) on belongs to
    // the row if any does. With entries (3, 5) and (8, 1), row 3 finds its own, while row 4 finds
    // that of row 8 and answers false.
    const auto it = m_written.lower_bound({readRow(row), 0});
    return it != m_written.end() && it->first.first == readRow(row);
}

std::optional<QByteArrayView> RecordSet::textBytesAt(int row, int column) const
{
    if (!m_written.empty() && m_written.count({readRow(row), column}))
        return std::nullopt;
    const Cell& c = cell(row, column);
    if (c.type != SQLITE_TEXT)
        return std::nullopt;
    // The view points into m_text and must not be used after the set is read again or closed. An
    // empty text gives an empty view, which differs from no value.
    return QByteArrayView(m_text.data() + c.offset, c.length);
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
    // m_pending is kept by column alone, so values left in it would be written into the row moved
    // to. Every move drops them, even one to the same row, but only after the check: a refused
    // move changes nothing.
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
    // From the last row this still steps to the position after it, and only the next call fails.
    // An empty set is at both ends at once, so it refuses either direction.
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
    // A step too far stops just outside the rows: from position 3 of 5, move(10) gives 6 and
    // move(-10) gives 0.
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
                      tr("Item cannot be found in the collection corresponding to the requested "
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
        throw DbError(SQLITE_RANGE, tr("Item cannot be found in the collection corresponding to "
                                       "the requested name or ordinal (%1).")
                                        .arg(column));
    // A value set but not yet written is seen here, while valueAt() does not show it before
    // update().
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
        throw DbError(SQLITE_RANGE, tr("No column %1 in this record set.").arg(column));
    // The value is only noted. A set without a target takes it as well, and update() is what
    // refuses.
    m_pending[column] = value;
}

void RecordSet::setField(const QString& name, const QVariant& value)
{
    setField(requireIndex(name), value);
}

const UpdateTarget& RecordSet::requireTarget() const
{
    if (!m_connection)
        throw DbError(SQLITE_MISUSE, tr("Operation is not allowed when the object is closed."));
    if (!m_target)
        throw DbError(SQLITE_READONLY, tr("This record set cannot be updated."));
    return *m_target;
}

RecordSet::WriteStatements& RecordSet::writeStatements() const
{
    if (m_writeStatements)
        return *m_writeStatements;
    const UpdateTarget& target = requireTarget();
    QSet<QString> tableColumns;
    for (const QString& name : m_connection->tableColumns(target.table))
        tableColumns.insert(name.toCaseFolded());
    // The key first, so that the row is found through its index; then every
    // column as read. BINARY, because a column declared NOCASE would take a
    // change of letter case for no change.
    WriteStatements made;
    // The order of `compared` is the order of the question marks. For a table with the columns ID
    // and NAME, read in that order and keyed by ID, it is 0, 0, 1: the key once for the index and
    // again among the columns as read.
    made.compared.push_back(requireIndex(target.keyColumn));
    QStringList terms{QStringLiteral("\"%1\" = ?").arg(target.keyColumn)};
    for (int column = 0; column < fieldCount(); ++column) {
        // A column the query computes or takes from another table cannot be named in the
        // condition, so it is not compared.
        if (!tableColumns.contains(m_columns[column].toCaseFolded()))
            continue;
        made.compared.push_back(column);
        // IS finds a stored NULL equal to a NULL as read; with = such a row would never match.
        terms.append(QStringLiteral("\"%1\" IS ? COLLATE BINARY").arg(m_columns[column]));
    }
    made.asRead = terms.join(QStringLiteral(" AND "));
    return m_writeStatements.emplace(std::move(made));
}

const QString& RecordSet::rowAsRead(int row, QVariantList& values) const
{
    const WriteStatements& made = writeStatements();
    // The values are appended, so a caller can put others before them. valueAt() also gives what
    // an earlier update() wrote, so a second save of the same row compares with the result of the
    // first.
    for (const int column : made.compared)
        values.append(valueAt(row, column));
    return made.asRead;
}

const RecordSet::WriteStatements& RecordSet::updateStatements() const
{
    WriteStatements& made = writeStatements();
    std::vector<int> assigned;
    assigned.reserve(m_pending.size());
    for (const auto& pending : m_pending)
        assigned.push_back(pending.first);
    // The texts are made anew only when other columns are set than last time; saving the same
    // fields of row after row reuses them.
    if (assigned != made.assigned || made.update.isEmpty()) {
        QStringList assignments;
        for (const int column : assigned)
            assignments.append(QStringLiteral("\"%1\" = ?").arg(m_columns[column]));
        made.update = QStringLiteral("UPDATE \"%1\" SET %2 WHERE %3")
                          .arg(m_target->table, assignments.join(QStringLiteral(", ")), made.asRead);
        made.updateReturning =
            made.update + QStringLiteral(" RETURNING ") + schema::selectList(m_target->table);
        made.assigned = std::move(assigned);
    }
    return made;
}

void RecordSet::raiseStale(const QVariant& key) const
{
    // The constant 1 is never NULL, so a null answer can only mean that no row has the key.
    const QVariant stored = m_connection->scalar(
        QStringLiteral("SELECT 1 FROM \"%1\" WHERE \"%2\" = ?").arg(m_target->table, m_target->keyColumn),
        {key});
    throw stored.isNull() ? DbError::rowGone() : DbError::rowChanged();
}

void RecordSet::update()
{
    requireCurrent();
    if (m_pending.empty())
        return;
    const UpdateTarget& target = requireTarget();

    const int row = m_position - 1;
    QVariantList values;
    values.reserve(qsizetype(m_pending.size()) + fieldCount() + 1);
    // The new values come first and those of the condition after them, as SET stands before WHERE.
    // Both this loop and updateStatements() go through m_pending by rising column number, which
    // keeps each value with its column.
    for (const auto& pending : m_pending)
        values.append(pending.second);
    rowAsRead(row, values);
    const WriteStatements& statements = updateStatements();
    const int keyColumn = requireIndex(target.keyColumn);
    // Where the database gives the row as written with the write, the
    // snapshot of a whole table takes it at once, as readCurrentAgain() would.
    const auto newKey = m_pending.find(keyColumn);
    if (m_ownWrites)
        ++m_ownWrites->statements;
    // A row given a new key would belong elsewhere in the key order, so it is not taken in place;
    // its new values are noted in m_written instead.
    if (target.wholeTable && m_connection->returnsWrittenRows() &&
        (newKey == m_pending.end() || newKey->second == valueAt(row, keyColumn))) {
        Statement statement(*m_connection, statements.updateReturning);
        statement.bindAll(values);
        // No row given back means that none matched the condition, so nothing was written.
        if (!statement.step())
            raiseStale(valueAt(row, keyColumn));
        // The row is stored by now in either case. If its columns do not fit the snapshot, the
        // values are noted below as for a plain update.
        if (takeRowRead(std::size_t(readRow(row)), statement)) {
            m_pending.clear();
            return;
        }
    } else if (m_connection->execute(statements.update, values) == 0) {
        raiseStale(valueAt(row, keyColumn));
    }
    for (const auto& [column, value] : m_pending)
        m_written[{readRow(row), column}] = value;
    m_pending.clear();
}

void RecordSet::deleteByKey(const QVariant& key)
{
    const UpdateTarget& target = requireTarget();
    const int keyIndex = requireIndex(target.keyColumn);
    // The current row is the one usually meant; otherwise look through the snapshot.
    int row = hasCurrent() && valueAt(m_position - 1, keyIndex) == key ? m_position - 1 : -1;
    for (int i = 0; row < 0 && i < recordCount(); ++i)
        if (valueAt(i, keyIndex) == key)
            row = i;

    QVariantList values;
    QString condition;
    if (row >= 0) {
        condition = rowAsRead(row, values);
    } else {
        condition = QStringLiteral("\"%1\" = ?").arg(target.keyColumn);
        values.append(key);
    }
    if (m_ownWrites) {
        ++m_ownWrites->statements;
        // A row the snapshot does not hold was not as read.
        const std::optional<qint64> readKey =
            row >= 0 ? keyOf(m_cells, std::size_t(readRow(row)), keyIndex) : std::nullopt;
        if (readKey)
            m_ownWrites->deleted.push_back(*readKey);
        else
            m_ownWrites->asRead = false;
    }
    if (m_connection->execute(QStringLiteral("DELETE FROM \"%1\" WHERE %2").arg(target.table, condition),
                              values) == 0)
        raiseStale(key);
}

void RecordSet::verifyCurrent()
{
    requireCurrent();
    QVariantList values;
    const QString condition = rowAsRead(m_position - 1, values);
    if (m_connection
            ->scalar(QStringLiteral("SELECT 1 FROM \"%1\" WHERE %2").arg(requireTarget().table, condition),
                     values)
            .isNull())
        raiseStale(values.constFirst());
}

} // namespace rb

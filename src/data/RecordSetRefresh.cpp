// Reading again only the rows of a whole table written since they were read.
#include "Engine.h"
#include "RecordSet.h"
#include "Schema.h"

#include <algorithm>
#include <bit>
#include <sqlcipher/sqlite3.h>

namespace rb {

namespace {

// More rows than this fetched again, and the whole table is read instead:
// that also drops the old texts of the rows fetched again.
std::size_t mostReadAgain(int rowsRead)
{
    return std::max<std::size_t>(64, std::size_t(rowsRead) / 4);
}

} // namespace

bool RecordSet::readChangedRows()
{
    if (!m_target || !m_target->wholeTable || m_readCount == 0 ||
        m_rowVersions.size() != std::size_t(m_readCount))
        return false;
    const int keyColumn = fieldIndex(m_target->keyColumn);
    if (keyColumn < 0)
        return false;
    const Connection::Version version = m_connection->version();
    const std::optional<std::vector<engine::RowVersion>> versions =
        m_connection->rowVersions(m_target->table, m_target->keyColumn);
    if (!versions)
        return false;

    // Both lists are in key order. Each row read is kept, written since (and
    // fetched again), or gone; each key stored now and not read is new.
    const auto readRows = std::size_t(m_readCount);
    const auto key = [&](std::size_t row) { return keyOf(m_cells, row, keyColumn); };
    std::vector<std::optional<qint64>> since(readRows); // the new version of a row written since
    std::vector<bool> gone(readRows, true);
    std::vector<engine::RowVersion> added;
    QVariantList fetch;
    std::size_t old = 0;
    for (const engine::RowVersion& now : *versions) {
        while (old < readRows && key(old) < now.key)
            ++old;
        if (old < readRows && key(old) == now.key) {
            gone[old] = false;
            if (m_rowVersions[old] != now.version) {
                since[old] = now.version;
                fetch.append(now.key);
            }
        } else {
            added.push_back(now);
            fetch.append(now.key);
        }
    }
    if (m_rowsReadAgain + std::size_t(fetch.size()) > mostReadAgain(m_readCount))
        return false;
    const bool anyGone = std::find(gone.begin(), gone.end(), true) != gone.end();
    if (fetch.isEmpty() && !anyGone) {
        // Nothing written: the folded columns hold too.
        auto folded = std::move(m_folded);
        takeRows(m_readCount, version);
        m_folded = std::move(folded);
        return true;
    }

    const int columns = fieldCount();
    std::vector<Cell> fetched;
    if (!fetch.isEmpty()) {
        // As many places as the next power of two, the last key repeated:
        // statements of a few lengths only, which the server connection
        // translates once each.
        const qsizetype places = qsizetype(std::bit_ceil(std::size_t(fetch.size())));
        while (fetch.size() < places)
            fetch.append(fetch.constLast());
        const QString marks = QStringLiteral("?, ").repeated(places).chopped(2);
        Statement statement(*m_connection,
                            QStringLiteral("SELECT %4 FROM \"%1\" WHERE \"%2\" IN (%3) ORDER BY \"%2\"")
                                .arg(m_target->table, m_target->keyColumn, marks)
                                .arg(schema::selectList(m_target->table)));
        statement.bindAll(fetch);
        if (statement.columnCount() != columns)
            return false;
        // The texts go after the snapshot's own, which keep their places.
        while (statement.step())
            storeRow(statement, columns, fetched, m_text);
    }
    const std::size_t fetchedRows = fetched.size() / std::size_t(columns);
    for (std::size_t row = 0; row < fetchedRows; ++row)
        if (!keyOf(fetched, row, keyColumn))
            return false;
    // The fetched row with this key; none when it went after the versions were read.
    std::size_t next = 0;
    const auto fetchedRow = [&](qint64 wanted) -> std::optional<std::size_t> {
        while (next < fetchedRows && keyOf(fetched, next, keyColumn) < wanted)
            ++next;
        if (next < fetchedRows && keyOf(fetched, next, keyColumn) == wanted)
            return next;
        return std::nullopt;
    };
    const auto copyRow = [&](const std::vector<Cell>& from, std::size_t row, std::size_t to) {
        const auto first = from.begin() + std::ptrdiff_t(row * std::size_t(columns));
        std::copy(first, first + columns, m_cells.begin() + std::ptrdiff_t(to * std::size_t(columns)));
    };

    // In place, so that a large snapshot is not copied to new memory: first
    // the rows gone drop out and the rows written take their new values, in
    // key order; a row written again between the versions and the fetch
    // keeps the older version, and so is fetched again next time.
    std::vector<qint64>& rowVersions = m_rowVersions;
    std::size_t kept = 0;
    for (std::size_t row = 0; row < readRows; ++row) {
        std::optional<std::size_t> from;
        if (!gone[row] && since[row]) {
            from = fetchedRow(*key(row));
            gone[row] = !from;
        }
        if (gone[row])
            continue;
        if (from) {
            copyRow(fetched, *from, kept);
            rowVersions[kept] = *since[row];
        } else if (kept != row) {
            copyRow(m_cells, row, kept);
            rowVersions[kept] = rowVersions[row];
        }
        ++kept;
    }
    // Then the new rows go in between, from the last backwards.
    std::vector<std::pair<std::size_t, qint64>> newRows; // fetched row, version
    next = 0;
    for (const engine::RowVersion& now : added)
        if (const std::optional<std::size_t> from = fetchedRow(now.key))
            newRows.emplace_back(*from, now.version);
    const std::size_t total = kept + newRows.size();
    m_cells.resize(total * std::size_t(columns));
    rowVersions.resize(total);
    std::size_t keptLeft = kept;
    std::size_t newLeft = newRows.size();
    for (std::size_t to = total; to-- > 0;) {
        const bool takeNew = newLeft > 0 && (keptLeft == 0 || keyOf(fetched, newRows[newLeft - 1].first,
                                                                    keyColumn) > key(keptLeft - 1));
        if (takeNew) {
            --newLeft;
            copyRow(fetched, newRows[newLeft].first, to);
            rowVersions[to] = newRows[newLeft].second;
        } else {
            --keptLeft;
            if (keptLeft != to) {
                copyRow(m_cells, keptLeft, to);
                rowVersions[to] = rowVersions[keptLeft];
            }
        }
    }

    m_rowsReadAgain += fetchedRows;
    takeRows(int(total), version);
    return true;
}

bool RecordSet::readCurrentAgain()
{
    requireCurrent();
    if (!m_target || !m_target->wholeTable)
        return false;
    const int keyColumn = fieldIndex(m_target->keyColumn);
    const auto row = std::size_t(readRow(m_position - 1));
    const std::optional<qint64> key = keyColumn < 0 ? std::nullopt : keyOf(m_cells, row, keyColumn);
    // A new key would put the row out of key order, which readChangedRows needs.
    if (!key || valueAt(m_position - 1, keyColumn) != QVariant(qlonglong(*key)))
        return false;
    Statement statement(*m_connection,
                        QStringLiteral("SELECT %3 FROM \"%1\" WHERE \"%2\" = ?")
                            .arg(m_target->table, m_target->keyColumn, schema::selectList(m_target->table)));
    statement.bindInteger(1, *key);
    return statement.step() && takeRowRead(row, statement);
}

bool RecordSet::takeRowRead(std::size_t row, const Statement& statement)
{
    const int columns = fieldCount();
    if (statement.columnCount() != columns)
        return false;
    std::vector<Cell> cells;
    storeRow(statement, columns, cells, m_text);
    std::copy(cells.begin(), cells.end(), m_cells.begin() + std::ptrdiff_t(row * std::size_t(columns)));
    m_written.erase(m_written.lower_bound({int(row), 0}), m_written.lower_bound({int(row) + 1, 0}));
    // No longer the row its version names, whatever becomes of the write:
    // the next re-read fetches it again.
    if (!m_rowVersions.empty())
        m_rowVersions[row] = -1;
    ++m_rowsReadAgain;
    m_folded.clear();
    return true;
}

} // namespace rb

namespace rb {

void RecordSet::beginOwnWrites()
{
    m_ownWrites = OwnWrites{};
    m_ownWrites->asRead =
        m_connection && m_target && m_target->wholeTable && m_connection->ownChanges() == m_readVersion.own;
}

void RecordSet::noteInserted(qint64 key)
{
    if (!m_ownWrites)
        return;
    ++m_ownWrites->statements;
    m_ownWrites->inserted.push_back(key);
}

void RecordSet::ownWritesCommitted()
{
    if (!m_ownWrites)
        return;
    try {
        takeOwnWrites();
    } catch (...) {
        // The snapshot stays stale, and is read again.
        m_ownWrites.reset();
        throw;
    }
    m_ownWrites.reset();
}

bool RecordSet::takeOwnWrites()
{
    const OwnWrites& own = *m_ownWrites;
    if (!own.asRead || !m_written.empty() || m_columns.isEmpty())
        return false;
    // Only the own writes since the read: the file's data version holds
    // still, the server's count rose by one for each of them.
    const Connection::Version now = m_connection->version();
    const qint64 expected =
        m_readVersion.others + (m_connection->othersCountOwnWrites() ? own.statements : 0);
    if (now.others != expected)
        return false;
    if (own.inserted.empty() && own.deleted.empty()) {
        m_readVersion = now;
        return true;
    }

    const int keyColumn = fieldIndex(m_target->keyColumn);
    if (keyColumn < 0)
        return false;
    const auto columns = std::size_t(fieldCount());
    std::size_t rows = std::size_t(m_readCount);
    // The first row whose key is not below `key`; none when a key is not a whole number.
    const auto lowerRow = [&](qint64 key) -> std::optional<std::size_t> {
        std::size_t low = 0;
        std::size_t high = rows;
        while (low < high) {
            const std::size_t middle = low + (high - low) / 2;
            const std::optional<qint64> at = keyOf(m_cells, middle, keyColumn);
            if (!at)
                return std::nullopt;
            if (*at < key)
                low = middle + 1;
            else
                high = middle;
        }
        return low;
    };
    const auto cellAt = [&](std::size_t row) { return m_cells.begin() + std::ptrdiff_t(row * columns); };

    for (const qint64 key : own.deleted) {
        const std::optional<std::size_t> row = lowerRow(key);
        if (!row)
            return false;
        if (*row == rows || keyOf(m_cells, *row, keyColumn) != key)
            continue;
        m_cells.erase(cellAt(*row), cellAt(*row + 1));
        if (!m_rowVersions.empty())
            m_rowVersions.erase(m_rowVersions.begin() + std::ptrdiff_t(*row));
        --rows;
    }
    if (!own.inserted.empty()) {
        Statement statement(*m_connection, QStringLiteral("SELECT %3 FROM \"%1\" WHERE \"%2\" = ?")
                                               .arg(m_target->table, m_target->keyColumn,
                                                    schema::selectList(m_target->table)));
        for (const qint64 key : own.inserted) {
            statement.reset();
            statement.bindInteger(1, key);
            if (!statement.step() || statement.columnCount() != int(columns))
                return false;
            std::vector<Cell> cells;
            storeRow(statement, int(columns), cells, m_text);
            const std::optional<std::size_t> row = lowerRow(key);
            if (!row || keyOf(cells, 0, keyColumn) != key)
                return false;
            if (*row < rows && keyOf(m_cells, *row, keyColumn) == key) {
                std::copy(cells.begin(), cells.end(), cellAt(*row));
            } else {
                m_cells.insert(cellAt(*row), cells.begin(), cells.end());
                if (!m_rowVersions.empty())
                    m_rowVersions.insert(m_rowVersions.begin() + std::ptrdiff_t(*row), -1);
                ++rows;
            }
            // Read after the versions: fetched again at the next re-read.
            if (!m_rowVersions.empty())
                m_rowVersions[*row] = -1;
        }
    }
    takeRows(int(rows), now);
    return true;
}

} // namespace rb

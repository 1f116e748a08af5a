#pragma once

#include "Connection.h"
#include "FoldedColumn.h"

#include <QCoreApplication>
#include <QHash>
#include <QStringList>
#include <QVariant>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace rb {

// The table and key column through which update() and deleteByKey() write.
// Both come from fixed names in the code, never from typed text.
struct UpdateTarget
{
    QString table;
    QString keyColumn;
    // The query reads every row of the table, every column, in the order of
    // a whole-number key: a re-read may then fetch only the rows written
    // since, where the database tells which (see Connection::rowVersions).
    bool wholeTable = false;
};

// All rows of one query, read when the query is opened and browsed in memory
// (a static snapshot): it does not see later changes until requery().
// Positions: 0 before the first row (BOF), 1..recordCount() on a row,
// recordCount() + 1 after the last row (EOF).
//
// A filter narrows the rows shown to some of the rows read, in their order,
// without reading again: every count, position and row number then counts
// only the rows shown, as if the query had found no others.
//
// Writes are optimistic: no lock is held between reading and writing, so a
// write through the record set applies only while the stored row is still as
// the snapshot holds it. Every column of the snapshot that is a column of the
// target table is compared, NULL-safe and with letter case counted. When the
// stored row differs, or nothing is stored under the key any more, nothing is
// written and DbError of kind RowChanged or RowGone is raised.
class RecordSet
{
    Q_DECLARE_TR_FUNCTIONS(RecordSet)

public:
    RecordSet() = default;

    void open(Connection& connection, const QString& sql, const QVariantList& params = {},
              std::optional<UpdateTarget> target = std::nullopt);
    void close();
    bool isOpen() const { return m_connection != nullptr; }
    // Reads the rows again; any filter ends. A snapshot of a whole table
    // that nothing changed since it was read keeps its rows.
    void requery();
    // Whether the database may have changed since the rows were read (by a
    // write through any connection to it).
    bool changedSinceRead() const;

    // Shows only these of the rows read (0-based, ascending); the current row
    // becomes the first of them.
    void setFilter(std::vector<int> rows);
    // Shows every row read again, the first one current.
    void clearFilter();

    // How rowsLike() takes the text of a column.
    enum class TextForm {
        Stored,    // the column's text as SQL sees it
        ShortDate, // the column's date in the short date form, as shortdate() gives it
    };
    // The rows read (0-based, whatever the filter shows) for which
    // `fold(column) LIKE fold(pattern)` holds, with fold() and LIKE exactly as
    // the database runs them over the same values; NULL never matches. The
    // column is folded when it is first searched and kept until the rows are
    // read again. Raises DbError where the database would refuse the pattern.
    std::vector<int> rowsLike(int column, TextForm form, const QString& pattern) const;

    bool bof() const { return m_rowCount == 0 || m_position == 0; }
    bool eof() const { return m_rowCount == 0 || m_position > recordCount(); }
    // Neither before the first row nor after the last.
    bool hasCurrent() const { return m_position >= 1 && m_position <= recordCount(); }
    int recordCount() const { return m_rowCount; }
    // 1-based position of the current row; -1 when there is none.
    int absolutePosition() const { return hasCurrent() ? m_position : -1; }
    void setAbsolutePosition(int position);

    void moveFirst();
    void moveLast();
    void moveNext();
    void movePrevious();
    void move(int offset);

    int fieldCount() const { return int(m_columns.size()); }
    const QStringList& fieldNames() const { return m_columns; }
    int fieldIndex(const QString& name) const; // -1 when absent; ignores case
    QVariant field(int column) const;
    QVariant field(const QString& name) const;
    // Text of a field, empty for NULL.
    QString text(const QString& name) const { return field(name).toString(); }

    void setField(int column, const QVariant& value);
    void setField(const QString& name, const QVariant& value);
    // Writes the pending values into the stored current row (optimistic, see
    // above). A refused write keeps the pending values until cancelUpdate().
    void update();
    void cancelUpdate() { m_pending.clear(); }
    // Reads the current row again as stored now (inside a writer's
    // transaction, as written), for a snapshot of a whole table (see
    // UpdateTarget) whose row still has the key it was read with. False,
    // having changed nothing, for any other row or when nothing is stored.
    bool readCurrentAgain();
    // Deletes the stored row with this key from the target table. When the
    // snapshot holds a row with the key, only while the stored row is still as
    // read; otherwise whatever is stored under the key. Deleting nothing is a
    // failure (RowChanged or RowGone). The snapshot keeps the row until requery().
    void deleteByKey(const QVariant& key);
    // Raises RowChanged or RowGone unless the stored row is still as the
    // current row was read; writes nothing.
    void verifyCurrent();

    // A writer's transaction that writes the target table only through this
    // record set (update, deleteByKey, noteInserted) may keep the snapshot
    // of a whole table up to date instead of reading it again:
    // beginOwnWrites() once the transaction has begun, ownWritesCommitted()
    // after its commit. The snapshot then takes the rows as written, unless
    // anything else was written since it was read (the version tells), in
    // which case it stays stale and requery() reads again.
    void beginOwnWrites();
    // The writer inserted a row with this key into the target table.
    void noteInserted(qint64 key);
    void ownWritesCommitted();

    // Read access to any row of the snapshot (0-based), for item models and
    // reports over it; the current position does not move.
    QVariant valueAt(int row, int column) const;
    QVariantList rowAt(int row) const;
    // Whether update() wrote a value of this row since it was read: such a
    // value shows as it was written, which may differ in type from the
    // stored one (a number written into a text column).
    bool rowWritten(int row) const;
    // The UTF-8 bytes of a text cell as read, without making a value, for
    // writers that pass texts on as they are; nothing for any other cell and
    // for a cell changed by update().
    std::optional<QByteArrayView> textBytesAt(int row, int column) const;

private:
    // No rows, as after a query that found none; the columns stay.
    void forgetRows();
    void readAll();
    // Reads again only the rows written since they were read; false, having
    // changed nothing, when the whole query is to be read again instead.
    bool readChangedRows();
    // Puts the rows of the own writes into the snapshot; false, when it
    // cannot, having left the snapshot to be read again.
    bool takeOwnWrites();

    void requireCurrent() const;
    int requireIndex(const QString& name) const;
    const UpdateTarget& requireTarget() const;
    // "key = ? AND col IS ? COLLATE BINARY AND ..." over the snapshot's values of
    // `row`, with those values appended to `values`.
    const QString& rowAsRead(int row, QVariantList& values) const;
    // The statements a write runs, made once for the columns read (dropped
    // when they change): they stay the same from one save to the next.
    struct WriteStatements
    {
        std::vector<int> compared; // the columns of the target table, in order
        QString asRead;            // rowAsRead()'s condition over them
        std::vector<int> assigned; // the columns `update` sets
        QString update;            // "UPDATE table SET col = ?, ... WHERE <asRead>"
        QString updateReturning;   // the same, giving the row as written
    };
    WriteStatements& writeStatements() const;
    // writeStatements() with `update` for the pending columns.
    const WriteStatements& updateStatements() const;
    // After a write that touched nothing: RowChanged when the key is still stored, else RowGone.
    [[noreturn]] void raiseStale(const QVariant& key) const;

    Connection* m_connection = nullptr;
    QString m_sql;
    QVariantList m_params;
    std::optional<UpdateTarget> m_target;
    QStringList m_columns;
    QHash<QString, int> m_columnIndex; // case-folded name -> position
    // The snapshot: one cell per row and column, texts kept as UTF-8 in one
    // buffer and made into values only when read.
    // 16 bytes: a register of 100,000 teachers holds four million of them.
    struct Cell
    {
        union {
            qint64 integer = 0;
            double real;
            qsizetype offset; // into m_text, for texts and blobs
        };
        int length = 0;
        int type = 0; // SQLite's fundamental type
    };
    static_assert(sizeof(Cell) == 16);
    // The row read that row `row` shows.
    int readRow(int row) const { return m_filtered ? m_filter[std::size_t(row)] : row; }
    const Cell& cell(int row, int column) const
    {
        return m_cells[std::size_t(readRow(row)) * m_columns.size() + column];
    }
    void storeRow(const Statement& statement, int columns, std::vector<Cell>& cells, std::string& text) const;
    // The current row of `statement` becomes row `row` read (see
    // readCurrentAgain); false, changing nothing, when its columns differ.
    bool takeRowRead(std::size_t row, const Statement& statement);
    // The `rows` rows now in m_cells are the snapshot as of `version`: any
    // filter, write and folded column ends.
    void takeRows(int rows, const Connection::Version& version);
    // The key of row `row` read, where the snapshot is of a whole table.
    std::optional<qint64> keyOf(const std::vector<Cell>& cells, std::size_t row, int keyColumn) const;
    // The column of every row read, folded (see rowsLike).
    const FoldedColumn& folded(int column, TextForm form) const;

    int m_rowCount = 0;  // rows shown
    int m_readCount = 0; // rows read
    // The version of each row read, when the database keeps them (see
    // UpdateTarget::wholeTable); empty otherwise.
    std::vector<qint64> m_rowVersions;
    // Rows fetched again since the whole query was read: their old texts
    // stay in m_text until it is.
    std::size_t m_rowsReadAgain = 0;
    std::vector<Cell> m_cells;
    std::string m_text;
    Connection::Version m_readVersion;
    bool m_filtered = false;
    std::vector<int> m_filter; // the rows read that are shown, when filtered
    // Cells changed by update(), by row read and column.
    std::map<std::pair<int, int>, QVariant> m_written;
    int m_position = 0;
    std::map<int, QVariant> m_pending;
    mutable std::optional<WriteStatements> m_writeStatements; // see writeStatements()
    // The writes of the writer between beginOwnWrites() and ownWritesCommitted().
    struct OwnWrites
    {
        bool asRead = true;    // nothing else written through the connection since the read
        qint64 statements = 0; // writes of the target table
        std::vector<qint64> inserted;
        std::vector<qint64> deleted;
    };
    std::optional<OwnWrites> m_ownWrites;
    // Columns folded for rowsLike(), by column and form; dropped when read again.
    mutable std::map<std::pair<int, TextForm>, FoldedColumn> m_folded;
};

} // namespace rb

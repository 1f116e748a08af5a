#pragma once

#include "Connection.h"

#include <QHash>
#include <QStringList>
#include <QVariant>
#include <map>
#include <optional>
#include <string>

namespace rb {

// The table and key column through which Update() writes the current row.
// Both come from fixed names in the code, never from typed text.
struct UpdateTarget
{
    QString table;
    QString keyColumn;
};

// All rows of one query, read when the query is opened and browsed in memory
// (a static snapshot): it does not see later changes until Requery().
// Positions: 0 before the first row (BOF), 1..RecordCount on a row,
// RecordCount + 1 after the last row (EOF).
class RecordSet
{
public:
    RecordSet() = default;

    void open(Connection& connection, const QString& sql, const QVariantList& params = {},
              std::optional<UpdateTarget> target = std::nullopt);
    void close();
    bool isOpen() const { return m_connection != nullptr; }
    void requery();

    bool bof() const { return m_rowCount == 0 || m_position == 0; }
    bool eof() const { return m_rowCount == 0 || m_position > recordCount(); }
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
    void update();
    void cancelUpdate() { m_pending.clear(); }

    // Read access to any row of the snapshot (0-based), for item models and
    // reports over it; the current position does not move.
    QVariant valueAt(int row, int column) const;
    QVariantList rowAt(int row) const;

private:
    bool hasCurrent() const { return m_position >= 1 && m_position <= recordCount(); }
    void requireCurrent() const;
    int requireIndex(const QString& name) const;

    Connection* m_connection = nullptr;
    QString m_sql;
    QVariantList m_params;
    std::optional<UpdateTarget> m_target;
    QStringList m_columns;
    QHash<QString, int> m_columnIndex; // case-folded name -> position
    // The snapshot: one cell per row and column, texts kept as UTF-8 in one
    // buffer and made into values only when read.
    struct Cell
    {
        qsizetype offset = 0; // into m_text, for texts and blobs
        int length = 0;
        int type = 0; // SQLite's fundamental type
        union {
            qint64 integer = 0;
            double real;
        };
    };
    const Cell& cell(int row, int column) const
    {
        return m_cells[std::size_t(row) * m_columns.size() + column];
    }
    void storeRow(const Statement& statement, int columns, std::vector<Cell>& cells, std::string& text) const;

    int m_rowCount = 0;
    std::vector<Cell> m_cells;
    std::string m_text;
    std::map<std::pair<int, int>, QVariant> m_written; // cells changed by update(), by row and column
    int m_position = 0;
    std::map<int, QVariant> m_pending;
};

} // namespace rb

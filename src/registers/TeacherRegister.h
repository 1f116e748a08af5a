#pragma once

#include "data/RecordSet.h"
#include "data/Schema.h"

#include <QByteArrayView>
#include <QString>
#include <QVariant>
#include <functional>
#include <optional>
#include <vector>

namespace rb {

class Connection;
class Statement;

// The two registers of teachers: those serving at the school and those who
// left it. Both hold the same teacher columns in the same order; the
// register of transferred teachers adds the transfer date, reason and new
// school after them.
enum class RegisterKind { Serving, Transferred };

// How a search compares its column with the search text.
enum class SearchMatch { Equals, Contains, BeginsWith };

// The teacher number is a 16-bit whole number, as the numbers proposed by New.
inline constexpr qint64 LowestTeacherNumber = -32768;
inline constexpr qint64 HighestTeacherNumber = 32767;

// One teacher as TeacherRegister::insertEach stores it: each value bound to
// the insert and kept for the teacher's history entry, as the database
// stores it. Columns count from 0 in stored order; a text is kept as a view
// of the caller's bytes until the row is stored.
class TeacherRow
{
public:
    TeacherRow(const TeacherRow&) = delete;
    TeacherRow& operator=(const TeacherRow&) = delete;

    // The teacher number (column 0); none: the database gives the next one.
    void bindNumber(std::optional<qint64> number);
    // A text (or date) column's UTF-8 text; an empty view is the empty text.
    void bindText(int column, QByteArrayView utf8);
    void bindNull(int column);
    // Any column from a value as a QVariant holds it (see Statement::bind).
    void bindValue(int column, const QVariant& value);

private:
    friend class TeacherRegister;
    TeacherRow(Statement& insert, RegisterKind kind, int count);
    // {"values": {column: value}} of the columns that hold a value, keys
    // sorted, compact: the details of the entry "teacher.imported", as
    // StoredTeacher::values would read them from the stored row.
    QByteArray details(qint64 number);

    Statement& m_insert;
    const std::vector<int>& m_order; // the columns in the order of their names
    const QList<QByteArray>& m_keys; // per column: "\"name\":"
    QList<QByteArrayView> m_texts;   // a null view: NULL
    QList<QByteArray> m_owned;       // texts made here, by bindValue
    QByteArray m_details;
};

// One register of teachers as operations: its view (a record set of rows in
// teacher-number order, or of the rows a search found), and the writes.
// A search filters the rows held in memory, and reads the register again
// only when the database changed since it was read.
// Columns come from the schema's column tables; every value is a bound
// parameter. Failures are raised as DbError.
class TeacherRegister
{
public:
    explicit TeacherRegister(RegisterKind kind);

    RegisterKind kind() const { return m_kind; }
    const QString& table() const { return m_table; }
    const QString& keyColumn() const { return m_keyColumn; }
    // The register's columns in stored order.
    const QList<schema::Column>& columns() const { return columnsOf(m_kind); }
    static const QList<schema::Column>& columnsOf(RegisterKind kind);
    // How many leading columns the two registers share (a teacher's own data).
    static int sharedColumnCount();

    // The rows of the register's view and its current position.
    RecordSet& view() { return m_view; }
    const RecordSet& view() const { return m_view; }

    // Opens the register on `connection`, which must outlive it: the view
    // holds every teacher in number order.
    void open(Connection& connection);
    // The whole register again, as open() reads it; the first teacher current.
    void showAll();
    // Reads the register again (not where nothing but this register's own
    // writes changed it since), and shows what the search shown before finds in it.
    void requery();
    // The teachers whose `column` matches `text`, in number order, the first
    // current. `column` must be one of the register's columns; a date column
    // (`dateText`) is matched by its short date text. Letter case is ignored
    // in every script. The characters % and _ of `text` keep their meaning
    // of any run of characters and of one character.
    void search(const QString& column, SearchMatch match, bool dateText, const QString& text);
    // The row (0-based) of the view that holds this key, or -1.
    int rowOfKey(const QVariant& key) const;

    // The number New proposes: one more than the highest stored (read afresh,
    // not from the view), 1 for an empty register; none when the highest is
    // not a number below the largest teacher number.
    std::optional<qint64> nextNumber();

    // Stores a new teacher; `values` hold the leading columns in stored order.
    // A number already stored raises a duplicate-key DbError.
    void insert(const QVariantList& values);
    // Stores many teachers of a register in one transaction on `connection`,
    // each row the leading columns in stored order. `progress`, when given, is
    // told how many rows are stored so far now and then; when it returns false
    // nothing is stored and false is returned. A refused row raises DbError
    // and nothing is stored.
    static bool insertAll(Connection& connection, RegisterKind kind, const QList<QVariantList>& rows,
                          const std::function<bool(int stored)>& progress = {});
    // As insertAll, the rows given one at a time by `bindNext`: it binds the
    // values of the next row (the leading `count` columns) to `row` and
    // returns true, or returns false when there are no more. So the rows need
    // not all be held at once, nor be made into QVariants. What `bindNext`
    // raises leaves nothing stored. Each teacher stored is recorded in the
    // history as imported, with the values stored (the import's own entry
    // names the file); `finish`, when given, runs last inside the
    // transaction (to record the import).
    static bool insertEach(Connection& connection, RegisterKind kind, int count,
                           const std::function<bool(TeacherRow& row)>& bindNext,
                           const std::function<bool(int stored)>& progress = {},
                           const std::function<void()>& finish = {});
    // The INSERT of the leading `count` columns of a register: one bound
    // parameter per column, in stored order; the names come from the
    // schema's column tables.
    static QString insertStatement(RegisterKind kind, qsizetype count);
    // Writes `values` (the leading columns in stored order) into the current
    // row of the view, while it is stored as read (RowChanged / RowGone).
    void update(const QVariantList& values);
    // Removes the teacher with this stored key (see RecordSet::deleteByKey).
    void remove(const QVariant& key);
    // Copies the current teacher into the register `target`: in one
    // transaction the current row is checked to be stored as read
    // (RowChanged / RowGone) and `values` (the leading columns of `target`)
    // are inserted. A number already in `target` raises a duplicate-key
    // DbError. Nothing is written when anything fails.
    void copyCurrentTo(RegisterKind target, const QVariantList& values);

private:
    // The search the view shows.
    struct Search
    {
        int column = 0;
        RecordSet::TextForm form = RecordSet::TextForm::Stored;
        QString pattern;
    };

    Connection& connection() const;
    // Shows what m_search finds (every teacher without one), first reading the
    // register again when the database changed since it was read. A failure
    // leaves no rows shown, as a query that failed would.
    void showSearch();
    // Filters the view by m_search; on a failure it shows no rows.
    void filterBySearch();

    RegisterKind m_kind;
    QString m_table;
    QString m_keyColumn;
    Connection* m_connection = nullptr;
    RecordSet m_view;
    std::optional<Search> m_search;
};

} // namespace rb

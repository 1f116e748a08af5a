#pragma once

#include "DbError.h"

#include <QByteArrayView>
#include <QString>
#include <QVariant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace rb {

class Connection;

// One prepared statement. Values reach SQL only through bind(); a null
// QVariant binds NULL, a QDate binds its ISO text.
class Statement
{
public:
    Statement(Connection& connection, const QString& sql);
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement();

    void bind(int index, const QVariant& value); // 1-based, as in SQL
    void bindAll(const QVariantList& values);
    // Values already in the form the database stores, bound without making a
    // QVariant: a whole number, a text as UTF-8 bytes (copied; an empty view
    // binds the empty text, not NULL), NULL.
    void bindInteger(int index, qint64 value);
    void bindText(int index, QByteArrayView utf8);
    void bindNull(int index);
    // Advances to the next row; false when the statement is done.
    bool step();
    void reset();

    int columnCount() const;
    // Raw access to the current row, without making values.
    int columnType(int column) const;
    qint64 columnInteger(int column) const;
    double columnReal(int column) const;
    QByteArrayView columnBytes(int column) const; // valid until the next step
    QString columnName(int column) const;
    QVariant value(int column) const;

private:
    Connection& m_connection;
    sqlite3_stmt* m_stmt = nullptr;
    bool m_writes = false; // whether stepping may change the database
};

// An open, keyed SQLCipher database. Closing happens in the destructor.
class Connection
{
public:
    // Opens an existing file; nothing is created. `key` is the passphrase.
    // Raises DbError with kind MissingFile, MissingKey, WrongKey or NotADatabase.
    static Connection open(const QString& path, const QString& key);
    // Creates a new encrypted file (used only by the setup tool and tests).
    static Connection create(const QString& path, const QString& key);
    // Creates a new encrypted database in an empty file that the caller has
    // made already (and holds, see PartFile).
    static Connection createInEmptyFile(const QString& path, const QString& key);

    Connection(Connection&& other) noexcept;
    Connection& operator=(Connection&& other) noexcept;
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection();

    const QString& path() const { return m_path; }
    // False once closed or moved from.
    bool isOpen() const { return m_db != nullptr; }
    // Whether writes can succeed: the file opened for writing, and its folder
    // open for the journal that every write creates beside it.
    bool canWrite() const;

    // Runs one statement with bound values; returns the number of changed rows.
    int execute(const QString& sql, const QVariantList& params = {});
    // Runs several parameterless statements (schema scripts).
    void executeScript(const QString& sql);
    // First column of the first row, or a null QVariant when there is no row.
    QVariant scalar(const QString& sql, const QVariantList& params = {});

    // What this connection can tell of the database's changes: its own
    // writes (the change count) and the commits of every other connection to
    // the same file (SQLite's data version). Equal versions mean that nothing
    // was written in between, so rows read at the first are still as stored.
    struct Version
    {
        quint64 own = 0;
        qint64 others = 0;
        bool operator==(const Version&) const = default;
    };
    Version version();
    // The own part of the version advances with every write made through this
    // connection: each step of a statement that can write, each script, each
    // rollback, and each markChanged() by writers that reach the database
    // another way.
    void markChanged() { ++m_changes; }

    // Who writes through this connection, as the history of changes names
    // them ("Administrator", an operator's ID, empty before log on).
    const QString& historyAuthor() const { return m_historyAuthor; }
    void setHistoryAuthor(const QString& who) { m_historyAuthor = who; }
    // Whether a transaction is open on this connection.
    bool inTransaction() const;
    // The row id (the INTEGER PRIMARY KEY) of the row inserted last.
    qint64 lastInsertId() const;

    sqlite3* handle() const { return m_db; }
    [[noreturn]] void raise() const;

private:
    explicit Connection(sqlite3* db, QString path);
    static Connection openKeyed(const QString& path, const QString& key, bool create, bool rederived = false);
    void close() noexcept;

    sqlite3* m_db = nullptr;
    QString m_path;
    quint64 m_changes = 0;
    QString m_historyAuthor;
};

} // namespace rb

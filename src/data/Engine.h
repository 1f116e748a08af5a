#pragma once

#include <QByteArrayView>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

namespace rb::engine {

// What Connection and Statement ask of a database engine. Two engines answer:
// the encrypted file (SQLCipher) and a PostgreSQL server over libpq. Values
// are typed as SQLite types them, whichever engine stored them.
enum ValueType : int { Integer = 1, Real = 2, Text = 3, Blob = 4, Null = 5 };

// A row's key, and a number that changes whenever the row is written.
struct RowVersion
{
    qint64 key = 0;
    qint64 version = 0;
};

class StatementEngine
{
public:
    virtual ~StatementEngine() = default;

    virtual void bindInteger(int index, qint64 value) = 0;
    virtual void bindReal(int index, double value) = 0;
    virtual void bindText(int index, QByteArrayView utf8) = 0;
    virtual void bindBlob(int index, QByteArrayView bytes) = 0;
    virtual void bindNull(int index) = 0;
    // Runs the statement on the first call; then advances to the next row.
    virtual bool step() = 0;
    virtual void reset() = 0;
    // Whether stepping may change the database.
    virtual bool writes() const = 0;
    // Rows changed by the statement's last run.
    virtual int changes() const = 0;
    // Once the statement has run: how many rows it brought into memory at
    // once, so that stepping through them cannot fail; -1 when rows are read
    // one step at a time.
    virtual int rowsInMemory() const { return -1; }

    virtual int columnCount() const = 0;
    virtual ValueType columnType(int column) const = 0;
    virtual qint64 columnInteger(int column) const = 0;
    virtual double columnReal(int column) const = 0;
    virtual QByteArrayView columnBytes(int column) const = 0;
    virtual QString columnName(int column) const = 0;
};

class ConnectionEngine
{
public:
    virtual ~ConnectionEngine() = default;

    virtual std::unique_ptr<StatementEngine> prepare(const QString& sql) = 0;
    // Several statements without parameters.
    virtual void executeScript(const QString& sql) = 0;
    // Opens a transaction that holds the write lock from its start, so that
    // writers on other connections wait for it.
    virtual void beginWrite() = 0;
    virtual bool inTransaction() const = 0;
    // The key of the row inserted last through this connection.
    virtual qint64 lastInsertId() = 0;
    // Grows with every commit of another connection to the same database.
    virtual qint64 othersVersion() = 0;
    // The key and the version of every row of `table`, in key order, where
    // the database keeps a version that changes with every write of a row:
    // a reader can then read again only the rows written since it read them.
    // None where it keeps no such version.
    virtual std::optional<std::vector<RowVersion>> rowVersions(const QString& table, const QString& keyColumn)
    {
        Q_UNUSED(table);
        Q_UNUSED(keyColumn);
        return std::nullopt;
    }
    virtual bool canWrite() const = 0;
};

} // namespace rb::engine

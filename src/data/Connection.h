#pragma once

#include "DbError.h"

#include <QByteArrayView>
#include <QCoreApplication>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <optional>
#include <vector>

struct sqlite3;

namespace rb {

namespace engine {
class ConnectionEngine;
class StatementEngine;
class FileEngine;
struct RowVersion;
} // namespace engine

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

    // Rows changed by the statement's last run.
    int changes() const;
    // See engine::StatementEngine::rowsInMemory.
    int rowsInMemory() const;

    int columnCount() const;
    // Raw access to the current row, without making values. The type is one
    // of SQLite's fundamental types (SQLITE_INTEGER ... SQLITE_NULL), on
    // either engine.
    int columnType(int column) const;
    qint64 columnInteger(int column) const;
    double columnReal(int column) const;
    QByteArrayView columnBytes(int column) const; // valid until the next step
    QString columnName(int column) const;
    QVariant value(int column) const;

private:
    Connection& m_connection;
    std::unique_ptr<engine::StatementEngine> m_engine;
};

// An open database: a keyed SQLCipher file, or a PostgreSQL database on a
// server. The same statements run on both (see ServerSql for how the
// server is spoken to). Closing happens in the destructor.
class Connection
{
    Q_DECLARE_TR_FUNCTIONS(Connection)

public:
    // Opens an existing file; nothing is created. `key` is the passphrase.
    // Raises DbError with kind MissingFile, MissingKey, WrongKey or NotADatabase.
    static Connection open(const QString& path, const QString& key);
    // Creates a new encrypted file (used only by the setup tool and tests).
    static Connection create(const QString& path, const QString& key);
    // Creates a new encrypted database in an empty file that the caller has
    // made already (and holds, see PartFile).
    static Connection createInEmptyFile(const QString& path, const QString& key);
    // Connects to a PostgreSQL database; `conninfo` is a libpq connection
    // string, the password coming from libpq's password file. Raises DbError
    // kind ServerUnreachable naming the server when it cannot connect.
    static Connection openServer(const QString& conninfo);

    Connection(Connection&& other) noexcept;
    Connection& operator=(Connection&& other) noexcept;
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection();

    // The file, or for a server database the server and database it names
    // ("host:port/dbname"), as messages name it.
    const QString& path() const { return m_path; }
    // Whether this is a database on a server rather than the encrypted file.
    bool isServer() const { return m_server; }
    // Whether a write may end in RETURNING to give the rows as written, in
    // the same round trip: the server does; the file's SQLite is older.
    bool returnsWrittenRows() const { return m_server; }
    // False once closed or moved from.
    bool isOpen() const { return m_engine != nullptr; }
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
    // See engine::ConnectionEngine::rowVersions.
    std::optional<std::vector<engine::RowVersion>> rowVersions(const QString& table,
                                                               const QString& keyColumn);
    // The own part of the version advances with every write made through this
    // connection: each step of a statement that can write, each script, each
    // rollback, and each markChanged() by writers that reach the database
    // another way.
    void markChanged() { ++m_changes; }
    // The own part of version(), without asking the database.
    quint64 ownChanges() const { return m_changes; }
    // Whether the others part of version() counts this connection's writes
    // too: the server's count is raised by every statement that writes a
    // register table, the file's data version only by other connections.
    bool othersCountOwnWrites() const { return m_server; }

    // Who writes through this connection, as the history of changes names
    // them ("Administrator", an operator's ID, empty before log on).
    const QString& historyAuthor() const { return m_historyAuthor; }
    void setHistoryAuthor(const QString& who) { m_historyAuthor = who; }
    // Whether a transaction is open on this connection.
    bool inTransaction() const;
    // The key of the row inserted last (a teacher number the database gave).
    qint64 lastInsertId() const;
    // Begins a transaction that holds the write lock from its start (see Transaction).
    void beginWrite();
    // The columns of a table of the schema, in stored order, as the schema names them.
    const QStringList& tableColumns(const QString& table);

    // The SQLite handle of a file database; null for a server database.
    sqlite3* handle() const;
    [[noreturn]] void raise() const;

    engine::ConnectionEngine& engine() const;

private:
    Connection(std::unique_ptr<engine::ConnectionEngine> engine, QString path, bool server);
    static Connection openFile(const QString& path, const QString& key, bool create);

    std::unique_ptr<engine::ConnectionEngine> m_engine;
    engine::FileEngine* m_file = nullptr; // m_engine, when it is the file
    QString m_path;
    bool m_server = false;
    QHash<QString, QStringList> m_tableColumns;
    quint64 m_changes = 0;
    QString m_historyAuthor;
};

} // namespace rb

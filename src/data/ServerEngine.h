#pragma once

#include "Engine.h"
#include "ServerSql.h"

#include <QCoreApplication>
#include <QHash>

struct pg_conn;
struct pg_result;

namespace rb::engine {

// A PostgreSQL database through libpq. Statements are sent with their values
// bound (never spliced into the text), one round trip each (the opening of a
// writing transaction travels with its first statement); a statement's rows
// are read whole. Writes of other workstations are told by a count of
// writes the server keeps (see ServerSchema), which othersVersion() reads.
//
// A connection lost during work raises DbError kind ConnectionLost; the next
// statement connects again.
class ServerEngine final : public ConnectionEngine
{
    Q_DECLARE_TR_FUNCTIONS(ServerEngine)

public:
    // Raises DbError kind ServerUnreachable naming host and port, or kind
    // MissingConfig when `conninfo` cannot be read or names a password.
    static std::unique_ptr<ServerEngine> connect(const QString& conninfo);
    ~ServerEngine() override;

    // "host:port/dbname", as messages name the database.
    QString name() const;
    // The name of a table or column of the schema as the program spells it
    // (the server gives them in lower case); other names as they are.
    static QString schemaName(const QString& name);
    // A result column's name as the program spells it in the table it comes
    // from (`table` the server's number of it, 0 for none): the same lower-case
    // name is spelled differently in two tables (TeBio's FName, Emptab's Fname).
    QString columnName(unsigned table, const QString& name);

    // `conninfo` with its user replaced by `user`, as a connection string.
    static QString withUser(const QString& conninfo, const QString& user);

    pg_conn* handle() const { return m_conn; }
    // The connection, connected again first when it was lost.
    pg_conn* live();
    // Runs a statement with its values (as PQexecParams takes them) and gives
    // its result, or that of the first failure: null when the connection
    // failed. A transaction begun since the last statement opens with it.
    pg_result* execute(const QByteArray& sql, int count, const unsigned* types, const char* const* values,
                       const int* lengths, const int* formats);
    // Raises the failure of a command that did not succeed; `result` is freed.
    [[noreturn]] void raise(pg_result* result);
    const ServerSql& translated(const QString& sql);

    std::unique_ptr<StatementEngine> prepare(const QString& sql) override;
    void executeScript(const QString& sql) override;
    void beginWrite() override;
    bool inTransaction() const override;
    qint64 lastInsertId() override { return m_lastInsertId; }
    void setLastInsertId(qint64 id) { m_lastInsertId = id; }
    qint64 othersVersion() override;
    std::optional<std::vector<RowVersion>> rowVersions(const QString& table,
                                                       const QString& keyColumn) override;
    bool canWrite() const override { return true; }

private:
    explicit ServerEngine(pg_conn* conn);
    // The connection (see live()), inside the transaction begun, if one is.
    pg_conn* begun();

    pg_conn* m_conn;
    qint64 m_lastInsertId = 0;
    // beginWrite() was called and nothing sent since: the transaction opens
    // with the next statement, saving a round trip.
    bool m_beginPending = false;
    QHash<QString, ServerSql> m_translated;
    QHash<unsigned, QString> m_tables; // the schema's tables by the server's number
};

} // namespace rb::engine

#pragma once

#include "Engine.h"
#include "ServerSql.h"

#include <QHash>

struct pg_conn;
struct pg_result;

namespace rb::engine {

// A PostgreSQL database through libpq. Statements are sent with their values
// bound (never spliced into the text), one round trip each; a statement's
// rows are read whole. Another workstation's commits to the register tables
// arrive as notifications (see ServerSchema), which othersVersion() counts.
//
// A connection lost during work raises DbError kind ConnectionLost; the next
// statement connects again (and counts as a change of others, since changes
// may have been missed meanwhile).
class ServerEngine final : public ConnectionEngine
{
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

    // `conninfo` with its user replaced by `user`, as a connection string.
    static QString withUser(const QString& conninfo, const QString& user);

    pg_conn* handle() const { return m_conn; }
    // The connection, connected again first when it was lost.
    pg_conn* live();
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
    bool canWrite() const override { return true; }

private:
    explicit ServerEngine(pg_conn* conn);
    void listen();

    pg_conn* m_conn;
    qint64 m_lastInsertId = 0;
    qint64 m_others = 0;
    QHash<QString, ServerSql> m_translated;
};

} // namespace rb::engine

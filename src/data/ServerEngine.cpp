#include "ServerEngine.h"

#include "DbError.h"
#include "Schema.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <charconv>
#include <cstdlib>
#include <libpq-fe.h>
#include <sqlcipher/sqlite3.h>
#include <vector>

namespace rb::engine {
namespace {

// The advisory lock every writing transaction takes first, the school's
// (rollbook_lock, see server_schema::createZone): writers on all of its
// workstations then follow one another as they do on the file.
constexpr char WriteLock[] = "SELECT rollbook_lock()";

// PostgreSQL's type numbers (pg_type.oid) of the types the schema uses.
constexpr Oid BoolOid = 16, ByteaOid = 17, Int8Oid = 20, Int2Oid = 21, Int4Oid = 23, Float4Oid = 700,
              Float8Oid = 701, NumericOid = 1700;

QString describeServer(PGconn* conn)
{
    const char* host = PQhost(conn);
    const char* port = PQport(conn);
    const char* db = PQdb(conn);
    return QStringLiteral("%1:%2/%3")
        .arg(QString::fromUtf8(host && *host ? host : "localhost"), QString::fromUtf8(port ? port : ""),
             QString::fromUtf8(db ? db : ""));
}

QString serverMessage(PGconn* conn)
{
    return QString::fromUtf8(PQerrorMessage(conn)).trimmed();
}

// The password file libpq read for this connection: passfile= of the
// connection string, else PGPASSFILE, else ~/.pgpass.
QString passwordFileOf(PGconn* conn)
{
    QString file;
    if (PQconninfoOption* options = PQconninfo(conn)) {
        for (PQconninfoOption* option = options; option->keyword; ++option)
            if (qstrcmp(option->keyword, "passfile") == 0 && option->val)
                file = QString::fromLocal8Bit(option->val);
        PQconninfoFree(options);
    }
    if (file.isEmpty())
        file = qEnvironmentVariable("PGPASSFILE");
    if (file.isEmpty())
        file = QDir::home().filePath(QStringLiteral(".pgpass"));
    return file;
}

// Why a connection was not made. A server that asked for a password that the
// password file does not hold was reached: what is missing is that line.
DbError connectFailure(PGconn* conn)
{
    if (!conn)
        return DbError(SQLITE_CANTOPEN,
                       QCoreApplication::translate("ServerEngine",
                                                   "The database server cannot be reached: out of memory"),
                       DbError::Kind::ServerUnreachable);
    if (!PQconnectionNeedsPassword(conn))
        return DbError(
            SQLITE_CANTOPEN,
            QCoreApplication::translate("ServerEngine", "The database server %1 cannot be reached: %2")
                .arg(describeServer(conn), serverMessage(conn)),
            DbError::Kind::ServerUnreachable);
    const QString file = passwordFileOf(conn);
    const QFileInfo info(file);
    // A sentence more, after a blank, when the file is not read at all.
    QString why;
    if (!info.exists())
        why = QLatin1Char(' ') + QCoreApplication::translate("ServerEngine", "That file does not exist.");
    else if (info.permissions() & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther |
                                   QFileDevice::WriteOther))
        why = QLatin1Char(' ') + QCoreApplication::translate("ServerEngine",
                                                             "That file is not read while others than its "
                                                             "owner may read it (chmod 0600).");
    const char* user = PQuser(conn);
    return DbError(SQLITE_CANTOPEN,
                   //: %4 is empty, or one more sentence about the password file after a blank.
                   QCoreApplication::translate("ServerEngine",
                                               "The database server %1 asks for the password of the role "
                                               "\"%2\", but the password file \"%3\" has no line for that "
                                               "user, server and database "
                                               "(host:port:database:user:password).%4")
                       .arg(describeServer(conn), QString::fromUtf8(user ? user : ""),
                            QDir::toNativeSeparators(file), why),
                   DbError::Kind::ServerPasswordMissing);
}

// The SQLite result code with the same meaning as a SQLSTATE, so that the
// screens tell failures apart alike on either engine.
int codeOf(const QByteArray& state, const QByteArray& constraint)
{
    if (state == "23505")
        return constraint.endsWith("_pkey") ? SQLITE_CONSTRAINT_PRIMARYKEY : SQLITE_CONSTRAINT_UNIQUE;
    if (state == "23502")
        return SQLITE_CONSTRAINT_NOTNULL;
    if (state == "23514")
        return SQLITE_CONSTRAINT_CHECK;
    if (state == "23503")
        return SQLITE_CONSTRAINT_FOREIGNKEY;
    if (state == "P0001")
        return SQLITE_CONSTRAINT_TRIGGER;
    if (state.startsWith("22"))
        return SQLITE_MISMATCH;
    if (state == "40001" || state == "40P01" || state == "55P03")
        return SQLITE_BUSY;
    if (state == "42501")
        return SQLITE_AUTH;
    return SQLITE_ERROR;
}

ValueType typeOf(Oid type)
{
    switch (type) {
    case BoolOid:
    case Int2Oid:
    case Int4Oid:
    case Int8Oid:
        return Integer;
    case Float4Oid:
    case Float8Oid:
    case NumericOid:
        return Real;
    case ByteaOid:
        return Blob;
    default:
        return Text;
    }
}

class ServerStatement final : public StatementEngine
{
public:
    ServerStatement(ServerEngine& engine, const ServerSql& sql)
        : m_engine(engine)
        , m_sql(sql)
        , m_values(std::size_t(sql.parameters))
        , m_isNull(std::size_t(sql.parameters), true)
        , m_types(std::size_t(sql.parameters), 0)
    {
    }
    ~ServerStatement() override { PQclear(m_result); }

    void bindInteger(int index, qint64 value) override
    {
        char digits[24];
        const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
        set(index, QByteArray(digits, end - digits));
    }
    // A real is sent as one: compared with a whole number, as SQLite compares
    // them, rather than taken for one and refused.
    void bindReal(int index, double value) override
    {
        set(index, QByteArray::number(value, 'g', 17), Float8Oid);
    }
    void bindText(int index, QByteArrayView utf8) override
    {
        // The server takes no NUL inside a text; SQLite would end the text there too.
        const qsizetype nul = utf8.indexOf('\0');
        set(index, (nul < 0 ? utf8 : utf8.first(nul)).toByteArray());
    }
    void bindBlob(int index, QByteArrayView bytes) override { set(index, bytes.toByteArray(), ByteaOid); }
    void bindNull(int index) override
    {
        require(index);
        m_isNull[std::size_t(index - 1)] = true;
        m_types[std::size_t(index - 1)] = 0;
    }

    bool step() override
    {
        if (!m_result)
            run();
        ++m_row;
        return m_row < m_rows;
    }
    void reset() override
    {
        PQclear(m_result);
        m_result = nullptr;
        m_rows = 0;
        m_row = -1;
        std::fill(m_isNull.begin(), m_isNull.end(), true);
        std::fill(m_types.begin(), m_types.end(), 0);
    }
    bool writes() const override { return m_sql.writes; }
    int changes() const override { return m_changes; }
    int rowsInMemory() const override { return m_result ? m_rows : -1; }

    int columnCount() const override
    {
        // Asked once the values are bound: the statement runs then, as the
        // server tells the columns only with the rows.
        if (!m_result)
            const_cast<ServerStatement*>(this)->run();
        return m_sql.returnsKey ? 0 : PQnfields(m_result);
    }
    ValueType columnType(int column) const override
    {
        if (PQgetisnull(m_result, m_row, column))
            return Null;
        return m_columnTypes[std::size_t(column)];
    }
    qint64 columnInteger(int column) const override
    {
        const char* text = PQgetvalue(m_result, m_row, column);
        if (*text == 't')
            return 1;
        qint64 value = 0;
        std::from_chars(text, text + PQgetlength(m_result, m_row, column), value);
        return value;
    }
    double columnReal(int column) const override { return std::atof(PQgetvalue(m_result, m_row, column)); }
    QByteArrayView columnBytes(int column) const override
    {
        if (std::size_t(column) < m_columnTypes.size() && m_columnTypes[std::size_t(column)] == Blob &&
            !PQgetisnull(m_result, m_row, column)) {
            std::size_t length = 0;
            unsigned char* bytes = PQunescapeBytea(
                reinterpret_cast<const unsigned char*>(PQgetvalue(m_result, m_row, column)), &length);
            m_unescaped = QByteArray(reinterpret_cast<const char*>(bytes), qsizetype(length));
            PQfreemem(bytes);
            return m_unescaped;
        }
        return QByteArrayView(PQgetvalue(m_result, m_row, column), PQgetlength(m_result, m_row, column));
    }
    QString columnName(int column) const override
    {
        return m_engine.columnName(PQftable(m_result, column), QString::fromUtf8(PQfname(m_result, column)));
    }

private:
    void require(int index) const
    {
        if (index < 1 || index > m_sql.parameters)
            throw DbError(
                SQLITE_RANGE,
                QCoreApplication::translate("ServerEngine", "No parameter %1 in this statement.").arg(index));
    }
    // `type` 0 lets the statement give the value its type (a text or a
    // whole number is written as the place it goes to needs).
    void set(int index, QByteArray value, Oid type = 0)
    {
        require(index);
        m_values[std::size_t(index - 1)] = std::move(value);
        m_isNull[std::size_t(index - 1)] = false;
        m_types[std::size_t(index - 1)] = type;
    }

    void run()
    {
        const std::size_t count = m_values.size();
        std::vector<const char*> values(count);
        std::vector<int> lengths(count), formats(count);
        std::vector<Oid> types(count);
        for (std::size_t i = 0; i < count; ++i) {
            values[i] = m_isNull[i] ? nullptr : m_values[i].constData();
            lengths[i] = int(m_values[i].size());
            formats[i] = m_types[i] == ByteaOid ? 1 : 0; // bytes as they are; the rest as text
            types[i] = m_types[i];
        }
        PGresult* result = m_engine.execute(m_sql.text, int(count), types.data(), values.data(),
                                            lengths.data(), formats.data());
        const ExecStatusType status = PQresultStatus(result);
        if (status != PGRES_TUPLES_OK && status != PGRES_COMMAND_OK)
            m_engine.raise(result);
        m_result = result;
        m_changes = std::atoi(PQcmdTuples(result));
        m_row = -1;
        m_rows = status == PGRES_TUPLES_OK ? PQntuples(result) : 0;
        // Asked of every cell read: looked up once.
        m_columnTypes.resize(std::size_t(PQnfields(result)));
        for (std::size_t column = 0; column < m_columnTypes.size(); ++column)
            m_columnTypes[column] = typeOf(PQftype(result, int(column)));
        if (m_sql.returnsKey) {
            if (m_rows > 0)
                m_engine.setLastInsertId(std::atoll(PQgetvalue(result, m_rows - 1, 0)));
            m_rows = 0;
        }
    }

    ServerEngine& m_engine;
    const ServerSql m_sql;
    std::vector<QByteArray> m_values;
    std::vector<bool> m_isNull;
    std::vector<Oid> m_types; // of the parameters (0: as the statement places them)
    PGresult* m_result = nullptr;
    std::vector<ValueType> m_columnTypes; // of the result's columns
    int m_rows = 0;
    int m_row = -1;
    int m_changes = 0;
    mutable QByteArray m_unescaped;
};

} // namespace

ServerEngine::ServerEngine(PGconn* conn)
    : m_conn(conn)
{
}

ServerEngine::~ServerEngine()
{
    PQfinish(m_conn);
}

std::unique_ptr<ServerEngine> ServerEngine::connect(const QString& conninfo)
{
    const QByteArray info = conninfo.toUtf8();
    char* parseError = nullptr;
    PQconninfoOption* options = PQconninfoParse(info.constData(), &parseError);
    if (!options) {
        const QString reason =
            parseError ? QString::fromUtf8(parseError).trimmed() : QStringLiteral("out of memory");
        PQfreemem(parseError);
        throw DbError(SQLITE_MISUSE, tr("The database connection setting cannot be read: %1").arg(reason),
                      DbError::Kind::MissingConfig);
    }
    bool namesPassword = false;
    for (PQconninfoOption* option = options; option->keyword; ++option)
        namesPassword = namesPassword || (qstrcmp(option->keyword, "password") == 0 && option->val);
    PQconninfoFree(options);
    if (namesPassword)
        throw DbError(SQLITE_MISUSE,
                      tr("The database connection setting names a password. Passwords belong "
                         "in the password file (~/.pgpass or PGPASSFILE), readable by its "
                         "owner only; remove it from the setting."),
                      DbError::Kind::MissingConfig);

    // Settings of the connection string win over these defaults: a server
    // that does not answer is given up after a while rather than waited for.
    const char* keywords[] = {"connect_timeout", "application_name", "dbname", nullptr};
    const char* values[] = {"10", "rollbook", info.constData(), nullptr};
    PGconn* conn = PQconnectdbParams(keywords, values, 1);
    std::unique_ptr<ServerEngine> engine(new ServerEngine(conn));
    if (!conn || PQstatus(conn) != CONNECTION_OK)
        throw connectFailure(conn);
    PQsetClientEncoding(conn, "UTF8");
    engine->executeScript(QStringLiteral("SET datestyle = ISO; SET intervalstyle = iso_8601"));
    return engine;
}

QString ServerEngine::name() const
{
    return describeServer(m_conn);
}

QString ServerEngine::withUser(const QString& conninfo, const QString& user)
{
    char* error = nullptr;
    PQconninfoOption* options = PQconninfoParse(conninfo.toUtf8().constData(), &error);
    if (!options) {
        const QString reason = error ? QString::fromUtf8(error).trimmed() : QStringLiteral("out of memory");
        PQfreemem(error);
        throw DbError(SQLITE_MISUSE, tr("The connection string cannot be read: %1").arg(reason),
                      DbError::Kind::MissingConfig);
    }
    // Values in single quotes, their quotes and backslashes escaped.
    const auto quoted = [](QString value) {
        value.replace(QLatin1Char('\\'), QLatin1String("\\\\"))
            .replace(QLatin1Char('\''), QLatin1String("\\'"));
        return QLatin1Char('\'') + value + QLatin1Char('\'');
    };
    QStringList parts;
    for (PQconninfoOption* option = options; option->keyword; ++option) {
        const QString keyword = QString::fromUtf8(option->keyword);
        if (keyword == QLatin1String("user") || !option->val)
            continue;
        parts.append(keyword + QLatin1Char('=') + quoted(QString::fromUtf8(option->val)));
    }
    PQconninfoFree(options);
    parts.append(QStringLiteral("user=") + quoted(user));
    return parts.join(QLatin1Char(' '));
}

QString ServerEngine::schemaName(const QString& name)
{
    static const QHash<QString, QString> names = [] {
        QHash<QString, QString> spelled;
        for (const QString& table : schema::tableNames()) {
            spelled.insert(table.toLower(), table);
            for (const QString& column : schema::columnNames(schema::columnsOf(table)))
                spelled.insert(column.toLower(), column);
        }
        return spelled;
    }();
    return names.value(name, name);
}

QString ServerEngine::columnName(unsigned table, const QString& name)
{
    if (table != InvalidOid && !m_tables.contains(table)) {
        // Read once, and again only for a table made since.
        PGresult* tables = PQexec(begun(), "SELECT oid, relname FROM pg_class WHERE relkind = 'r' AND "
                                           "relnamespace = current_schema()::regnamespace");
        if (PQresultStatus(tables) == PGRES_TUPLES_OK)
            for (int row = 0; row < PQntuples(tables); ++row)
                m_tables.insert(unsigned(std::strtoul(PQgetvalue(tables, row, 0), nullptr, 10)),
                                QString::fromUtf8(PQgetvalue(tables, row, 1)));
        PQclear(tables);
        if (!m_tables.contains(table))
            m_tables.insert(table, QString()); // not one of the schema's: asked no more
    }
    const QString owner = m_tables.value(table);
    if (!owner.isEmpty())
        for (const QString& column : schema::columnNames(schema::columnsOf(owner)))
            if (column.compare(name, Qt::CaseInsensitive) == 0)
                return column;
    return schemaName(name);
}

pg_conn* ServerEngine::live()
{
    if (PQstatus(m_conn) == CONNECTION_OK)
        return m_conn;
    PQreset(m_conn);
    if (PQstatus(m_conn) != CONNECTION_OK)
        throw connectFailure(m_conn);
    return m_conn;
}

void ServerEngine::raise(PGresult* result)
{
    // Each field is null when the result (or the field) is missing.
    const QByteArray state(PQresultErrorField(result, PG_DIAG_SQLSTATE));
    const QByteArray constraint(PQresultErrorField(result, PG_DIAG_CONSTRAINT_NAME));
    const QString primary = QString::fromUtf8(PQresultErrorField(result, PG_DIAG_MESSAGE_PRIMARY));
    PQclear(result);
    if (PQstatus(m_conn) != CONNECTION_OK || state.startsWith("08"))
        throw DbError(SQLITE_IOERR,
                      tr("The connection to the database server %1 was lost, so this was not "
                         "done. What you typed is still on the screen; the next action "
                         "connects again.")
                          .arg(describeServer(m_conn)),
                      DbError::Kind::ConnectionLost);
    throw DbError(codeOf(state, constraint), primary.isEmpty() ? serverMessage(m_conn) : primary);
}

const ServerSql& ServerEngine::translated(const QString& sql)
{
    auto found = m_translated.constFind(sql);
    if (found == m_translated.constEnd())
        found = m_translated.insert(sql, toServerSql(sql));
    return *found;
}

std::unique_ptr<StatementEngine> ServerEngine::prepare(const QString& sql)
{
    return std::make_unique<ServerStatement>(*this, translated(sql));
}

void ServerEngine::executeScript(const QString& sql)
{
    // Scripts are written for the engine they run on: sent as they are,
    // after the opening of a transaction begun for them.
    QByteArray text = sql.toUtf8();
    if (m_beginPending) {
        text.prepend(QByteArray("BEGIN; ") + WriteLock + "; ");
        m_beginPending = false;
    }
    PGresult* result = PQexec(live(), text.constData());
    const ExecStatusType status = PQresultStatus(result);
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
        raise(result);
    PQclear(result);
}

void ServerEngine::beginWrite()
{
    // Sent with the transaction's first statement (see execute()).
    m_beginPending = true;
}

pg_conn* ServerEngine::begun()
{
    if (m_beginPending)
        executeScript(QString());
    return live();
}

namespace {

bool endsTransaction(const QByteArray& sql)
{
    const QByteArray command = sql.trimmed().toUpper();
    return command == "COMMIT" || command == "ROLLBACK";
}

} // namespace

PGresult* ServerEngine::execute(const QByteArray& sql, int count, const Oid* types, const char* const* values,
                                const int* lengths, const int* formats)
{
    pg_conn* conn = live();
    if (!m_beginPending)
        return PQexecParams(conn, sql.constData(), count, types, values, lengths, formats, 0);
    // A transaction in which nothing ran has nothing to end.
    if (endsTransaction(sql)) {
        m_beginPending = false;
        return PQmakeEmptyPGresult(conn, PGRES_COMMAND_OK);
    }
    // The opening of the transaction travels with its first statement, in
    // one round trip: BEGIN, the writers' lock, the statement, then a sync.
    if (PQenterPipelineMode(conn) != 1)
        return PQexecParams(begun(), sql.constData(), count, types, values, lengths, formats, 0);
    m_beginPending = false;
    PQsendQueryParams(conn, "BEGIN", 0, nullptr, nullptr, nullptr, nullptr, 0);
    PQsendQueryParams(conn, WriteLock, 0, nullptr, nullptr, nullptr, nullptr, 0);
    PQsendQueryParams(conn, sql.constData(), count, types, values, lengths, formats, 0);
    PQpipelineSync(conn);
    // The statement's result, or the first failure: a failure makes the
    // server skip what follows it up to the sync.
    PGresult* kept = nullptr;
    bool failed = false;
    for (int sent = 0; sent < 3; ++sent)
        while (PGresult* result = PQgetResult(conn)) {
            const ExecStatusType status = PQresultStatus(result);
            const bool failure = status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK;
            if (!failed && (sent == 2 || failure)) {
                PQclear(kept);
                kept = result;
                failed = failure;
            } else {
                PQclear(result);
            }
        }
    PQclear(PQgetResult(conn)); // the sync
    PQexitPipelineMode(conn);
    return kept;
}

bool ServerEngine::inTransaction() const
{
    if (m_beginPending)
        return true;
    const PGTransactionStatusType status = PQtransactionStatus(m_conn);
    return status == PQTRANS_INTRANS || status == PQTRANS_INERROR || status == PQTRANS_ACTIVE;
}

qint64 ServerEngine::othersVersion()
{
    // The count of writes committed to the register tables: read as any row
    // is, so a change counts from the moment its rows can be seen.
    PGresult* result = PQexec(begun(), "SELECT n FROM rollbook_changes");
    if (PQresultStatus(result) != PGRES_TUPLES_OK || PQntuples(result) != 1)
        raise(result);
    const qint64 count = std::atoll(PQgetvalue(result, 0, 0));
    PQclear(result);
    return count;
}

std::optional<std::vector<RowVersion>> ServerEngine::rowVersions(const QString& table,
                                                                 const QString& keyColumn)
{
    // A row's xmin is the transaction that wrote the version of it seen now:
    // every write of the row makes a new version with the writer's number.
    // The names are the program's own, never typed text.
    const ServerSql& sql =
        translated(QStringLiteral("SELECT \"%1\", xmin::text::bigint FROM \"%2\" ORDER BY \"%1\"")
                       .arg(keyColumn, table));
    PGresult* result = PQexec(begun(), sql.text.constData());
    if (PQresultStatus(result) != PGRES_TUPLES_OK)
        raise(result);
    std::vector<RowVersion> versions(std::size_t(PQntuples(result)));
    for (int row = 0; row < int(versions.size()); ++row) {
        if (PQgetisnull(result, row, 0)) {
            PQclear(result);
            return std::nullopt;
        }
        versions[std::size_t(row)] = {std::atoll(PQgetvalue(result, row, 0)),
                                      std::atoll(PQgetvalue(result, row, 1))};
    }
    PQclear(result);
    return versions;
}

} // namespace rb::engine

/*
 * Runs the program's SQL on either an encrypted file or a PostgreSQL server. The static functions
 * check path and key, let an engine open the database and wrap it in a Connection; from then on
 * Connection and Statement mostly forward to that engine. A caller prepares a Statement, binds
 * values, steps through the rows and reads the columns of the current one; execute() and scalar()
 * do this in one call. Both classes share the count of own writes: a step that can write, or a
 * script, raises it, and version() pairs it with the engine's count so that rows read earlier can
 * be recognized as stale.
 */
#include "Connection.h"

#include "FileEngine.h"
#include "ServerEngine.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <sqlcipher/sqlite3.h>

// The threshold is info, so the debug line in openFile() stays silent unless this category is
// turned on.
Q_LOGGING_CATEGORY(lcData, "rollbook.data", QtInfoMsg)

namespace rb {

Connection::Connection(std::unique_ptr<engine::ConnectionEngine> engine, QString path, bool server)
    : m_engine(std::move(engine))
    , m_path(std::move(path))
    , m_server(server)
{
    // The cast is unchecked: `server` may be false only when the engine really is a FileEngine.
    // The pointer is borrowed, m_engine stays the owner.
    if (!server)
        m_file = static_cast<engine::FileEngine*>(m_engine.get());
}

Connection::Connection(Connection&& other) noexcept = default;
Connection& Connection::operator=(Connection&& other) noexcept = default;
// Defaulted here and not in the header, where the engine class is only declared and unique_ptr
// could not delete it.
Connection::~Connection() = default;

Connection Connection::open(const QString& path, const QString& key)
{
    // A folder at this path counts as missing too. The file is checked before the key, so a wrong
    // path is reported as such even when no key is configured.
    if (!QFileInfo(path).isFile())
        throw DbError(SQLITE_CANTOPEN, tr("The database file \"%1\" does not exist.").arg(path),
                      DbError::Kind::MissingFile);
    if (key.isEmpty())
        throw DbError(SQLITE_AUTH, tr("No key is configured for the database file \"%1\".").arg(path),
                      DbError::Kind::MissingKey);
    return openFile(path, key, false);
}

Connection Connection::create(const QString& path, const QString& key)
{
    if (key.isEmpty())
        throw DbError(SQLITE_AUTH, tr("A new database needs a key."), DbError::Kind::MissingKey);
    // Created owner-only before SQLite writes to it; its journals take the
    // same permissions from it.
    QFile file(path);
    // NewOnly makes the check and the creation one step: a file that exists already is never
    // opened or emptied.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly,
                   QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        // The open failed either because the name is taken or because the folder refuses the file;
        // each gets its own message.
        if (file.exists())
            throw DbError(SQLITE_CANTOPEN, tr("The database file \"%1\" already exists.").arg(path));
        throw DbError(SQLITE_CANTOPEN,
                      tr("The database file \"%1\" cannot be created: %2").arg(path, file.errorString()));
    }
    file.close();
    return openFile(path, key, true);
}

Connection Connection::createInEmptyFile(const QString& path, const QString& key)
{
    if (key.isEmpty())
        throw DbError(SQLITE_AUTH, tr("A new database needs a key."), DbError::Kind::MissingKey);
    const QFileInfo file(path);
    // One byte of content is enough to refuse the file, so an existing database is not
    // overwritten.
    if (!file.isFile() || file.size() != 0)
        throw DbError(SQLITE_CANTOPEN, tr("\"%1\" is not an empty file.").arg(path));
    return openFile(path, key, true);
}

Connection Connection::openFile(const QString& path, const QString& key, bool create)
{
    Connection connection(engine::FileEngine::open(path, key, create), path, false);
    qCDebug(lcData) << "opened" << path;
    return connection;
}

Connection Connection::openServer(const QString& conninfo)
{
    auto server = engine::ServerEngine::connect(conninfo);
    // Taken before the engine is moved into the constructor call, after which `server` is empty.
    const QString name = server->name();
    return Connection(std::move(server), name, true);
}

// The way to the engine for calls that cannot go on without one: a connection that was moved from
// raises an error here instead of following a null pointer.
engine::ConnectionEngine& Connection::engine() const
{
    if (!m_engine)
        throw DbError(SQLITE_MISUSE, tr("The database connection is closed."));
    return *m_engine;
}

sqlite3* Connection::handle() const
{
    return m_file ? m_file->handle() : nullptr;
}

void Connection::raise() const
{
    // The throw below serves the server, which has no FileEngine to ask for its last error.
    if (m_file)
        m_file->raise();
    throw DbError(SQLITE_ERROR, tr("The database server reported a failure."));
}

bool Connection::canWrite() const
{
    // Closed means false here, not an exception, unlike the calls that go through engine().
    return m_engine && m_engine->canWrite();
}

bool Connection::inTransaction() const
{
    return m_engine && m_engine->inTransaction();
}

qint64 Connection::lastInsertId() const
{
    return m_engine ? m_engine->lastInsertId() : 0;
}

void Connection::beginWrite()
{
    engine().beginWrite();
}

const QStringList& Connection::tableColumns(const QString& table)
{
    // The key ignores case, so "TeBio" and "tebio" share one entry. An entry stays as first read,
    // even an empty one for an unknown table. The returned reference points into the hash, and
    // asking for another table may move it: copy the list to keep it.
    const QString name = table.toCaseFolded();
    auto found = m_tableColumns.constFind(name);
    if (found != m_tableColumns.constEnd())
        return *found;
    QStringList columns;
    if (m_server) {
        // The catalog itself: information_schema's view of it takes several
        // milliseconds on a new connection.
        Statement info(
            *this,
            QStringLiteral("SELECT CAST(attname AS text) FROM pg_catalog.pg_attribute WHERE attrelid = "
                           "to_regclass(quote_ident(current_schema()) || '.' || quote_ident(?)) "
                           "AND attnum > 0 AND NOT attisdropped ORDER BY attnum"));
        // Lower case because PostgreSQL stores unquoted names that way, while quote_ident() makes
        // the lookup exact.
        info.bind(1, name.toLower());
        while (info.step())
            columns.append(engine::ServerEngine::schemaName(info.value(0).toString()));
    } else {
        Statement info(*this, QStringLiteral("PRAGMA table_info(\"%1\")").arg(table));
        while (info.step())
            columns.append(info.value(1).toString());
    }
    return *m_tableColumns.insert(name, columns);
}

int Connection::execute(const QString& sql, const QVariantList& params)
{
    Statement statement(*this, sql);
    statement.bindAll(params);
    // Rows are passed over, but the statement must run to its end before its changes are counted.
    while (statement.step()) {
    }
    return statement.changes();
}

// The change is counted before the script runs, so one that fails halfway still makes earlier
// versions unequal.
void Connection::executeScript(const QString& sql)
{
    // A script may write anything.
    markChanged();
    engine().executeScript(sql);
}

Connection::Version Connection::version()
{
    return {m_changes, engine().othersVersion()};
}

std::optional<std::vector<engine::RowVersion>> Connection::rowVersions(const QString& table,
                                                                       const QString& keyColumn)
{
    return engine().rowVersions(table, keyColumn);
}

QVariant Connection::scalar(const QString& sql, const QVariantList& params)
{
    Statement statement(*this, sql);
    statement.bindAll(params);
    // No row and a NULL in the first row give the same null QVariant. Further rows are not read.
    return statement.step() ? statement.value(0) : QVariant();
}

// Keeps a reference to the connection, which must therefore outlive the statement and must not be
// moved from meanwhile.
Statement::Statement(Connection& connection, const QString& sql)
    : m_connection(connection)
    , m_engine(connection.engine().prepare(sql))
{
}

Statement::~Statement() = default;

void Statement::bind(int index, const QVariant& value)
{
    // Comes first, since a null value that has a number type would otherwise be bound as 0. In Qt
    // 6 a QVariant holding a null QString is not null itself: it goes to the default case and
    // binds the empty text.
    if (value.isNull()) {
        bindNull(index);
        return;
    }
    switch (value.typeId()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::Short:
        bindInteger(index, value.toLongLong());
        break;
    case QMetaType::Double:
    case QMetaType::Float:
        m_engine->bindReal(index, value.toDouble());
        break;
    case QMetaType::QByteArray:
        m_engine->bindBlob(index, value.toByteArray());
        break;
    case QMetaType::QDate:
    case QMetaType::QDateTime:
        // Only the day is kept: 5 March 2024, 14:30 is bound as "2024-03-05".
        bindText(index, value.toDate().toString(Qt::ISODate).toUtf8());
        break;
    default:
        bindText(index, value.toString().toUtf8());
    }
}

void Statement::bindInteger(int index, qint64 value)
{
    m_engine->bindInteger(index, value);
}

void Statement::bindText(int index, QByteArrayView utf8)
{
    m_engine->bindText(index, utf8);
}

void Statement::bindNull(int index)
{
    m_engine->bindNull(index);
}

void Statement::bindAll(const QVariantList& values)
{
    for (int i = 0; i < values.size(); ++i)
        bind(i + 1, values[i]);
}

bool Statement::step()
{
    // Counted before the step, so a failing write counts too. An INSERT run by execute() takes one
    // step and adds 1; only whether the count differs matters, not by how much.
    if (m_engine->writes())
        m_connection.markChanged();
    return m_engine->step();
}

void Statement::reset()
{
    m_engine->reset();
}

int Statement::changes() const
{
    return m_engine->changes();
}

int Statement::rowsInMemory() const
{
    return m_engine->rowsInMemory();
}

int Statement::columnCount() const
{
    return m_engine->columnCount();
}

int Statement::columnType(int column) const
{
    return m_engine->columnType(column);
}

qint64 Statement::columnInteger(int column) const
{
    return m_engine->columnInteger(column);
}

double Statement::columnReal(int column) const
{
    return m_engine->columnReal(column);
}

QByteArrayView Statement::columnBytes(int column) const
{
    return m_engine->columnBytes(column);
}

QString Statement::columnName(int column) const
{
    return m_engine->columnName(column);
}

QVariant Statement::value(int column) const
{
    // The stored type of this very value decides, not the column's declared type, so one column
    // can give different QVariant types from row to row. Text and blobs are copied and outlive the
    // next step; NULL becomes a null QVariant.
    switch (m_engine->columnType(column)) {
    case engine::Integer:
        return qlonglong(m_engine->columnInteger(column));
    case engine::Real:
        return m_engine->columnReal(column);
    case engine::Blob:
        return m_engine->columnBytes(column).toByteArray();
    case engine::Text:
        return QString::fromUtf8(m_engine->columnBytes(column));
    default:
        return QVariant();
    }
}

} // namespace rb

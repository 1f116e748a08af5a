#include "Connection.h"

#include "CaseFolding.h"
#include "KeyDerivation.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <sqlcipher/sqlite3.h>

Q_LOGGING_CATEGORY(lcData, "rollbook.data", QtInfoMsg)

namespace rb {
namespace {

constexpr int PageSize = 1024;

// SQLite reports a wrong key and a file that is no database alike
// ("file is not a database"). An encrypted file is made of whole pages of
// random-looking bytes; anything else was never one of ours.
bool looksLikeEncryptedDatabase(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const qint64 size = file.size();
    if (size < PageSize || size % PageSize != 0)
        return false;
    const QByteArray head = file.read(PageSize);
    if (head.startsWith("SQLite format 3"))
        return false;
    int printable = 0;
    for (char c : head)
        if ((c >= 0x20 && c < 0x7f) || c == '\n' || c == '\r' || c == '\t')
            ++printable;
    return printable < head.size() * 9 / 10;
}

} // namespace

Connection::Connection(sqlite3* db, QString path)
    : m_db(db)
    , m_path(std::move(path))
{
}

Connection::Connection(Connection&& other) noexcept
    : m_db(std::exchange(other.m_db, nullptr))
    , m_path(std::move(other.m_path))
    , m_changes(other.m_changes)
    , m_historyAuthor(std::move(other.m_historyAuthor))
{
}

Connection& Connection::operator=(Connection&& other) noexcept
{
    if (this != &other) {
        close();
        m_db = std::exchange(other.m_db, nullptr);
        m_path = std::move(other.m_path);
        m_changes = other.m_changes;
        m_historyAuthor = std::move(other.m_historyAuthor);
    }
    return *this;
}

Connection::~Connection()
{
    close();
}

void Connection::close() noexcept
{
    if (m_db)
        sqlite3_close_v2(m_db);
    m_db = nullptr;
}

Connection Connection::open(const QString& path, const QString& key)
{
    if (!QFileInfo(path).isFile())
        throw DbError(SQLITE_CANTOPEN, QStringLiteral("The database file \"%1\" does not exist.").arg(path),
                      DbError::Kind::MissingFile);
    if (key.isEmpty())
        throw DbError(SQLITE_AUTH,
                      QStringLiteral("No key is configured for the database file \"%1\".").arg(path),
                      DbError::Kind::MissingKey);
    return openKeyed(path, key, false);
}

Connection Connection::create(const QString& path, const QString& key)
{
    if (key.isEmpty())
        throw DbError(SQLITE_AUTH, QStringLiteral("A new database needs a key."), DbError::Kind::MissingKey);
    // Created owner-only before SQLite writes to it; its journals take the
    // same permissions from it.
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly,
                   QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        if (file.exists())
            throw DbError(SQLITE_CANTOPEN,
                          QStringLiteral("The database file \"%1\" already exists.").arg(path));
        throw DbError(
            SQLITE_CANTOPEN,
            QStringLiteral("The database file \"%1\" cannot be created: %2").arg(path, file.errorString()));
    }
    file.close();
    return openKeyed(path, key, true);
}

Connection Connection::createInEmptyFile(const QString& path, const QString& key)
{
    if (key.isEmpty())
        throw DbError(SQLITE_AUTH, QStringLiteral("A new database needs a key."), DbError::Kind::MissingKey);
    const QFileInfo file(path);
    if (!file.isFile() || file.size() != 0)
        throw DbError(SQLITE_CANTOPEN, QStringLiteral("\"%1\" is not an empty file.").arg(path));
    return openKeyed(path, key, true);
}

bool Connection::canWrite() const
{
    return m_db && sqlite3_db_readonly(m_db, "main") == 0 &&
           QFileInfo(QFileInfo(m_path).absolutePath()).isWritable();
}

Connection Connection::openKeyed(const QString& path, const QString& key, bool create, bool rederived)
{
    sqlite3* db = nullptr;
    // Each connection is used on the user-interface thread only, so SQLite's
    // per-call locking of the connection is left out.
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | (create ? SQLITE_OPEN_CREATE : 0);
    const int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &db, flags, nullptr);
    Connection connection(db, path);
    if (rc != SQLITE_OK) {
        const QString message = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QStringLiteral("out of memory");
        throw DbError(rc, QStringLiteral("The database file \"%1\" cannot be opened: %2").arg(path, message));
    }
    sqlite3_extended_result_codes(db, 1);
    // Screens keep connections of their own; a write that meets another
    // connection's moment of work waits for it instead of failing at once.
    sqlite3_busy_timeout(db, 3000);

    // The key comes first; the cipher settings are stated rather than left
    // to the library's defaults, so every build reads the same files.
    const QByteArray keyBytes = create ? key.toUtf8() : derivedRawKey(path, key);
    if (sqlite3_key(db, keyBytes.constData(), keyBytes.size()) != SQLITE_OK)
        connection.raise();
    connection.executeScript(QStringLiteral("PRAGMA cipher_page_size = %1;"
                                            "PRAGMA kdf_iter = %2;"
                                            "PRAGMA cipher_use_hmac = ON;")
                                 .arg(PageSize)
                                 .arg(KdfIterations));

    // A wrong key only shows at the first read.
    const int probe = sqlite3_exec(db, "SELECT count(*) FROM sqlite_master;", nullptr, nullptr, nullptr);
    // A remembered derivation that does not fit is dropped and the key derived anew.
    if (probe == SQLITE_NOTADB && !create && !rederived && forgetDerivedKey(path, key)) {
        connection.close();
        return openKeyed(path, key, create, true);
    }
    if (probe == SQLITE_NOTADB) {
        if (looksLikeEncryptedDatabase(path))
            throw DbError(
                probe, QStringLiteral("The configured key does not open the database file \"%1\".").arg(path),
                DbError::Kind::WrongKey);
        throw DbError(probe, QStringLiteral("The file \"%1\" is not a Rollbook database.").arg(path),
                      DbError::Kind::NotADatabase);
    }
    if (probe != SQLITE_OK)
        connection.raise();

    registerCaseFolding(db);
    connection.executeScript(QStringLiteral("PRAGMA foreign_keys = ON;"));
    qCDebug(lcData) << "opened" << path;
    return connection;
}

bool Connection::inTransaction() const
{
    return m_db && sqlite3_get_autocommit(m_db) == 0;
}

qint64 Connection::lastInsertId() const
{
    return m_db ? sqlite3_last_insert_rowid(m_db) : 0;
}

void Connection::raise() const
{
    throw DbError::fromEngine(sqlite3_extended_errcode(m_db), QString::fromUtf8(sqlite3_errmsg(m_db)));
}

int Connection::execute(const QString& sql, const QVariantList& params)
{
    Statement statement(*this, sql);
    statement.bindAll(params);
    while (statement.step()) {
    }
    return sqlite3_changes(m_db);
}

void Connection::executeScript(const QString& sql)
{
    // A script may write anything.
    markChanged();
    char* error = nullptr;
    if (sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, &error) != SQLITE_OK) {
        const QString message = QString::fromUtf8(error);
        sqlite3_free(error);
        throw DbError::fromEngine(sqlite3_extended_errcode(m_db), message);
    }
}

Connection::Version Connection::version()
{
    Statement dataVersion(*this, QStringLiteral("PRAGMA data_version"));
    dataVersion.step();
    return {m_changes, dataVersion.columnInteger(0)};
}

QVariant Connection::scalar(const QString& sql, const QVariantList& params)
{
    Statement statement(*this, sql);
    statement.bindAll(params);
    return statement.step() ? statement.value(0) : QVariant();
}

Statement::Statement(Connection& connection, const QString& sql)
    : m_connection(connection)
{
    const QByteArray text = sql.toUtf8();
    if (sqlite3_prepare_v2(connection.handle(), text.constData(), int(text.size()), &m_stmt, nullptr) !=
        SQLITE_OK)
        connection.raise();
    m_writes = !sqlite3_stmt_readonly(m_stmt);
}

Statement::~Statement()
{
    sqlite3_finalize(m_stmt);
}

void Statement::bind(int index, const QVariant& value)
{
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
        if (sqlite3_bind_double(m_stmt, index, value.toDouble()) != SQLITE_OK)
            m_connection.raise();
        break;
    case QMetaType::QByteArray: {
        const QByteArray bytes = value.toByteArray();
        if (sqlite3_bind_blob64(m_stmt, index, bytes.constData(), sqlite3_uint64(bytes.size()),
                                SQLITE_TRANSIENT) != SQLITE_OK)
            m_connection.raise();
        break;
    }
    case QMetaType::QDate:
    case QMetaType::QDateTime:
        bindText(index, value.toDate().toString(Qt::ISODate).toUtf8());
        break;
    default:
        bindText(index, value.toString().toUtf8());
    }
}

void Statement::bindInteger(int index, qint64 value)
{
    if (sqlite3_bind_int64(m_stmt, index, value) != SQLITE_OK)
        m_connection.raise();
}

void Statement::bindText(int index, QByteArrayView utf8)
{
    // A null pointer would bind NULL: the empty text is given as "".
    const char* text = utf8.data() ? utf8.data() : "";
    if (sqlite3_bind_text64(m_stmt, index, text, sqlite3_uint64(utf8.size()), SQLITE_TRANSIENT,
                            SQLITE_UTF8) != SQLITE_OK)
        m_connection.raise();
}

void Statement::bindNull(int index)
{
    if (sqlite3_bind_null(m_stmt, index) != SQLITE_OK)
        m_connection.raise();
}

void Statement::bindAll(const QVariantList& values)
{
    for (int i = 0; i < values.size(); ++i)
        bind(i + 1, values[i]);
}

bool Statement::step()
{
    if (m_writes)
        m_connection.markChanged();
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    const DbError error = DbError::fromEngine(sqlite3_extended_errcode(m_connection.handle()),
                                              QString::fromUtf8(sqlite3_errmsg(m_connection.handle())));
    sqlite3_reset(m_stmt);
    throw error;
}

void Statement::reset()
{
    sqlite3_reset(m_stmt);
    sqlite3_clear_bindings(m_stmt);
}

int Statement::columnCount() const
{
    return sqlite3_column_count(m_stmt);
}

int Statement::columnType(int column) const
{
    return sqlite3_column_type(m_stmt, column);
}

qint64 Statement::columnInteger(int column) const
{
    return sqlite3_column_int64(m_stmt, column);
}

double Statement::columnReal(int column) const
{
    return sqlite3_column_double(m_stmt, column);
}

QByteArrayView Statement::columnBytes(int column) const
{
    // For a text, sqlite3_column_text must come before sqlite3_column_bytes.
    const void* data = sqlite3_column_type(m_stmt, column) == SQLITE_BLOB
                           ? sqlite3_column_blob(m_stmt, column)
                           : sqlite3_column_text(m_stmt, column);
    return QByteArrayView(static_cast<const char*>(data), sqlite3_column_bytes(m_stmt, column));
}

QString Statement::columnName(int column) const
{
    return QString::fromUtf8(sqlite3_column_name(m_stmt, column));
}

QVariant Statement::value(int column) const
{
    switch (sqlite3_column_type(m_stmt, column)) {
    case SQLITE_INTEGER:
        return qlonglong(sqlite3_column_int64(m_stmt, column));
    case SQLITE_FLOAT:
        return sqlite3_column_double(m_stmt, column);
    case SQLITE_BLOB: {
        const auto* data = static_cast<const char*>(sqlite3_column_blob(m_stmt, column));
        return QByteArray(data, sqlite3_column_bytes(m_stmt, column));
    }
    case SQLITE_TEXT: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, column));
        return QString::fromUtf8(text, sqlite3_column_bytes(m_stmt, column));
    }
    default:
        return QVariant();
    }
}

} // namespace rb

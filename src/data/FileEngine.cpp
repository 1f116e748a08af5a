/*
 * Runs the engine interface on an encrypted SQLite file through SQLCipher. Opening sets the key
 * and the cipher settings, proves them with a first read, and only then prepares the connection
 * for use; a failure there is sorted into a wrong key, a foreign file or an engine error.
 * Statements are compiled from an open engine and report their failures through its connection, so
 * they must not be used after it is gone.
 */
#include "FileEngine.h"

#include "CaseFolding.h"
#include "DbError.h"
#include "KeyDerivation.h"

#include <QFile>
#include <QFileInfo>
#include <sqlcipher/sqlite3.h>

namespace rb::engine {
namespace {

// Serves both as the cipher's page size and as the unit of the file check below; files written
// with one value cannot be read with another.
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
    // With pages of 1024 bytes, a file of 4096 bytes passes as four pages, while one of 1500
    // bytes, or an empty one, is refused.
    if (size < PageSize || size % PageSize != 0)
        return false;
    const QByteArray head = file.read(PageSize);
    // An unencrypted SQLite database begins with this text; in an encrypted file the salt stands
    // in its place.
    if (head.startsWith("SQLite format 3"))
        return false;
    int printable = 0;
    for (char c : head)
        if ((c >= 0x20 && c < 0x7f) || c == '\n' || c == '\r' || c == '\t')
            ++printable;
    // For a full page the limit is 1024 * 9 / 10 = 921, so 921 or more printable bytes mean a text
    // file. Random bytes hit the 98 accepted values about 392 times in 1024, far below it.
    return printable < head.size() * 9 / 10;
}

class FileStatement final : public StatementEngine
{
public:
    FileStatement(const FileEngine& engine, const QString& sql)
        : m_engine(engine)
    {
        const QByteArray text = sql.toUtf8();
        // Only the first statement in the text is compiled, and what follows it is ignored;
        // several go through executeScript(). On failure SQLite leaves the handle null, so the
        // destructor not running loses nothing.
        if (sqlite3_prepare_v2(engine.handle(), text.constData(), int(text.size()), &m_stmt, nullptr) !=
            SQLITE_OK)
            engine.raise();
        m_writes = !sqlite3_stmt_readonly(m_stmt);
    }
    ~FileStatement() override { sqlite3_finalize(m_stmt); }

    void bindInteger(int index, qint64 value) override { check(sqlite3_bind_int64(m_stmt, index, value)); }
    void bindReal(int index, double value) override { check(sqlite3_bind_double(m_stmt, index, value)); }
    void bindText(int index, QByteArrayView utf8) override
    {
        // A null pointer would bind NULL: the empty text is given as "".
        const char* text = utf8.data() ? utf8.data() : "";
        // SQLITE_TRANSIENT makes SQLite copy the bytes at once, so the caller's buffer may go away
        // before the statement runs.
        check(sqlite3_bind_text64(m_stmt, index, text, sqlite3_uint64(utf8.size()), SQLITE_TRANSIENT,
                                  SQLITE_UTF8));
    }
    void bindBlob(int index, QByteArrayView bytes) override
    {
        check(
            sqlite3_bind_blob64(m_stmt, index, bytes.data(), sqlite3_uint64(bytes.size()), SQLITE_TRANSIENT));
    }
    void bindNull(int index) override { check(sqlite3_bind_null(m_stmt, index)); }

    bool step() override
    {
        const int rc = sqlite3_step(m_stmt);
        if (rc == SQLITE_ROW)
            return true;
        if (rc == SQLITE_DONE) {
            // Taken as soon as the statement is done, because the count belongs to the connection
            // and a later write by another statement replaces it.
            m_changes = sqlite3_changes(m_engine.handle());
            return false;
        }
        // The error is built before the reset because code and message belong to the connection,
        // where later calls may overwrite them. The reset then ends the failed run, so the
        // statement can be used again.
        const DbError error = DbError::fromEngine(sqlite3_extended_errcode(m_engine.handle()),
                                                  QString::fromUtf8(sqlite3_errmsg(m_engine.handle())));
        sqlite3_reset(m_stmt);
        throw error;
    }
    // Clearing matters because sqlite3_reset keeps the bound values: a parameter left unbound in
    // the next run is then NULL and not the value of the last run.
    void reset() override
    {
        sqlite3_reset(m_stmt);
        sqlite3_clear_bindings(m_stmt);
    }
    bool writes() const override { return m_writes; }
    int changes() const override { return m_changes; }

    int columnCount() const override { return sqlite3_column_count(m_stmt); }
    ValueType columnType(int column) const override { return ValueType(sqlite3_column_type(m_stmt, column)); }
    qint64 columnInteger(int column) const override { return sqlite3_column_int64(m_stmt, column); }
    double columnReal(int column) const override { return sqlite3_column_double(m_stmt, column); }
    // The view points into SQLite's own memory and holds only until the next step, reset or
    // conversion of the column, so callers copy what they keep. A NULL column gives an empty view.
    QByteArrayView columnBytes(int column) const override
    {
        // For a text, sqlite3_column_text must come before sqlite3_column_bytes.
        const void* data = sqlite3_column_type(m_stmt, column) == SQLITE_BLOB
                               ? sqlite3_column_blob(m_stmt, column)
                               : sqlite3_column_text(m_stmt, column);
        return QByteArrayView(static_cast<const char*>(data), sqlite3_column_bytes(m_stmt, column));
    }
    QString columnName(int column) const override
    {
        return QString::fromUtf8(sqlite3_column_name(m_stmt, column));
    }

private:
    void check(int rc) const
    {
        if (rc != SQLITE_OK)
            m_engine.raise();
    }

    const FileEngine& m_engine;
    sqlite3_stmt* m_stmt = nullptr;
    bool m_writes = false;
    int m_changes = 0;
};

} // namespace

FileEngine::FileEngine(sqlite3* db, QString path)
    : m_db(db)
    , m_path(std::move(path))
{
}

FileEngine::~FileEngine()
{
    // Unlike sqlite3_close, this accepts a connection with unfinished statements and frees it once
    // the last of them is finalized; a null handle is ignored.
    sqlite3_close_v2(m_db);
}

std::unique_ptr<FileEngine> FileEngine::open(const QString& path, const QString& key, bool create)
{
    return openKeyed(path, key, create, false);
}

// Tries the key once with the derivation at hand and, for an existing file, at most once more with
// a fresh one; `rederived` marks that second try.
std::unique_ptr<FileEngine> FileEngine::openKeyed(const QString& path, const QString& key, bool create,
                                                  bool rederived)
{
    sqlite3* db = nullptr;
    // Each connection is used on the user-interface thread only, so SQLite's
    // per-call locking of the connection is left out.
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | (create ? SQLITE_OPEN_CREATE : 0);
    const int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &db, flags, nullptr);
    // Takes over the handle before the result is looked at, since SQLite usually hands one out
    // even when opening fails and it must still be closed.
    std::unique_ptr<FileEngine> engine(new FileEngine(db, path));
    if (rc != SQLITE_OK) {
        const QString message = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QStringLiteral("out of memory");
        throw DbError(rc, tr("The database file \"%1\" cannot be opened: %2").arg(path, message));
    }
    sqlite3_extended_result_codes(db, 1);
    // Screens keep connections of their own; a write that meets another
    // connection's moment of work waits for it instead of failing at once.
    sqlite3_busy_timeout(db, 3000);

    // The key comes first; the cipher settings are stated rather than left
    // to the library's defaults, so every build reads the same files.
    const QByteArray keyBytes = create ? key.toUtf8() : derivedRawKey(path, key);
    // A file being created has no salt yet to derive from, so it gets the key text itself and
    // SQLCipher derives the raw key. Success here does not mean the key is right.
    if (sqlite3_key(db, keyBytes.constData(), keyBytes.size()) != SQLITE_OK)
        engine->raise();
    // Must run after the key is set and before the first read, which is when SQLCipher derives its
    // keys and decrypts a page with these settings.
    engine->executeScript(QStringLiteral("PRAGMA cipher_page_size = %1;"
                                         "PRAGMA kdf_iter = %2;"
                                         "PRAGMA cipher_use_hmac = ON;")
                              .arg(PageSize)
                              .arg(KdfIterations));

    // A wrong key only shows at the first read.
    const int probe = sqlite3_exec(db, "SELECT count(*) FROM sqlite_master;", nullptr, nullptr, nullptr);
    // A remembered derivation that does not fit is dropped and the key derived anew.
    if (probe == SQLITE_NOTADB && !create && !rederived && forgetDerivedKey(path, key)) {
        // Closes the failed connection before the file is opened anew. Passing true keeps a second
        // mismatch from trying again, so it ends in one of the errors below.
        engine.reset();
        return openKeyed(path, key, create, true);
    }
    if (probe == SQLITE_NOTADB) {
        if (looksLikeEncryptedDatabase(path))
            throw DbError(probe, tr("The configured key does not open the database file \"%1\".").arg(path),
                          DbError::Kind::WrongKey);
        throw DbError(probe, tr("The file \"%1\" is not a Rollbook database.").arg(path),
                      DbError::Kind::NotADatabase);
    }
    // Other failures, such as a lock held beyond the timeout, say nothing about the key and keep
    // the engine's own code.
    if (probe != SQLITE_OK)
        engine->raise();

    registerCaseFolding(db);
    // SQLite keeps this setting per connection and does not store it in the file, so each opening
    // has to state it.
    engine->executeScript(QStringLiteral("PRAGMA foreign_keys = ON;"));
    return engine;
}

// Reads the connection's latest error, so it must be called straight after the call that failed.
void FileEngine::raise() const
{
    throw DbError::fromEngine(sqlite3_extended_errcode(m_db), QString::fromUtf8(sqlite3_errmsg(m_db)));
}

std::unique_ptr<StatementEngine> FileEngine::prepare(const QString& sql)
{
    return std::make_unique<FileStatement>(*this, sql);
}

void FileEngine::executeScript(const QString& sql)
{
    char* error = nullptr;
    // Execution stops at the first statement that fails; outside a transaction, those before it
    // stay in effect. The message is allocated by SQLite, so it is copied and then freed.
    if (sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, &error) != SQLITE_OK) {
        const QString message = QString::fromUtf8(error);
        sqlite3_free(error);
        throw DbError::fromEngine(sqlite3_extended_errcode(m_db), message);
    }
}

void FileEngine::beginWrite()
{
    // Waits up to the 3000 ms busy timeout for another writer, and fails when this connection is
    // already in a transaction.
    executeScript(QStringLiteral("BEGIN IMMEDIATE"));
}

bool FileEngine::inTransaction() const
{
    // SQLite turns autocommit off at BEGIN and on again at COMMIT or ROLLBACK.
    return sqlite3_get_autocommit(m_db) == 0;
}

qint64 FileEngine::lastInsertId()
{
    return sqlite3_last_insert_rowid(m_db);
}

qint64 FileEngine::othersVersion()
{
    // This number does not move for commits of this connection itself, and it means something only
    // when compared with an earlier value read through the same connection.
    FileStatement dataVersion(*this, QStringLiteral("PRAGMA data_version"));
    dataVersion.step();
    return dataVersion.columnInteger(0);
}

bool FileEngine::canWrite() const
{
    // The folder must be writable as well as the file, because SQLite creates its journal beside
    // the database.
    return sqlite3_db_readonly(m_db, "main") == 0 && QFileInfo(QFileInfo(m_path).absolutePath()).isWritable();
}

} // namespace rb::engine

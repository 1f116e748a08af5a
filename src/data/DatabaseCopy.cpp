#include "DatabaseCopy.h"

#include "CaseFolding.h"
#include "Clock.h"
#include "Database.h"
#include "DatabaseSetup.h"
#include "HistoryChain.h"
#include "PartFile.h"
#include "Schema.h"
#include "SchemaUpgrade.h"
#include "ServerEngine.h"
#include "ServerSchema.h"
#include "Transaction.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QSet>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sqlcipher/sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

namespace rb {
namespace {

constexpr auto OwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

QString native(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

QString systemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

// Whether both paths name one file, however they reach it (a symbolic or
// hard link, a bind mount of its folder).
bool isSameFile(const QString& one, const QString& other)
{
    struct stat first = {};
    struct stat second = {};
    return ::stat(QFile::encodeName(one).constData(), &first) == 0 &&
           ::stat(QFile::encodeName(other).constData(), &second) == 0 && first.st_dev == second.st_dev &&
           first.st_ino == second.st_ino;
}

// Flushes a file (or a folder's list of names) to the disk.
bool syncPath(const QString& path, bool folder)
{
    const int fd = ::open(QFile::encodeName(path).constData(), folder ? O_RDONLY | O_DIRECTORY : O_RDONLY);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

// A new keyed database in the empty temporary file; the folder's fault when it cannot be made.
Connection createKeyed(const PartFile& part, const QString& key)
{
    try {
        return Connection::createInEmptyFile(part.path(), key);
    } catch (const DbError& error) {
        throw DbError(error.number(), QStringLiteral("The folder \"%1\" cannot be written.")
                                          .arg(native(QFileInfo(part.path()).absolutePath())));
    }
}

// Page by page through SQLite's online backup; the destination's key encrypts the copy.
void copyDatabase(Connection& source, Connection& destination)
{
    sqlite3_backup* backup = sqlite3_backup_init(destination.handle(), "main", source.handle(), "main");
    if (!backup)
        destination.raise();
    destination.markChanged();
    const int stepped = sqlite3_backup_step(backup, -1);
    const int finished = sqlite3_backup_finish(backup);
    if (stepped != SQLITE_DONE || finished != SQLITE_OK) {
        const int code = stepped != SQLITE_DONE ? stepped : finished;
        throw DbError(code, QStringLiteral("The copy could not be written in full: %1")
                                .arg(QString::fromUtf8(sqlite3_errstr(code))));
    }
}

// A byte-for-byte copy, owner-only and on the disk before it counts; it
// does not need the file to open, so a damaged database is kept as it is.
void copyFileSynced(const QString& from, const QString& to)
{
    QFile source(from);
    QFile copy(to);
    if (!source.open(QIODevice::ReadOnly))
        throw DbError(SQLITE_CANTOPEN,
                      QStringLiteral("\"%1\" cannot be read: %2").arg(native(from), source.errorString()));
    if (!copy.open(QIODevice::WriteOnly | QIODevice::NewOnly, OwnerOnly))
        throw DbError(SQLITE_CANTOPEN,
                      QStringLiteral("\"%1\" cannot be written: %2").arg(native(to), copy.errorString()));
    bool written = true;
    while (written && !source.atEnd()) {
        const QByteArray block = source.read(1 << 16);
        written = !block.isEmpty() && copy.write(block) == block.size();
    }
    written = written && copy.flush() && ::fsync(copy.handle()) == 0;
    const QString reason = copy.error() != QFileDevice::NoError ? copy.errorString() : systemError();
    copy.close();
    if (!written) {
        QFile::remove(to);
        throw DbError(SQLITE_IOERR,
                      QStringLiteral("\"%1\" could not be written: %2").arg(native(to), reason));
    }
}

struct ProgramTable
{
    const char* name;
    const QList<schema::Column>& columns;
};

// The tables of the program at a schema version, with their columns as this
// program makes them.
QList<ProgramTable> programTables(int version)
{
    QList<ProgramTable> tables = {
        {"TeBio", schema::teBioColumns()},
        {"TebioTrans", schema::teBioTransColumns()},
        {"Emptab", schema::empTabColumns()},
        {"Custom", schema::customColumns()},
    };
    if (version >= 2)
        tables.append(
            {{"History", schema::historyColumns()}, {"HistoryHeads", schema::historyHeadsColumns()}});
    return tables;
}

// Copies the rows of the program's tables of the file's version, column by
// column, into a database that has the program's schema and nothing else.
// Table and column names come from the program's own tables, never from the
// file, so nothing of the file's schema (a trigger, a view, an index,
// another table) comes along. A file of an older version starts its history
// as an upgrade does.
// The columns of a program table, quoted, in stored order.
QString columnList(const ProgramTable& table)
{
    QStringList columns = schema::columnNames(table.columns);
    for (QString& column : columns)
        column = QLatin1Char('"') + column + QLatin1Char('"');
    return columns.join(QStringLiteral(", "));
}

// Copies every row of one program table, inside the caller's transaction.
void copyTableRows(Connection& from, Connection& to, const ProgramTable& table)
{
    const QString list = columnList(table);
    const int count = int(table.columns.size());
    const QString name = QString::fromLatin1(table.name);
    Statement read(from, QStringLiteral("SELECT %1 FROM \"%2\"").arg(list, name));
    Statement write(to,
                    QStringLiteral("INSERT INTO \"%1\" (%2) VALUES (%3)")
                        .arg(name, list, QStringList(count, QStringLiteral("?")).join(QStringLiteral(", "))));
    while (read.step()) {
        for (int column = 0; column < count; ++column)
            write.bind(column + 1, read.value(column));
        try {
            write.step();
        } catch (const DbError& error) {
            const int primary = error.number() & 0xff;
            if (primary != SQLITE_CONSTRAINT && primary != SQLITE_MISMATCH)
                throw;
            throw DbError(error.number(),
                          QStringLiteral("The database \"%1\" holds a row in its table %2 that this program "
                                         "cannot keep: %3")
                              .arg(native(from.path()), name, error.description()),
                          DbError::Kind::NotADatabase);
        }
        write.reset();
    }
}

void copyProgramRows(Connection& from, Connection& to)
{
    const int version = schema::storedVersion(from);
    Transaction writing(to);
    for (const ProgramTable& table : programTables(version))
        copyTableRows(from, to, table);
    if (version < schema::CurrentVersion)
        history_chain::start(to, version);
    writing.commit();
}

// One moment of a server database, however many clerks save meanwhile:
// everything read between begin and end sees the same snapshot.
class ConsistentRead
{
public:
    explicit ConsistentRead(Connection& connection)
        : m_connection(connection)
    {
        if (m_connection.isServer())
            m_connection.executeScript(QStringLiteral("BEGIN ISOLATION LEVEL REPEATABLE READ READ ONLY"));
    }
    ~ConsistentRead()
    {
        if (!m_connection.isServer())
            return;
        try {
            m_connection.executeScript(QStringLiteral("COMMIT"));
        } catch (const DbError&) {
        }
    }
    ConsistentRead(const ConsistentRead&) = delete;
    ConsistentRead& operator=(const ConsistentRead&) = delete;

private:
    Connection& m_connection;
};

// Into the restored copy: the entries of the replaced database's history
// that the backup does not hold (by hash), after the backup's own, each
// marked with the hash it had; then the restore itself. Returns how many
// were carried over. A replaced database that cannot be read has nothing
// to carry.
qint64 carryHistory(const ProgramFolder& folder, Connection& restored, const QJsonObject& restore)
{
    QList<ChainEntry> replaced;
    try {
        Connection current = openDatabase(folder);
        replaced = history_chain::entries(current);
    } catch (const DbError&) {
    }
    Transaction writing(restored);
    QSet<QString> held;
    // An entry the backup holds as carried over from elsewhere is held too.
    Statement hashes(restored,
                     QStringLiteral("SELECT Hash FROM History UNION ALL "
                                    "SELECT CarriedFrom FROM History WHERE CarriedFrom IS NOT NULL"));
    while (hashes.step())
        held.insert(QString::fromLatin1(hashes.columnBytes(0)));
    history_chain::Writer writer(restored);
    qint64 carried = 0;
    for (ChainEntry& entry : replaced) {
        // A copy carried over here of an entry the backup holds is held too.
        if (held.contains(entry.hash) || (entry.carriedFrom && held.contains(*entry.carriedFrom)))
            continue;
        entry.carriedFrom = entry.hash;
        writer.append(entry);
        ++carried;
    }
    QJsonObject details = restore;
    details.insert(QStringLiteral("carried"), carried);
    writer.append(ChainEvent{QStringLiteral("restore"), std::nullopt, std::nullopt, details});
    writing.commit();
    return carried;
}

} // namespace

DatabaseSummary summarise(Connection& connection)
{
    DatabaseSummary summary;
    summary.teachers = connection.scalar(QStringLiteral("SELECT count(*) FROM TeBio")).toLongLong();
    summary.transferred = connection.scalar(QStringLiteral("SELECT count(*) FROM TebioTrans")).toLongLong();
    summary.operators = connection.scalar(QStringLiteral("SELECT count(*) FROM Emptab")).toLongLong();
    return summary;
}

void checkProgramDatabase(Connection& connection)
{
    const QString file = native(connection.path());
    QStringList problems;
    try {
        Statement check(connection, QStringLiteral("PRAGMA integrity_check"));
        while (check.step())
            if (const QString line = check.value(0).toString(); line != QLatin1String("ok"))
                problems.append(line);
    } catch (const DbError& error) {
        problems.append(error.description());
    }
    if (!problems.isEmpty())
        throw DbError(SQLITE_CORRUPT, QStringLiteral("The file \"%1\" is damaged: %2")
                                          .arg(file, problems.mid(0, 3).join(QStringLiteral("; "))));

    requireKnownVersion(connection);
    for (const ProgramTable& table : programTables(schema::storedVersion(connection))) {
        const QString name = QString::fromLatin1(table.name);
        if (connection.scalar(QStringLiteral("SELECT type FROM sqlite_master WHERE name = ? COLLATE NOCASE"),
                              {name}) != QVariant(QStringLiteral("table")))
            throw DbError(SQLITE_NOTFOUND,
                          QStringLiteral("The file \"%1\" is not a Rollbook database: it has no table %2.")
                              .arg(file, name),
                          DbError::Kind::NotADatabase);
        QStringList stored;
        // Table names come from the fixed list above.
        Statement info(connection, QStringLiteral("PRAGMA table_info(\"%1\")").arg(name));
        while (info.step())
            stored.append(info.value(1).toString().toLower());
        if (stored.isEmpty())
            throw DbError(SQLITE_NOTFOUND,
                          QStringLiteral("The file \"%1\" is not a Rollbook database: it has no table %2.")
                              .arg(file, name),
                          DbError::Kind::NotADatabase);
        QStringList expected = schema::columnNames(table.columns);
        for (QString& column : expected)
            column = column.toLower();
        if (stored != expected)
            throw DbError(SQLITE_SCHEMA,
                          QStringLiteral("The file \"%1\" is not a Rollbook database: the columns of its "
                                         "table %2 are not those of this program.")
                              .arg(file, name),
                          DbError::Kind::NotADatabase);
    }
    if (connection.scalar(QStringLiteral("SELECT count(*) FROM Custom WHERE Key = 1")).toLongLong() == 0)
        throw DbError(SQLITE_NOTFOUND,
                      QStringLiteral("The file \"%1\" has no settings row; the program cannot start with it.")
                          .arg(file));
}

void backupDatabase(const ProgramFolder& folder, const QString& target, const QString& who)
{
    const QFileInfo info(target);
    const QString targetFolder = info.absolutePath();
    if (!QFileInfo(targetFolder).isDir())
        throw DbError(SQLITE_CANTOPEN,
                      QStringLiteral("The folder \"%1\" does not exist.").arg(native(targetFolder)));
    if (info.isDir())
        throw DbError(
            SQLITE_CANTOPEN,
            QStringLiteral("\"%1\" is a folder; the backup needs another name.").arg(native(target)));

    // Renamed over the database in use, the copy would part the program's
    // open connections from the file every later screen opens. The file
    // itself is compared, not its path: a link or a mounted folder can give
    // it another one.
    if (isSameFile(target, folder.databaseFile()))
        throw DbError(
            SQLITE_CANTOPEN,
            QStringLiteral("\"%1\" is the database in use; the backup needs another name or folder.")
                .arg(native(target)));

    removeStalePartFiles(targetFolder);
    const QString key = readDatabaseKey(folder);
    Connection source = openDatabase(folder);
    PartFile part(target);
    const QString chain = history_chain::chainId(source);
    ChainHead head;
    {
        Connection copy = createKeyed(part, key);
        if (source.isServer()) {
            // The same file as a file database's backup gives, row by row.
            schema::create(copy);
            const ConsistentRead moment(source);
            copyProgramRows(source, copy);
        } else {
            copyDatabase(source, copy);
        }
        // The copy carries the heads known so far, so a restore of it on
        // another workstation still checks them.
        head = history_chain::head(copy);
        QList<ChainHead> heads = history_chain::rememberedHeads(chain);
        heads.append(head);
        Transaction noting(copy);
        for (const ChainHead& noted : std::as_const(heads))
            if (noted.position > 0)
                copy.execute(
                    QStringLiteral("INSERT OR IGNORE INTO HistoryHeads (Position, Hash) VALUES (?, ?)"),
                    {noted.position, noted.hash});
        noting.commit();
    }
    {
        Connection check = Connection::open(part.path(), key);
        checkProgramDatabase(check);
    }
    if (!syncPath(part.path(), false))
        throw DbError(SQLITE_IOERR_FSYNC,
                      QStringLiteral("The copy could not be written to the disk: %1").arg(systemError()));
    if (std::rename(QFile::encodeName(part.path()).constData(), QFile::encodeName(target).constData()) != 0)
        throw DbError(
            SQLITE_CANTOPEN,
            QStringLiteral("The copy could not be named \"%1\": %2").arg(native(target), systemError()));
    part.renamed();
    syncPath(targetFolder, true);

    history_chain::rememberHead(chain, head);
    // A database that cannot be written still gives its copy.
    if (source.canWrite()) {
        source.setHistoryAuthor(who);
        history_chain::append(
            source, {QStringLiteral("backup"),
                     std::nullopt,
                     std::nullopt,
                     {{QStringLiteral("file"), native(QFileInfo(target).absoluteFilePath())},
                      {QStringLiteral("size"), QFileInfo(target).size()},
                      {QStringLiteral("head"), QJsonObject{{QStringLiteral("position"), head.position},
                                                           {QStringLiteral("hash"), head.hash}}}}});
    }
}

QString safetyCopyPath(const ProgramFolder& folder, const QDateTime& when, const QString& occasion)
{
    return folder.databaseDir() + QStringLiteral("/Duradev-before-") + occasion + QLatin1Char('-') +
           when.toString(QStringLiteral("yyyy-MM-dd-HHmmss")) + QStringLiteral(".db");
}

QString keepSafetyCopy(const ProgramFolder& folder, const QString& occasion)
{
    QString safety = safetyCopyPath(folder, Clock::now(), occasion);
    for (int n = 2; QFileInfo::exists(safety); ++n)
        safety = safetyCopyPath(folder, Clock::now(), occasion).chopped(3) + QStringLiteral("-%1.db").arg(n);
    copyFileSynced(folder.databaseFile(), safety);
    return safety;
}

PreparedRestore::PreparedRestore(const ProgramFolder& folder, const QString& backupFile,
                                 const QString& backupKey)
    : m_folder(folder)
    , m_backupFile(backupFile)
{
    Connection backup = [&] {
        try {
            return Connection::open(backupFile, backupKey);
        } catch (const DbError& error) {
            if (error.kind() != DbError::Kind::Statement)
                throw;
            throw DbError(error.number(), QStringLiteral("The file \"%1\" is damaged: %2")
                                              .arg(native(backupFile), error.description()));
        }
    }();
    checkProgramDatabase(backup);
    if (serverConnection(folder)) {
        // On a server the rows are replaced in place, in commit().
        m_backupKey = backupKey;
        m_summary = summarise(backup);
        return;
    }
    const QString key = readDatabaseKey(folder);
    auto part = std::make_unique<PartFile>(folder.databaseFile());
    {
        // A database of the program's own making, holding the backup's rows only.
        Connection copy = createKeyed(*part, key);
        try {
            schema::create(copy);
            copyProgramRows(backup, copy);
        } catch (const DbError& error) {
            if (error.kind() != DbError::Kind::Statement)
                throw;
            throw DbError(
                error.number(),
                QStringLiteral("The copy could not be written in full: %1").arg(error.description()));
        }
    }
    {
        Connection check = Connection::open(part->path(), key);
        checkProgramDatabase(check);
        m_summary = summarise(check);
    }
    if (!syncPath(part->path(), false))
        throw DbError(
            SQLITE_IOERR_FSYNC,
            QStringLiteral("The restored copy could not be written to the disk: %1").arg(systemError()));
    m_part = std::move(part);
}

PreparedRestore::~PreparedRestore() = default;

QString PreparedRestore::commitToServer(const QString& who)
{
    // The safety copy of a server database is a backup of it, made first.
    if (!QDir().mkpath(m_folder.databaseDir()))
        throw DbError(SQLITE_CANTOPEN,
                      QStringLiteral("The folder \"%1\" cannot be made, so nothing was restored.")
                          .arg(native(m_folder.databaseDir())));
    QString safety = safetyCopyPath(m_folder, Clock::now());
    for (int n = 2; QFileInfo::exists(safety); ++n)
        safety = safetyCopyPath(m_folder, Clock::now()).chopped(3) + QStringLiteral("-%1.db").arg(n);
    backupDatabase(m_folder, safety, who);

    Connection backup = Connection::open(m_backupFile, m_backupKey);
    Connection server = openDatabase(m_folder);
    server.setHistoryAuthor(who);
    Transaction writing(server);
    for (const ProgramTable& table : programTables(schema::CurrentVersion)) {
        if (qstrcmp(table.name, "History") == 0 || qstrcmp(table.name, "HistoryHeads") == 0)
            continue;
        // Table names come from the program's fixed list.
        server.execute(QStringLiteral("DELETE FROM \"%1\"").arg(QString::fromLatin1(table.name)));
        copyTableRows(backup, server, table);
    }
    // The server's history is never removed: the backup's entries that it
    // lacks (a backup of another database) are carried in after its own.
    QSet<QString> held;
    Statement hashes(server, QStringLiteral("SELECT Hash FROM History UNION ALL "
                                            "SELECT CarriedFrom FROM History WHERE CarriedFrom IS NOT NULL"));
    while (hashes.step())
        held.insert(QString::fromLatin1(hashes.columnBytes(0)));
    history_chain::Writer writer(server);
    qint64 carried = 0;
    const QList<ChainEntry> backupEntries =
        schema::storedVersion(backup) >= 2 ? history_chain::entries(backup) : QList<ChainEntry>();
    for (ChainEntry entry : backupEntries) {
        // The backup's copy of an entry that the server holds is held too.
        if (held.contains(entry.hash) || (entry.carriedFrom && held.contains(*entry.carriedFrom)))
            continue;
        entry.carriedFrom = entry.hash;
        writer.append(entry);
        ++carried;
    }
    writer.append(ChainEvent{QStringLiteral("restore"),
                             std::nullopt,
                             std::nullopt,
                             {{QStringLiteral("file"), native(QFileInfo(m_backupFile).absoluteFilePath())},
                              {QStringLiteral("teachers"), m_summary.teachers},
                              {QStringLiteral("transferred"), m_summary.transferred},
                              {QStringLiteral("operators"), m_summary.operators},
                              {QStringLiteral("carried"), carried}}});
    writing.commit();
    m_committed = true;
    return safety;
}

QString PreparedRestore::commit(const QString& who)
{
    if (m_committed)
        throw DbError(SQLITE_MISUSE, QStringLiteral("The backup has been restored already."));
    if (!m_part)
        return commitToServer(who);
    const QString database = m_folder.databaseFile();
    const QString journal = database + QStringLiteral("-journal");
    // A write cut short leaves a journal that SQLite plays back at the next
    // open; played onto the restored file it would damage it. An open plays
    // it back onto the file it belongs to now.
    if (QFileInfo::exists(journal)) {
        try {
            Connection current = openDatabase(m_folder);
            current.scalar(QStringLiteral("SELECT count(*) FROM sqlite_master"));
        } catch (const DbError&) {
        }
    }
    if (QFileInfo::exists(journal))
        throw DbError(SQLITE_BUSY,
                      QStringLiteral("The database file \"%1\" has an unfinished change (\"%2\") "
                                     "that could not be completed; nothing was restored.")
                          .arg(native(database), native(journal)));

    QString safety;
    try {
        safety = keepSafetyCopy(m_folder, QStringLiteral("restore"));
    } catch (const DbError& error) {
        throw DbError(error.number(),
                      QStringLiteral("The safety copy of the database could not be made, so nothing was "
                                     "restored. %1")
                          .arg(error.description()));
    }
    try {
        Connection restored = Connection::open(m_part->path(), readDatabaseKey(m_folder));
        restored.setHistoryAuthor(who);
        carryHistory(m_folder, restored,
                     {{QStringLiteral("file"), native(QFileInfo(m_backupFile).absoluteFilePath())},
                      {QStringLiteral("teachers"), m_summary.teachers},
                      {QStringLiteral("transferred"), m_summary.transferred},
                      {QStringLiteral("operators"), m_summary.operators}});
    } catch (const DbError& error) {
        QFile::remove(safety);
        throw DbError(error.number(),
                      QStringLiteral("The history of changes could not be carried into the restored copy, so "
                                     "nothing was restored. %1")
                          .arg(error.description()));
    }
    if (std::rename(QFile::encodeName(m_part->path()).constData(), QFile::encodeName(database).constData()) !=
        0) {
        const QString reason = systemError();
        QFile::remove(safety);
        throw DbError(SQLITE_CANTOPEN,
                      QStringLiteral("The restored copy could not take the place of \"%1\": %2; nothing was "
                                     "restored.")
                          .arg(native(database), reason));
    }
    m_part->renamed();
    m_committed = true;
    syncPath(m_folder.databaseDir(), true);
    refreshDerivedKey(m_folder);
    return safety;
}

namespace {

// An order-free checksum of a table's rows: each row's values (NULL told
// apart from every text) hashed, the row hashes sorted, and their list
// hashed. Both engines give every value as the same text, so equal rows
// give equal sums whatever order either engine reads them in.
QString tableChecksum(Connection& connection, const ProgramTable& table, qint64& rows)
{
    Statement read(
        connection,
        QStringLiteral("SELECT %1 FROM \"%2\"").arg(columnList(table), QString::fromLatin1(table.name)));
    std::vector<QByteArray> digests;
    const int count = int(table.columns.size());
    while (read.step()) {
        QCryptographicHash row(QCryptographicHash::Sha256);
        for (int column = 0; column < count; ++column) {
            if (read.columnType(column) == SQLITE_NULL) {
                row.addData(QByteArrayView("\xff\xff\xff\xff", 4));
                continue;
            }
            const QByteArrayView value = read.columnBytes(column);
            const quint32 length = quint32(value.size());
            const char prefix[4] = {char(length >> 24), char(length >> 16), char(length >> 8), char(length)};
            row.addData(QByteArrayView(prefix, 4));
            row.addData(value);
        }
        digests.push_back(row.result());
    }
    std::sort(digests.begin(), digests.end());
    QCryptographicHash all(QCryptographicHash::Sha256);
    for (const QByteArray& digest : digests)
        all.addData(digest);
    rows = qint64(digests.size());
    return QString::fromLatin1(all.result().toHex());
}

} // namespace

QList<TableCopyCheck> moveToServer(const ProgramFolder& folder, const QString& conninfo,
                                   const QString& programRole)
{
    if (serverConnection(folder))
        throw DbError(SQLITE_MISUSE,
                      QStringLiteral("\"%1\" already names a database server; only the database file moves.")
                          .arg(native(folder.configFile())));
    Connection file = openDatabase(folder);
    // The server keeps operator IDs unique whatever their letter case, in
    // every script; the file kept them apart only in ASCII letters.
    QHash<QByteArray, QStringList> byFolded;
    Statement ids(file, QStringLiteral("SELECT Empid FROM Emptab"));
    while (ids.step()) {
        std::string folded;
        appendFolded(ids.columnBytes(0), folded);
        byFolded[QByteArray::fromStdString(folded)].append(QString::fromUtf8(ids.columnBytes(0)));
    }
    QStringList collisions;
    for (const QStringList& same : std::as_const(byFolded))
        if (same.size() > 1)
            collisions.append(same.join(QStringLiteral(" / ")));
    if (!collisions.isEmpty())
        throw DbError(
            SQLITE_CONSTRAINT_UNIQUE,
            QStringLiteral("These operator IDs differ only in letter case, which the server does not "
                           "keep apart: %1. Change or delete all but one of each on the Operators "
                           "screen first; nothing was moved.")
                .arg(collisions.join(QStringLiteral("; "))));

    Connection server = openEmptyServerDatabase(conninfo);
    schema::create(server);
    copyProgramRows(file, server);

    QList<TableCopyCheck> checks;
    for (const ProgramTable& table : programTables(schema::CurrentVersion)) {
        TableCopyCheck check{QString::fromLatin1(table.name), 0, {}};
        qint64 serverRows = 0;
        check.checksum = tableChecksum(file, table, check.rows);
        const QString serverSum = tableChecksum(server, table, serverRows);
        if (serverRows != check.rows || serverSum != check.checksum)
            throw DbError(
                SQLITE_CORRUPT,
                QStringLiteral("The table %1 did not arrive whole on the server (%2 rows in the file, "
                               "%3 on the server); rollbook.conf still names the file. Empty the "
                               "server's database before trying again.")
                    .arg(check.table)
                    .arg(check.rows)
                    .arg(serverRows));
        checks.append(check);
    }
    if (!programRole.isEmpty())
        server_schema::grantProgramRole(server, programRole);
    writeServerConfig(folder.configFile(), programRole.isEmpty()
                                               ? conninfo
                                               : engine::ServerEngine::withUser(conninfo, programRole));
    return checks;
}

int upgradeServerDatabase(const QString& conninfo)
{
    Connection server = Connection::openServer(conninfo);
    requireKnownVersion(server);
    const int from = schema::storedVersion(server);
    upgradeSchema(server);
    return from;
}

} // namespace rb

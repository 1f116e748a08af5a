/*
 * Keeps a hash-linked log in the table History: an entry's hash covers its own fields and the hash
 * of the entry before it, so an edited row no longer matches what was stored. A Writer appends
 * entries, on the file by numbering and hashing them here, on a server by calling database
 * functions and reading back what they set. The Writer advances its own copy of the head after an
 * append, so it must stay within one transaction. Checking recomputes the links in position order,
 * then looks for heads kept in the user's settings and in the table HistoryHeads.
 */
#include "HistoryChain.h"

#include "Clock.h"
#include "Transaction.h"
#include "UserSettings.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <QJsonDocument>
#include <QSet>
#include <QSettings>
#include <QSysInfo>
#include <QUrl>
#include <algorithm>
#include <pwd.h>
#include <sodium.h>
#include <sqlcipher/sqlite3.h>
#include <unistd.h>

namespace rb::history_chain {
namespace {

// These characters open the hashed bytes. Changing them, or the order or format of a field, would
// make entries already stored fail in verify.
constexpr char EncodingTag[] = "rollbook-history-1";

void appendField(QByteArray& out, const std::optional<QByteArray>& field)
{
    // The length keeps neighbouring fields apart: "ab" then "c" encodes differently from "a" then
    // "bc". A field of 300 bytes starts with 00 00 01 2C. An empty field has length 0 and so
    // differs from an absent one.
    const quint32 length = field ? quint32(field->size()) : 0xFFFFFFFFu;
    out.append(char(length >> 24)).append(char(length >> 16)).append(char(length >> 8)).append(char(length));
    if (field)
        out.append(*field);
}

std::optional<QByteArray> utf8(const std::optional<QString>& text)
{
    if (!text)
        return std::nullopt;
    return text->toUtf8();
}

std::optional<QString> optionalText(const Statement& row, int column)
{
    // NULL and empty text must stay apart, because they encode differently and a mix-up would
    // change the recomputed hash.
    if (row.columnType(column) == SQLITE_NULL)
        return std::nullopt;
    return QString::fromUtf8(row.columnBytes(column));
}

QString text(const Statement& row, int column)
{
    return QString::fromUtf8(row.columnBytes(column));
}

// A place as one key of the settings' group (a path's slashes would make groups).
QString headsKey(const QString& place)
{
    // For example, "file:/a/b" becomes the key "file%3A%2Fa%2Fb" in the group HistoryHeads.
    return QStringLiteral("HistoryHeads/") + QString::fromLatin1(QUrl::toPercentEncoding(place));
}

const QString HeadQuery = QStringLiteral("SELECT Position, Hash FROM History ORDER BY Position DESC LIMIT 1");

} // namespace

const QString& firstPrevious()
{
    static const QString zeros(64, QLatin1Char('0'));
    return zeros;
}

// The field hash is left out, being the result computed from these bytes; everything else in the
// entry is covered.
QByteArray canonicalEncoding(const ChainEntry& entry)
{
    QByteArray out(EncodingTag);
    appendField(out, QByteArray::number(entry.position));
    appendField(out, entry.at.toUtf8());
    appendField(out, entry.who.toUtf8());
    appendField(out, entry.workstation.toUtf8());
    appendField(out, entry.kind.toUtf8());
    appendField(out, utf8(entry.registerName));
    appendField(out, entry.teacher ? std::optional(QByteArray::number(*entry.teacher)) : std::nullopt);
    // The details go in as the stored bytes, without parsing, so even another key order or spacing
    // gives another hash.
    appendField(out, entry.details);
    appendField(out, utf8(entry.carriedFrom));
    appendField(out, entry.previous.toUtf8());
    return out;
}

QString hashOf(const ChainEntry& entry)
{
    const QByteArray bytes = canonicalEncoding(entry);
    unsigned char digest[crypto_hash_sha256_BYTES];
    crypto_hash_sha256(digest, reinterpret_cast<const unsigned char*>(bytes.constData()),
                       static_cast<unsigned long long>(bytes.size()));
    // The 32 bytes become 64 hex digits, as long as the zeros that firstPrevious returns.
    return QString::fromLatin1(
        QByteArray(reinterpret_cast<const char*>(digest), crypto_hash_sha256_BYTES).toHex());
}

QString timestamp(const QDateTime& when)
{
    const int offset = when.offsetFromUtc() / 60;
    // The sign is split off first, or both parts would carry it. An offset of -12600 seconds is
    // -210 minutes, magnitude 210, written "-03:30".
    const int magnitude = offset < 0 ? -offset : offset;
    return when.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) + QLatin1Char(offset < 0 ? '-' : '+') +
           QStringLiteral("%1:%2")
               .arg(magnitude / 60, 2, 10, QLatin1Char('0'))
               .arg(magnitude % 60, 2, 10, QLatin1Char('0'));
}

const QString& workstation()
{
    // Read once per process, so a host renamed while the program runs keeps its earlier name in
    // the entries.
    static const QString name = QSysInfo::machineHostName();
    return name;
}

QByteArray detailsText(const QJsonObject& details)
{
    // QJsonObject keeps its keys sorted, so the compact form is canonical.
    return QJsonDocument(details).toJson(QJsonDocument::Compact);
}

const QString& columnList()
{
    // The column numbers in entryOf and the bind positions 1 to 11 in Writer::append follow this
    // order; change all three together.
    static const QString columns = QStringLiteral(
        "Position, At, Who, Workstation, Kind, Register, TeacherNo, Details, CarriedFrom, Previous, Hash");
    return columns;
}

ChainEntry entryOf(const Statement& row)
{
    ChainEntry entry;
    entry.position = row.columnInteger(0);
    entry.at = text(row, 1);
    entry.who = text(row, 2);
    entry.workstation = text(row, 3);
    entry.kind = text(row, 4);
    entry.registerName = optionalText(row, 5);
    // A NULL leaves teacher absent, as it was when the entry was hashed; a number put in its place
    // would break the hash.
    if (row.columnType(6) != SQLITE_NULL)
        entry.teacher = row.columnInteger(6);
    entry.details = row.columnBytes(7).toByteArray();
    entry.carriedFrom = optionalText(row, 8);
    entry.previous = text(row, 9);
    entry.hash = text(row, 10);
    return entry;
}

namespace {

// A history whose table is gone is told so in words, not by the engine's
// "no such table".
[[noreturn]] void rethrowForMissingHistory(Connection& connection, const DbError& error)
{
    // The table is looked up only after a failed statement. If it still has columns, the failure
    // had another cause and the error goes on unchanged.
    if (error.kind() != DbError::Kind::Statement ||
        connection.tableColumns(QStringLiteral("History")).size() > 0)
        throw error;
    throw DbError(error.number(),
                  QCoreApplication::translate(
                      "HistoryChain",
                      "The history of changes is missing from the database \"%1\": its table was "
                      "removed outside the program, so nothing can be recorded or changed. The "
                      "administrator can still log in and restore a backup on the Backup screen.")
                      .arg(connection.path()),
                  DbError::Kind::HistoryMissing);
}

// On a server the owner's functions append (they set position, previous,
// hash and, for an operation, the time); on the file the writer inserts.
QString appendStatement(const Connection& connection, bool carried)
{
    // The eleven placeholders match columnList. The server's functions take fewer: rollbook_carry
    // is given the entry's time and carriedFrom, rollbook_declare neither.
    if (!connection.isServer())
        return QStringLiteral("INSERT INTO History (%1) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
            .arg(columnList());
    return carried ? QStringLiteral("SELECT * FROM rollbook_carry(?, ?, ?, ?, ?, ?, ?, ?)")
                   : QStringLiteral("SELECT * FROM rollbook_declare(?, ?, ?, ?, ?, ?)");
}

void bindOptional(Statement& statement, int index, const std::optional<QString>& text)
{
    if (text)
        statement.bindText(index, text->toUtf8());
    else
        statement.bindNull(index);
}

void bindOptional(Statement& statement, int index, std::optional<qint64> number)
{
    if (number)
        statement.bindInteger(index, *number);
    else
        statement.bindNull(index);
}

} // namespace

Writer::Writer(Connection& connection)
    : m_connection(connection)
{
    // On the file a missing table shows here, when the writer is made, and not at the first
    // append.
    try {
        m_insert.emplace(connection, appendStatement(connection, false));
        // On a server the owner's function finds the head itself: reading it
        // here would cost every save a round trip.
        if (!connection.isServer())
            m_head = history_chain::head(connection);
    } catch (const DbError& error) {
        rethrowForMissingHistory(connection, error);
    }
    m_at = timestamp(Clock::now());
}

Writer::~Writer() = default;

void Writer::append(ChainEntry& entry)
{
    if (m_connection.isServer()) {
        appendOnServer(entry);
        return;
    }
    // After a head at position 41 the entry becomes 42 and takes the head's hash as previous. In
    // an empty chain the head is at 0, so the entry becomes 1 and follows the 64 zeros.
    entry.position = m_head.position + 1;
    entry.previous = m_head.position == 0 ? firstPrevious() : m_head.hash;
    // The hash covers position and previous, so both must be set before it is computed.
    entry.hash = hashOf(entry);
    Statement& insert = *m_insert;
    // SQLite refuses new bindings on a statement that was stepped and not reset, and this one is
    // used again for each entry.
    insert.reset();
    insert.bindInteger(1, entry.position);
    insert.bindText(2, entry.at.toUtf8());
    insert.bindText(3, entry.who.toUtf8());
    insert.bindText(4, entry.workstation.toUtf8());
    insert.bindText(5, entry.kind.toUtf8());
    bindOptional(insert, 6, entry.registerName);
    bindOptional(insert, 7, entry.teacher);
    insert.bindText(8, entry.details);
    bindOptional(insert, 9, entry.carriedFrom);
    insert.bindText(10, entry.previous.toLatin1());
    insert.bindText(11, entry.hash.toLatin1());
    insert.step();
    // The head moves only once the row is in. If the step throws, the head still names the last
    // stored entry.
    m_head = {entry.position, entry.hash};
}

void Writer::appendOnServer(ChainEntry& entry)
{
    const bool carried = entry.carriedFrom.has_value();
    // Prepared at the first carried entry and then kept, so a writer that carries nothing never
    // prepares it.
    if (carried && !m_carry)
        m_carry.emplace(m_connection, appendStatement(m_connection, true));
    Statement& call = carried ? *m_carry : *m_insert;
    call.reset();
    if (carried) {
        call.bindText(1, entry.at.toUtf8());
        call.bindText(2, entry.who.toUtf8());
        call.bindText(3, entry.workstation.toUtf8());
        call.bindText(4, entry.kind.toUtf8());
        bindOptional(call, 5, entry.registerName);
        bindOptional(call, 6, entry.teacher);
        call.bindText(7, entry.details);
        call.bindText(8, entry.carriedFrom->toUtf8());
    } else {
        // The order differs from the carried call: who and workstation come last, and no time is
        // sent.
        call.bindText(1, entry.kind.toUtf8());
        bindOptional(call, 2, entry.registerName);
        bindOptional(call, 3, entry.teacher);
        call.bindText(4, entry.details);
        call.bindText(5, entry.who.toUtf8());
        call.bindText(6, entry.workstation.toUtf8());
    }
    try {
        call.step();
    } catch (const DbError& error) {
        rethrowForMissingHistory(m_connection, error);
    }
    // The caller's entry takes the values the server returned, including the time, so it shows
    // what was stored and the head can follow it.
    entry.position = call.columnInteger(0);
    entry.at = text(call, 1);
    entry.previous = text(call, 2);
    entry.hash = text(call, 3);
    m_head = {entry.position, entry.hash};
}

void Writer::append(const ChainEvent& event)
{
    append(event.kind, event.registerName, event.teacher, detailsText(event.details));
}

void Writer::append(const QString& kind, const std::optional<QString>& registerName,
                    std::optional<qint64> teacher, const QByteArray& details)
{
    // Both event overloads come through here and end in append(ChainEntry&). carriedFrom stays
    // absent, which on a server selects rollbook_declare.
    ChainEntry entry;
    entry.at = m_at;
    entry.who = m_connection.historyAuthor();
    entry.workstation = workstation();
    entry.kind = kind;
    entry.registerName = registerName;
    entry.teacher = teacher;
    entry.details = details;
    append(entry);
}

void append(Connection& connection, const ChainEvent& event)
{
    if (connection.inTransaction()) {
        Writer(connection).append(event);
        return;
    }
    // The transaction must open before the Writer is made, since on the file its constructor reads
    // the head. Read earlier, the head could be overtaken by another writer and two entries would
    // claim one position.
    Transaction transaction(connection);
    Writer(connection).append(event);
    transaction.commit();
}

QString startedBy(const Connection& connection)
{
    if (!connection.historyAuthor().isEmpty())
        return connection.historyAuthor();
    // Before anyone logs on (the setup tool, an upgrade at start-up): the
    // program and the workstation's account that ran it.
    QString account;
    // getpwuid returns null for an account it cannot find. The name then comes from USER, and if
    // that is empty too, the program's name stands alone.
    if (const passwd* user = getpwuid(geteuid()))
        account = QString::fromLocal8Bit(user->pw_name);
    if (account.isEmpty())
        account = qEnvironmentVariable("USER");
    const QString program = QCoreApplication::applicationName();
    return account.isEmpty() ? program : QStringLiteral("%1 (account %2)").arg(program, account);
}

void start(Connection& connection, std::optional<int> fromVersion)
{
    // sodium_init returns 1 when the library is already initialised, so only a negative result is
    // a failure. It has to come before the random bytes are drawn.
    if (sodium_init() < 0)
        throw std::runtime_error("libsodium could not be initialised");
    unsigned char nonce[16];
    randombytes_buf(nonce, sizeof nonce);
    // The 16 random bytes, as 32 hex digits, enter the first entry's details and so its hash. Two
    // histories started in the same second by the same person still get different chain ids.
    QJsonObject details{
        {QStringLiteral("chain"),
         QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(nonce), sizeof nonce).toHex())},
        {QStringLiteral("by"), startedBy(connection)}};
    if (fromVersion)
        details.insert(QStringLiteral("fromVersion"), *fromVersion);
    append(connection, {QStringLiteral("history.started"), std::nullopt, std::nullopt, details});
}

ChainHead head(Connection& connection)
{
    Statement newest(connection, HeadQuery);
    // An empty table gives position 0, which Writer and rememberHead both take to mean that there
    // is no entry yet.
    if (!newest.step())
        return {};
    return {newest.columnInteger(0), text(newest, 1)};
}

QString chainId(Connection& connection)
{
    return connection.scalar(QStringLiteral("SELECT Hash FROM History ORDER BY Position LIMIT 1")).toString();
}

QList<ChainEntry> entries(Connection& connection)
{
    QList<ChainEntry> list;
    Statement rows(connection, QStringLiteral("SELECT %1 FROM History ORDER BY Position").arg(columnList()));
    while (rows.step())
        list.append(entryOf(rows));
    return list;
}

ChainCheck verify(Connection& connection, const QList<ChainHead>& remembered)
{
    ChainCheck check;
    // Only the first break is kept and later calls change nothing, so the order of the checks
    // below decides which problem is reported.
    auto breakAt = [&check](qint64 position, const QString& problem) {
        if (!check.whole)
            return;
        check.whole = false;
        check.brokenAt = position;
        check.problem = problem;
    };

    // Filled during the walk for the head checks after it: the stored hash at each position, and
    // the hashes that carried entries name as their origin.
    QHash<qint64, QString> hashes;
    QSet<QString> carried;
    qint64 expected = 1;
    QString previous = firstPrevious();
    Statement rows(connection, QStringLiteral("SELECT %1 FROM History ORDER BY Position").arg(columnList()));
    while (rows.step()) {
        const ChainEntry entry = entryOf(rows);
        // Rows come sorted, so a position below the expected one is a duplicate or, at the very
        // start, a number below 1.
        if (entry.position != expected)
            breakAt(entry.position,
                    entry.position > expected
                        ? QCoreApplication::translate("HistoryChain", "Entries before entry %1 are missing.")
                              .arg(entry.position)
                        : QCoreApplication::translate("HistoryChain", "Entry %1 is out of order.")
                              .arg(entry.position));
        else if (entry.previous != previous)
            breakAt(entry.position,
                    QCoreApplication::translate(
                        "HistoryChain",
                        "Entry %1 does not follow the entry before it: an entry was removed or "
                        "inserted there.")
                        .arg(entry.position));
        else if (hashOf(entry) != entry.hash)
            breakAt(entry.position,
                    QCoreApplication::translate("HistoryChain", "Entry %1 was changed after it was written.")
                        .arg(entry.position));
        hashes.insert(entry.position, entry.hash);
        if (entry.carriedFrom)
            carried.insert(*entry.carriedFrom);
        check.head = {entry.position, entry.hash};
        previous = entry.hash;
        // The walk goes on from the entry just read, even after a break. With 5 expected and 7
        // read, the break is at 7 and 8 is expected next.
        expected = entry.position + 1;
    }

    // A head counts as held when its hash stands at its own position, or when an entry carried
    // over names that hash, whatever position it has now.
    const auto held = [&](const ChainHead& head) {
        return hashes.value(head.position) == head.hash || carried.contains(head.hash);
    };
    // What this workstation saw of the history, none of it left (or not its
    // beginning): another history stands in its place.
    if (!remembered.isEmpty()) {
        // The list is not empty here, so max_element returns an element that can be read.
        const auto newest =
            std::max_element(remembered.begin(), remembered.end(),
                             [](const ChainHead& a, const ChainHead& b) { return a.position < b.position; });
        // Catches a chain begun anew that has grown past the old heads: with 1 and 40 remembered
        // and 50 new entries, position 1 now has another hash.
        const bool firstGone = std::any_of(remembered.begin(), remembered.end(), [&](const ChainHead& head) {
            return head.position == 1 && !held(head);
        });
        if (firstGone || std::none_of(remembered.begin(), remembered.end(), held))
            breakAt(newest->position,
                    QCoreApplication::translate(
                        "HistoryChain", "The history was replaced or emptied: entry %1, the newest this "
                                        "workstation saw, and the entries before it are no longer in it.")
                        .arg(newest->position));
    }

    // Heads noted in the database join only now, so the test for a replaced history rests on the
    // workstation's own memory alone.
    QList<ChainHead> heads = remembered;
    Statement noted(connection, QStringLiteral("SELECT Position, Hash FROM HistoryHeads ORDER BY Position"));
    while (noted.step())
        heads.append({noted.columnInteger(0), text(noted, 1)});
    for (const ChainHead& head : std::as_const(heads)) {
        if (held(head))
            continue;
        // With the newest entry at 115, a missing head at 120 means the end was cut off, while one
        // at 110 means an entry within the chain is gone or different.
        breakAt(head.position,
                head.position > check.head.position
                    ? QCoreApplication::translate("HistoryChain",
                                                  "The newest entries, up to entry %1 that was seen before, "
                                                  "are missing.")
                          .arg(head.position)
                    : QCoreApplication::translate("HistoryChain",
                                                  "Entry %1, seen before, is no longer in the history.")
                          .arg(head.position));
    }
    return check;
}

QString placeOf(Connection& connection)
{
    if (connection.isServer())
        return QStringLiteral("postgresql:") + connection.path();
    const QFileInfo file(connection.path());
    // The canonical path resolves symbolic links, so two ways to one file share their heads. It is
    // empty when the file does not exist, and the absolute path then serves.
    const QString canonical = file.canonicalFilePath();
    return QStringLiteral("file:") + (canonical.isEmpty() ? file.absoluteFilePath() : canonical);
}

QList<ChainHead> rememberedHeads(const QString& place)
{
    QList<ChainHead> heads;
    const QStringList stored = userSettings().value(headsKey(place)).toStringList();
    for (const QString& item : stored) {
        // An item reads "42:" followed by the hash. One without a colon, with nothing before it or
        // without a number there is skipped.
        const qsizetype colon = item.indexOf(QLatin1Char(':'));
        bool ok = false;
        const qint64 position = item.left(colon).toLongLong(&ok);
        if (colon > 0 && ok)
            heads.append({position, item.mid(colon + 1)});
    }
    return heads;
}

void rememberHead(Connection& connection, const ChainHead& head)
{
    if (head.position == 0)
        return;
    const QString key = headsKey(placeOf(connection));
    QSettings store = userSettings();
    QStringList stored = store.value(key).toStringList();
    // Read from the database each time. A chain begun anew adds its first entry beside the old
    // one, which stays in the list for verify to miss.
    const ChainHead first{1, chainId(connection)};
    for (const ChainHead& remembered : {first, head}) {
        const QString item = QString::number(remembered.position) + QLatin1Char(':') + remembered.hash;
        // An empty hash would name no entry, and an item already in the list is not added twice.
        if (!remembered.hash.isEmpty() && !stored.contains(item))
            stored.append(item);
    }
    store.setValue(key, stored);
    store.sync();
}

} // namespace rb::history_chain

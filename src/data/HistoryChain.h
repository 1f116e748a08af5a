#pragma once

#include "Connection.h"

#include <QByteArray>
#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <optional>

namespace rb {

// The chain mechanics of the history of changes (the table History, see
// schema::addHistoryTables): the canonical encoding of an entry and its
// hash, appending inside the writer's transaction, checking the chain, and
// the heads remembered outside it. The register layer's History builds the
// entries people read on top of this.

// One entry as stored. Optional fields are NULL when absent.
struct ChainEntry
{
    qint64 position = 0;
    QString at; // ISO 8601 with the UTC offset, to the second
    QString who;
    QString workstation;
    QString kind;
    std::optional<QString> registerName; // "serving", "transferred"
    std::optional<qint64> teacher;
    QByteArray details; // compact JSON as UTF-8, keys sorted
    std::optional<QString> carriedFrom;
    QString previous;
    QString hash;
};

struct ChainHead
{
    qint64 position = 0;
    QString hash;
    bool operator==(const ChainHead&) const = default;
};

struct ChainCheck
{
    bool whole = true;
    // Where the chain breaks first (the position of the first entry that does
    // not follow from the one before), or the remembered head that is missing.
    qint64 brokenAt = 0;
    QString problem; // for people: what is wrong, empty when whole
    ChainHead head;  // the newest entry
};

// What a writer records; when, who and where are added on appending.
struct ChainEvent
{
    QString kind;
    std::optional<QString> registerName = {};
    std::optional<qint64> teacher = {};
    QJsonObject details = {};
};

namespace history_chain {

// The `previous` of the first entry: 64 zeros.
const QString& firstPrevious();
// The bytes hashed for an entry: "rollbook-history-1", then each field from
// position to previous as a 4-byte big-endian length and its UTF-8 bytes
// (numbers as decimal text), NULL as the length 0xFFFFFFFF alone.
QByteArray canonicalEncoding(const ChainEntry& entry);
// SHA-256 of the canonical encoding, lower-case hex.
QString hashOf(const ChainEntry& entry);
// "2026-12-14T09:30:00+05:30"
QString timestamp(const QDateTime& when);
// The workstation's name as entries record it.
const QString& workstation();
// Details as stored: compact JSON, keys sorted.
QByteArray detailsText(const QJsonObject& details);

// Appends entries to the chain inside a transaction the caller holds (an
// immediate one, so other writers wait and the chain cannot fork). Each
// entry takes the next position and the hash of the one before.
class Writer
{
public:
    explicit Writer(Connection& connection);
    ~Writer();
    // Fills position, previous and hash; when, who and workstation are
    // taken as given for an entry carried from elsewhere (carriedFrom set),
    // and on the file. On a server the owner's functions append, and an
    // entry of this database's own takes the server's time.
    void append(ChainEntry& entry);
    // An event by the connection's author on this workstation, at the time
    // the writer was made (on a server, the transaction's): the entries of
    // one transaction stand together, so they carry one time.
    void append(const ChainEvent& event);
    // The same with the details given as their stored text (compact JSON,
    // keys sorted), for writers that make it without a QJsonObject.
    void append(const QString& kind, const std::optional<QString>& registerName,
                std::optional<qint64> teacher, const QByteArray& details);
    // The newest entry this writer appended (on the file, the head it started
    // from before that).
    const ChainHead& head() const { return m_head; }

private:
    void appendOnServer(ChainEntry& entry);

    Connection& m_connection;
    std::optional<Statement> m_insert;
    std::optional<Statement> m_carry;
    ChainHead m_head;
    QString m_at;
};

// Appends one event: inside the caller's transaction when one is open,
// else in an immediate transaction of its own.
void append(Connection& connection, const ChainEvent& event);

// Who starts a history: the connection's author, or before anyone logged
// on, the program and the account of the workstation that runs it
// ("rollbook-setup (account clerk)").
QString startedBy(const Connection& connection);
// Records the start of a database's history (its first entry), with a
// random name that sets this chain apart from every other and who started
// it (`by`); `fromVersion` is the schema version an upgraded database had.
void start(Connection& connection, std::optional<int> fromVersion = std::nullopt);

// The newest entry's position and hash; position 0 for an empty chain.
ChainHead head(Connection& connection);
// The first entry's hash: the chain's name.
QString chainId(Connection& connection);
// Every entry, in position order.
QList<ChainEntry> entries(Connection& connection);
// One entry of a statement that selects the columns in stored order.
ChainEntry entryOf(const Statement& row);
// The columns in stored order, for SELECTs that read whole entries.
const QString& columnList();

// Whether every entry follows from the one before, and every remembered
// head (and every head noted in the database) is still in the chain or was
// carried over into it by a restore. When the remembered heads are there
// but none of them is in the chain, or the first of them is not, the
// history was replaced or emptied.
ChainCheck verify(Connection& connection, const QList<ChainHead>& remembered);

// Where the database is, as this workstation names it: the file's path, or
// the server and database. Heads are remembered by place, never by anything
// stored in the database, which whoever rewrites it could rewrite too.
QString placeOf(Connection& connection);
// Heads remembered in the per-user settings for a place.
QList<ChainHead> rememberedHeads(const QString& place);
// Remembers `head` for the connection's database, with its first entry:
// a history begun anew after it was emptied then shows.
void rememberHead(Connection& connection, const ChainHead& head);

} // namespace history_chain
} // namespace rb

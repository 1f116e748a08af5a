#pragma once

#include "data/HistoryChain.h"
#include "registers/TeacherRegister.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <optional>

namespace rb {

class Connection;

// The history of changes: an append-only list of entries in the database's
// table History, each chained to the one before by a SHA-256 hash over a
// canonical byte encoding of its fields, so that an entry edited, removed or
// inserted outside the program breaks the chain.
//
// The table (schema version 2):
//   Position     INTEGER PRIMARY KEY  1, 2, 3, ... in the order written
//   At           TEXT NOT NULL        the program's clock, ISO 8601 with the UTC
//                                     offset, to the second (2026-12-14T09:30:00+05:30)
//   Who          TEXT NOT NULL        "Administrator", an operator's ID, or empty
//                                     before anyone logged on
//   Workstation  TEXT NOT NULL        the host name
//   Kind         TEXT NOT NULL        one of the codes of namespace history below
//   Register     TEXT                 "serving", "transferred" or NULL
//   TeacherNo    INTEGER              the teacher's number in that register, or NULL
//   Details      TEXT NOT NULL        a compact JSON object, keys sorted
//   CarriedFrom  TEXT                 for an entry carried over from a replaced
//                                     database by a restore: that entry's hash
//   Previous     TEXT NOT NULL        the previous entry's hash (64 zeros for the first)
//   Hash         TEXT NOT NULL        this entry's hash, lower-case hex
// (The position keeps one chain: two writers cannot both add the entry
// after the same head. The hashes are not indexed, which would make every
// write scatter over two indexes of random keys.)
// Triggers refuse every UPDATE and DELETE of History.
//
// Canonical encoding, hashed with SHA-256: the ASCII text "rollbook-history-1",
// then each field in the order above (Position as decimal text, TeacherNo as
// decimal text) as a 4-byte big-endian length and its UTF-8 bytes; NULL is the
// length 0xFFFFFFFF with no bytes. Hash is not part of its own encoding.
namespace history {
// Kinds of entry. Details each carries, by kind:
inline constexpr char TeacherAdded[] = "teacher.added";       // values: {column: value}
inline constexpr char TeacherEdited[] = "teacher.edited";     // changes: {column: [old, new]}
inline constexpr char TeacherDeleted[] = "teacher.deleted";   // values
inline constexpr char TeacherLeft[] = "teacher.left";         // from, fromNumber, reason, date, school
inline constexpr char TeacherReturned[] = "teacher.returned"; // from, fromNumber
inline constexpr char TeacherImported[] = "teacher.imported"; // values (the import's entry names the file)
inline constexpr char ImportRun[] = "import";                 // file, added, refused
inline constexpr char Exported[] = "export";                  // list, rows, file, format
inline constexpr char Printed[] = "print";                    // list, rows, printer
inline constexpr char BackupMade[] = "backup";                // file, size, head
inline constexpr char Restored[] = "restore";               // file, teachers, transferred, operators, carried
inline constexpr char PicturesCopied[] = "pictures.copied"; // from, to, files
inline constexpr char LoggedOn[] = "logon";                 // as
inline constexpr char LogOnFailed[] = "logon.failed";       // as, name (as typed; never a password)
inline constexpr char LoggedOff[] = "logoff";
inline constexpr char OperatorAdded[] = "operator.added"; // id, name
inline constexpr char OperatorChanged[] =
    "operator.changed"; // id, changes ("password changed", never a value)
inline constexpr char OperatorDeleted[] = "operator.deleted"; // id, name
inline constexpr char SettingsApplied[] = "settings.applied"; // changes ("password changed", never a value)
inline constexpr char SettingsReset[] = "settings.reset";     // changes
inline constexpr char PasswordHashed[] =
    "password.hashed"; // id, or as: a password kept in the clear now hashed
inline constexpr char HistoryStarted[] =
    "history.started"; // by, chain, fromVersion: first entry of every database
inline constexpr char HistoryVerified[] = "history.verified"; // whole, head
} // namespace history

struct HistoryEntry
{
    qint64 position = 0;
    QDateTime at;
    QString who;
    QString workstation;
    QString kind;
    std::optional<RegisterKind> registerKind;
    std::optional<qint64> teacher;
    QJsonObject details;
    QString carriedFrom;
    QString previous;
    QString hash;
};

// What an entry is about, as the writer gives it.
struct HistoryEvent
{
    QString kind;
    std::optional<RegisterKind> registerKind = {};
    std::optional<qint64> teacher = {};
    QJsonObject details = {};
};

// A head of the chain remembered outside it (per-user settings, backups),
// and what a check of the chain found: the chain's own.
using HistoryHead = ChainHead;
using HistoryCheck = ChainCheck;

struct HistoryFilter
{
    QDate from, to; // inclusive; null for open
    QString who;    // empty for anyone
    QStringList kinds;
    std::optional<qint64> teacher;
    QString text; // matched in Details, ignoring case in every script
};

namespace History {
// Who writes through `connection` from now on ("Administrator", an operator's
// ID, empty after log off); every entry appended through it carries that name.
void setAuthor(Connection& connection, const QString& who);

// Appends one entry. Inside a Transaction the entry stands or falls with the
// change it records; without one it is its own immediate transaction. Writers
// on other connections wait for the write lock, so the chain never forks.
void append(Connection& connection, const HistoryEvent& event);

// Entries in position order.
QList<HistoryEntry> entries(Connection& connection, const HistoryFilter& filter = {});
// The entries about the teacher who now holds `number` in `kind`, from that
// teacher's own arrival (added, imported, left into or returned into the
// register), followed back across leaving and return; never an earlier
// holder of the same number.
QList<HistoryEntry> ofTeacher(Connection& connection, RegisterKind kind, qint64 number);

HistoryHead head(Connection& connection);
// Whether the chain is whole and every remembered head is still in it (or
// was carried over by a restore).
HistoryCheck verify(Connection& connection, const QList<HistoryHead>& remembered);

// Heads remembered in the per-user settings for the connection's database
// where it is (its file, or its server and database).
QList<HistoryHead> rememberedHeads(Connection& connection);
// Remembers `head` (and the first entry) there.
void rememberHead(Connection& connection, const HistoryHead& head);
QString chainId(Connection& connection);
} // namespace History

} // namespace rb

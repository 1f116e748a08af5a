#pragma once

#include <QString>

namespace rb {

class Connection;

// The entries of the history that record what happens outside the
// registers' own writes: log on and off, lists leaving the program (files
// and prints) and copies of the picture folder. Each is appended through
// `connection` as its own transaction; failures raise DbError.
namespace HistoryEvents {

// Someone has logged on in `role` ("Administrator" or "User") as `who` (the
// administrator, or the operator's ID as stored): entries from now on carry
// that name.
void loggedOn(Connection& connection, const QString& role, const QString& who);
// A log on in `role` was refused; `typedName` is the name as typed (the
// password never reaches the history).
void logOnFailed(Connection& connection, const QString& role, const QString& typedName);
// The one logged on has logged off: entries from now on carry no name.
void loggedOff(Connection& connection);
// Nobody has logged on yet through `connection`.
void nobodyLoggedOn(Connection& connection);

// A list written to a file: `format` "CSV" or "PDF".
void exported(Connection& connection, const QString& list, qint64 rows, const QString& file,
              const QString& format);
void printed(Connection& connection, const QString& list, qint64 rows, const QString& printer);
// `failure` says why a copy stopped early (empty when every file was copied).
void picturesCopied(Connection& connection, const QString& from, const QString& to, qint64 files,
                    const QString& failure = {});

} // namespace HistoryEvents
} // namespace rb

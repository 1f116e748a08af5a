#pragma once

#include <QByteArrayView>
#include <QString>
#include <string>

struct sqlite3;

namespace rb {

// SQLite's LIKE, lower() and NOCASE fold ASCII only. Queries that must ignore
// case in every script compare fold(column) with fold(?), where fold() is the
// Unicode case folding registered here on each connection. Decimal digits of
// every script fold to the ASCII digits, so a date shown in the workstation's
// digits is found by the ASCII digits too.
//
// Also registered: shortdate(column), the text of an ISO date column in the
// workstation's short date form (the form the screens show dates in), so that
// queries can match a date by the text the user sees. NULL stays NULL; a value
// that is not an ISO date is returned as it is.
//
// The two functions below are what these SQL functions run, so that rows
// held in memory are matched exactly as the queries match them.
void registerCaseFolding(sqlite3* db);

// Appends the folded form of a UTF-8 text to `out`: what fold() returns.
void appendFolded(QByteArrayView utf8, std::string& out);
// The UTF-8 text of a stored date in the short date form: what shortdate() returns.
QByteArray shortDateText(QByteArrayView stored);

// The workstation's short date form with the year in four digits.
QString systemShortDateFormat();

// The SQL text of a case-insensitive comparison of a column with a bound value.
inline QString foldedEquals(const QString& column)
{
    return QStringLiteral("fold(%1) = fold(?)").arg(column);
}
inline QString foldedLike(const QString& column)
{
    return QStringLiteral("fold(%1) LIKE fold(?)").arg(column);
}

} // namespace rb

#pragma once

#include <QByteArray>
#include <QString>

namespace rb {

// A statement of the program (written for SQLite) in the form a PostgreSQL
// server runs with the same meaning:
// - `?` parameters become `$1`, `$2`, ... (and `?NNN` becomes `$NNN`);
// - `x IS ?` (equal, NULL-safe) becomes `x IS NOT DISTINCT FROM $n`;
// - `COLLATE BINARY` and `COLLATE NOCASE` go: the server compares texts as
//   they are, and case-insensitive comparisons use fold() on both engines;
// - `instr(a, b)` becomes `strpos(a, b)`;
// - quoted names are lower-cased, as the server folds unquoted ones;
// - an INSERT into a table with a whole-number key returns that key, so
//   that the key a row was given is known without asking again.
// Texts in single quotes are left as they are.
struct ServerSql
{
    QByteArray text;
    int parameters = 0;
    bool writes = false;     // the statement may change the database
    bool returnsKey = false; // RETURNING <key> was added
};

ServerSql toServerSql(const QString& sql);

} // namespace rb

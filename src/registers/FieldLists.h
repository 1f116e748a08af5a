#pragma once

#include <QString>
#include <QStringList>

namespace rb {

class Connection;
class RecordSet;

// Opens `records` on `db` with every serving teacher in teacher number order:
// Title, TeaNo and FName, then `columns` in their order (a column may come
// twice). With a `sex`, only the teachers of that sex (letter case ignored).
// Each column must be one of TeBio's (exact spelling); anything else raises
// std::invalid_argument before a query is made, so no text can reach the SQL
// as a column. Raises DbError when the query fails.
void openFieldList(Connection& db, RecordSet& records, const QStringList& columns, const QString& sex = {});

// Opens `records` with Title, TeaNo and FName of every serving teacher in
// teacher number order: the rows of the signature sheet.
void openSignatureList(Connection& db, RecordSet& records);

} // namespace rb

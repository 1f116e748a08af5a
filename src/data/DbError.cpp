/*
 * Builds the data layer's errors from a number, a description and a kind. Failures of the engine
 * keep its code, while errors raised by the layer itself take a fitting SQLite code or one of the
 * class's own numbers, so callers can tell them apart without reading the text.
 */
#include "DbError.h"

#include <sqlcipher/sqlite3.h>

namespace rb {

// The base class is initialised first, so it copies the description before that is moved into the
// member.
DbError::DbError(int number, QString description, Kind kind)
    : std::runtime_error(description.toStdString())
    , m_number(number)
    , m_description(std::move(description))
    , m_kind(kind)
{
}

// Compares extended codes: the general SQLITE_CONSTRAINT, or that of a foreign key, does not count
// as a duplicate.
bool DbError::isDuplicateKey() const
{
    return m_number == SQLITE_CONSTRAINT_PRIMARYKEY || m_number == SQLITE_CONSTRAINT_UNIQUE;
}

DbError DbError::fromEngine(int code, const QString& message)
{
    // The engine says only "attempt to write a readonly database".
    if (code == SQLITE_READONLY_DBMOVED)
        return DbError(code,
                       tr("The database was replaced by a restore of a backup after this program "
                          "opened it, so nothing could be saved. What you typed is still on the "
                          "screen. Close the program and start it again to work with the "
                          "restored database."),
                       Kind::DatabaseReplaced);
    // Takes the default kind, Statement, so callers tell these failures apart by number.
    return DbError(code, message);
}

DbError DbError::duplicateKey(QString description)
{
    return DbError(SQLITE_CONSTRAINT_PRIMARYKEY, std::move(description));
}

DbError DbError::notFound(QString description)
{
    return DbError(SQLITE_NOTFOUND, std::move(description));
}

DbError DbError::noCurrentRecord()
{
    return DbError(NoCurrentRecordNumber,
                   tr("Either BOF or EOF is True, or the current record has been deleted. "
                      "Requested operation requires a current record."),
                   Kind::NoCurrentRow);
}

DbError DbError::rowChanged()
{
    return DbError(RowChangedNumber,
                   tr("The row was changed through another connection after it was read; "
                      "nothing was written."),
                   Kind::RowChanged);
}

DbError DbError::rowGone()
{
    return DbError(RowGoneNumber, tr("The row is no longer stored under its key; nothing was written."),
                   Kind::RowGone);
}

} // namespace rb

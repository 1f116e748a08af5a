/*
 * Decides whether an open database can serve the program, and counts the rows a user is shown
 * before a restore. The check narrows step by step, from the file's integrity to its schema
 * version, its tables and columns, and finally its settings row; the first stage that fails ends
 * it with a DbError. The counting does no checking of its own, so it relies on the tables being
 * there.
 */
#include "DatabaseCheck.h"

#include "CopySupport.h"
#include "SchemaUpgrade.h"

#include <QCoreApplication>
#include <QStringList>
#include <sqlcipher/sqlite3.h>

namespace rb {

using copy_support::native;
using copy_support::ProgramTable;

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
        // SQLite answers a sound file with the single row "ok" and a damaged one with rows
        // describing the faults, so every other line is kept.
        Statement check(connection, QStringLiteral("PRAGMA integrity_check"));
        while (check.step())
            if (const QString line = check.value(0).toString(); line != QLatin1String("ok"))
                problems.append(line);
    } catch (const DbError& error) {
        problems.append(error.description());
    }
    if (!problems.isEmpty())
        throw DbError(SQLITE_CORRUPT,
                      QCoreApplication::translate("DatabaseCheck", "The file \"%1\" is damaged: %2")
                          .arg(file, problems.mid(0, 3).join(QStringLiteral("; "))));

    // Comes before the loop, whose list of tables depends on the stored version.
    requireKnownVersion(connection);
    for (const ProgramTable& table : copy_support::programTables(schema::storedVersion(connection))) {
        const QString name = QString::fromLatin1(table.name);
        // A view also answers table_info, so the type is compared: a view named TeBio gives "view"
        // and is refused.
        if (connection.scalar(QStringLiteral("SELECT type FROM sqlite_master WHERE name = ? COLLATE NOCASE"),
                              {name}) != QVariant(QStringLiteral("table")))
            throw DbError(
                SQLITE_NOTFOUND,
                QCoreApplication::translate("DatabaseCheck",
                                            "The file \"%1\" is not a Rollbook database: it has no table %2.")
                    .arg(file, name),
                DbError::Kind::NotADatabase);
        QStringList stored;
        // Table names come from the fixed list above.
        Statement info(connection, QStringLiteral("PRAGMA table_info(\"%1\")").arg(name));
        // Field 1 of a table_info row is the column's name; SQLite ignores its ASCII case, hence
        // the lower case on both sides.
        while (info.step())
            stored.append(info.value(1).toString().toLower());
        if (stored.isEmpty())
            throw DbError(
                SQLITE_NOTFOUND,
                QCoreApplication::translate("DatabaseCheck",
                                            "The file \"%1\" is not a Rollbook database: it has no table %2.")
                    .arg(file, name),
                DbError::Kind::NotADatabase);
        QStringList expected = schema::columnNames(table.columns);
        for (QString& column : expected)
            column = column.toLower();
        // Order and number count too: stored (b, a) or (a, b, c) fails against expected (a, b).
        if (stored != expected)
            throw DbError(
                SQLITE_SCHEMA,
                QCoreApplication::translate("DatabaseCheck",
                                            "The file \"%1\" is not a Rollbook database: the columns of its "
                                            "table %2 are not those of this program.")
                    .arg(file, name),
                DbError::Kind::NotADatabase);
    }
    if (connection.scalar(QStringLiteral("SELECT count(*) FROM Custom WHERE Key = 1")).toLongLong() == 0)
        throw DbError(
            SQLITE_NOTFOUND,
            QCoreApplication::translate(
                "DatabaseCheck", "The file \"%1\" has no settings row; the program cannot start with it.")
                .arg(file));
}

} // namespace rb

/*
 * Moves a school's register from the program's database file to a PostgreSQL server, and upgrades
 * the schema of a server database. The move first refuses what the server could not hold, then
 * copies the rows, reads each table back from both sides and compares the checksums. The
 * connection settings are rewritten as the last step, so a failure anywhere before it leaves the
 * program working on its file. The upgrade is a separate entry that works on the server alone.
 */
#include "ServerMove.h"

#include "CaseFolding.h"
#include "CopySupport.h"
#include "Database.h"
#include "DatabaseSetup.h"
#include "Schema.h"
#include "SchemaUpgrade.h"
#include "ServerEngine.h"
#include "ServerSchema.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QHash>
#include <algorithm>
#include <sqlcipher/sqlite3.h>
#include <vector>

namespace rb {
namespace {

using copy_support::native;
using copy_support::ProgramTable;

// An order-free checksum of a table's rows: each row's values (NULL told
// apart from every text) hashed, the row hashes sorted, and their list
// hashed. Both engines give every value as the same text, so equal rows
// give equal sums whatever order either engine reads them in.
QString tableChecksum(Connection& connection, const ProgramTable& table, qint64& rows)
{
    // Both sides are read with the same column list, as a row's hash depends on the order of its
    // values.
    Statement read(connection, QStringLiteral("SELECT %1 FROM \"%2\"")
                                   .arg(copy_support::columnList(table), QString::fromLatin1(table.name)));
    std::vector<QByteArray> digests;
    const int count = int(table.columns.size());
    while (read.step()) {
        QCryptographicHash row(QCryptographicHash::Sha256);
        for (int column = 0; column < count; ++column) {
            if (read.columnType(column) == SQLITE_NULL) {
                // This marker stands where a value's length would stand. An empty text gives four
                // zero bytes there, so NULL and empty text hash differently.
                row.addData(QByteArrayView("\xff\xff\xff\xff", 4));
                continue;
            }
            const QByteArrayView value = read.columnBytes(column);
            // The length goes in ahead of the bytes, highest byte first, to keep the borders
            // between columns: without it "ab", "c" and "a", "bc" would feed the same bytes and
            // hash alike.
            const quint32 length = quint32(value.size());
            const char prefix[4] = {char(length >> 24), char(length >> 16), char(length >> 8), char(length)};
            row.addData(QByteArrayView(prefix, 4));
            row.addData(value);
        }
        digests.push_back(row.result());
    }
    // Equal rows give equal digests and each stays in the list, so a row that arrived twice
    // changes the sum.
    std::sort(digests.begin(), digests.end());
    QCryptographicHash all(QCryptographicHash::Sha256);
    for (const QByteArray& digest : digests)
        all.addData(digest);
    rows = qint64(digests.size());
    return QString::fromLatin1(all.result().toHex());
}

} // namespace

QList<TableCopyCheck> moveToServer(const ProgramFolder& folder, const QString& conninfo,
                                   const QString& programRole, const QString& school,
                                   const QString& schoolName)
{
    // Checked before anything is opened, so that a second run cannot take the move up again.
    if (serverConnection(folder))
        throw DbError(
            SQLITE_MISUSE,
            QCoreApplication::translate(
                "ServerMove", "\"%1\" already names a database server; only the database file moves.")
                .arg(native(folder.configFile())));
    Connection file = openDatabase(folder);
    // The server keeps operator IDs unique whatever their letter case, in
    // every script; the file kept them apart only in ASCII letters.
    QHash<QByteArray, QStringList> byFolded;
    // appendFolded() is also what the server's fold() is generated from, so IDs that meet under
    // one key here would break the unique index emptab_folded_id during the copy.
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
        throw DbError(SQLITE_CONSTRAINT_UNIQUE,
                      QCoreApplication::translate(
                          "ServerMove",
                          "These operator IDs differ only in letter case, which the server does not "
                          "keep apart: %1. Change or delete all but one of each on the Operators "
                          "screen first; nothing was moved.")
                          .arg(collisions.join(QStringLiteral("; "))));

    // The server is first contacted here, after the refusals that depend on the file alone.
    Connection server = openServerForSchool(conninfo, school, schoolName, programRole);
    copy_support::copyProgramRows(file, server);

    QList<TableCopyCheck> checks;
    for (const ProgramTable& table : copy_support::programTables(schema::CurrentVersion)) {
        TableCopyCheck check{QString::fromLatin1(table.name), 0, {}};
        qint64 serverRows = 0;
        // tableChecksum() also fills in the row count, which the error message needs when the sums
        // differ.
        check.checksum = tableChecksum(file, table, check.rows);
        const QString serverSum = tableChecksum(server, table, serverRows);
        if (serverRows != check.rows || serverSum != check.checksum)
            throw DbError(SQLITE_CORRUPT,
                          QCoreApplication::translate(
                              "ServerMove",
                              "The table %1 did not arrive whole on the server (%2 rows in the file, "
                              "%3 on the server); rollbook.conf still names the file. Empty the "
                              "server's database before trying again.")
                              .arg(check.table)
                              .arg(check.rows)
                              .arg(serverRows));
        checks.append(check);
    }
    // Rights are granted once the rows are known to have arrived, and before the settings name
    // this role.
    if (!programRole.isEmpty())
        server_schema::grantProgramRole(server, programRole);
    // With a program role, the workstations are to connect as that role and not as the one that
    // made the tables.
    writeServerConfig(folder.configFile(), programRole.isEmpty()
                                               ? conninfo
                                               : engine::ServerEngine::withUser(conninfo, programRole));
    return checks;
}

int upgradeServerDatabase(const QString& conninfo)
{
    Connection server = Connection::openServer(conninfo);
    requireKnownVersion(server);
    // Read before the upgrade, which changes the stored version.
    const int from = schema::storedVersion(server);
    upgradeSchema(server);
    return from;
}

} // namespace rb

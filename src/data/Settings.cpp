/*
 * Reads the start-up values from the one settings row and brings both stay times into range before
 * they are handed on.
 */
#include "Settings.h"

#include "Connection.h"
#include "RecordSet.h"

#include <QCoreApplication>
#include <algorithm>
#include <sqlcipher/sqlite3.h>

namespace rb {

int clampStayTime(qlonglong milliseconds)
{
    // Clamped while still 64 bits wide: 4294967296 gives 32767, where narrowing to int first would
    // leave 0; -5 gives 0.
    return int(std::clamp<qlonglong>(milliseconds, 0, 32767));
}

StartupSettings readStartupSettings(Connection& connection)
{
    RecordSet row;
    // The order of the columns here is what field(0) to field(2) below rely on.
    row.open(connection, QStringLiteral("SELECT Splashtime, Welcometime, Welcome") + FromSettingsRow);
    if (row.eof())
        throw DbError(
            SQLITE_NOTFOUND,
            (connection.isServer()
                 ? QCoreApplication::translate(
                       "Settings", "The settings row is missing from the database %1 on the server.")
                 : QCoreApplication::translate("Settings",
                                               "The settings row is missing from the database file \"%1\"."))
                .arg(connection.path()));
    StartupSettings settings;
    settings.splashTime = clampStayTime(row.field(0).toLongLong());
    settings.welcomeTime = clampStayTime(row.field(1).toLongLong());
    settings.welcome = row.field(2).toLongLong() != 0;
    return settings;
}

} // namespace rb

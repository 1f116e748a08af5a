#pragma once

#include <QString>

namespace rb {

class Connection;

// The values the settings row gets from the setup tool and from the settings
// screen's Default. Pass, schName and Picture are not part of them.
struct DefaultSettings
{
    static constexpr int Dayslimit = 15;
    static constexpr int Fratepday = 1;
    static constexpr int Maxhold = 2;
    static constexpr int Refcopy = 2;
    static constexpr int Salnew = 2000;
    static constexpr int Salper = 4500;
    static constexpr int Saltemp = 3000;
    static constexpr int Splashtime = 2000;
    static constexpr int Viewe = 3;
    static constexpr int Welcometime = 1000;
    static constexpr bool Welcome = true;
};

inline const QString PlaceholderSchoolName = QStringLiteral("School Name Here");

// Where every reader finds the settings row: the row of Custom whose Key is
// 1, the row the settings screen writes. A file may carry another row beside
// it (a restored file, a file edited by hand), and rows are read in key order,
// so a query without this clause may read the other one. A file whose only
// row has Key 0 (only the administrator may log in) is read from that row.
inline const QString FromSettingsRow =
    QStringLiteral(" FROM Custom WHERE Key IN (0, 1) ORDER BY Key DESC LIMIT 1");

// The start-up settings held in memory while the program runs.
struct StartupSettings
{
    int splashTime = DefaultSettings::Splashtime;   // ms, 0..32767
    int welcomeTime = DefaultSettings::Welcometime; // ms, 0..32767
    bool welcome = DefaultSettings::Welcome;
};

// Stay times are waits on the user-interface thread: a stored value outside
// 0..32767 is brought into that range.
int clampStayTime(qlonglong milliseconds);

// Reads Splashtime, Welcometime and Welcome from the settings row; raises
// DbError when the row cannot be read.
StartupSettings readStartupSettings(Connection& connection);

} // namespace rb

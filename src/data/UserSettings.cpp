/*
 * Returns a QSettings made anew on each call; none is kept here.
 */
#include "UserSettings.h"

namespace rb {

QSettings userSettings()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Rollbook"),
                     QStringLiteral("Rollbook"));
}

} // namespace rb

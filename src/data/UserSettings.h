#pragma once

#include <QSettings>

namespace rb {

// The per-user settings store (native format, application "Rollbook"):
// the last backup, the history heads this workstation remembered.
QSettings userSettings();

} // namespace rb

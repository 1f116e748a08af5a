#pragma once

#include "ReportLayout.h"

#include <QStringList>

namespace rb::report {

// The layouts the program prints, by name ("DR2", "DR61", ...).
QStringList layoutNames();

// A fresh copy of the named layout (names ignore case), ready to be filled,
// its fixed texts in the language shown (the English beside them: see
// Control::untranslated). Raises std::out_of_range for a name that is not in
// the catalogue.
Layout layoutByName(const QString& name);

} // namespace rb::report

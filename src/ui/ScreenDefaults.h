#pragma once

#include "ui/EnterPressesButtons.h"
#include "ui/Fonts.h"

#include <QApplication>

namespace rb {

// What every screen of the program expects of the application: the screens'
// font as the default of every widget that sets none, and Enter pressing the
// focused button. The program and the test programs call it once.
inline void applyScreenDefaults()
{
    QApplication::setFont(sansSerif());
    EnterPressesButtons::install();
}

} // namespace rb

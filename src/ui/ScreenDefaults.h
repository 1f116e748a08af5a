#pragma once

#include "ui/EnterPressesButtons.h"
#include "ui/FocusRingStyle.h"
#include "ui/Fonts.h"

#include <QApplication>

namespace rb {

// What every screen of the program expects of the application: the screens'
// font as the default of every widget that sets none, Enter pressing the
// focused button, and a clear focus ring on buttons. The program and the
// test programs call it once.
inline void applyScreenDefaults()
{
    if (!dynamic_cast<FocusRingStyle*>(QApplication::style()))
        QApplication::setStyle(new FocusRingStyle);
    QApplication::setFont(sansSerif());
    EnterPressesButtons::install();
}

} // namespace rb

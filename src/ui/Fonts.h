#pragma once

#include "reports/engine/FontFamilies.h"
#include "ui/EnterPressesButtons.h"

#include <QApplication>
#include <QFont>

namespace rb {

// The named family, or the installed family with its widths.
inline QFont namedFont(const QString& family, qreal pointSize, bool bold = false)
{
    return designedFont(family, pointSize, bold);
}

// The screens' own font: "MS Sans Serif", served by Liberation Sans.
inline QFont sansSerif(qreal pointSize = 8.25, bool bold = false)
{
    return namedFont(QStringLiteral("MS Sans Serif"), pointSize, bold);
}

// Makes the screens' font the default of every widget that sets none, and
// lets Enter press the focused button.
inline void applyScreenDefaults()
{
    QApplication::setFont(sansSerif());
    EnterPressesButtons::install();
}

} // namespace rb

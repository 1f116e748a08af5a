#pragma once

#include "reportengine/FontFamilies.h"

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

} // namespace rb

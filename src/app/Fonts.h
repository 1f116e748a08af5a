#pragma once

#include <QFont>

namespace rb {

// Asks for the named family and lets fontconfig pick a substitute.
inline QFont namedFont(const QString& family, qreal pointSize, bool bold = false)
{
    QFont font(family);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

inline QFont sansSerif(qreal pointSize = 8.25, bool bold = false)
{
    return namedFont(QStringLiteral("MS Sans Serif"), pointSize, bold);
}

} // namespace rb

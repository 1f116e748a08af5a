#pragma once

#include <QGuiApplication>
#include <QRect>
#include <QScreen>

namespace rb {

// Screen positions and sizes are kept in twips (1440 to the inch), converted
// with the screen's logical DPI: 15 twips to a pixel at 96 DPI.
inline qreal screenDpi()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInch() : 96.0;
}

inline int twips(int value)
{
    return qRound(value * screenDpi() / 1440.0);
}

inline QRect twipsRect(int left, int top, int width, int height)
{
    return {twips(left), twips(top), twips(width), twips(height)};
}

inline int toTwips(int pixels)
{
    return qRound(pixels * 1440.0 / screenDpi());
}

} // namespace rb

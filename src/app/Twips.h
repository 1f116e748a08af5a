#pragma once

#include <QGuiApplication>
#include <QRect>
#include <QScreen>

namespace rb {

// Screen positions and sizes are kept in twips (1440 to the inch), converted
// with the screen's logical DPI: 15 twips to a pixel at 96 DPI.
inline int twips(int value)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const qreal dpi = screen ? screen->logicalDotsPerInch() : 96.0;
    return qRound(value * dpi / 1440.0);
}

inline QRect twipsRect(int left, int top, int width, int height)
{
    return {twips(left), twips(top), twips(width), twips(height)};
}

inline int toTwips(int pixels)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const qreal dpi = screen ? screen->logicalDotsPerInch() : 96.0;
    return qRound(pixels * 1440.0 / dpi);
}

} // namespace rb

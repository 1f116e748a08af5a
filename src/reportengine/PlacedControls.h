#pragma once

#include "ReportLayout.h"

namespace rb::report {

// Builders for layouts written as tables of controls: each places one
// control by name, Left, Top, Width and Height (twips).

inline Control placed(ControlKind kind, const char* name, int left, int top, int width, int height)
{
    Control c;
    c.kind = kind;
    c.name = QString::fromLatin1(name);
    c.left = left;
    c.top = top;
    c.width = width;
    c.height = height;
    return c;
}

inline Control placedLabel(const char* name, int left, int top, int width, int height, const FontSpec& font,
                           const QString& text = {}, Align align = Align::Left,
                           const QColor& colour = colours::Black)
{
    Control c = placed(ControlKind::Label, name, left, top, width, height);
    c.font = font;
    c.text = text;
    c.align = align;
    c.foreColor = colour;
    return c;
}

inline Control placedField(const char* name, const char* column, int left, int top, int width, int height,
                           const FontSpec& font)
{
    Control c = placed(ControlKind::Field, name, left, top, width, height);
    c.column = QString::fromLatin1(column);
    c.font = font;
    return c;
}

// A line from (left, top), horizontal when `height` is 0.
inline Control placedLine(const char* name, int left, int top, int width, int height = 0)
{
    return placed(ControlKind::Line, name, left, top, width, height);
}

inline Control placedImage(const char* name, int left, int top, int width, int height, ImageFit fit)
{
    Control c = placed(ControlKind::Image, name, left, top, width, height);
    c.fit = fit;
    return c;
}

// A rectangle outlined in `outline`, filled with `fill` when that is valid.
inline Control placedShape(const char* name, int left, int top, int width, int height, const QColor& outline,
                           const QColor& fill = {})
{
    Control c = placed(ControlKind::Shape, name, left, top, width, height);
    c.foreColor = outline;
    c.backColor = fill;
    return c;
}

} // namespace rb::report

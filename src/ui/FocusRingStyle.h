#pragma once

#include <QColor>
#include <QProxyStyle>

namespace rb {

// The application's style with a focus ring a keyboard user can see on
// ordinary push buttons: two pixels of a strong blue around the button, as
// the preview's toolbar buttons have, in place of the style's faint outline.
class FocusRingStyle : public QProxyStyle
{
public:
    static constexpr int RingWidth = 2;
    static QColor ringColour() { return QColor(0x1a, 0x5f, 0xb4); }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
};

} // namespace rb

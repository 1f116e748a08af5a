#pragma once

#include <QSize>

class QWidget;

namespace rb {

// Gives a window of its own its designed size, or less where the screen it
// opens on has not that much room (a small screen, or a large scale factor):
// the window and its frame stay inside the screen's available area. When even
// the smallest size its layout allows does not fit, its contents move into a
// scroll area, so every control can still be reached. Call it once the
// window's layout is complete.
void fitToScreen(QWidget* window, QSize designed);

// The room a window's contents have on `window`'s screen: the available
// area less what a window frame takes.
QSize roomOnScreen(const QWidget* window);

} // namespace rb

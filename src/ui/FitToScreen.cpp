/*
 * Sizes a window to its screen, moving its layout into a scroll area when even the layout's
 * minimum is too large in either direction.
 */
#include "FitToScreen.h"

#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QWidget>

namespace rb {
namespace {

// A title bar and borders, as window managers draw them.
constexpr int FrameWidth = 16;
// With 1366 x 728 available, the contents get 1350 x 680.
constexpr int FrameHeight = 48;

} // namespace

QSize roomOnScreen(const QWidget* window)
{
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    // Without a screen there is nothing to fit into, so the room is Qt's largest widget size and
    // the designed size stands.
    if (!screen)
        return QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    const QSize available = screen->availableGeometry().size();
    return QSize(std::max(1, available.width() - FrameWidth), std::max(1, available.height() - FrameHeight));
}

void fitToScreen(QWidget* window, QSize designed)
{
    const QSize room = roomOnScreen(window);
    QLayout* contents = window->layout();
    const QSize smallest = contents ? contents->totalMinimumSize() : window->minimumSizeHint();
    if (contents && (smallest.width() > room.width() || smallest.height() > room.height())) {
        // The layout moves, with every widget it holds, onto a page that scrolls.
        auto* page = new QWidget;
        // Qt takes the layout off the window here, which leaves the window free for the outer
        // layout made below.
        page->setLayout(contents);
        auto* scroll = new QScrollArea;
        scroll->setObjectName(QStringLiteral("FitToScreenScroll"));
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidgetResizable(true);
        scroll->setFocusPolicy(Qt::NoFocus);
        scroll->setWidget(page);
        auto* outer = new QVBoxLayout(window);
        outer->setContentsMargins(0, 0, 0, 0);
        outer->addWidget(scroll);
    }
    // Width and height are limited separately: 1200 x 900 in a room of 1350 x 680 gives 1200 x
    // 680.
    window->resize(designed.boundedTo(room));
}

} // namespace rb

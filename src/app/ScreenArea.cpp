/*
 * Reports the extent of the child screens not hidden as its minimum size, and has the layout ask
 * again when a child comes, goes, moves, resizes, shows or hides.
 */
#include "ScreenArea.h"

#include <QChildEvent>

namespace rb {

ScreenArea::ScreenArea(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ScreenArea"));
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
}

QSize ScreenArea::minimumSizeHint() const
{
    QRect used;
    for (const QWidget* screen : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!screen->isHidden())
            used |= screen->geometry();
    // QRect::right() is left + width - 1: a screen at x 100, 500 wide, gives 599 + 1 = 600. With
    // no screen the null rectangle gives 0.
    return {std::max(0, used.right() + 1), std::max(0, used.bottom() + 1)};
}

bool ScreenArea::event(QEvent* event)
{
    if (event->type() == QEvent::ChildAdded || event->type() == QEvent::ChildRemoved) {
        QObject* child = static_cast<QChildEvent*>(event)->child();
        // The child may still be under construction here, so only its being a widget is tested.
        if (event->type() == QEvent::ChildAdded && child->isWidgetType())
            child->installEventFilter(this);
        updateGeometry();
    }
    return QWidget::event(event);
}

bool ScreenArea::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
        updateGeometry();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace rb

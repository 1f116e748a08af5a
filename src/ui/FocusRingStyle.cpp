#include "FocusRingStyle.h"

#include <QPainter>
#include <QStyleOption>

namespace rb {

void FocusRingStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                 const QWidget* widget) const
{
    QProxyStyle::drawControl(element, option, painter, widget);
    if (element != CE_PushButton || !(option->state & State_HasFocus) || !(option->state & State_Enabled))
        return;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    QPen ring(ringColour(), RingWidth);
    ring.setJoinStyle(Qt::MiterJoin);
    painter->setPen(ring);
    painter->setBrush(Qt::NoBrush);
    // The pen is centred on the rectangle: inset by half its width so all
    // of it lies on the button.
    const qreal half = RingWidth / 2.0;
    painter->drawRect(QRectF(option->rect).adjusted(half, half, -half, -half));
    painter->restore();
}

} // namespace rb

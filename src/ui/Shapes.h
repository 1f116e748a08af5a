#pragma once

#include <QPainter>
#include <QWidget>

namespace rb {

// A rounded-rectangle outline drawn inside its box.
class RoundedOutline : public QWidget
{
public:
    RoundedOutline(QWidget* parent, const QString& name, QColor colour, int lineWidth)
        : QWidget(parent)
        , m_colour(colour)
        , m_lineWidth(lineWidth)
    {
        setObjectName(name);
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(m_colour, m_lineWidth));
        const qreal inset = m_lineWidth / 2.0;
        painter.drawRoundedRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset), 12, 12);
    }

private:
    QColor m_colour;
    int m_lineWidth;
};

// Frames of `screen` draw their caption on the frame's top line, so that
// controls placed near the top of a frame stay clear of the caption.
inline void captionsOnFrameLines(QWidget* screen)
{
    screen->setStyleSheet(
        QStringLiteral("QGroupBox { border: 1px solid #a0a0a0; margin-top: 6px; }"
                       "QGroupBox::title { subcontrol-origin: margin; left: 8px; padding: 0 3px; }"));
}

} // namespace rb

#pragma once

// What the start-up programs wait for before they end: a widget drawn once.

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

// Calls `then` once `widget` has had its first paint event, after the
// drawing it belongs to is done.
template <typename Then> void afterFirstPaint(QWidget* widget, Then then)
{
    class Watch : public QObject
    {
    public:
        Watch(QWidget* watched, Then done)
            : QObject(watched)
            , m_done(std::move(done))
        {
            watched->installEventFilter(this);
        }
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (event->type() == QEvent::Paint) {
                watched->removeEventFilter(this);
                QTimer::singleShot(0, QCoreApplication::instance(), m_done);
            }
            return false;
        }

    private:
        Then m_done;
    };
    new Watch(widget, std::move(then));
}

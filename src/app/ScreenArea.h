#pragma once

#include <QWidget>

namespace rb {

// The white area child screens open in. It grows to hold every child screen,
// so the scroll area around it reaches a screen taller or wider than the
// window (a small display, large fonts).
class ScreenArea : public QWidget
{
public:
    explicit ScreenArea(QWidget* parent = nullptr);
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace rb

#pragma once

#include <QWidget>

namespace rb {

// The splash screen: a borderless picture cut to a rounded rectangle,
// closed by any key.
class SplashScreen : public QWidget
{
    Q_OBJECT

public:
    explicit SplashScreen(QWidget* parent = nullptr);

    // Shows the splash, lets it draw once, blocks for `milliseconds` without
    // handling events, then closes it and lets pending events run.
    static void showFor(int milliseconds);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_drawn = false;
};

} // namespace rb

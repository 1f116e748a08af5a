#pragma once

#include <QWidget>

class QLabel;

namespace rb {

// "Version 16.06.02": the project's version, set once in the build, as
// two-digit parts, as the splash and the about screen show it.
QString programVersionText();

// The program's tagline, drawn over the splash's and the about screen's
// picture in the language shown: its box, font size (pixels) and baseline in
// the picture's own pixels, scaled by `scale` to the picture as shown.
QLabel* addTagline(QWidget* picture, QPointF baseline, qreal pixelSize, QSizeF scale = {1, 1});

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

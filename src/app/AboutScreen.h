#pragma once

#include <QTimer>
#include <QWidget>

namespace rb {

class AppContext;

// The about screen: fades in from opacity 1 to 250 in steps of 5 every 30 ms,
// and after OK fades out from where it is in steps of 10, then closes.
// Pixels of the key colour (red 5, green 0, blue 0) are see-through.
class AboutScreen : public QWidget
{
    Q_OBJECT

public:
    static inline const QColor KeyColour = QColor(5, 0, 0);

    AboutScreen(AppContext& app, QWidget* owner);
    quint8 opacity() const { return m_opacity; }

Q_SIGNALS:
    void opacityApplied(int opacity);

private:
    void applyOpacity();
    void fadeIn();
    void fadeOut();
    void ok();

    AppContext& m_app;
    quint8 m_opacity = 0;
    QTimer m_timeInc{this}; // children, so that tests can find and advance them
    QTimer m_timeDec{this};
};

} // namespace rb

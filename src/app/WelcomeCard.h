#pragma once

#include <QWidget>

class QLabel;

namespace rb {

class Session;

// The welcome card: rises from the bottom right of the screen, greets the
// user for the welcome time, then sinks to 500 twips and closes. The main
// window takes no input meanwhile.
class WelcomeCard : public QWidget
{
    Q_OBJECT

public:
    explicit WelcomeCard(Session& session);
    // Runs the whole greeting; returns when the card has closed.
    void run();

private:
    void setGeometryTwips();

    Session& m_session;
    QLabel* m_user = nullptr;
    QLabel* m_time = nullptr;
    QLabel* m_day = nullptr;
    int m_left = 0; // twips
    int m_top = 0;
    int m_width = 2220;
    int m_height = 2595;
};

} // namespace rb

/*
 * Greets the user with a small frameless card that grows upward, waits, shrinks and closes, all
 * inside one blocking call to run(). Each animation step changes m_top and m_height by the same
 * amount and applies them through setGeometryTwips. The card ends at its sunk height, so a second
 * run() on the same object would rise only that far.
 */
#include "WelcomeCard.h"

#include "data/Clock.h"
#include "data/Language.h"
#include "ui/Fonts.h"
#include "ui/Session.h"
#include "ui/Twips.h"

#include <QApplication>
#include <QLabel>
#include <QLocale>
#include <QScreen>
#include <QThread>

namespace rb {
namespace {

// Less than a pixel at 96 DPI (15 twips), so several steps pass before the card visibly moves. No
// timer paces them.
constexpr int Step = 2;         // twips per step of the rise and the sink
constexpr int SunkHeight = 500; // the card closes at this height

QLabel* makeLine(QWidget* parent, const QString& name, const QRect& geometry, const QString& text,
                 const QString& colour)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(namedFont(QStringLiteral("Arial"), 9.75, true));
    label->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(colour));
    return label;
}

} // namespace

WelcomeCard::WelcomeCard(Session& session)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    , m_session(session)
{
    setObjectName(QStringLiteral("Frm_welcome"));
    setAttribute(Qt::WA_ShowWithoutActivating);

    // Created before the text labels, so they are stacked above the picture.
    auto* background = new QLabel(this);
    background->setObjectName(QStringLiteral("Image1"));
    background->setGeometry(twipsRect(0, 0, 2280, 2655));
    background->setPixmap(QPixmap(QStringLiteral(":/images/welcome.png")));
    background->setScaledContents(true);

    const QString orange = QStringLiteral("rgb(255, 192, 128)");
    // run() replaces these three texts before the card is shown.
    m_user =
        makeLine(this, QStringLiteral("lbl_user"), twipsRect(120, 0, 1935, 375), tr("User name"), orange);
    m_time = makeLine(this, QStringLiteral("lbl_time"), twipsRect(120, 600, 1935, 375), tr("Login at :"),
                      QStringLiteral("cyan"));
    m_day = makeLine(this, QStringLiteral("lbl_day"), twipsRect(240, 1920, 1935, 375), tr("Today :"), orange);

    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // On a 1920 by 1080 screen at 96 DPI, left is 28800 - 2270 = 26530 twips and top is 16200 -
    // 450 = 15750, which is 30 pixels above the bottom.
    m_left = toTwips(screen.width()) - (m_width + 50);
    m_top = toTwips(screen.height()) - 450;
    setGeometryTwips();
}

// Positions become pixels only here, so steps smaller than a pixel add up instead of being rounded
// away.
void WelcomeCard::setGeometryTwips()
{
    setGeometry(twips(m_left), twips(m_top), twips(m_width), twips(m_height));
}

void WelcomeCard::run()
{
    // Comes before the loops, whose processEvents calls would otherwise deliver clicks to the main
    // window while this is still running.
    m_session.mainWidget()->setEnabled(false);

    const QDateTime now = Clock::now();
    m_user->setText(m_session.currentUserName());
    m_time->setText(tr("Login at:%1").arg(twelveHourTime(now.time())));
    m_day->setText(tr("Today:%1").arg(localDateText(now.date(), QStringLiteral("dd-MMM-yy"))));

    // Rise: the bottom edge stays put while the card grows upward.
    const int fullHeight = m_height;
    m_height = 0;
    setGeometryTwips();
    show();
    // From 0 to 2595 in twos takes 1298 steps and stops at 2596, one twip over.
    while (m_height < fullHeight) {
        m_height += Step;
        m_top -= Step;
        setGeometryTwips();
        // Lets each step be painted; the loop never returns to the event loop by itself.
        QApplication::processEvents();
    }
    raise();

    // Blocks the GUI thread, so no events are handled during the greeting.
    QThread::msleep(static_cast<unsigned long>(m_session.startupSettings().welcomeTime));

    // Goes from 2596 down to 500 in 1048 steps, the top moving down so that the bottom edge stays
    // put.
    while (m_height > SunkHeight) {
        m_height -= Step;
        m_top += Step;
        setGeometryTwips();
        QApplication::processEvents();
    }

    m_session.mainWidget()->setEnabled(true);
    close();
}

} // namespace rb

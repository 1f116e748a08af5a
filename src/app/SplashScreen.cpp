#include "SplashScreen.h"

#include "ui/Fonts.h"
#include "ui/Resources.h"
#include "ui/Twips.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QRegion>
#include <QScreen>
#include <QThread>

namespace rb {
namespace {

// A rounded-rectangle region: corner ellipses `diameter` pixels wide and high.
QRegion roundedRegion(const QSize& size, int diameter)
{
    // With a diameter of 40 and a size of 589 x 280, r is 20: an upright bar 549 wide and a level
    // bar 240 high form a cross, and four 40-pixel circles fill its corners. The size must be at
    // least the diameter each way.
    const int r = diameter / 2;
    QRegion region(r, 0, size.width() - diameter, size.height());
    region += QRegion(0, r, size.width(), size.height() - diameter);
    for (const QPoint& corner :
         {QPoint(0, 0), QPoint(size.width() - diameter, 0), QPoint(0, size.height() - diameter),
          QPoint(size.width() - diameter, size.height() - diameter)})
        region += QRegion(QRect(corner, QSize(diameter, diameter)), QRegion::Ellipse);
    return region;
}

} // namespace

QString programVersionText()
{
    return SplashScreen::tr("Version %1.%2.%3")
        .arg(ROLLBOOK_VERSION_MAJOR, 2, 10, QLatin1Char('0'))
        .arg(ROLLBOOK_VERSION_MINOR, 2, 10, QLatin1Char('0'))
        .arg(ROLLBOOK_VERSION_PATCH, 2, 10, QLatin1Char('0'));
}

QLabel* addTagline(QWidget* picture, QPointF baseline, qreal pixelSize, QSizeF scale)
{
    auto* tagline = new QLabel(SplashScreen::tr("Staff records for schools"), picture);
    tagline->setObjectName(QStringLiteral("lblTagline"));
    QFont font = namedFont(QStringLiteral("DejaVu Sans"), 12);
    font.setPixelSize(qRound(pixelSize * scale.height()));
    tagline->setFont(font);
    const QFontMetrics metrics(font);
    // From the name's left edge to the picture's right edge; a line and a half
    // high, so that Sinhala's and Tamil's taller lines have room.
    const int top = qRound(baseline.y() * scale.height()) - metrics.ascent();
    const int left = qRound(baseline.x() * scale.width());
    tagline->setGeometry(left, top, picture->width() - left - 8, metrics.height() * 3 / 2);
    tagline->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette pale = tagline->palette();
    pale.setColor(QPalette::WindowText, QColor(0xcf, 0xee, 0xee));
    tagline->setPalette(pale);
    return tagline;
}

SplashScreen::SplashScreen(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("frmSplash"));
    resize(twips(8835), twips(4200));

    auto* image = new QLabel(this);
    image->setObjectName(QStringLiteral("Image1"));
    image->setGeometry(twipsRect(0, 0, 8850, 4185));
    image->setPixmap(resourcePicture(QStringLiteral(":/images/splash.png")));
    image->setScaledContents(true);

    addTagline(image, {184, 200}, 24);
    auto* version = new QLabel(programVersionText(), this);
    version->setObjectName(QStringLiteral("Label1"));
    version->setGeometry(twipsRect(1800, 3840, 2175, 375));
    version->setFont(sansSerif(9.75, true));
    QPalette light = version->palette();
    light.setColor(QPalette::WindowText, QColor(128, 128, 255));
    version->setPalette(light);

    // The picture's box is a pixel shorter than the window: the row below it
    // shows the picture's dark edge colour, not a light line.
    QPalette dark = palette();
    dark.setColor(QPalette::Window, QColor(0x1b, 0x3c, 0x50));
    setPalette(dark);
    setAutoFillBackground(true);
    setMask(roundedRegion(size(), 40));
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
}

void SplashScreen::keyPressEvent(QKeyEvent* event)
{
    event->accept();
    close();
}

void SplashScreen::paintEvent(QPaintEvent* event)
{
    m_drawn = true;
    QWidget::paintEvent(event);
}

void SplashScreen::showFor(int milliseconds)
{
    SplashScreen splash;
    splash.show();
    splash.activateWindow();
    QApplication::processEvents();
    // Drawn while it was shown, where the window system showed it at once.
    if (!splash.m_drawn)
        splash.repaint();
    QThread::msleep(static_cast<unsigned long>(milliseconds));
    splash.close();
    QApplication::processEvents();
}

} // namespace rb

#include "AboutScreen.h"

#include "app/SplashScreen.h"
#include "ui/AppContext.h"
#include "ui/Fonts.h"
#include "ui/Twips.h"

#include <QBitmap>
#include <QLabel>
#include <QPushButton>

namespace rb {

AboutScreen::AboutScreen(AppContext& app, QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint)
    , m_app(app)
{
    setObjectName(QStringLiteral("About"));
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_TranslucentBackground);
    resize(twips(7170), twips(3555));

    // Our picture is drawn to fit the window; scaled without smoothing so the
    // key-colour pixels stay exact and the mask matches them.
    const QPixmap picture = QPixmap(QStringLiteral(":/images/about.png"))
                                .scaled(size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    auto* image = new QLabel(this);
    image->setObjectName(QStringLiteral("Image1"));
    image->setGeometry(rect());
    image->setPixmap(picture);
    setMask(QBitmap(picture.createMaskFromColor(KeyColour, Qt::MaskInColor)));

    // Below the picture's name, in the picture's pixels scaled as it is shown.
    const QSizeF scale(width() / 505.0, height() / 280.0);
    QLabel* tagline = addTagline(image, {163, 160}, 20, scale);
    auto* version = new QLabel(programVersionText(), image);
    version->setObjectName(QStringLiteral("lblVersion"));
    QFont versionFont = tagline->font();
    versionFont.setPixelSize(qRound(15 * scale.height()));
    version->setFont(versionFont);
    version->setGeometry(tagline->x(), qRound(190 * scale.height()) - QFontMetrics(versionFont).ascent(),
                         tagline->width(), QFontMetrics(versionFont).height() * 3 / 2);
    QPalette orange = version->palette();
    orange.setColor(QPalette::WindowText, QColor(0xff, 0xb7, 0x84));
    version->setPalette(orange);

    auto* okButton = new QPushButton(tr("OK"), this);
    okButton->setObjectName(QStringLiteral("Command1"));
    okButton->setGeometry(twipsRect(5640, 2400, 1215, 375));
    okButton->setFont(sansSerif(9.75, true));
    okButton->setStyleSheet(QStringLiteral("background-color: palette(highlighted-text);"));
    connect(okButton, &QPushButton::clicked, this, &AboutScreen::ok);

    if (owner) {
        const QRect frame = owner->frameGeometry();
        move(frame.center() - rect().center());
    }

    // The window starts almost invisible; the counted opacity starts at 0.
    setWindowOpacity(1 / 255.0);
    Q_EMIT opacityApplied(1);
    m_timeInc.setObjectName(QStringLiteral("timeInc"));
    m_timeDec.setObjectName(QStringLiteral("timeDec"));
    m_timeInc.setInterval(30);
    m_timeDec.setInterval(30);
    connect(&m_timeInc, &QTimer::timeout, this, &AboutScreen::fadeIn);
    connect(&m_timeDec, &QTimer::timeout, this, &AboutScreen::fadeOut);
    m_timeInc.start();
}

void AboutScreen::applyOpacity()
{
    setWindowOpacity(m_opacity / 255.0);
    Q_EMIT opacityApplied(m_opacity);
}

// Fifty ticks, about 1.5 seconds, lead from 0 to 250; the next tick stops the timer.
void AboutScreen::fadeIn()
{
    if (m_opacity < 250)
        m_opacity += 5;
    else
        m_timeInc.stop();
    applyOpacity();
}

void AboutScreen::ok()
{
    // Both timers change m_opacity, so the fade-in must stop before the other starts.
    m_timeInc.stop();
    m_timeDec.start();
    m_app.unlockToolbar();
}

// Applies the value before lowering it: from 250 the steps shown are 250, 240 and so on to 20, and
// the tick that finds 10 closes. Stopping at 10 also keeps the unsigned value from wrapping below
// zero.
void AboutScreen::fadeOut()
{
    if (m_opacity > 10) {
        applyOpacity();
        m_opacity -= 10;
    } else {
        m_timeDec.stop();
        close();
    }
}

} // namespace rb

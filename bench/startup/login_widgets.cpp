// The second yardstick: a bare Qt program that shows, in one maximised main
// window, the widgets the login screen shows, with the program's pictures:
// a banner (a label with its picture), a calendar at its right, ten tool
// buttons with icons, and a login box with a combo box, line edits and
// picture buttons. It ends once the login box has been drawn.
#include "FirstPaint.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QToolButton>
#include <QVBoxLayout>

// Every widget made with new hangs below `window`, by its parent or through a layout, so the
// window on the stack deletes them all when main() ends.
int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // Registers the resource collection by hand, which Qt needs when one comes from a static
    // library. It has to run before the first ":/images" path is opened: a path that is not found
    // gives an empty picture and no error.
    Q_INIT_RESOURCE(screens);
    QMainWindow window;
    auto* central = new QWidget(&window);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* banner = new QLabel(central);
    banner->setFixedHeight(160);
    banner->setPixmap(QPixmap(QStringLiteral(":/images/banner.png")));
    banner->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    banner->setAutoFillBackground(true);
    auto* calendar = new QCalendarWidget;
    calendar->setFixedSize(180, 158);
    calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    // The layout sits on the banner label itself, so the calendar lies over the picture. The
    // stretch takes the spare width and pushes the calendar to the right edge; adding it also
    // gives it the banner as parent.
    auto* bannerRow = new QHBoxLayout(banner);
    bannerRow->setContentsMargins(0, 0, 0, 0);
    bannerRow->addStretch(1);
    bannerRow->addWidget(calendar, 0, Qt::AlignTop);
    layout->addWidget(banner);

    auto* toolbar = new QWidget(central);
    toolbar->setFixedHeight(28);
    auto* buttons = new QHBoxLayout(toolbar);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(0);
    const char* const icons[] = {"duradevs", "birthday", "transfer", "print",  "operator",
                                 "settings", "backup",   "about",    "logoff", "quit"};
    for (const char* icon : icons) {
        auto* button = new QToolButton(toolbar);
        button->setText(QString::fromLatin1(icon));
        button->setIcon(QIcon(QStringLiteral(":/images/toolbar/%1.png").arg(QLatin1String(icon))));
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        // Ignored makes the row disregard the captions' widths and share its own evenly: 1000
        // pixels give ten buttons 100 each, up to the limit of 128.
        button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        button->setMaximumWidth(128);
        buttons->addWidget(button);
    }
    layout->addWidget(toolbar);

    auto* area = new QWidget(central);
    auto* placing = new QVBoxLayout(area);
    placing->setContentsMargins(0, 33, 0, 0);
    auto* login = new QWidget(area);
    login->setFixedSize(392, 266);
    login->setAutoFillBackground(true);
    placing->addWidget(login, 0, Qt::AlignHCenter | Qt::AlignTop);
    auto* emblem = new QLabel(login);
    emblem->setGeometry(48, 8, 48, 48);
    emblem->setPixmap(QPixmap(QStringLiteral(":/images/emblem.png")));
    emblem->setScaledContents(true);
    auto* role = new QComboBox(login);
    role->setEditable(true);
    role->addItems({QStringLiteral("Administrator"), QStringLiteral("User")});
    role->setGeometry(152, 64, 161, 23);
    for (const int top : {96, 128}) {
        auto* box = new QLineEdit(login);
        box->setGeometry(152, top, 155, 23);
    }
    const char* const captions[] = {"Enter as", "User Name:", "Password:"};
    for (int i = 0; i < 3; ++i) {
        auto* caption = new QLabel(QString::fromLatin1(captions[i]), login);
        // The tops come to 66, 98 and 130, two pixels below the fields at 64, 96 and 128.
        caption->setGeometry(72, 66 + 32 * i, 80, 19);
    }
    int buttonLeft = 120;
    for (const char* icon : {"ok", "cancel", "more"}) {
        auto* button = new QToolButton(login);
        button->setIcon(QIcon(QStringLiteral(":/images/buttons/%1.png").arg(QLatin1String(icon))));
        button->setIconSize(QSize(24, 24));
        button->setGeometry(buttonLeft, 160, 68, 41);
        // 68 wide plus a gap of 20: the buttons start at 120, 208 and 296, and the last ends at
        // 364, inside the box's 392.
        buttonLeft += 88;
    }
    // The stretch gives this area the height left under the fixed banner and toolbar.
    layout->addWidget(area, 1);
    window.setCentralWidget(central);

    window.showMaximized();
    role->setFocus();
    // Waits for the login box, not the window: if the box were never painted, exec() would run on
    // until the window is closed.
    afterFirstPaint(login, &QCoreApplication::quit);
    return QApplication::exec();
}

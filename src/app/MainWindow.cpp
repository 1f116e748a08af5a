#include "MainWindow.h"

#include "access/LoginScreen.h"
#include "app/AboutScreen.h"
#include "app/ScreenArea.h"
#include "app/WelcomeCard.h"
#include "data/Clock.h"
#include "data/Language.h"
#include "registers/HistoryEvents.h"
#include "ui/CalendarDayNames.h"
#include "ui/DataError.h"
#include "ui/DataWindows.h"
#include "ui/Fonts.h"
#include "ui/ImageBox.h"
#include "ui/MessageBox.h"
#include "ui/Resources.h"
#include "ui/TextFit.h"
#include "ui/Twips.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QLoggingCategory>
#include <QScrollArea>
#include <QTextCharFormat>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace rb {

Q_LOGGING_CATEGORY(lcApp, "rollbook.app")
namespace {

constexpr int BannerHeight = 2400;
constexpr int ToolbarHeight = 420;
constexpr int LoginTop = 500;
// Places in the banner and the toolbar, in twips, as designed.
constexpr int CalendarLeft = 16080;
constexpr int CalendarWidth = 2700;
constexpr int AniLeft = 16200;
constexpr int LogoLeft = 14040;
constexpr int LogoGap = 105; // between the logo and the calendar
constexpr int SchoolNameWidth = 9135;
constexpr int LoginStatusWidth = 3495;
constexpr int LogoPathWidth = 6735;
constexpr int ToolbarStep = 1920;
constexpr int ToolbarButtonWidth = 1930;
constexpr int ToolbarButtonHeight = 375;
const QColor WeekendRed(0xb0, 0x00, 0x00);

// Text in a colour of its own: a palette, as a style sheet would make the
// widget's style a slower one of its own for nothing else.
void colourText(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

QLabel* makeLabel(QWidget* parent, const QString& name, const QRect& geometry, const QString& text = {})
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    label->setAttribute(Qt::WA_TranslucentBackground);
    return label;
}

} // namespace

MainWindow::MainWindow(ProgramFolder folder, ProgramDatabase database, QWidget* parent)
    : QMainWindow(parent)
    , m_folder(std::move(folder))
    , m_database(std::move(database))
{
    initScreenResources();
    setObjectName(QStringLiteral("mdi_Main"));
    setWindowTitle(ApplicationTitle);
    setWindowIcon(QIcon(QStringLiteral(":/images/app-icon.png")));

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_banner = buildBanner();
    m_toolbar = buildToolbar();
    layout->addWidget(m_banner);
    layout->addWidget(m_toolbar);
    m_screenArea = new ScreenArea;
    m_screenScroll = new QScrollArea(central);
    m_screenScroll->setObjectName(QStringLiteral("ScreenScroll"));
    m_screenScroll->setFrameShape(QFrame::NoFrame);
    m_screenScroll->setFocusPolicy(Qt::NoFocus);
    m_screenScroll->setWidgetResizable(true);
    m_screenScroll->setWidget(m_screenArea);
    layout->addWidget(m_screenScroll, 1);
    setCentralWidget(central);
    // Neither the banner's picture nor the row of buttons sets the window's
    // smallest width: both fit themselves to what the screen gives.
    for (QWidget* strip : {m_banner, m_toolbar}) {
        strip->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        strip->setMinimumWidth(0);
        strip->installEventFilter(this);
    }
    m_focusFollower = connect(qApp, &QApplication::focusChanged, this,
                              [this](QWidget*, QWidget* now) { showFocusedControl(now); });

    m_animationTimer = new QTimer(this);
    m_animationTimer->setObjectName(QStringLiteral("Timer1"));
    m_animationTimer->setInterval(1000);
    connect(m_animationTimer, &QTimer::timeout, this, &MainWindow::stepAnimation);
    m_clockTimer = new QTimer(this);
    m_clockTimer->setObjectName(QStringLiteral("Timer2"));
    m_clockTimer->setInterval(1000);
    connect(m_clockTimer, &QTimer::timeout, this, &MainWindow::showClock);
    m_clockTimer->start();

    m_monthView->setSelectedDate(Clock::today());
    stopAnimation();
    retranslate();
}

MainWindow::~MainWindow()
{
    // Closing the window moves the focus; by then this is no MainWindow any more.
    disconnect(m_focusFollower);
}

QWidget* MainWindow::buildBanner()
{
    auto* banner = new QLabel(this);
    banner->setObjectName(QStringLiteral("Picture2"));
    banner->setFixedHeight(twips(BannerHeight));
    // A picture box: the picture stands at its own size from the top left, is
    // cut off where the window is narrower and the dark background shows where
    // it is wider. Not stretching it also spares a smooth rescale per resize.
    banner->setPixmap(resourcePicture(QStringLiteral(":/images/banner.png")));
    banner->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    banner->setAutoFillBackground(true);
    QPalette dark = banner->palette();
    dark.setColor(QPalette::Window, QColor(0x1f, 0x2f, 0x4f));
    banner->setPalette(dark);

    m_animationStepBox = new QLineEdit(QStringLiteral("0"), banner);
    m_animationStepBox->setObjectName(QStringLiteral("Ani"));
    m_animationStepBox->setFocusPolicy(Qt::NoFocus); // hidden behind the calendar: never a Tab stop
    m_animationStepBox->setGeometry(twipsRect(AniLeft, 840, 375, 285));

    m_monthView = new QCalendarWidget(banner);
    m_monthView->setObjectName(QStringLiteral("MonthView1"));
    m_monthView->setGeometry(twipsRect(CalendarLeft, 0, CalendarWidth, 2370));
    m_monthView->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    m_monthView->setFont(sansSerif(7));
    // Weekend numbers in a darker red than the calendar's own, which reads at
    // only 4:1 on white; small text needs 4.5:1.
    QTextCharFormat weekend = m_monthView->weekdayTextFormat(Qt::Saturday);
    weekend.setForeground(WeekendRed);
    for (const Qt::DayOfWeek day : {Qt::Saturday, Qt::Sunday})
        m_monthView->setWeekdayTextFormat(day, weekend);
    // A picture of the month, not a place to type: Tab passes it by.
    m_monthView->setFocusPolicy(Qt::NoFocus);
    for (QWidget* part : m_monthView->findChildren<QWidget*>())
        part->setFocusPolicy(Qt::NoFocus);

    m_lblLog = makeLabel(banner, QStringLiteral("lblLog"), twipsRect(9000, 0, LoginStatusWidth, 375));
    m_lblLog->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_lblLog->setFont(sansSerif(8.25, true));
    // A light red: plain red reads at only 3.3:1 on the navy banner.
    colourText(m_lblLog, QColor(0xff, 0x6f, 0x6f));

    m_schoolNameLabel =
        makeLabel(banner, QStringLiteral("Label1"), twipsRect(2640, 1800, SchoolNameWidth, 615));
    m_schoolNameLabel->setAlignment(Qt::AlignCenter);
    m_schoolNameLabel->setFont(namedFont(QStringLiteral("Palatino Linotype"), 18, true));
    colourText(m_schoolNameLabel, QColor(192, 64, 0));

    m_logo = makeImageBox(banner, QStringLiteral("Image3"), twipsRect(LogoLeft, 240, 1935, 1935));

    auto* image1 = makeImageBox(banner, QStringLiteral("Image1"), twipsRect(700, 700, 1800, 1230));
    image1->setPixmap(QPixmap(QStringLiteral(":/images/anim1.png")));
    m_bannerPicture = makeImageBox(banner, QStringLiteral("Image2"), twipsRect(-1560, 720, 1800, 1290));
    m_bannerPicture->setPixmap(QPixmap(QStringLiteral(":/images/anim2.png")));

    m_lblDate = makeLabel(banner, QStringLiteral("lblDate"), twipsRect(120, 2040, 3135, 255));
    m_lblDate->setFont(sansSerif(8.25, true));
    m_lblDate->setForegroundRole(QPalette::HighlightedText);

    m_logoPathLabel = makeLabel(banner, QStringLiteral("Label2"), twipsRect(6720, 0, LogoPathWidth, 255));
    colourText(m_logoPathLabel, QColor(0xc8, 0xd0, 0xe0));

    m_animationStepBox->lower(); // behind the calendar
    return banner;
}

QWidget* MainWindow::buildToolbar()
{
    auto* toolbar = new QWidget(this);
    toolbar->setObjectName(QStringLiteral("Toolbar2"));
    toolbar->setFixedHeight(twips(ToolbarHeight));
    for (const ToolbarEntry& entry : toolbarEntries()) {
        auto* button = new QToolButton(toolbar);
        button->setObjectName(entry.name);
        button->setIcon(QIcon(entry.icon));
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        button->setFont(sansSerif(8.25, true));
        m_buttons[entry.command] = button;
        connect(button, &QToolButton::clicked, this, [this, entry] { onToolbarButton(entry); });
    }
    fitToolbar(twips(ToolbarStep) * int(toolbarEntries().size()));
    return toolbar;
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize) {
        if (watched == m_banner)
            fitBanner(m_banner->width());
        else if (watched == m_toolbar)
            fitToolbar(m_toolbar->width());
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::fitBanner(int width)
{
    // The calendar keeps to the right edge, the logo keeps to the calendar's
    // left and the school's name and login status end where the logo begins.
    const int overflow = std::max(0, twips(CalendarLeft + CalendarWidth) - width);
    m_monthView->move(twips(CalendarLeft) - overflow, m_monthView->y());
    m_animationStepBox->move(twips(AniLeft) - overflow, m_animationStepBox->y());
    const int logoLeft = std::min(twips(LogoLeft), m_monthView->x() - twips(LogoGap) - m_logo->width());
    m_logo->move(std::max(0, logoLeft), m_logo->y());
    const auto endAt = [](QWidget* label, int designedWidth, int right) {
        label->resize(std::max(0, std::min(designedWidth, right - label->x())), label->height());
    };
    endAt(m_schoolNameLabel, twips(SchoolNameWidth), m_logo->x());
    endAt(m_lblLog, twips(LoginStatusWidth), m_logo->x());
    endAt(m_logoPathLabel, twips(LogoPathWidth), m_logo->x());
}

void MainWindow::fitToolbar(int width)
{
    const QList<ToolbarEntry>& entries = toolbarEntries();
    const int step = std::min(twips(ToolbarStep), width / int(entries.size()));
    int left = 0;
    for (const ToolbarEntry& entry : entries) {
        m_buttons.at(entry.command)
            ->setGeometry(left, 0, step + (twips(ToolbarButtonWidth) - twips(ToolbarStep)),
                          twips(ToolbarButtonHeight));
        left += step;
    }
}

void MainWindow::showFocusedControl(QWidget* focused)
{
    if (focused && m_screenArea->isAncestorOf(focused))
        m_screenScroll->ensureWidgetVisible(focused, twips(120), twips(120));
}

QString MainWindow::loginStatus() const
{
    return m_loginStatus;
}

QString MainWindow::schoolName() const
{
    return m_schoolName;
}

QString MainWindow::logoPath() const
{
    return m_logoPath;
}

void MainWindow::setLoginStatus(const QString& status)
{
    m_loginStatus = status;
    m_lblLog->setText(shownLoginStatus(status));
}

void MainWindow::welcome()
{
    if (startupSettings().welcome) {
        WelcomeCard card(*this);
        card.run();
    }
    // The keys go to the toolbar, where the focus is after a login, also when
    // the card or a message of the login had the window manager's attention.
    activateWindow();
}

QToolButton* MainWindow::toolbarButton(const QString& name) const
{
    for (const ToolbarEntry& entry : toolbarEntries())
        if (entry.name == name)
            return m_buttons.at(entry.command);
    return nullptr;
}

void MainWindow::lockToolbar(const QString& leftEnabled)
{
    for (const auto& [command, button] : m_buttons)
        button->setEnabled(button->objectName() == leftEnabled);
}

void MainWindow::unlockToolbar()
{
    for (const auto& [command, button] : m_buttons)
        button->setEnabled(true);
    // The screen that unlocked the toolbar is closing (or the login has just
    // gone): once it has, a keyboard user goes on from the toolbar button
    // that opened it, or from the first after a login. Qt has moved the
    // focus of the closed screen to the next control by then, so only a
    // control on a screen still open keeps it.
    QTimer::singleShot(0, this, [this] {
        const QWidget* focused = QApplication::focusWidget();
        if (focused && focused->isVisible() && m_screenArea->isAncestorOf(focused))
            return;
        QToolButton* back = m_buttons.at(m_lastOpened.value_or(toolbarEntries().front().command));
        if (!back->isEnabled())
            back = m_buttons.at(toolbarEntries().front().command);
        back->setFocus(Qt::OtherFocusReason);
    });
}

void MainWindow::focusFirstControl(QWidget* screen)
{
    if (screen->isAncestorOf(QApplication::focusWidget()))
        return;
    for (QWidget* next = screen->nextInFocusChain(); next != screen && screen->isAncestorOf(next);
         next = next->nextInFocusChain()) {
        if (next->isVisible() && next->isEnabled() && (next->focusPolicy() & Qt::TabFocus)) {
            next->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

void MainWindow::showSchool(const QString& name, const QString& logoPath)
{
    m_schoolName = name;
    m_logoPath = logoPath;
    m_schoolNameLabel->setText(name);
    m_logoPathLabel->setText(logoPath);
    if (logoPath.isEmpty() || logoPath == QLatin1String("N/A")) {
        m_logo->clear();
        return;
    }
    if (loadPicture(m_logo, logoPath) == PictureLoad::FolderMissing)
        showMessage(this, tr("Select Picture path"), tr("Path Error"), MsgButtons::Ok, MsgIcon::Information);
}

void MainWindow::onToolbarButton(const ToolbarEntry& entry)
{
    switch (entry.command) {
    case ToolbarCommand::LogOff:
        return logOff();
    case ToolbarCommand::Quit:
        return quit();
    case ToolbarCommand::About:
        return showAbout(entry);
    default:
        break;
    }

    m_lastOpened = entry.command;
    QPointer<QWidget>& screen = m_openScreens[entry.command];
    const QString leftEnabled = entry.leftEnabled ? entry.name : QString();
    if (!screen) {
        try {
            screen = entry.create(*this, m_screenArea);
        } catch (const DbError& error) {
            showDataError(this, error);
            return;
        }
        screen->setAttribute(Qt::WA_DeleteOnClose);
        if (entry.topBeforeShow)
            screen->move(screen->x(), twips(entry.top));
        screen->show();
    }
    screen->raise();
    placeScreen(screen, entry.top);
    lockToolbar(leftEnabled);
    focusFirstControl(screen);
    // The focus may have been given while the screen was still hidden or
    // unplaced; once the area has taken the screen's size, scroll to it.
    QTimer::singleShot(0, this, [this] { showFocusedControl(QApplication::focusWidget()); });
}

void MainWindow::openScreen(ToolbarCommand command)
{
    for (const ToolbarEntry& entry : toolbarEntries())
        if (entry.command == command)
            return onToolbarButton(entry);
}

Connection& MainWindow::database()
{
    if (!m_database.connection.isOpen())
        m_database = openProgramDatabase(m_folder);
    return m_database.connection;
}

void MainWindow::closeScreens(QWidget* caller)
{
    // Previews hold no record set but show data that may be going.
    closeDatabaseWindows();
    const std::map<ToolbarCommand, QPointer<QWidget>> screens = std::exchange(m_openScreens, {});
    for (const auto& [command, screen] : screens) {
        if (screen && screen != caller)
            delete screen.data();
    }
    if (caller)
        caller->close();
}

void MainWindow::replaceDatabase(QWidget* caller, const std::function<void()>& change)
{
    // Every screen goes before the connection they borrow closes.
    closeScreens(caller);
    delete m_login.data();
    {
        const Connection closing = std::move(m_database.connection);
    }
    std::exception_ptr failure;
    try {
        change();
    } catch (...) {
        failure = std::current_exception();
    }
    m_schoolName.clear();
    m_schoolNameLabel->clear();
    m_logo->clear();
    relogin();
    if (failure)
        std::rethrow_exception(failure);
}

void MainWindow::placeScreen(QWidget* screen, int topTwips)
{
    // Centred; a screen wider than the area starts at its left edge.
    screen->move(std::max(0, (m_screenArea->width() - screen->width()) / 2), twips(topTwips));
}

void MainWindow::showAbout(const ToolbarEntry& entry)
{
    // The About button stays enabled while the about screen is open: pressing
    // it again brings that screen to the front rather than opening another.
    m_lastOpened = entry.command;
    QPointer<QWidget>& about = m_openScreens[entry.command];
    if (!about) {
        about = new AboutScreen(*this, this);
        about->show();
    }
    about->raise();
    about->activateWindow();
    lockToolbar(entry.name);
}

void MainWindow::showClock()
{
    // The month's short name in the language shown.
    const QDateTime now = Clock::now();
    m_lblDate->setText(localDateText(now.date(), QStringLiteral("dd MMM yyyy  ")) +
                       twelveHourTime(now.time()));
}

void MainWindow::stepAnimation()
{
    m_bannerPictureOut = !m_bannerPictureOut;
    m_bannerPicture->move(twips(m_bannerPictureOut ? 740 : -4200), m_bannerPicture->y());
    m_animationStepBox->setText(m_bannerPictureOut ? QStringLiteral("1") : QStringLiteral("0"));
}

void MainWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

void MainWindow::retranslate()
{
    unfitTexts(this);
    for (const ToolbarEntry& entry : toolbarEntries())
        m_buttons.at(entry.command)->setText(QCoreApplication::translate("Toolbar", entry.caption));
    m_monthView->setAccessibleName(tr("Calendar"));
    m_monthView->setLocale(namesLocale());
    showNarrowDayNames(m_monthView, currentLanguage() != Language::English);
    m_schoolNameLabel->setToolTip(tr("See More details for Login window"));
    m_logo->setToolTip(tr("See More details for Login window"));
    m_lblLog->setText(shownLoginStatus(m_loginStatus));
    if (!m_lblDate->text().isEmpty()) // else empty until the clock's first tick
        showClock();
    if (currentLanguage() != Language::English)
        fitTexts(this);
    // The login screen is made again in the new language, once for the two
    // changes a switch of translations sends, after the choice that caused it
    // has returned. The role chosen and the name typed stay.
    if (m_login && !m_reloginPending) {
        m_reloginPending = true;
        QTimer::singleShot(0, this, [this] {
            m_reloginPending = false;
            if (!m_login)
                return;
            const LoginScreen::Typed typed = m_login->typed();
            m_login->close();
            loadLoginScreen();
            m_login->restore(typed);
        });
    }
}

void MainWindow::loadLoginScreen()
{
    m_login = new LoginScreen(*this, m_screenArea);
    m_login->setAttribute(Qt::WA_DeleteOnClose);
    show();
    placeScreen(m_login, LoginTop);
    m_login->show();
    // The login's Enter and Esc work only in the active window; a window
    // manager that does not activate a new window would leave them dead.
    activateWindow();
}

void MainWindow::logOff()
{
    if (showMessage(this, tr("Are You Sure you want to logoff ?"),
                    //: The title of the log-off question
                    tr("Quillmark"), MsgButtons::OkCancel, MsgIcon::Warning) != QMessageBox::Ok)
        return;
    try {
        HistoryEvents::loggedOff(database());
    } catch (const DbError& error) {
        // The log off goes ahead: nobody stays logged on because the history could not say so.
        showDataError(this, error);
    }
    m_schoolName.clear();
    m_schoolNameLabel->clear();
    m_logo->clear();
    relogin();
    QApplication::processEvents();
}

void MainWindow::relogin()
{
    closeScreens();
    m_lastOpened.reset();
    if (m_login)
        m_login->close();
    QApplication::processEvents();
    try {
        m_database = openProgramDatabase(m_folder);
    } catch (const DbError& error) {
        showDataError(this, error);
    }
    QApplication::processEvents();
    loadLoginScreen();
}

void MainWindow::quit()
{
    if (showMessage(this, tr("Do you really want to Quit this Software?"), tr("QUIT"), MsgButtons::YesNo,
                    MsgIcon::Information) == QMessageBox::Yes)
        endProgram();
}

void MainWindow::endProgram()
{
    if (m_ending)
        return;
    m_ending = true;
    // Ending the program ends the session of whoever is logged on.
    if (!m_loginStatus.isEmpty() && m_database.connection.isOpen()) {
        try {
            HistoryEvents::loggedOff(m_database.connection);
        } catch (const DbError& error) {
            qCWarning(lcApp) << "The log off could not be recorded:" << error.numberAndDescription();
        }
    }
    m_animationTimer->stop();
    m_clockTimer->stop();
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window != this)
            window->close();
    close();
    Q_EMIT programEnded();
    QCoreApplication::exit(0);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    event->accept();
    if (!m_ending)
        endProgram();
}

} // namespace rb

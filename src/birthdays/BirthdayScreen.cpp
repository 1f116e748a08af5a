/*
 * Shows the teachers whose birthday is today, plays a tune for them and prints greeting cards. The
 * constructor builds the widgets, then load() reads the birthdays once into m_birthdays, fills the
 * list and starts the tune; a timer then moves the date line. The card frame lies over the list
 * and can be closed without losing its choice. The button group's checked id, 0 to 6, ties the
 * frame together: it drives the colours in messageChosen() and the greeting in printCards(), which
 * reuses the records already loaded. closeScreen() stops timer and tune and unlocks the toolbar
 * before closing.
 */
#include "BirthdayScreen.h"

#include "GreetingCard.h"
#include "TunePlayer.h"
#include "data/Clock.h"
#include "registers/Birthdays.h"
#include "ui/Accessible.h"
#include "ui/AppContext.h"
#include "ui/Fonts.h"
#include "ui/MessageBox.h"
#include "ui/ReportPreview.h"
#include "ui/Twips.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QShortcut>
#include <QStyle>
#include <QTimer>
#include <QToolButton>

namespace rb {
namespace {

constexpr int ScreenWidth = 7455;
constexpr int ScreenHeight = 7680;

// The date line: 10 twips every 10 ms, from its start back in at the right.
constexpr int DateLineStart = 6840;
// scrollDateLine() tests for this value with ==, so both starting points must lie a whole number
// of steps away: 6840 gives 8640 / 10 = 864 steps, and 7500 gives 9300 / 10 = 930. A step or start
// that misses it would let the line run off for good.
constexpr int DateLineOut = -1800;
constexpr int DateLineIn = 7500;
constexpr int DateLineStep = 10;
constexpr int DateLineTick = 10; // ms

// The list: three columns of labels, a row every 240 twips.
constexpr int ListLeft = 360;
constexpr int ListTop = 1320;
constexpr int ListWidth = 6855;
constexpr int RowStep = 240;
constexpr int RowHeight = 195;
struct Column
{
    const char* label;
    const char* heading; // marked for translation, context "rb::BirthdayScreen"
    int left;
    int width;
};
constexpr std::array<Column, 3> Columns = {{
    {"LblName", QT_TRANSLATE_NOOP("rb::BirthdayScreen", "Name"), 360, 3495},
    //: A mobile telephone number
    {"LblPhone", QT_TRANSLATE_NOOP("rb::BirthdayScreen", "Mobile"), 3960, 1455},
    {"Label2", QT_TRANSLATE_NOOP("rb::BirthdayScreen", "Age"), 5520, 1695},
}};

const QColor DarkBlue(0, 0, 192);
const QColor HeadingGrey(64, 64, 64);
const QColor GreenGrey(176, 196, 176);
const QColor FrameGrey(224, 224, 224);
const QColor Silver(192, 192, 192);

// Sets both text roles, because labels draw with WindowText and text boxes with Text. An omitted
// background is an invalid colour and leaves the existing one alone.
void setColours(QWidget* widget, const QColor& text, const QColor& background = {})
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Text, text);
    if (background.isValid()) {
        palette.setColor(QPalette::Window, background);
        widget->setAutoFillBackground(true);
    }
    widget->setPalette(palette);
}

QPushButton* commandButton(QWidget* parent, const char* name, const QString& caption, int left, int width)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(twipsRect(left, 7200, width, 375));
    QPalette palette = button->palette();
    palette.setColor(QPalette::Button, GreenGrey);
    button->setPalette(palette);
    return button;
}

QToolButton* mediaButton(QWidget* parent, const char* name, QStyle::StandardPixmap icon,
                         const QString& spoken)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setIcon(parent->style()->standardIcon(icon));
    button->setToolTip(spoken);
    button->setAccessibleName(spoken);
    button->setFocusPolicy(Qt::StrongFocus);
    return button;
}

// The window's picture: a warm gradient with a few coloured rings, drawn
// behind everything.
class Background : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        QLinearGradient fill(0, 0, 0, height());
        fill.setColorAt(0, QColor(0xfd, 0xf3, 0xe1));
        fill.setColorAt(1, QColor(0xe3, 0xf1, 0xf1));
        painter.fillRect(rect(), fill);
        painter.setRenderHint(QPainter::Antialiasing);
        const std::array<std::pair<QPointF, QColor>, 4> rings = {{
            {{0.08, 0.08}, QColor(0xc0, 0x40, 0x00, 60)},
            {{0.93, 0.12}, QColor(0x2a, 0x8c, 0x8c, 60)},
            {{0.06, 0.95}, QColor(0x2a, 0x8c, 0x8c, 50)},
            {{0.95, 0.93}, QColor(0xc0, 0x40, 0x00, 50)},
        }};
        for (const auto& [centre, colour] : rings) {
            painter.setPen(QPen(colour, 3));
            const QPointF at(centre.x() * width(), centre.y() * height());
            painter.drawEllipse(at, 22.0, 22.0);
            painter.drawEllipse(at, 34.0, 34.0);
        }
    }
};

} // namespace

BirthdayScreen::BirthdayScreen(AppContext& app, QWidget* parent, TunePlayer* player)
    : QWidget(parent)
    , m_app(app)
    , m_player(player ? player : new MediaTunePlayer)
{
    setObjectName(QStringLiteral("frmBirthDay"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(twips(ScreenWidth), twips(ScreenHeight));
    // The screen owns the player from here on, also one passed in. This comes before load(), so
    // that if the database fails and the constructor throws, the QWidget base still deletes the
    // player with the other children.
    m_player->setParent(this);

    // Made first, because later siblings are stacked above earlier ones.
    auto* background = new Background(this);
    background->setObjectName(QStringLiteral("Picture1"));
    background->setGeometry(rect());

    auto* banner = new QLabel(tr("Happy Birthday"), this);
    banner->setObjectName(QStringLiteral("Image1"));
    banner->setGeometry(twipsRect(1920, 0, 4035, 810));
    banner->setAlignment(Qt::AlignCenter);
    banner->setFont(namedFont(QStringLiteral("Book Antiqua"), 20, true));
    setColours(banner, Qt::white, QColor(0x1f, 0x2f, 0x4f));

    m_today = new QLabel(this);
    m_today->setObjectName(QStringLiteral("LblToday"));
    m_today->setFont(namedFont(QStringLiteral("Book Antiqua"), 9.75, true));
    m_today->setAlignment(Qt::AlignCenter);
    setColours(m_today, DarkBlue, Qt::yellow);
    m_todayLeft = DateLineStart;
    m_today->setGeometry(twipsRect(m_todayLeft, 680, 2025, 255));

    buildList();
    buildCommands();
    buildCardFrame();
    setTabChain();

    m_scroll = new QTimer(this);
    m_scroll->setInterval(DateLineTick);
    connect(m_scroll, &QTimer::timeout, this, &BirthdayScreen::scrollDateLine);

    // Works only while the focus is in this screen or a child of it, so Escape elsewhere in the
    // window is left alone.
    auto* escape =
        new QShortcut(QKeySequence(Qt::Key_Escape), this, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, this, &BirthdayScreen::pressEscape);

    load();
    m_scroll->start();
}

BirthdayScreen::~BirthdayScreen() = default;

void BirthdayScreen::buildList()
{
    const QFont headingFont = namedFont(QStringLiteral("Book Antiqua"), 11.25, true);
    for (const Column& column : Columns) {
        auto* heading = new QLabel(tr(column.heading), this);
        heading->setGeometry(twipsRect(column.left, 960, column.width, 255));
        heading->setAlignment(Qt::AlignCenter);
        heading->setFont(headingFont);
        setColours(heading, Qt::white, HeadingGrey);
    }

    // Rows beyond the 24 of the design make the list scroll.
    m_list = new QScrollArea(this);
    m_list->setObjectName(QStringLiteral("BirthdayList"));
    m_list->setGeometry(twipsRect(ListLeft, ListTop, ListWidth, RowStep * ListRows));
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setFocusPolicy(Qt::NoFocus);
    m_list->setAccessibleName(tr("Birthdays today"));
    m_list->viewport()->setAutoFillBackground(false);
    m_rows = new QWidget;
    // setWidget() switches the widget's background fill on, so the call that switches it off has
    // to come after it.
    m_list->setWidget(m_rows);
    // The window's picture shows through the list.
    m_rows->setAutoFillBackground(false);
}

// Makes the three empty labels of one row, named like "LblPhone(3)"; load() finds them by that
// name to fill them. Positions are relative to the list, so in row 3 the mobile number stands at
// 3960 - 360 = 3600 across and 240 * 3 = 720 down.
void BirthdayScreen::showRow(int row)
{
    const QFont rowFont = namedFont(QStringLiteral("Book Antiqua"), 9);
    for (const Column& column : Columns) {
        auto* label = new QLabel(m_rows);
        label->setObjectName(QStringLiteral("%1(%2)").arg(QLatin1String(column.label)).arg(row));
        label->setGeometry(twipsRect(column.left - ListLeft, RowStep * row, column.width, RowHeight));
        label->setFont(rowFont);
        // This compares pointers, not texts, which works because column refers to an element of
        // Columns itself.
        label->setAlignment(column.label == Columns[0].label ? Qt::AlignLeft | Qt::AlignVCenter
                                                             : Qt::AlignCenter);
        label->show();
    }
}

void BirthdayScreen::buildCommands()
{
    m_mediaControl = new QWidget(this);
    m_mediaControl->setObjectName(QStringLiteral("MMControl1"));
    m_mediaControl->setGeometry(twipsRect(360, 7200, 4320, 375));
    m_mediaControl->setAccessibleName(tr("Birthday tune"));
    auto* play = mediaButton(m_mediaControl, "MMPlay", QStyle::SP_MediaPlay, tr("Play the tune"));
    auto* pause = mediaButton(m_mediaControl, "MMPause", QStyle::SP_MediaPause, tr("Pause the tune"));
    auto* stop = mediaButton(m_mediaControl, "MMStop", QStyle::SP_MediaStop, tr("Stop the tune"));
    auto* buttons = new QHBoxLayout(m_mediaControl);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(2);
    buttons->addWidget(play);
    buttons->addWidget(pause);
    buttons->addWidget(stop);
    buttons->addStretch();
    // The button only resumes; the tune's file is given to the player in load().
    connect(play, &QToolButton::clicked, m_player, &TunePlayer::resume);
    connect(pause, &QToolButton::clicked, m_player, &TunePlayer::pause);
    connect(stop, &QToolButton::clicked, m_player, &TunePlayer::stop);
    // Like a media control with no file opened: nothing to play until a
    // birthday opens the tune.
    m_mediaControl->setEnabled(false);

    // Command2 and Command3 share one place, so just one of them may be visible: Command2 while
    // the card frame is closed, Command3 while it is open. load(), openMessages() and
    // closeMessages() switch them in pairs.
    m_openMessages = commandButton(this, "Command2", tr("&BirthDay Message"), 4800, 1575);
    m_printCards = commandButton(this, "Command3", tr("&BirthDay card"), 4800, 1575);
    m_close = commandButton(this, "Command1", tr("&Close"), 6480, 855);
    connect(m_openMessages, &QPushButton::clicked, this, &BirthdayScreen::openMessages);
    connect(m_printCards, &QPushButton::clicked, this, &BirthdayScreen::printCards);
    connect(m_close, &QPushButton::clicked, this, &BirthdayScreen::closeScreen);
}

void BirthdayScreen::buildCardFrame()
{
    m_cardDesign = new QGroupBox(tr("Card Design"), this);
    m_cardDesign->setObjectName(QStringLiteral("Frame1"));
    m_cardDesign->setGeometry(twipsRect(360, 1320, 6855, 5655));
    setColours(m_cardDesign, Qt::black, FrameGrey);

    QFont bold = font();
    bold.setBold(true);
    auto* select = new QLabel(tr("Select Message"), m_cardDesign);
    select->setGeometry(twipsRect(120, 240, 3000, 255));
    select->setFont(bold);

    // Text boxes of the five messages: top and height, in twips.
    const std::array<std::pair<int, int>, 5> boxes = {
        {{480, 480}, {1020, 480}, {1560, 720}, {2340, 480}, {2880, 480}}};
    m_group = new QButtonGroup(this);
    // Each option's id is its index: 0 to 4 are the fixed messages, 5 the typed one and 6 none.
    // The group is exclusive, so once an option is checked a click cannot clear it, and "none"
    // needs an option of its own.
    for (int i = 0; i < 7; ++i) {
        auto* option = new QRadioButton(m_cardDesign);
        option->setObjectName(QStringLiteral("Option%1").arg(i + 1));
        m_group->addButton(option, i);
        m_messageOptions[std::size_t(i)] = option;
    }
    const QStringList greetings = fixedGreetings();
    for (int i = 0; i < 5; ++i) {
        const auto [top, height] = boxes[std::size_t(i)];
        QRadioButton* option = m_messageOptions[std::size_t(i)];
        option->setGeometry(twipsRect(120, top + 30, 300, 255));
        option->setAccessibleName(tr("Message %1").arg(i + 1));
        option->setAccessibleDescription(greetings[i].trimmed());
        auto* text = new QPlainTextEdit(m_cardDesign);
        text->setObjectName(QStringLiteral("Text%1").arg(i + 1));
        text->setGeometry(twipsRect(480, top, 6255, height));
        text->setPlainText(greetings[i]);
        text->setFrameShape(QFrame::NoFrame);
        text->setFocusPolicy(Qt::NoFocus); // read through its option's description
        text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // Mouse presses arrive at a text box's viewport, not at the box, so the filter must sit
        // there.
        text->viewport()->installEventFilter(this);
        text->viewport()->setCursor(Qt::PointingHandCursor);
        m_messageTexts[std::size_t(i)] = text;
    }

    auto* typeHere = new QLabel(tr("Message type here"), m_cardDesign);
    typeHere->setGeometry(twipsRect(120, 3480, 3000, 255));
    typeHere->setFont(bold);
    m_messageOptions[5]->setGeometry(twipsRect(120, 3810, 300, 255));
    m_messageOptions[5]->setAccessibleName(tr("Typed message"));
    auto* text6 = new QPlainTextEdit(m_cardDesign);
    text6->setObjectName(QStringLiteral("Text6"));
    text6->setGeometry(twipsRect(480, 3780, 6255, 1080));
    // Otherwise Tab would type a tab character and could not move the keyboard on to the next
    // control.
    text6->setTabChangesFocus(true);
    labelFor(typeHere, text6);
    m_messageTexts[5] = text6;

    // "No message chosen yet": part of the group, never seen.
    m_messageOptions[6]->setGeometry(twipsRect(120, 5040, 300, 255));
    m_messageOptions[6]->hide();

    m_closeMessages = new QPushButton(tr("Cl&ose"), m_cardDesign);
    m_closeMessages->setObjectName(QStringLiteral("Command4"));
    m_closeMessages->setGeometry(twipsRect(5640, 5040, 1095, 375));
    m_closeMessages->setAccessibleName(tr("Close Card Design"));

    // A change of choice signals twice, once for the option going off and once for the one coming
    // on; only the second counts.
    connect(m_group, &QButtonGroup::idToggled, this, [this](int id, bool on) {
        if (on)
            messageChosen(id);
    });
    connect(m_closeMessages, &QPushButton::clicked, this, &BirthdayScreen::closeMessages);
}

bool BirthdayScreen::eventFilter(QObject* watched, QEvent* event)
{
    // A click on a fixed message chooses it, as a click on its option does.
    if (event->type() == QEvent::MouseButtonPress) {
        for (int i = 0; i < 5; ++i) {
            if (watched == m_messageTexts[std::size_t(i)]->viewport()) {
                m_messageOptions[std::size_t(i)]->click();
                // Swallowed, so that the press does not also start a selection in the text.
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void BirthdayScreen::setTabChain()
{
    // Hidden or disabled widgets stay in the chain and Qt skips them, so one order serves with the
    // frame open or closed.
    const QList<QWidget*> chain = {
        m_mediaControl->findChild<QWidget*>(QStringLiteral("MMPlay")),
        m_mediaControl->findChild<QWidget*>(QStringLiteral("MMPause")),
        m_mediaControl->findChild<QWidget*>(QStringLiteral("MMStop")),
        m_messageOptions[0],
        m_messageOptions[1],
        m_messageOptions[2],
        m_messageOptions[3],
        m_messageOptions[4],
        m_messageOptions[5],
        m_messageTexts[5],
        m_closeMessages,
        m_openMessages,
        m_printCards,
        m_close,
    };
    for (qsizetype i = 0; i + 1 < chain.size(); ++i)
        setTabOrder(chain[i], chain[i + 1]);
}

// Puts the frame into its closed state with no message chosen, then reads and lists the birthdays.
// Runs once, from the constructor; a second run would add another set of row labels with the same
// names.
void BirthdayScreen::load()
{
    m_cardDesign->hide();
    m_openMessages->show();
    m_messageOptions[6]->setChecked(true);
    m_printCards->hide();
    for (int i = 0; i < 5; ++i)
        m_messageTexts[std::size_t(i)]->setReadOnly(true);
    messageChosen(6);

    // Taken once, so the date line, the query and the ages agree even if midnight passes
    // meanwhile.
    const QDate today = Clock::today();
    m_today->setText(tr("Today %1-%2-%3").arg(today.day()).arg(today.month()).arg(today.year()));

    openBirthdays(m_app.database(), m_birthdays, today);
    const int count = m_birthdays.recordCount();
    // With 3 birthdays the area holds 24 rows and just fills the list; with 30 it is 7200 twips
    // high against 5760 visible, and the list scrolls.
    m_rows->resize(twips(ListWidth), twips(RowStep * std::max(count, ListRows)));
    if (count > ListRows) {
        // More birthdays than the list's rows: the list scrolls, by keyboard too.
        m_list->setFocusPolicy(Qt::StrongFocus);
    }
    const int name = m_birthdays.fieldIndex(QStringLiteral("FName"));
    const int mobile = m_birthdays.fieldIndex(QStringLiteral("Mobile"));
    const int birth = m_birthdays.fieldIndex(QStringLiteral("DOB"));
    for (int row = 0; row < std::max(count, ListRows); ++row) {
        showRow(row);
        if (row >= count)
            continue;
        const auto cell = [&](const char* label) {
            return m_rows->findChild<QLabel*>(QStringLiteral("%1(%2)").arg(QLatin1String(label)).arg(row));
        };
        cell("LblName")->setText(m_birthdays.valueAt(row, name).toString());
        cell("LblPhone")->setText(m_birthdays.valueAt(row, mobile).toString());
        // The date of birth is read as ISO text such as 1980-05-17; when it does not parse, the
        // age is left blank.
        const QDate born = QDate::fromString(m_birthdays.valueAt(row, birth).toString(), Qt::ISODate);
        if (born.isValid())
            cell("Label2")->setText(QString::number(ageReached(born, today)));
    }
    if (count == 0)
        return;
    // Played once the list stands; the user hears it through once.
    m_mediaControl->setEnabled(true);
    m_player->play(m_app.programFolder().birthdayTune());
}

// The position is kept in twips and converted afresh for each move, so rounding to pixels does not
// add up. From -1790 the next step reaches -1800, which becomes 7500 before the label moves, so
// the line reappears at the right.
void BirthdayScreen::scrollDateLine()
{
    m_todayLeft -= DateLineStep;
    if (m_todayLeft == DateLineOut)
        m_todayLeft = DateLineIn;
    m_today->move(twips(m_todayLeft), m_today->y());
}

// load() has checked Option7, so some option is checked whenever this runs. Giving Option1 the
// focus does not choose it, so printing still asks for a choice.
void BirthdayScreen::openMessages()
{
    m_cardDesign->show();
    m_cardDesign->raise();
    m_printCards->show();
    m_openMessages->hide();
    // The keyboard starts on the chosen message, or on the first.
    QAbstractButton* chosen = m_group->checkedButton();
    (chosen == m_messageOptions[6] ? m_messageOptions[0] : chosen)->setFocus(Qt::TabFocusReason);
}

// The checked option and any typed text stay as they are and are there when the frame opens again.
void BirthdayScreen::closeMessages()
{
    m_cardDesign->hide();
    m_printCards->hide();
    m_openMessages->show();
    m_openMessages->setFocus(Qt::TabFocusReason);
}

// Called for the id that was switched on, and by load() with 6. For the typed message it moves the
// focus to the text box, so typing can start at once.
void BirthdayScreen::messageChosen(int option)
{
    // The chosen fixed message in black, the others in silver.
    for (int i = 0; i < 5; ++i)
        setColours(m_messageTexts[std::size_t(i)], i == option ? Qt::black : Silver);
    if (option == 5)
        m_messageTexts[5]->setFocus(Qt::OtherFocusReason);
}

// Checks run from the choice to the typed text to the list, and the first that fails shows its
// message and prints nothing.
void BirthdayScreen::printCards()
{
    const QString title = tr("Text Error");
    if (m_messageOptions[6]->isChecked()) {
        showMessage(this, tr("Seelect message"), title, MsgButtons::Ok, MsgIcon::Information);
        return;
    }
    const bool typed = m_messageOptions[5]->isChecked();
    if (typed && m_messageTexts[5]->toPlainText().isEmpty()) {
        showMessage(this, tr("Type message here"), title, MsgButtons::Ok, MsgIcon::Information);
        return;
    }
    if (m_birthdays.recordCount() == 0) {
        showMessage(this, tr("Nobody has a birthday today, so there is no card to print."),
                    tr("BirthDay card"), MsgButtons::Ok, MsgIcon::Information);
        return;
    }
    // The checked id is 0 to 4 when it is used here, because 6 returned above and 5 takes the
    // typed text, so it is a valid index into the greetings.
    const QString greeting =
        typed ? m_messageTexts[5]->toPlainText() : fixedGreetings()[m_group->checkedId()];
    m_lastPreview =
        ReportPreview::open(makeGreetingCards(m_birthdays, greeting, m_app.schoolName(), m_app.logoPath()),
                            window(), &m_app.database());
}

// Timer and tune stop first; close() comes last because WA_DeleteOnClose then disposes of the
// screen.
void BirthdayScreen::closeScreen()
{
    m_scroll->stop();
    m_player->stop();
    m_app.unlockToolbar();
    close();
}

// Goes through click() on the close buttons, so Escape does just what they do. With the frame
// closed and text still in the typed box, neither branch runs and the screen stays open.
void BirthdayScreen::pressEscape()
{
    // Esc closes the frame, which keeps its choice, or the screen when no
    // typed message would be lost with it.
    if (m_cardDesign->isVisible())
        m_closeMessages->click();
    else if (m_messageTexts[5]->toPlainText().isEmpty())
        m_close->click();
}

} // namespace rb

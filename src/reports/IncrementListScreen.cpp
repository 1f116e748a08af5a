#include "IncrementListScreen.h"

#include "ui/EscapeKey.h"
#include "ui/Fonts.h"
#include "ui/Twips.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <array>

namespace rb {
namespace {

constexpr int Width = 14400;
constexpr int Height = 6300;
constexpr int LinesTop = 840;
constexpr int LineHeight = 240;
constexpr int LabelHeight = 195;

// The columns of one block: Tea No, Name, Month, Date. The right block
// stands RightShift further on with the same widths. The headings are
// translated where the screen is made.
struct Column
{
    int left;
    int width;
    Qt::Alignment align;
    const char* heading;
    const char* array; // name of the entry labels under it
};
const std::array<Column, 4> columns = {{
    //: Column heading: the teacher's number, abbreviated.
    {120, 1095, Qt::AlignLeft, QT_TRANSLATE_NOOP("rb::IncrementListScreen", "Tea No"), "Label3"},
    //: Column heading: the teacher's name.
    {1320, 3255, Qt::AlignLeft, QT_TRANSLATE_NOOP("rb::IncrementListScreen", "Name"), "LblName"},
    //: Column heading: the month of the teacher's salary increment.
    {4680, 1455, Qt::AlignHCenter, QT_TRANSLATE_NOOP("rb::IncrementListScreen", "Month"), "LblPhone"},
    //: Column heading: the day of the month of the teacher's salary increment.
    {6240, 855, Qt::AlignHCenter, QT_TRANSLATE_NOOP("rb::IncrementListScreen", "Date"), "Label2"},
}};
constexpr int RightShift = 7200;
// Index of each heading in the Label1 array, left block then right block.
constexpr std::array<int, 8> headingIndex = {3, 1, 2, 0, 4, 5, 6, 7};

QString indexed(const char* array, int index)
{
    return QStringLiteral("%1(%2)").arg(QString::fromLatin1(array)).arg(index);
}

void setTextColour(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

} // namespace

IncrementListScreen::IncrementListScreen(QWidget* parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("frmSalInc"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(twips(Width), twips(Height));
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setAutoFillBackground(true);

    auto* title = new QLabel(tr("Salary Increment Date"), this);
    title->setObjectName(QStringLiteral("Label4"));
    title->setGeometry(twipsRect(3600, 120, 7095, 300));
    title->setAlignment(Qt::AlignCenter);
    title->setFont(namedFont(QStringLiteral("MS Sans Serif"), 12, true));

    const QFont headingFont = namedFont(QStringLiteral("Book Antiqua"), 11.25, true);
    for (int i = 0; i < 8; ++i) {
        const Column& column = columns[std::size_t(i % 4)];
        auto* heading = new QLabel(tr(column.heading), this);
        heading->setObjectName(indexed("Label1", headingIndex[std::size_t(i)]));
        heading->setGeometry(twipsRect(column.left + (i < 4 ? 0 : RightShift), 480, column.width, 255));
        heading->setAlignment(Qt::AlignCenter);
        heading->setFont(headingFont);
        heading->setAutoFillBackground(true);
        QPalette palette = heading->palette();
        palette.setColor(QPalette::Window, QColor(64, 64, 64));
        heading->setPalette(palette);
        setTextColour(heading, Qt::white);
    }

    m_lines = new QScrollArea(this);
    m_lines->setObjectName(QStringLiteral("IncrementLines"));
    // Inside the screen's border, which it would otherwise cover.
    m_lines->setGeometry(twipsRect(0, LinesTop, Width, LinesPerBlock * LineHeight)
                             .adjusted(frameWidth(), 0, -frameWidth(), 0));
    m_lines->setFrameShape(QFrame::NoFrame);
    m_lines->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_lines->viewport()->setAutoFillBackground(false);
    m_lines->setAccessibleName(tr("Teachers with a salary increment in the month"));

    m_close = new QPushButton(tr("&Close"), this);
    m_close->setObjectName(QStringLiteral("Command1"));
    m_close->setGeometry(twipsRect(13440, 5880, 855, 375));
    connect(m_close, &QPushButton::clicked, this, &QWidget::close);
    pressOnEscape(this, m_close);

    setEntries({});
}

IncrementListScreen* IncrementListScreen::openIn(QWidget* area)
{
    return area->findChild<IncrementListScreen*>(QString(), Qt::FindDirectChildrenOnly);
}

void IncrementListScreen::setEntries(const QList<IncrementEntry>& entries)
{
    m_count = int(entries.size());
    // Never fewer lines than the two blocks hold; more only to show everyone.
    const int lineCount = std::max(2 * LinesPerBlock, m_count + m_count % 2);
    // 45 entries are rounded up to 46 lines, 23 to a block: entry 22 ends the left block and entry
    // 23 starts the right one at the top. With 42 entries or fewer this stays at 21.
    const int linesPerBlock = lineCount / 2;

    auto* lines = new QWidget;
    lines->setObjectName(QStringLiteral("IncrementLinesArea"));
    lines->resize(twips(Width), twips(linesPerBlock * LineHeight));
    for (int entry = 0; entry < lineCount; ++entry) {
        const int shift = entry < linesPerBlock ? 0 : RightShift;
        const int top = LineHeight * (entry % linesPerBlock);
        const IncrementEntry shown = entry < m_count ? entries[entry] : IncrementEntry{};
        const std::array<QString, 4> texts = {shown.number, shown.name, shown.month, shown.day};
        for (std::size_t part = 0; part < columns.size(); ++part) {
            auto* label = new QLabel(texts[part], lines);
            label->setObjectName(indexed(columns[part].array, entry));
            // Under its heading, although the list starts at the border's inner edge.
            label->setGeometry(twipsRect(columns[part].left + shift, top, columns[part].width, LabelHeight)
                                   .translated(-frameWidth(), 0));
            label->setAlignment(columns[part].align | Qt::AlignVCenter);
            // Keeps characters such as < in a name from being read as markup.
            label->setTextFormat(Qt::PlainText);
        }
    }
    m_lines->setWidget(lines);           // deletes the lines shown before
    lines->setAutoFillBackground(false); // after setWidget(), which turns it on
    // A keyboard user reaches the list only when there is something to scroll.
    m_lines->setFocusPolicy(linesPerBlock > LinesPerBlock ? Qt::StrongFocus : Qt::NoFocus);
}

void IncrementListScreen::showEntries(const QList<IncrementEntry>& entries)
{
    // Read before the focus moves. A widget inside this screen is not noted, so a second call on
    // an open list keeps the earlier place to return to. The QPointer turns null if that widget is
    // deleted meanwhile.
    QWidget* focused = QApplication::focusWidget();
    if (focused && !isAncestorOf(focused))
        m_returnFocus = focused;
    setEntries(entries);
    // In pixels: an area 1000 wide and a screen 960 wide give a left edge of 20. In a narrower
    // area the left edge stays at 0, in view.
    if (QWidget* area = parentWidget())
        move(std::max(0, (area->width() - width()) / 2), twips(50));
    show();
    raise();
    m_close->setFocus(Qt::OtherFocusReason);
}

void IncrementListScreen::closeEvent(QCloseEvent* event)
{
    // The base class settles first whether the close is accepted; a refused one must leave the
    // focus here. WA_DeleteOnClose acts after this event, so the members are still valid.
    QFrame::closeEvent(event);
    if (event->isAccepted() && m_returnFocus && m_returnFocus->isVisible() && m_returnFocus->isEnabled())
        m_returnFocus->setFocus(Qt::OtherFocusReason);
}

bool IncrementListScreen::focusNextPrevChild(bool next)
{
    QList<QWidget*> stops;
    // The focus chain is a ring through the whole window: the walk ends on coming back to this
    // screen, and widgets outside it are passed over.
    for (QWidget* w = nextInFocusChain(); w != this; w = w->nextInFocusChain()) {
        if (isAncestorOf(w) && w->isVisibleTo(this) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus))
            stops.append(w);
    }
    if (stops.isEmpty())
        return false;
    const qsizetype at = stops.indexOf(QApplication::focusWidget());
    const qsizetype count = stops.size();
    // Going back adds count - 1 instead of subtracting 1, so the index never turns negative: with
    // 3 stops, back from 0 gives (0 + 2) % 3 = 2. If the focus is on none of the stops, either
    // direction starts at the first.
    const qsizetype to = at < 0 ? 0 : (at + (next ? 1 : count - 1)) % count;
    stops[to]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

} // namespace rb

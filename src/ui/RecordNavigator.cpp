/*
 * Moves through a RecordSet with four arrow buttons and shows the position and the total beside
 * them. A click runs one of the move methods, which shifts the record set's current row and then
 * calls afterMove() to refresh the counter, let the screen show the row and emit moved(). Stepping
 * past either end beeps and returns to the nearest row, so the set is not left beyond its ends.
 * The navigator keeps no position of its own: the record set holds it, and code that moves the set
 * directly must call showCounter() itself.
 */
#include "RecordNavigator.h"

#include "data/RecordSet.h"
#include "ui/MessageBox.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <utility>

namespace rb {
namespace {

QToolButton* arrowButton(const char* name, QStyle::StandardPixmap icon, const QString& tip)
{
    auto* button = new QToolButton;
    button->setObjectName(QString::fromLatin1(name));
    button->setIcon(button->style()->standardIcon(icon));
    button->setIconSize(QSize(24, 24));
    button->setToolTip(tip);
    button->setAccessibleName(tip); // a picture only: the tip says what it does
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    button->setAutoRaise(false);
    return button;
}

QGroupBox* namedFrame(const char* name)
{
    auto* box = new QGroupBox;
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

} // namespace

// Leaves the counter's numbers blank: they appear with the first showCounter() or completed move.
// `showCurrent` may be empty, and afterMove() then skips it.
RecordNavigator::RecordNavigator(RecordSet& rows, std::function<void()> showCurrent, QWidget* parent,
                                 Arrangement arrangement)
    : QWidget(parent)
    , m_rows(rows)
    , m_showCurrent(std::move(showCurrent))
{
    // The frames start without a parent and get this widget as theirs when the outer layout takes
    // them in below.
    auto* arrows = namedFrame("Frame3");
    auto* arrowLayout = new QHBoxLayout(arrows);
    m_first = arrowButton("cmdFirst", QStyle::SP_MediaSkipBackward, tr("Move First"));
    m_previous = arrowButton("cmdPrevious", QStyle::SP_MediaSeekBackward, tr("Move Previous"));
    m_next = arrowButton("cmdNext", QStyle::SP_MediaSeekForward, tr("Move Next"));
    m_last = arrowButton("cmdLast", QStyle::SP_MediaSkipForward, tr("Move Last"));
    for (QAbstractButton* arrow : {m_first, m_previous, m_next, m_last})
        arrowLayout->addWidget(arrow);

    auto* counter = namedFrame("Frame7");
    auto* counterLayout = new QHBoxLayout(counter);
    m_position = new QLabel;
    m_position->setObjectName(QStringLiteral("lbl_rec"));
    m_position->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_position->setMinimumWidth(50);
    m_total = new QLabel;
    m_total->setObjectName(QStringLiteral("lbl_total"));
    m_total->setMinimumWidth(50);
    for (QLabel* label : {m_position, m_total})
        label->setStyleSheet(QStringLiteral("color: blue;"));
    counterLayout->addWidget(m_position);
    //: Between two numbers: record 3 of 10
    m_of = new QLabel(tr("of"));
    counterLayout->addWidget(m_of);
    counterLayout->addWidget(m_total);

    QBoxLayout* layout = nullptr;
    if (arrangement == Arrangement::Row) {
        layout = new QHBoxLayout(this);
    } else {
        // Stacked where the screen has little room: small arrows, tight frames.
        layout = new QVBoxLayout(this);
        layout->setSpacing(2);
        for (QAbstractButton* arrow : {m_first, m_previous, m_next, m_last})
            arrow->setIconSize(QSize(16, 16));
        for (QHBoxLayout* inner : {arrowLayout, counterLayout}) {
            inner->setContentsMargins(4, 2, 4, 2);
            inner->setSpacing(2);
        }
    }
    // The frames bring margins of their own, so the outer layout adds none.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(arrows);
    layout->addWidget(counter);

    connect(m_first, &QAbstractButton::clicked, this, &RecordNavigator::moveFirst);
    connect(m_previous, &QAbstractButton::clicked, this, &RecordNavigator::movePrevious);
    connect(m_next, &QAbstractButton::clicked, this, &RecordNavigator::moveNext);
    connect(m_last, &QAbstractButton::clicked, this, &RecordNavigator::moveLast);
}

void RecordNavigator::setFirstRowMessage(const QString& text, const QString& title)
{
    m_firstRowText = text;
    m_firstRowTitle = title;
}

void RecordNavigator::showCounter()
{
    m_total->setText(QString::number(m_rows.recordCount()));
    const int position = m_rows.absolutePosition();
    // A position that is not above zero means there is no current row to count, and is shown as 0.
    m_position->setText(position > 0 ? QString::number(position) : QStringLiteral("0"));
}

// Disables the arrows only; the move methods still work when called from code.
void RecordNavigator::setBrowsing(bool browsing)
{
    for (QAbstractButton* arrow : {m_first, m_previous, m_next, m_last})
        arrow->setEnabled(browsing);
}

void RecordNavigator::beep()
{
    QApplication::beep();
    Q_EMIT beeped();
}

// The order matters to listeners: when moved() is emitted, the counter and the screen already show
// the new row.
void RecordNavigator::afterMove()
{
    showCounter();
    if (m_showCurrent)
        m_showCurrent();
    Q_EMIT moved();
}

// Shared by moveFirst() and moveLast(), which pass the RecordSet method to call. False means that
// no move was completed, and the caller then skips afterMove(). An empty set is passed over
// silently unless m_reportEmptyEnds is set; then the move is tried anyway, and a DbError it throws
// is shown to the user.
bool RecordNavigator::moveToEnd(void (RecordSet::*toEnd)())
{
    if (m_rows.recordCount() == 0 && !m_reportEmptyEnds)
        return false;
    try {
        (m_rows.*toEnd)();
    } catch (const DbError& error) {
        showMessage(window(), error.description());
        return false;
    }
    return true;
}

void RecordNavigator::moveFirst()
{
    if (moveToEnd(&RecordSet::moveFirst))
        afterMove();
}

void RecordNavigator::moveLast()
{
    if (moveToEnd(&RecordSet::moveLast))
        afterMove();
}

void RecordNavigator::moveNext()
{
    if (m_rows.recordCount() == 0)
        return;
    // Steps only when not already past the end. On record 10 of 10 the step reaches eof, so the
    // code beeps and moveLast() brings it back to record 10.
    if (!m_rows.eof())
        m_rows.moveNext();
    if (m_rows.eof()) {
        beep();
        m_rows.moveLast();
    }
    // Runs after a bounce off the end too, so the screen is refreshed and moved() emitted even
    // though the row is the same.
    afterMove();
}

void RecordNavigator::movePrevious()
{
    if (m_rows.recordCount() == 0)
        return;
    if (!m_rows.bof())
        m_rows.movePrevious();
    // Remembered now because moveFirst() leaves bof, and the message at the end still needs to
    // know.
    const bool pastFirst = m_rows.bof();
    if (pastFirst) {
        beep();
        m_rows.moveFirst();
    }
    afterMove();
    // Comes last because the box is modal: the first row and its counter are already on screen
    // while the user reads it. Without a text from setFirstRowMessage() the beep is the only
    // notice.
    if (pastFirst && !m_firstRowText.isEmpty())
        showMessage(window(), m_firstRowText, m_firstRowTitle, MsgButtons::Ok, MsgIcon::Information);
}

} // namespace rb

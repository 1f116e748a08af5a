/*
 * Finds texts that are wider or taller than the room their control gives them and makes them fit.
 * overflowOf measures a widget by its kind; fitOne uses it after each remedy, in the order middle
 * alignment, wrapping, smaller font, and stops at the first that works. What a widget had before
 * is kept in dynamic properties on the widget itself, from which unfitTexts puts it back.
 * fitTextsWhenShown installs an application-wide event filter that does the fitting as widgets are
 * shown or laid out again, except in English.
 */
#include "TextFit.h"

#include "data/Language.h"
#include "ui/Accessible.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QGlyphRun>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTextLayout>
#include <QToolButton>
#include <QtMath>
#include <optional>

namespace rb {
namespace {

// Fonts shrink in steps down to this share of their size, never below MinimumPointSize.
constexpr qreal SmallestShare = 0.7;
// This floor can come before the share does: a 12-point font may go down to 8.4, a 9-point one
// stops at 7 instead of 6.3.
constexpr qreal MinimumPointSize = 7.0;
constexpr qreal Step = 0.05;

const char* const OwnFont = "rbFitOwnFont";
const char* const Wrapped = "rbFitWrapped";
const char* const OwnAlignment = "rbFitOwnAlignment";
// Holds the text that could not be made to fit, not a flag, so that a new text in the same control
// is tried again.
const char* const GaveUp = "rbFitGaveUp";

int widestLine(const QFontMetrics& metrics, const QString& text)
{
    int widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

// Where a one-line text's ink stands in a box `room` pixels high, aligned as
// a label aligns it: the line as shaped (Tamil's and Sinhala's fonts stand
// taller than the Latin one the box was measured for) from the top, the
// middle or the bottom; the ink inside that line.
struct InkSpan
{
    double top;
    double bottom;
};

InkSpan inkInBox(const QFont& font, const QString& text, Qt::Alignment alignment, int room)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    if (!line.isValid())
        return {0, 0};
    // A line taller than the box starts above it: 26 pixels centred in 20 give a top of -3.
    // labelOverflow then looks at whether the ink, not the line, leaves the box.
    double lineTop = 0;
    if (alignment & Qt::AlignBottom)
        lineTop = room - line.height();
    else if (alignment & Qt::AlignVCenter)
        lineTop = (room - line.height()) / 2;
    // Each glyph's own outline, where the run places it (its baseline at the line's ascent).
    QRectF ink;
    for (const QGlyphRun& run : line.glyphRuns()) {
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < glyphs.size(); ++i)
            ink |= run.rawFont().boundingRect(glyphs[i]).translated(positions[i]);
    }
    return {lineTop + ink.top(), lineTop + ink.bottom()};
}

std::optional<TextOverflow> labelOverflow(const QLabel* label)
{
    // Plain font metrics cannot measure rich text, so such labels are never reported.
    if (label->text().isEmpty() || label->textFormat() == Qt::RichText || Qt::mightBeRichText(label->text()))
        return std::nullopt;
    const QString text = withoutMnemonics(label->text());
    const QFontMetrics metrics(label->font());
    QRect room = label->contentsRect();
    const int margin = label->margin();
    room.adjust(margin, margin, -margin, -margin);
    if (label->wordWrap()) {
        // The height given is practically without limit, so only the wrapping at the label's width
        // decides the result. It can still come out wider than the room when a single word is
        // longer than the line.
        const QRect needed = metrics.boundingRect(QRect(0, 0, room.width(), 1 << 20),
                                                  int(label->alignment()) | Qt::TextWordWrap, text);
        if (needed.width() > room.width())
            return TextOverflow{label, label->text(), needed.width(), room.width()};
        // One line is drawn whatever the box's height, as a caption that does
        // not wrap is; a pixel of a fallback font's taller line is no loss.
        if (needed.height() > std::max(room.height(), metrics.height()) + 1)
            return TextOverflow{label, label->text(), needed.height(), room.height()};
        return std::nullopt;
    }
    const int needed = widestLine(metrics, text);
    if (needed > room.width())
        return TextOverflow{label, label->text(), needed, room.width()};
    if (text.contains(QLatin1Char('\n')))
        return std::nullopt;
    // The ink may pass the box's edges by a pixel, as antialiasing does.
    const InkSpan ink = inkInBox(label->font(), text, label->alignment(), room.height());
    // With ink from -4 to 18 in a box of 20 pixels the top is cut, and the height reported as
    // needed is 18 + 4 = 22.
    if (ink.top < -1 || ink.bottom > room.height() + 1)
        return TextOverflow{label, label->text(), qCeil(ink.bottom - std::min(0.0, ink.top)), room.height()};
    return std::nullopt;
}

// The room a button's style gives its text.
int buttonTextRoom(const QAbstractButton* button)
{
    if (const auto* push = qobject_cast<const QPushButton*>(button)) {
        QStyleOptionButton option;
        option.initFrom(push);
        option.features = push->isFlat() ? QStyleOptionButton::Flat : QStyleOptionButton::None;
        int room = push->style()->subElementRect(QStyle::SE_PushButtonContents, &option, push).width();
        if (!push->icon().isNull())
            room -= push->iconSize().width() + 4;
        return room;
    }
    if (qobject_cast<const QCheckBox*>(button) || qobject_cast<const QRadioButton*>(button)) {
        QStyleOptionButton option;
        option.initFrom(button);
        const bool check = qobject_cast<const QCheckBox*>(button) != nullptr;
        return button->style()
            ->subElementRect(check ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents, &option,
                             button)
            .width();
    }
    if (const auto* tool = qobject_cast<const QToolButton*>(button)) {
        int room = tool->width() - 2 * tool->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, tool);
        if (tool->toolButtonStyle() == Qt::ToolButtonTextBesideIcon && !tool->icon().isNull())
            room -= tool->iconSize().width() + 4;
        return room;
    }
    return button->width();
}

std::optional<TextOverflow> buttonOverflow(const QAbstractButton* button)
{
    if (button->text().isEmpty())
        return std::nullopt;
    if (const auto* tool = qobject_cast<const QToolButton*>(button);
        tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly)
        return std::nullopt;
    const int needed = widestLine(QFontMetrics(button->font()), withoutMnemonics(button->text()));
    const int room = buttonTextRoom(button);
    if (needed > room)
        return TextOverflow{button, button->text(), needed, room};
    return std::nullopt;
}

std::optional<TextOverflow> groupOverflow(const QGroupBox* group)
{
    if (group->title().isEmpty())
        return std::nullopt;
    const int needed = QFontMetrics(group->font()).horizontalAdvance(withoutMnemonics(group->title()));
    const int room =
        group->width() - 2 * group->style()->pixelMetric(QStyle::PM_LayoutLeftMargin, nullptr, group);
    if (needed > room)
        return TextOverflow{group, group->title(), needed, room};
    return std::nullopt;
}

std::optional<TextOverflow> tabOverflow(const QTabBar* bar)
{
    const auto* tabs = qobject_cast<const QTabWidget*>(bar->parentWidget());
    // Inside a tab widget the room is the whole tab widget's width, not what the bar happens to
    // have now.
    const int room = tabs ? tabs->width() : bar->width();
    const int needed = bar->sizeHint().width();
    if (bar->count() > 0 && needed > room) {
        QStringList texts;
        for (int i = 0; i < bar->count(); ++i)
            texts.append(bar->tabText(i));
        return TextOverflow{bar, texts.join(QLatin1String(" | ")), needed, room};
    }
    return std::nullopt;
}

std::optional<TextOverflow> overflowOf(const QWidget* widget)
{
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        return labelOverflow(label);
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        return buttonOverflow(button);
    if (const auto* group = qobject_cast<const QGroupBox*>(widget))
        return groupOverflow(group);
    if (const auto* bar = qobject_cast<const QTabBar*>(widget))
        return tabOverflow(bar);
    return std::nullopt;
}

bool shrinkUntilItFits(QWidget* widget)
{
    // Always from the control's own size, so that fitting again never shrinks further.
    const QVariant stored = widget->property(OwnFont);
    const QFont own = stored.isValid() ? stored.value<QFont>() : widget->font();
    const qreal size = own.pointSizeF();
    // A font set in pixels has a point size of -1 and cannot be scaled this way.
    if (size <= 0)
        return false;
    // A 10-point font is tried at 9.5, 9, 8.5, 8, 7.5 and 7. The 1e-9 keeps the last step from
    // being lost to rounding of the repeated subtraction. When none fits, the widget stays at the
    // smallest size tried.
    for (qreal share = 1.0 - Step; share >= SmallestShare - 1e-9; share -= Step) {
        QFont smaller = own;
        smaller.setPointSizeF(std::max(MinimumPointSize, size * share));
        widget->setFont(smaller);
        if (!overflowOf(widget))
            return true;
        if (smaller.pointSizeF() <= MinimumPointSize)
            break;
    }
    return false;
}

void fitOne(QWidget* widget)
{
    const std::optional<TextOverflow> overflow = overflowOf(widget);
    // A text that did not fit even at the smallest size is not tried again:
    // each try changes the font, which asks for another.
    if (!overflow || widget->property(GaveUp).toString() == overflow->text)
        return;
    // Stored once, before the first change; storing it again later would take a shrunken font for
    // the original.
    if (!widget->property(OwnFont).isValid())
        widget->setProperty(OwnFont, widget->font());
    if (auto* label = qobject_cast<QLabel*>(widget); label && !label->wordWrap()) {
        // A line taller than its box stands in the box's middle, where its ink
        // has the most room.
        if (!(label->alignment() & Qt::AlignVCenter)) {
            // The centring below keeps this branch from running again and overwriting the stored
            // alignment. The new alignment stays even when more is needed.
            label->setProperty(OwnAlignment, int(label->alignment()));
            label->setAlignment((label->alignment() & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter);
            if (!overflowOf(label))
                return;
        }
        // A caption with room for a second line wraps before it shrinks.
        const QFontMetrics metrics(label->font());
        // With a line spacing of 15 pixels the label must be at least 30 high. If wrapping alone
        // is not enough it stays on, and the shrinking below measures wrapped text.
        if (label->contentsRect().height() >= 2 * metrics.lineSpacing() &&
            !label->text().contains(QLatin1Char('\n'))) {
            label->setWordWrap(true);
            label->setProperty(Wrapped, true);
            if (!overflowOf(label))
                return;
        }
    }
    if (!shrinkUntilItFits(widget))
        widget->setProperty(GaveUp, overflow->text);
}

// Never consumes an event: it returns false in every case, so the widgets handle their events as
// usual.
class FitWhenShown : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // In English nothing is adjusted. The filter stays installed, so a change of language
        // takes effect with the next event.
        if (!watched->isWidgetType() || currentLanguage() == Language::English)
            return false;
        auto* widget = static_cast<QWidget*>(watched);
        if (event->type() == QEvent::Show) {
            fitOne(widget);
        } else if (event->type() == QEvent::LayoutRequest && widget->isVisible()) {
            // A child's new text asks its parent to lay out again.
            for (QWidget* child : widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                if (child->isVisible())
                    fitOne(child);
        }
        return false;
    }
};

} // namespace

QList<TextOverflow> textOverflows(const QWidget* root)
{
    QList<TextOverflow> overflows;
    QList<const QWidget*> widgets{root};
    for (const QWidget* child : root->findChildren<const QWidget*>())
        widgets.append(child);
    for (const QWidget* widget : widgets) {
        // Visibility is asked relative to the window, so a screen can be checked before its window
        // is shown, while controls hidden on their own are left out. The root is measured in any
        // case.
        if (!widget->isVisibleTo(root->window()) && widget != root)
            continue;
        if (const auto overflow = overflowOf(widget))
            overflows.append(*overflow);
    }
    return overflows;
}

QString describe(const TextOverflow& overflow)
{
    QStringList path;
    // Walks from the widget up to the outermost parent, putting each name in front, as in
    // "Form/Frame/lbl". Unnamed parents are left out; the widget itself falls back to its class
    // name.
    for (const QObject* object = overflow.widget; object; object = object->parent())
        if (!object->objectName().isEmpty())
            path.prepend(object->objectName());
        else if (object == overflow.widget)
            path.prepend(QString::fromLatin1(object->metaObject()->className()));
    return QStringLiteral("%1 \"%2\": needs %3 px, has %4")
        .arg(path.join(QLatin1Char('/')), overflow.text)
        .arg(overflow.needed)
        .arg(overflow.room);
}

// Unlike the event filter, this asks neither for the language nor for visibility.
void fitTexts(QWidget* root)
{
    fitOne(root);
    for (QWidget* child : root->findChildren<QWidget*>())
        fitOne(child);
}

// Puts back wrapping, alignment and font, and forgets the text given up on, so that fitting can
// start afresh. Storing an invalid QVariant removes a dynamic property, which is how fitOne later
// sees that nothing is kept.
void unfitTexts(QWidget* root)
{
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    widgets.prepend(root);
    for (QWidget* widget : widgets) {
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            // Wrapped is set only on labels that did not wrap before, so turning it off restores
            // them.
            if (label->property(Wrapped).isValid())
                label->setWordWrap(false);
            if (const QVariant alignment = label->property(OwnAlignment); alignment.isValid())
                label->setAlignment(Qt::Alignment(alignment.toInt()));
            label->setProperty(Wrapped, QVariant());
            label->setProperty(OwnAlignment, QVariant());
        }
        widget->setProperty(GaveUp, QVariant());
        const QVariant own = widget->property(OwnFont);
        if (!own.isValid())
            continue;
        widget->setFont(own.value<QFont>());
        widget->setProperty(OwnFont, QVariant());
    }
}

void fitTextsWhenShown()
{
    // Later calls find the filter in place and do nothing. The application object must exist
    // already, as it becomes the filter's parent.
    static FitWhenShown* filter = nullptr;
    if (!filter) {
        filter = new FitWhenShown(qApp);
        qApp->installEventFilter(filter);
    }
}

} // namespace rb

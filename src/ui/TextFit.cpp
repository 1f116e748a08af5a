#include "TextFit.h"

#include "data/Language.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <optional>

namespace rb {
namespace {

// Fonts shrink in steps down to this share of their size, never below MinimumPointSize.
constexpr qreal SmallestShare = 0.7;
constexpr qreal MinimumPointSize = 6.0;
constexpr qreal Step = 0.05;

const char* const OwnFont = "rbFitOwnFont";
const char* const Wrapped = "rbFitWrapped";

// The text as drawn: mnemonic markers removed, "&&" shown as "&".
QString shownText(QString text)
{
    text.replace(QLatin1String("&&"), QLatin1String("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

int widestLine(const QFontMetrics& metrics, const QString& text)
{
    int widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

std::optional<TextOverflow> labelOverflow(const QLabel* label)
{
    if (label->text().isEmpty() || label->textFormat() == Qt::RichText || Qt::mightBeRichText(label->text()))
        return std::nullopt;
    const QString text = shownText(label->text());
    const QFontMetrics metrics(label->font());
    QRect room = label->contentsRect();
    const int margin = label->margin();
    room.adjust(margin, margin, -margin, -margin);
    if (label->wordWrap()) {
        const QRect needed = metrics.boundingRect(QRect(0, 0, room.width(), 1 << 20),
                                                  int(label->alignment()) | Qt::TextWordWrap, text);
        if (needed.width() > room.width())
            return TextOverflow{label, label->text(), needed.width(), room.width()};
        if (needed.height() > room.height())
            return TextOverflow{label, label->text(), needed.height(), room.height()};
        return std::nullopt;
    }
    const int needed = widestLine(metrics, text);
    if (needed > room.width())
        return TextOverflow{label, label->text(), needed, room.width()};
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
    const int needed = widestLine(QFontMetrics(button->font()), shownText(button->text()));
    const int room = buttonTextRoom(button);
    if (needed > room)
        return TextOverflow{button, button->text(), needed, room};
    return std::nullopt;
}

std::optional<TextOverflow> groupOverflow(const QGroupBox* group)
{
    if (group->title().isEmpty())
        return std::nullopt;
    const int needed = QFontMetrics(group->font()).horizontalAdvance(shownText(group->title()));
    const int room =
        group->width() - 2 * group->style()->pixelMetric(QStyle::PM_LayoutLeftMargin, nullptr, group);
    if (needed > room)
        return TextOverflow{group, group->title(), needed, room};
    return std::nullopt;
}

std::optional<TextOverflow> tabOverflow(const QTabBar* bar)
{
    const auto* tabs = qobject_cast<const QTabWidget*>(bar->parentWidget());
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
    const QFont own = widget->font();
    const qreal size = own.pointSizeF();
    if (size <= 0)
        return false;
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
    if (!overflowOf(widget))
        return;
    if (!widget->property(OwnFont).isValid())
        widget->setProperty(OwnFont, widget->font());
    if (auto* label = qobject_cast<QLabel*>(widget); label && !label->wordWrap()) {
        // A caption with room for a second line wraps before it shrinks.
        const QFontMetrics metrics(label->font());
        if (label->contentsRect().height() >= 2 * metrics.lineSpacing() &&
            !label->text().contains(QLatin1Char('\n'))) {
            label->setWordWrap(true);
            label->setProperty(Wrapped, true);
            if (!overflowOf(label))
                return;
        }
    }
    shrinkUntilItFits(widget);
}

class FitWhenShown : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType() &&
            currentLanguage() != Language::English)
            fitOne(static_cast<QWidget*>(watched));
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
    for (const QObject* object = overflow.widget; object; object = object->parent())
        if (!object->objectName().isEmpty())
            path.prepend(object->objectName());
    return QStringLiteral("%1 \"%2\": needs %3 px, has %4")
        .arg(path.join(QLatin1Char('/')), overflow.text)
        .arg(overflow.needed)
        .arg(overflow.room);
}

void fitTexts(QWidget* root)
{
    fitOne(root);
    for (QWidget* child : root->findChildren<QWidget*>())
        fitOne(child);
}

void unfitTexts(QWidget* root)
{
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    widgets.prepend(root);
    for (QWidget* widget : widgets) {
        if (auto* label = qobject_cast<QLabel*>(widget); label && label->property(Wrapped).isValid()) {
            label->setWordWrap(false);
            label->setProperty(Wrapped, QVariant());
        }
        const QVariant own = widget->property(OwnFont);
        if (!own.isValid())
            continue;
        widget->setFont(own.value<QFont>());
        widget->setProperty(OwnFont, QVariant());
    }
}

void fitTextsWhenShown()
{
    static FitWhenShown* filter = nullptr;
    if (!filter) {
        filter = new FitWhenShown(qApp);
        qApp->installEventFilter(filter);
    }
}

} // namespace rb

/*
 * Covers the header row of a calendar's inner table view with one label per weekday.
 * showNarrowDayNames removes an earlier set before building a new one, and the set then follows
 * the viewport's resize and show events. Locale, first weekday, font and colours are read only at
 * construction, so a change to them needs another call.
 */
#include "CalendarDayNames.h"

#include <QCalendarWidget>
#include <QEvent>
#include <QLabel>
#include <QTableView>
#include <QTextCharFormat>

namespace rb {
namespace {

// The names over the header row's cells, placed again whenever the view's
// cells move (the calendar lays its view out when it is first shown).
class DayNames : public QObject
{
public:
    DayNames(QCalendarWidget* calendar, QTableView* view)
        : QObject(view->viewport())
        , m_view(view)
    {
        setObjectName(QStringLiteral("DayNames"));
        const QLocale locale = calendar->locale();
        for (int column = 0; column < 7; ++column) {
            // Days run from 1 for Monday to 7 for Sunday. With Sunday first, column 0 gives (7 - 1
            // + 0) % 7 + 1 = 7 and column 1 wraps to 1.
            const int day = (int(calendar->firstDayOfWeek()) - 1 + column) % 7 + 1;
            auto* name = new QLabel(locale.standaloneDayName(day, QLocale::NarrowFormat), view->viewport());
            name->setAlignment(Qt::AlignCenter);
            name->setAutoFillBackground(true);
            name->setFont(calendar->font());
            QPalette palette = name->palette();
            palette.setColor(QPalette::Window, view->palette().color(QPalette::AlternateBase));
            const QBrush weekday = calendar->weekdayTextFormat(Qt::DayOfWeek(day)).foreground();
            // A format without a brush sets no colour, so the label keeps its palette's text
            // colour.
            if (weekday.style() != Qt::NoBrush)
                palette.setColor(QPalette::WindowText, weekday.color());
            name->setPalette(palette);
            m_names.append(name);
        }
        view->viewport()->installEventFilter(this);
        place();
    }
    // The labels are children of the viewport, so they would stay on screen if only this object
    // were deleted.
    ~DayNames() override { qDeleteAll(m_names); }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Resize || event->type() == QEvent::Show)
            place();
        return false;
    }

private:
    void place()
    {
        for (int column = 0; column < m_names.size(); ++column) {
            m_names[column]->setGeometry(m_view->visualRect(m_view->model()->index(0, column)));
            m_names[column]->show();
        }
    }

    QTableView* m_view;
    QList<QLabel*> m_names;
};

} // namespace

void showNarrowDayNames(QCalendarWidget* calendar, bool show)
{
    auto* view = calendar->findChild<QTableView*>();
    if (!view)
        return;
    // Deleting first keeps repeated calls from stacking labels.
    delete view->viewport()->findChild<DayNames*>(QStringLiteral("DayNames"), Qt::FindDirectChildrenOnly);
    if (show && calendar->horizontalHeaderFormat() != QCalendarWidget::NoHorizontalHeader)
        new DayNames(calendar, view);
}

} // namespace rb

#pragma once

#include <QWidget>
#include <functional>

class QAbstractButton;
class QLabel;

namespace rb {

class RecordSet;

// The navigation row of a screen that shows one row of a record set at a
// time: the arrows First, Previous, Next and Last (frame `Frame3`) and the
// counter "n of m" (frame `Frame7`, labels `lbl_rec` and `lbl_total`).
//
// A move changes the current row of the record set, refreshes the counter and
// calls `showCurrent`, which puts the current row on the screen. Next past the
// last row and Previous before the first sound the system beep and stay on
// that end. With no rows the arrows do nothing. The record set is only
// referred to: it must outlive the navigator.
class RecordNavigator : public QWidget
{
    Q_OBJECT

public:
    // The counter beside the arrows, or below them where the screen is narrow.
    enum class Arrangement { Row, CounterBelow };

    RecordNavigator(RecordSet& rows, std::function<void()> showCurrent, QWidget* parent = nullptr,
                    Arrangement arrangement = Arrangement::Row);

    // Previous on the first row also says so in a message (information icon).
    void setFirstRowMessage(const QString& text, const QString& title);
    // With no rows, First and Last tell the record set's no-current-record
    // failure in a message (its description alone) instead of doing nothing.
    void setReportEmptyEnds(bool report) { m_reportEmptyEnds = report; }

    // `lbl_total` the number of rows, `lbl_rec` the 1-based position of the
    // current row, or 0 when there is none.
    void showCounter();
    // The word "of" between the two numbers, for screens that name it.
    QLabel* counterWord() const { return m_of; }
    // The arrows are enabled in browse mode and disabled in entry mode.
    void setBrowsing(bool browsing);

    void moveFirst();
    void moveLast();
    void moveNext();
    void movePrevious();

Q_SIGNALS:
    // Sounded with the system beep (a move past either end).
    void beeped();
    // After a move, once the counter and the row shown follow it.
    void moved();

private:
    void beep();
    void afterMove();
    // Runs a move to either end; false when it failed and was reported.
    bool moveToEnd(void (RecordSet::*toEnd)());

    RecordSet& m_rows;
    std::function<void()> m_showCurrent;
    QAbstractButton* m_first = nullptr;
    QAbstractButton* m_previous = nullptr;
    QAbstractButton* m_next = nullptr;
    QAbstractButton* m_last = nullptr;
    QLabel* m_position = nullptr;
    QLabel* m_of = nullptr;
    QLabel* m_total = nullptr;
    QString m_firstRowText;
    QString m_firstRowTitle;
    bool m_reportEmptyEnds = false;
};

} // namespace rb

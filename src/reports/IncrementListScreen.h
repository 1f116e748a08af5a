#pragma once

#include "reportengine/IncrementList.h"

#include <QFrame>
#include <QPointer>

class QPushButton;
class QScrollArea;

namespace rb {

// The salary-increment list: teacher number, name, month and day of the
// increment, in two blocks side by side, each 21 lines high; the first
// teachers fill the left block from the top, the next ones the right block.
// A list longer than the two blocks can show grows both blocks evenly and
// scrolls, so that no teacher is left out. A borderless child of the main
// window's screen area, closed with Close; it does not touch the toolbar.
class IncrementListScreen : public QFrame
{
    Q_OBJECT

public:
    static constexpr int LinesPerBlock = 21;

    explicit IncrementListScreen(QWidget* parent = nullptr);

    // The list screen open in `area`, or null.
    static IncrementListScreen* openIn(QWidget* area);

    // Replaces the entries, places the screen centred at the top of its
    // parent, brings it to the front and gives Close the focus. The focus
    // goes back where it was when the screen closes.
    void showEntries(const QList<IncrementEntry>& entries);

    int entryCount() const { return m_count; }

protected:
    void closeEvent(QCloseEvent* event) override;
    // Tab goes round the list's own controls: the screen behind it is covered.
    bool focusNextPrevChild(bool next) override;

private:
    void setEntries(const QList<IncrementEntry>& entries);

    QScrollArea* m_lines = nullptr;
    QPushButton* m_close = nullptr;
    QPointer<QWidget> m_returnFocus;
    int m_count = 0;
};

} // namespace rb

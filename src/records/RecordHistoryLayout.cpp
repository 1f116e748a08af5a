// The "History" frame: appointment dates (with the transfer fields of the
// transferred register) and beside them the register's history panel.
#include "HistoryPanel.h"
#include "LayoutParts.h"
#include "RecordScreen.h"
#include "ui/EntryBoxes.h"

#include <QGridLayout>
#include <QHBoxLayout>

namespace rb {

using layout::caption;
using layout::frame;

// Builds the frame in two halves: a grid of captions and field controls on the left, and the panel
// made for the configured history tools on the right. The controls are looked up by name, not
// created here, so they must exist before this runs. Two signals of the panel lead back to the
// screen, one asking for the pension date and one for moving the teacher.
QGroupBox* RecordScreen::buildHistoryFrame()
{
    auto* box = frame("Frame6", QStringLiteral("History"));
    auto* dates = new QGridLayout;
    dates->setVerticalSpacing(4);
    dates->addWidget(caption(QStringLiteral("First Appo:  Date")), 0, 0);
    dates->addWidget(control(QStringLiteral("dtpEntDate")), 0, 1);
    dates->addWidget(caption(QStringLiteral("This School Appo: Date")), 0, 2);
    dates->addWidget(control(QStringLiteral("dtpThisSch")), 0, 3);
    dates->addWidget(caption(QStringLiteral("Previous School")), 1, 0);
    dates->addWidget(control(QStringLiteral("txtPreSchool")), 1, 1);
    dates->addWidget(caption(QStringLiteral("Salary Incre: Date")), 1, 2);
    dates->addWidget(control(QStringLiteral("dtpSalInc")), 1, 3);
    if (m_config.historyTools == HistoryTools::ReturnToSchool) {
        dates->addWidget(caption(QStringLiteral("Transfer Date")), 2, 0);
        dates->addWidget(control(QStringLiteral("DTPTDate")), 2, 1);
        dates->addWidget(caption(QStringLiteral("Reason")), 2, 2);
        dates->addWidget(control(QStringLiteral("txtRes")), 2, 3);
        dates->addWidget(caption(QStringLiteral("New School Name")), 3, 0);
        dates->addWidget(control(QStringLiteral("txtNSchool")), 3, 1, 1, 3);
    }
    dates->setColumnStretch(1, 1);
    dates->setColumnStretch(3, 1);
    // Has to follow the last addWidget, since rowCount then names the first unused row: 2 without
    // the transfer fields, 4 with them.
    dates->setRowStretch(dates->rowCount(), 1); // the rows keep to the top of the frame

    m_history = HistoryPanel::create(m_config.historyTools);

    auto* layout = new QHBoxLayout(box);
    layout->addLayout(dates, 1);
    layout->addSpacing(12);
    layout->addWidget(m_history);

    // The date picker is searched for when the request arrives, so the panel gets the date held at
    // that moment.
    connect(m_history, &HistoryPanel::pensionDateRequested, this, [this] {
        m_history->showPensionDate(findChild<DatePicker*>(QStringLiteral("dptDOB"))->storedValue());
    });
    // The slot is fixed once, here; every setting other than Leaving is wired to returnToSchool.
    connect(m_history, &HistoryPanel::moveRequested, this,
            m_config.historyTools == HistoryTools::Leaving ? &RecordScreen::leaveSchool
                                                           : &RecordScreen::returnToSchool);
    return box;
}

} // namespace rb

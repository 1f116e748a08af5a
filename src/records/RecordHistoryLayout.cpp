// The "History" frame: appointment dates, and beside them either the pension
// and leaving tools (serving teachers) or the transfer fields with the pension
// box and "To School" (transferred teachers).
#include "LayoutParts.h"
#include "RecordScreen.h"
#include "ui/EntryBoxes.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace rb {
namespace {

using layout::bold;
using layout::button;
using layout::caption;
using layout::frame;

// "After 57", "After 60" and "Pension Date" in a frame of the given name.
QGroupBox* pensionOptions(const char* name)
{
    auto* box = frame(name, QStringLiteral("Pension"));
    auto* opt57 = new QRadioButton(QStringLiteral("After 57"));
    opt57->setObjectName(QStringLiteral("opt57"));
    opt57->setChecked(true);
    auto* opt60 = new QRadioButton(QStringLiteral("After 60"));
    opt60->setObjectName(QStringLiteral("opt60"));
    auto* layout = new QHBoxLayout(box);
    layout->setContentsMargins(6, 2, 6, 2);
    layout->addWidget(opt57);
    layout->addWidget(opt60);
    layout->addWidget(button("cmdPension", QStringLiteral("Pension Date")));
    return box;
}

// The borderless grey result panel with the date and "OK".
QFrame* pensionResult(QLabel* label27)
{
    auto* result = new QFrame;
    result->setObjectName(QStringLiteral("Frame9"));
    result->setAutoFillBackground(true);
    QPalette grey = result->palette();
    grey.setColor(QPalette::Window, QColor(0xc0, 0xc0, 0xc0));
    result->setPalette(grey);
    label27->setObjectName(QStringLiteral("Label27"));
    label27->setAlignment(Qt::AlignCenter);
    label27->setAutoFillBackground(true);
    QPalette light = label27->palette();
    light.setColor(QPalette::Window, QColor(0xe0, 0xe0, 0xe0));
    label27->setPalette(light);
    bold(label27);
    auto* layout = new QHBoxLayout(result);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->addWidget(label27, 1);
    layout->addWidget(button("Command3", QStringLiteral("OK")));
    return result;
}

} // namespace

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
    dates->setRowStretch(dates->rowCount(), 1); // the rows keep to the top of the frame

    auto* tools = new QVBoxLayout;
    tools->setSpacing(4);
    if (m_config.historyTools == HistoryTools::Leaving)
        buildLeavingTools(tools);
    else
        buildReturnTools(tools);

    auto* layout = new QHBoxLayout(box);
    layout->addLayout(dates, 1);
    layout->addSpacing(12);
    layout->addLayout(tools);

    m_label27->setMinimumWidth(120);
    connect(box->findChild<QAbstractButton*>(QStringLiteral("cmdPension")), &QAbstractButton::clicked, this,
            &RecordScreen::showPensionDate);
    connect(box->findChild<QAbstractButton*>(QStringLiteral("Command3")), &QAbstractButton::clicked, m_frame9,
            &QWidget::hide);
    return box;
}

void RecordScreen::buildLeavingTools(QBoxLayout* tools)
{
    m_frame8 = pensionOptions("Frame8");
    m_label27 = new QLabel;
    m_frame9 = pensionResult(m_label27);

    m_cmdBio = button("cmdBio", QStringLiteral("Bio data"));
    m_command1 = button("Command1", QStringLiteral("Transfer"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_cmdBio);
    buttons->addWidget(m_command1);

    // The leaving panel.
    auto* leaving = new QFrame;
    leaving->setObjectName(QStringLiteral("Frame10"));
    leaving->setFrameShape(QFrame::Panel);
    leaving->setFrameShadow(QFrame::Raised);
    auto* leaveDate = new DatePicker;
    leaveDate->setObjectName(QStringLiteral("DTPLDate"));
    auto* reason = new QLineEdit;
    reason->setObjectName(QStringLiteral("txtRes"));
    auto* newSchool = new QLineEdit;
    newSchool->setObjectName(QStringLiteral("txtNSchool"));
    QPushButton* cancel = button("Command4", QStringLiteral("Cancel"));
    QPushButton* goodBye = button("Command5", QStringLiteral("Good Bye"));
    m_cmdGoodBye = goodBye;
    auto* grid = new QGridLayout(leaving);
    grid->setVerticalSpacing(3);
    grid->addWidget(caption(QStringLiteral("School Leave Date")), 0, 0);
    grid->addWidget(leaveDate, 0, 1);
    grid->addWidget(caption(QStringLiteral("School Leave Reason")), 1, 0);
    grid->addWidget(reason, 1, 1);
    grid->addWidget(caption(QStringLiteral("New School ")), 2, 0);
    grid->addWidget(newSchool, 2, 1);
    auto* leavingButtons = new QHBoxLayout;
    leavingButtons->addStretch();
    leavingButtons->addWidget(cancel);
    leavingButtons->addWidget(goodBye);
    grid->addLayout(leavingButtons, 3, 0, 1, 2);
    m_frame10 = leaving;

    connect(m_command1, &QAbstractButton::clicked, m_frame10, &QWidget::show);
    connect(cancel, &QAbstractButton::clicked, m_frame10, &QWidget::hide);
    connect(goodBye, &QAbstractButton::clicked, this, &RecordScreen::leaveSchool);

    tools->addWidget(m_frame8);
    tools->addWidget(m_frame9);
    tools->addLayout(buttons);
    tools->addWidget(m_frame10);
}

void RecordScreen::buildReturnTools(QBoxLayout* tools)
{
    m_command1 = button("Command1", QStringLiteral("To School"));
    m_command1->setStyleSheet(QStringLiteral("background-color: #c0c0c0;"));
    QPushButton* pension = button("cmdPension2", QStringLiteral("Pension"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_command1);
    buttons->addWidget(pension);

    // The pension box: the options, the result panel and "Close".
    auto* box = frame("Frame8", QStringLiteral("Pension"));
    m_frame10 = pensionOptions("Frame10");
    m_label27 = new QLabel;
    m_frame9 = pensionResult(m_label27);
    QPushButton* close = button("Command4", QStringLiteral("Close"));
    auto* boxLayout = new QVBoxLayout(box);
    boxLayout->setContentsMargins(4, 2, 4, 4);
    boxLayout->addWidget(m_frame10);
    boxLayout->addWidget(m_frame9);
    boxLayout->addWidget(close, 0, Qt::AlignRight);
    m_frame8 = box;

    connect(m_command1, &QAbstractButton::clicked, this, &RecordScreen::returnToSchool);
    connect(pension, &QAbstractButton::clicked, m_frame8, &QWidget::show);
    connect(close, &QAbstractButton::clicked, m_frame8, &QWidget::hide);

    tools->addLayout(buttons);
    tools->addWidget(m_frame8);
}

} // namespace rb

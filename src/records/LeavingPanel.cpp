/*
 * Builds the tools for a teacher who leaves and passes their buttons on as signals. "Transfer"
 * opens the leaving panel, and "Good Bye" emits moveRequested without moving anyone or closing the
 * panel. Whoever handles that signal reads the date, reason and new school from here, and can then
 * call closeLeaving().
 */
#include "LeavingPanel.h"

#include "LayoutParts.h"
#include "ui/EntryBoxes.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

namespace rb {

LeavingPanel::LeavingPanel(QWidget* parent)
    : ServiceDatesPanel(parent)
{
    // Both parts come from the base class and are placed in the layout at the end, above this
    // panel's own buttons.
    QWidget* options = makePensionOptions("Frame8");
    QWidget* result = makePensionResult();

    m_bioData = layout::button("cmdBio", tr("Bio data"));
    //: Button: the teacher leaves this school for another
    m_move = layout::button("Command1", tr("Transfer"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_bioData);
    buttons->addWidget(m_move);

    auto* leaving = new QFrame;
    leaving->setObjectName(QStringLiteral("Frame10"));
    leaving->setFrameShape(QFrame::Panel);
    leaving->setFrameShadow(QFrame::Raised);
    m_leaveDate = new DatePicker;
    m_leaveDate->setObjectName(QStringLiteral("DTPLDate"));
    m_reason = new QLineEdit;
    m_reason->setObjectName(QStringLiteral("txtRes"));
    m_newSchool = new QLineEdit;
    m_newSchool->setObjectName(QStringLiteral("txtNSchool"));
    QPushButton* cancel = layout::button("Command4", tr("Cancel"));
    //: Button: moves the teacher to the register of transferred teachers
    QPushButton* goodBye = layout::button("Command5", tr("Good Bye"));
    m_goodBye = goodBye;
    auto* grid = new QGridLayout(leaving);
    grid->setVerticalSpacing(3);
    grid->addWidget(layout::caption(tr("School Leave Date")), 0, 0);
    grid->addWidget(m_leaveDate, 0, 1);
    grid->addWidget(layout::caption(tr("School Leave Reason")), 1, 0);
    grid->addWidget(m_reason, 1, 1);
    grid->addWidget(layout::caption(tr("New School ")), 2, 0);
    grid->addWidget(m_newSchool, 2, 1);
    auto* leavingButtons = new QHBoxLayout;
    leavingButtons->addStretch();
    leavingButtons->addWidget(cancel);
    leavingButtons->addWidget(goodBye);
    grid->addLayout(leavingButtons, 3, 0, 1, 2);
    m_leaving = leaving;

    connect(m_move, &QAbstractButton::clicked, m_leaving, &QWidget::show);
    // Cancel hides the panel but empties none of its boxes, so what was typed is there when
    // "Transfer" opens it again.
    connect(cancel, &QAbstractButton::clicked, m_leaving, &QWidget::hide);
    connect(goodBye, &QAbstractButton::clicked, this, &ServiceDatesPanel::moveRequested);
    connect(m_bioData, &QAbstractButton::clicked, this, &ServiceDatesPanel::bioDataRequested);

    auto* tools = new QVBoxLayout(this);
    tools->setContentsMargins(0, 0, 0, 0);
    tools->setSpacing(4);
    tools->addWidget(options);
    tools->addWidget(result);
    tools->addLayout(buttons);
    tools->addWidget(m_leaving);
}

// Closes the leaving panel as well, which the constructor does not hide.
void LeavingPanel::reset()
{
    ServiceDatesPanel::reset();
    m_leaving->hide();
}

// "Good Bye" needs a current teacher. "Bio data" is off only while browsing with no current
// teacher.
void LeavingPanel::followMode(bool current, bool browsing)
{
    m_goodBye->setEnabled(current);
    // The bio-data sheet prints the boxes: in entry mode what is being typed.
    m_bioData->setEnabled(current || !browsing);
}

QVariant LeavingPanel::leaveDate() const
{
    return m_leaveDate->storedValue();
}

void LeavingPanel::closeLeaving()
{
    m_leaving->hide();
}

} // namespace rb

/*
 * Lays out the move and pension buttons with the pension box under them. A click on the move
 * button only goes out as moveRequested(); the other button and Close show and hide the box. The
 * controls in the box come from the base class, which keeps pointers to them for showPensionDate()
 * and setPensionEnabled().
 */
#include "ReturnPanel.h"

#include "LayoutParts.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace rb {

ReturnPanel::ReturnPanel(QWidget* parent)
    : ServiceDatesPanel(parent)
{
    //: Button: the teacher returns to this school (back to the register of serving teachers)
    m_move = layout::button("Command1", tr("To School"));
    m_move->setStyleSheet(QStringLiteral("background-color: #c0c0c0;"));
    QPushButton* pension = layout::button("cmdPension2", tr("Pension"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_move);
    buttons->addWidget(pension);

    auto* box = layout::frame("Frame8", tr("Pension"));
    QWidget* options = makePensionOptions("Frame10");
    QWidget* result = makePensionResult();
    QPushButton* close = layout::button("Command4", tr("Close"));
    auto* boxLayout = new QVBoxLayout(box);
    boxLayout->setContentsMargins(4, 2, 4, 4);
    boxLayout->addWidget(options);
    boxLayout->addWidget(result);
    boxLayout->addWidget(close, 0, Qt::AlignRight);
    // Set before the connections below, which take the pointer's value at that moment.
    m_pensionBox = box;

    connect(m_move, &QAbstractButton::clicked, this, &ServiceDatesPanel::moveRequested);
    connect(pension, &QAbstractButton::clicked, m_pensionBox, &QWidget::show);
    connect(close, &QAbstractButton::clicked, m_pensionBox, &QWidget::hide);

    auto* tools = new QVBoxLayout(this);
    tools->setContentsMargins(0, 0, 0, 0);
    tools->setSpacing(4);
    tools->addLayout(buttons);
    tools->addWidget(m_pensionBox);
}

void ReturnPanel::reset()
{
    // Also hides the result inside the box, so that reopening the box does not bring back an
    // earlier date.
    ServiceDatesPanel::reset();
    m_pensionBox->hide();
}

} // namespace rb

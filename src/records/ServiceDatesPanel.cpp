/*
 * Supplies the pension controls that both kinds of history tools share and picks the kind for a
 * register. A subclass calls the two maker methods while it builds itself and places the frames
 * they return; the other methods then work through the pointers the makers stored. A click on
 * "Pension Date" only sends a request, and the receiver answers with the birth date through
 * showPensionDate().
 */
#include "ServiceDatesPanel.h"

#include "LayoutParts.h"
#include "LeavingPanel.h"
#include "ReturnPanel.h"
#include "registers/TeacherRules.h"

#include <QDate>
#include <QHBoxLayout>
#include <QRadioButton>

namespace rb {

// The panel is created without a parent, so the caller must place or own it. Any value other than
// Leaving gives a ReturnPanel.
ServiceDatesPanel* ServiceDatesPanel::create(ServiceDatesTools tools)
{
    if (tools == ServiceDatesTools::Leaving)
        return new LeavingPanel;
    return new ReturnPanel;
}

ServiceDatesPanel::ServiceDatesPanel(QWidget* parent)
    : QWidget(parent)
{
}

QGroupBox* ServiceDatesPanel::makePensionOptions(const char* name)
{
    auto* box = layout::frame(name, tr("Pension"));
    m_after57 = new QRadioButton(tr("After 57"));
    m_after57->setObjectName(QStringLiteral("opt57"));
    // One choice is checked from the start, so showPensionDate() can take "not 57" to mean 60.
    m_after57->setChecked(true);
    auto* opt60 = new QRadioButton(tr("After 60"));
    opt60->setObjectName(QStringLiteral("opt60"));
    QPushButton* pension = layout::button("cmdPension", tr("Pension Date"));
    auto* boxLayout = new QHBoxLayout(box);
    boxLayout->setContentsMargins(6, 2, 6, 2);
    boxLayout->addWidget(m_after57);
    boxLayout->addWidget(opt60);
    boxLayout->addWidget(pension);
    connect(pension, &QAbstractButton::clicked, this, &ServiceDatesPanel::pensionDateRequested);
    m_pensionOptions = box;
    return box;
}

QFrame* ServiceDatesPanel::makePensionResult()
{
    auto* result = new QFrame;
    result->setObjectName(QStringLiteral("Frame9"));
    // A plain child widget lets its parent's background through; the fill makes the grey set below
    // visible.
    result->setAutoFillBackground(true);
    QPalette grey = result->palette();
    grey.setColor(QPalette::Window, QColor(0xc0, 0xc0, 0xc0));
    result->setPalette(grey);
    m_pensionDate = new QLabel;
    m_pensionDate->setObjectName(QStringLiteral("Label27"));
    m_pensionDate->setAlignment(Qt::AlignCenter);
    m_pensionDate->setAutoFillBackground(true);
    QPalette light = m_pensionDate->palette();
    light.setColor(QPalette::Window, QColor(0xe0, 0xe0, 0xe0));
    m_pensionDate->setPalette(light);
    m_pensionDate->setMinimumWidth(120);
    layout::bold(m_pensionDate);
    QPushButton* ok = layout::button("Command3", tr("OK"));
    auto* resultLayout = new QHBoxLayout(result);
    resultLayout->setContentsMargins(4, 2, 4, 2);
    resultLayout->addWidget(m_pensionDate, 1);
    resultLayout->addWidget(ok);
    connect(ok, &QAbstractButton::clicked, result, &QWidget::hide);
    m_pensionResult = result;
    return result;
}

// Both maker methods must have run, as their controls are used here without a null check.
void ServiceDatesPanel::showPensionDate(const QVariant& birth)
{
    m_pensionResult->show();
    // A picker without a date has no pension date to give.
    const QDate date = birth.isNull() ? QDate() : birth.toDate();
    m_pensionDate->setText(teacher_rules::pensionDate(date, m_after57->isChecked() ? 57 : 60));
}

// The choice between 57 and 60 is kept; only the result is put away.
void ServiceDatesPanel::reset()
{
    m_pensionResult->hide();
}

void ServiceDatesPanel::followMode(bool, bool) {}

// Disabling the frame disables the two choices and the button in it as well.
void ServiceDatesPanel::setPensionEnabled(bool enabled)
{
    m_pensionOptions->setEnabled(enabled);
}

} // namespace rb

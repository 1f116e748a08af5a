#pragma once

#include "ServiceDatesPanel.h"

class QLineEdit;

namespace rb {

class DatePicker;

// The serving register's history tools: the pension options (Frame8) and
// result (Frame9), "Bio data", "Transfer", and the leaving panel (Frame10)
// that "Transfer" opens, where the leave date, reason and new school are
// typed and "Good Bye" asks for the move.
class LeavingPanel : public ServiceDatesPanel
{
    Q_OBJECT

public:
    explicit LeavingPanel(QWidget* parent = nullptr);

    void reset() override;
    void followMode(bool current, bool browsing) override;

    QLineEdit* reasonBox() const { return m_reason; }
    QLineEdit* newSchoolBox() const { return m_newSchool; }
    QVariant leaveDate() const;
    // Closes the leaving panel.
    void closeLeaving();

private:
    QAbstractButton* m_bioData = nullptr;
    QAbstractButton* m_goodBye = nullptr;
    QWidget* m_leaving = nullptr;
    DatePicker* m_leaveDate = nullptr;
    QLineEdit* m_reason = nullptr;
    QLineEdit* m_newSchool = nullptr;
};

} // namespace rb

#pragma once

#include "ServiceDatesPanel.h"

namespace rb {

// The transferred register's history tools: "To School", which asks for the
// move, and "Pension", which opens the pension box (Frame8) holding the
// pension options (Frame10), the result (Frame9) and "Close".
class ReturnPanel : public ServiceDatesPanel
{
    Q_OBJECT

public:
    explicit ReturnPanel(QWidget* parent = nullptr);

    void reset() override;

private:
    QWidget* m_pensionBox = nullptr;
};

} // namespace rb

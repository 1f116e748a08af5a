#pragma once

#include "RegisterConfig.h"

#include <QVariant>
#include <QWidget>

class QAbstractButton;
class QFrame;
class QGroupBox;
class QLabel;
class QRadioButton;

namespace rb {

// The tools beside the appointment dates of the "History" frame: the pension
// date and moving the teacher shown to the other register. Each register has
// its own kind of panel (RegisterConfig::serviceDatesTools); the record screen
// answers the panel's requests.
class ServiceDatesPanel : public QWidget
{
    Q_OBJECT

public:
    static ServiceDatesPanel* create(ServiceDatesTools tools);

    // "Transfer" or "To School" (Command1).
    QAbstractButton* moveButton() const { return m_move; }
    // Shows the pension date of a teacher born on `birth` (ISO date, or null
    // for none) in the result panel.
    void showPensionDate(const QVariant& birth);
    // As the screen opens: the result panel and the panel's pop-up part hidden.
    virtual void reset();
    // The buttons that act on the teacher shown follow whether one is stored
    // (`current`) and the screen's mode (`browsing`); moveButton() is left to
    // the screen.
    virtual void followMode(bool current, bool browsing);
    // The pension options, off while a teacher is being typed.
    void setPensionEnabled(bool enabled);

Q_SIGNALS:
    // "Pension Date": the screen answers with showPensionDate().
    void pensionDateRequested();
    // Move the teacher shown to the other register now.
    void moveRequested();
    // "Bio data": print the bio-data sheet of the teacher shown.
    void bioDataRequested();

protected:
    explicit ServiceDatesPanel(QWidget* parent = nullptr);
    // "After 57", "After 60" and "Pension Date" in a frame of the given name.
    QGroupBox* makePensionOptions(const char* name);
    // The borderless grey result panel (Frame9) with the date and "OK".
    QFrame* makePensionResult();

    QAbstractButton* m_move = nullptr;
    QWidget* m_pensionOptions = nullptr;
    QWidget* m_pensionResult = nullptr;

private:
    QRadioButton* m_after57 = nullptr;
    QLabel* m_pensionDate = nullptr;
};

} // namespace rb

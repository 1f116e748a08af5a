#pragma once

#include "data/Connection.h"

#include <QWidget>
#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QToolButton;

namespace rb {

class Session;

// The administrator's settings: a new administrator password, how long the
// splash and welcome screens stay, whether the welcome screen is shown and
// the open-form position; Default puts them all back. Viewing until Change,
// changing until Apply, Default or Cancel. Operators only look. Applied
// settings also become the start-up settings held in memory, so the next
// log-on uses them. The administrator opens the history of changes from here.
//
// Opening the database happens in the constructor; a failure raises DbError
// and no screen is made. OK (or Cancel) unlocks the main window's toolbar
// and closes the screen, which deletes itself.
class SettingsScreen : public QWidget
{
    Q_OBJECT

public:
    explicit SettingsScreen(Session& session, QWidget* parent = nullptr);
    ~SettingsScreen() override;

    // The routines of the screen.
    void ShowSettings();
    void LockSettings(bool locked);
    bool ValidateSettings();

    bool isChanging() const { return m_changing; }

private:
    void buildControls();
    void change();
    void apply();
    void restoreDefaults();
    // Viewing again after Apply or Default.
    void endChanging();
    void setCloseCaption(bool changing);
    void closeScreen();
    // A stay time, rounded to whole milliseconds, within what a wait can
    // take; none after the refusal was shown (`outOfRange`, with %1 for the
    // longest time).
    std::optional<qint64> checkedStayTime(QLineEdit* box, const QString& outOfRange);

    Session& m_session;
    Connection& m_connection; // the program's, lent
    bool m_changing = false;

    QLineEdit* m_password = nullptr;
    QLineEdit* m_passwordAgain = nullptr;
    QRadioButton* m_topLeft = nullptr;
    QRadioButton* m_centre = nullptr;
    QRadioButton* m_defaultPosition = nullptr;
    QLineEdit* m_splash = nullptr;
    QLineEdit* m_welcome = nullptr;
    QCheckBox* m_showWelcome = nullptr;
    QToolButton* m_default = nullptr;
    QToolButton* m_change = nullptr;
    QToolButton* m_cancel = nullptr;
    QLabel* m_cancelCaption = nullptr; // Label8: "OK" or "Cancel"
    QToolButton* m_apply = nullptr;
    QToolButton* m_history = nullptr; // the administrator's only
};

} // namespace rb

#pragma once

#include "data/Connection.h"
#include "registers/Operators.h"

#include <QWidget>

class QAbstractButton;
class QLineEdit;
class QPlainTextEdit;

namespace rb {

class AppContext;
class EntryCombo;
class RecordNavigator;

// The operator accounts: the administrator browses, adds, edits and deletes
// them; an operator only browses. One account at a time over the account
// list, in browse mode or entry mode. Passwords are typed, never shown: the
// two password boxes are empty whenever an account is shown, and an edit
// that leaves both empty keeps the stored password.
//
// Opening the database and the list happens in the constructor; a failure
// raises DbError and no screen is made. Close unlocks the main window's
// toolbar and closes the screen, which deletes itself.
class OperatorScreen : public QWidget
{
    Q_OBJECT

public:
    explicit OperatorScreen(AppContext& app, QWidget* parent = nullptr);
    ~OperatorScreen() override;

    // The routines of the screen.
    void ShowRecord();
    void ShowCounter();
    void ClearFields();
    void LockFields(bool locked);
    // Browse mode (e) or entry mode. Edit and Delete also need an account to
    // act on, and New, Edit and Delete are the administrator's only.
    void SetBrowseButtons(bool e);

    bool AddingRecord() const { return m_addingRecord; }
    const RecordSet& accounts() const { return m_operators.list(); }

Q_SIGNALS:
    // Sounded with the system beep (moves past either end, Delete's question).
    void beeped();

private:
    void buildControls();
    void newRecord();
    void editRecord();
    void save();
    // The checks of Save in their order; false after a refusal was shown.
    bool checkEntry();
    // Shows a refusal of Save with the information icon and puts the focus on
    // the box to put right; the screen stays in entry mode. Returns false.
    bool refuse(QWidget* box, const QString& text, const QString& title);
    void cancelEntry();
    void deleteRecord();
    void closeScreen();
    void beep();
    QList<QWidget*> entryControls() const;

    AppContext& m_app;
    Connection& m_connection; // the program's, lent
    Operators m_operators;
    bool m_addingRecord = false;
    bool m_browsing = true; // the mode last set by SetBrowseButtons

    QLineEdit* m_id = nullptr;
    QLineEdit* m_password = nullptr;
    QLineEdit* m_passwordAgain = nullptr;
    QLineEdit* m_firstName = nullptr;
    QLineEdit* m_lastName = nullptr;
    QLineEdit* m_mail = nullptr;
    QLineEdit* m_phone = nullptr;
    EntryCombo* m_sex = nullptr;
    QLineEdit* m_note = nullptr;
    QPlainTextEdit* m_address = nullptr;
    RecordNavigator* m_navigator = nullptr;
    QAbstractButton* m_cmdNew = nullptr;
    QAbstractButton* m_cmdEdit = nullptr;
    QAbstractButton* m_cmdDelete = nullptr;
    QAbstractButton* m_cmdSave = nullptr;
    QAbstractButton* m_cmdCancel = nullptr;
    QAbstractButton* m_cmdClose = nullptr;
};

} // namespace rb

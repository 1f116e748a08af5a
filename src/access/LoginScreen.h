#pragma once

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace rb {

class Session;
class RoundedOutline;

// The login screen inside the main window: administrator or operator login,
// and the school's name and logo, which can be changed before anybody logs in.
class LoginScreen : public QWidget
{
    Q_OBJECT

public:
    LoginScreen(Session& session, QWidget* area);
    ~LoginScreen() override;

    bool isExpanded() const;

    // What was chosen and typed, for a login screen made again in another
    // language (the password is typed again).
    struct Typed
    {
        int role = -1;
        QString roleText;
        QString userName;
    };
    Typed typed() const;
    // Puts it back, with the focus on the language box that was used.
    void restore(const Typed& typed);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildControls();
    void buildLanguageBox();
    void chooseLanguage(int index);
    void load();
    void activate();
    void chooseRole(int index);
    void expand();   // More
    void collapse(); // Less
    void change();
    void setLogoPath(const QString& path);
    void selectLogo();
    void clearLogo();
    void apply();
    void logIn();
    // The role chosen or typed, as stored (Administrator or User); empty when
    // the box names neither.
    QString chosenRole() const;
    bool logInAsAdministrator();
    bool logInAsOperator(); // false when the login was refused and the banner stays as it is
    // Records a log on, or its refusal, in the history; false (the error
    // shown) when it cannot be recorded.
    bool recordLogOn(bool accepted, const QString& role, const QString& who, const QString& typedName);
    void enterProgram(const QString& userName, const QString& status);
    void showSchoolInBanner();
    void showLogoPreview();

    Session& m_session;

    RoundedOutline* m_outline = nullptr;
    RoundedOutline* m_schoolOutline = nullptr;
    QList<QWidget*> m_schoolSection; // every control shown only when expanded
    QComboBox* m_role = nullptr;
    QComboBox* m_language = nullptr; // cmbLanguage
    QLineEdit* m_userName = nullptr;
    QLineEdit* m_password = nullptr;
    QToolButton* m_ok = nullptr;
    QToolButton* m_cancel = nullptr;
    QToolButton* m_more = nullptr;
    QToolButton* m_less = nullptr;
    QLabel* m_moreLabel = nullptr;
    QLabel* m_lessLabel = nullptr;
    QLineEdit* m_schoolName = nullptr;
    QPushButton* m_selectLogo = nullptr;
    QPushButton* m_clearLogo = nullptr;
    QLabel* m_logo = nullptr;
    QLabel* m_logoPathLabel = nullptr; // lblPicture: hidden, mirrors m_logoPath
    QToolButton* m_change = nullptr;
    QToolButton* m_apply = nullptr;
    QString m_logoPath; // the logo chosen or stored, written on Apply
    // The identity as stored: the box and the logo chosen may hold a change
    // made after Change and never applied.
    QString m_storedSchoolName;
    QString m_storedLogoPath;
};

} // namespace rb

/*
 * Shows the stored start-up settings and lets an administrator change them, set a new password or
 * go back to the defaults. The screen opens locked; change() unlocks it, and apply() checks the
 * boxes, stores them through SchoolSettings and locks the screen again through endChanging(). One
 * button serves as OK while viewing and as Cancel while changing, and in both cases closes the
 * screen without storing. Once a store has succeeded, apply() and restoreDefaults() also hand the
 * new start-up values to the session.
 */
#include "SettingsScreen.h"

#include "data/Numbers.h"
#include "data/Settings.h"
#include "history/HistoryScreen.h"
#include "registers/SchoolSettings.h"
#include "ui/Accessible.h"
#include "ui/DataError.h"
#include "ui/EscapeKey.h"
#include "ui/Fonts.h"
#include "ui/ImageBox.h"
#include "ui/MessageBox.h"
#include "ui/PictureButtons.h"
#include "ui/Placed.h"
#include "ui/Session.h"
#include "ui/Twips.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QShortcut>
#include <QToolButton>

namespace rb {
namespace {

// In twips, like the positions below; converted by twips() and twipsRect().
constexpr int Width = 7485;
constexpr int Height = 5145;
constexpr qint64 LongestStay = 32767; // ms; what the start-up settings can hold

// These two are marked for translation here and translated by tr() where they are shown, so they
// follow the language in use at that moment.
constexpr const char* FieldMissing = QT_TRANSLATE_NOOP("rb::SettingsScreen", "Field missing");
constexpr const char* ImproperValue = QT_TRANSLATE_NOOP("rb::SettingsScreen", "Improper value");

// The unit text sits 30 twips lower than the box's top to line up with the typed number: a box at
// 3120 gets its text at 3150. A free function has no tr() of the screen, so the class name is
// given as the translation context.
QLineEdit* stayTimeBox(QWidget* parent, const char* name, const QString& caption, int top)
{
    QLineEdit* box = placedBox(parent, name, caption, 600, 3000, top, 1200);
    box->setAlignment(Qt::AlignRight);
    placedText(parent, "", QCoreApplication::translate("rb::SettingsScreen", "in ms"), 4290, top + 30, 700,
               285);
    return box;
}

} // namespace

SettingsScreen::SettingsScreen(Session& session, QWidget* parent)
    : QWidget(parent)
    , m_session(session)
    , m_connection(session.database())
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("Frm_settings"));
    setAutoFillBackground(true);
    buildControls();

    // Load: operators only look.
    setCloseCaption(false);
    // Disabled for administrators too, until change() has unlocked the boxes.
    m_apply->setEnabled(false);
    if (m_session.isOperator()) {
        m_default->setEnabled(false);
        m_change->setEnabled(false);
    }
    // A failed read is reported inside ShowSettings and not passed on, so the screen still opens,
    // with its boxes unfilled.
    ShowSettings();
    LockSettings(true);
    // The history of changes is the administrator's: operators get no way to it.
    if (!m_session.isOperator()) {
        m_history =
            captionedPictureButton(this, QStringLiteral("cmd_history"), twipsRect(6240, 4200, 615, 495), {},
                                   tr("Who changed what: the history of changes"), tr("Histor&y"));
        // The button was made without a picture of its own, so it takes one from the current
        // style.
        m_history->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
        connect(m_history, &QToolButton::clicked, this, [this] { HistoryScreen::open(m_session, window()); });
    }

    connect(m_default, &QToolButton::clicked, this, &SettingsScreen::restoreDefaults);
    connect(m_change, &QToolButton::clicked, this, &SettingsScreen::change);
    connect(m_cancel, &QToolButton::clicked, this, &SettingsScreen::closeScreen);
    connect(m_apply, &QToolButton::clicked, this, &SettingsScreen::apply);

    // Default is the screen's default button: Enter presses it wherever the
    // focus is, unless the focus is on another button, which Enter presses.
    for (const QKeySequence& key : {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)}) {
        // The context limits the shortcut to times when the focus is on this screen or a control
        // inside it. Return and the keypad's Enter are different keys to Qt, hence one shortcut
        // for each.
        auto* shortcut = new QShortcut(key, this, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, this, [this] {
            // The cast gives null when the focus is in a text box, for example, and Default is
            // then clicked. click() does nothing on a disabled button, so Enter does not restore
            // the defaults for an operator.
            auto* focused = qobject_cast<QToolButton*>(QApplication::focusWidget());
            (focused && isAncestorOf(focused) ? focused : m_default)->click();
        });
    }
    // Esc is OK while viewing; while changing it would drop what was typed.
    pressOnEscape(this, m_cancel, [this] { return !m_changing; });
}

SettingsScreen::~SettingsScreen() = default;

void SettingsScreen::buildControls()
{
    resize(twips(Width), twips(Height));
    setFixedSize(size());

    auto* banner = makeImageBox(this, QStringLiteral("Image1"), twipsRect(0, 0, 12000, 1500));
    banner->setPixmap(QPixmap(QStringLiteral(":/images/banner.png")));
    auto* help = new QLabel(tr("To change Operators and  Administrators password related informations "
                               "click 'Change' and after compliting click 'Apply' to apply "
                               "settings.Click Default for default settings."),
                            this);
    help->setObjectName(QStringLiteral("Label1"));
    help->setGeometry(twipsRect(120, 120, 3735, 1275));
    help->setWordWrap(true);
    help->setStyleSheet(QStringLiteral("color: white;"));
    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("Image2"));
    picture->setGeometry(twipsRect(4080, 120, 2550, 1125));
    picture->setAlignment(Qt::AlignCenter);
    picture->setPixmap(QPixmap(QStringLiteral(":/images/emblem.png")));

    auto* passwords = new QGroupBox(tr("Password settings"), this);
    passwords->setObjectName(QStringLiteral("fra_pass"));
    passwords->setGeometry(twipsRect(480, 1800, 4560, 1140));
    m_password = placedPasswordBox(passwords, "txt_pass1", tr("Password"), 120, 1920, 360, 2400);
    m_passwordAgain = placedPasswordBox(passwords, "txt_pass2", tr("Password confirm"), 120, 1920, 720, 2400);

    auto* position = new QGroupBox(tr("Open form"), this);
    position->setObjectName(QStringLiteral("fra_form"));
    position->setGeometry(twipsRect(5280, 1800, 2040, 1440));
    // The three options share one parent, so ticking one clears the others. apply() relies on this
    // when it turns them into a number.
    m_topLeft = placedOption(position, "opt_tl", tr("Top left"), 240, 360, 1700, 285);
    m_centre = placedOption(position, "opt_ce", tr("Screen center"), 240, 720, 1700, 285);
    m_defaultPosition = placedOption(position, "opt_def", tr("Default"), 240, 1080, 1700, 285);

    m_splash = stayTimeBox(this, "txt_splash", tr("Splash screen stay time"), 3120);
    m_welcome = stayTimeBox(this, "txt_welcome", tr("Welcome screen stay time"), 3480);
    m_showWelcome = new QCheckBox(tr("Show welcome screen at startup"), this);
    m_showWelcome->setObjectName(QStringLiteral("Check1"));
    m_showWelcome->setLayoutDirection(Qt::RightToLeft); // the box on the right of its caption
    m_showWelcome->setGeometry(twipsRect(600, 3840, 3000, 285));

    m_default = captionedPictureButton(this, QStringLiteral("cmd_default"), twipsRect(1440, 4200, 615, 495),
                                       {}, tr("Set Default settings"), tr("&Default"));
    m_default->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    m_change = captionedPictureButton(this, QStringLiteral("cmd_Change"), twipsRect(2640, 4200, 615, 495),
                                      QStringLiteral(":/images/buttons/change.png"), tr("Click to modify"),
                                      tr("C&hange"));
    // Keeps the caption's label in m_cancelCaption, because setCloseCaption later changes the
    // words together with the icon.
    m_cancel = captionedPictureButton(this, QStringLiteral("cmd_cancel"), twipsRect(3840, 4200, 615, 495),
                                      QStringLiteral(":/images/buttons/ok.png"), tr("Ok"), tr("&OK"),
                                      &m_cancelCaption, QStringLiteral("Label8"));
    m_apply = captionedPictureButton(this, QStringLiteral("cmd_apply"), twipsRect(5040, 4200, 615, 495),
                                     QStringLiteral(":/images/buttons/apply.png"), tr("Apply settings"),
                                     tr("&Apply"));
}

// If the read fails or finds no settings, the controls stay as they were. The password boxes are
// emptied rather than filled, since a stored password is not shown.
void SettingsScreen::ShowSettings()
{
    std::optional<AdministratorSettings> settings;
    try {
        settings = SchoolSettings(m_connection).readSettings();
    } catch (const DbError& error) {
        showDataError(this, error);
        return;
    }
    if (!settings)
        return;
    m_splash->setText(QString::number(settings->splashTime));
    m_welcome->setText(QString::number(settings->welcomeTime));
    m_password->clear();
    m_passwordAgain->clear();
    m_showWelcome->setChecked(settings->welcome);
    (settings->position == 1   ? m_topLeft
     : settings->position == 2 ? m_centre
                               : m_defaultPosition)
        ->setChecked(true);
}

// The text boxes become read-only instead of disabled, so their numbers stay legible and can be
// copied. Check boxes and options have no read-only state and are disabled instead.
void SettingsScreen::LockSettings(bool locked)
{
    for (QLineEdit* box : {m_splash, m_welcome, m_password, m_passwordAgain})
        box->setReadOnly(locked);
    // Locked, the password boxes are empty: nothing there to read.
    for (QLineEdit* box : {m_password, m_passwordAgain})
        setTabStop(box, !locked);
    // The type is spelled out because the check box and the options are of different classes, from
    // which the compiler could not deduce one list type.
    for (QWidget* choice :
         std::initializer_list<QWidget*>{m_showWelcome, m_topLeft, m_centre, m_defaultPosition})
        choice->setEnabled(!locked);
}

// Checks for missing text first, then for numbers, then that the passwords match, and last the
// range. It stops at the first failure, with one message and the focus on the box concerned.
bool SettingsScreen::ValidateSettings()
{
    const auto refuse = [this](QLineEdit* box, const QString& text, const QString& title,
                               MsgIcon icon = MsgIcon::Information) {
        showMessage(this, text, title, MsgButtons::Ok, icon);
        box->setFocus();
        return false;
    };
    const auto empty = [](const QLineEdit* box) { return box->text().trimmed().isEmpty(); };
    if (empty(m_splash))
        return refuse(m_splash, tr("Please enter splashscreen stay time in ms."), tr(FieldMissing));
    if (empty(m_welcome))
        return refuse(m_welcome, tr("Please enter Welcome screen stay time in ms."), tr(FieldMissing));
    // Two empty password boxes pass; one filled box demands the other.
    if (empty(m_password) && !empty(m_passwordAgain))
        return refuse(m_password, tr("Please enter Password."), tr(FieldMissing));
    if (empty(m_passwordAgain) && !empty(m_password))
        return refuse(m_passwordAgain, tr("Please enter Passwordconfirm."), tr(FieldMissing));
    // Done before the range check so that text such as "abc" gets the message about numbers, not
    // the one about the range.
    if (!readsAsNumber(m_splash->text()))
        return refuse(m_splash, tr("Splash screen stay time mustbe Numeric."), tr(ImproperValue));
    if (!readsAsNumber(m_welcome->text()))
        return refuse(m_welcome, tr("Welcome screen stay time mustbe Numeric."), tr(ImproperValue));
    if (m_password->text() != m_passwordAgain->text())
        return refuse(m_password, tr("May be typing mistake,plese verify the password."),
                      tr("Invalid password"), MsgIcon::Critical);
    // What counts is whether a value came back, not the value itself, so a stay time of 0 passes.
    // When the first time is refused the second is not checked, which avoids two messages in a
    // row.
    return checkedStayTime(m_splash, tr("Splash screen stay time must be from 0 to %1 ms.")) &&
           checkedStayTime(m_welcome, tr("Welcome screen stay time must be from 0 to %1 ms."));
}

// Tests the number after rounding, because that is what apply() stores. 32767 is accepted, while
// 40000 and -1 are refused; text that gives no whole number gets the same message.
std::optional<qint64> SettingsScreen::checkedStayTime(QLineEdit* box, const QString& outOfRange)
{
    const std::optional<qint64> milliseconds = roundedWholeNumber(box->text());
    if (milliseconds && *milliseconds >= 0 && *milliseconds <= LongestStay)
        return milliseconds;
    showMessage(this, outOfRange.arg(LongestStay), tr(ImproperValue), MsgButtons::Ok, MsgIcon::Information);
    box->setFocus();
    box->selectAll();
    return std::nullopt;
}

// Does not read the settings again: editing starts from the values already shown and from empty
// password boxes.
void SettingsScreen::change()
{
    LockSettings(false);
    m_change->setEnabled(false);
    m_apply->setEnabled(true);
    setCloseCaption(true);
    // From here on Esc no longer closes the screen, until endChanging() resets this.
    m_changing = true;
}

void SettingsScreen::apply()
{
    if (!ValidateSettings())
        return;
    AdministratorSettings settings;
    // The same numbers as ShowSettings reads: 1 for top left, 2 for centre. Default is written as
    // 3, and ShowSettings takes every number other than 1 and 2 for it.
    settings.position = m_topLeft->isChecked() ? 1 : m_centre->isChecked() ? 2 : 3;
    // Both times can be read without a test, because ValidateSettings has just refused text that
    // gives no whole number. The two have to go on using the same conversion.
    settings.splashTime = *roundedWholeNumber(m_splash->text());
    settings.welcomeTime = *roundedWholeNumber(m_welcome->text());
    settings.welcome = m_showWelcome->isChecked();
    try {
        SchoolSettings(m_connection).applySettings(settings, m_password->text().trimmed());
    } catch (const DbError& error) {
        // Nothing is locked or cleared after a failure, so the administrator can try again with
        // what was typed.
        showDataError(this, error);
        return;
    }
    // The boxes show what is stored now; the password typed goes.
    m_splash->setText(QString::number(settings.splashTime));
    m_welcome->setText(QString::number(settings.welcomeTime));
    m_password->clear();
    m_passwordAgain->clear();
    showMessage(this, tr("Changes are Applied."), tr("Save"), MsgButtons::Ok, MsgIcon::Information);
    // Locks the boxes after they have been emptied and refilled, so the locked screen shows what
    // was stored.
    endChanging();
    // Reached just after a successful store, so the session does not run ahead of the database.
    // The times fit an int, as ValidateSettings keeps them between 0 and 32767.
    m_session.setStartupSettings({int(settings.splashTime), int(settings.welcomeTime), settings.welcome});
}

// Works without change() having been pressed and stores at once, without asking first.
void SettingsScreen::restoreDefaults()
{
    try {
        SchoolSettings(m_connection).restoreDefaults();
    } catch (const DbError& error) {
        showDataError(this, error);
        return;
    }
    // Reads the stored values back, which also replaces numbers typed but not applied and empties
    // the password boxes.
    ShowSettings();
    showMessage(this, tr("Default Changes are Applied."), tr("Save"), MsgButtons::Ok, MsgIcon::Information);
    endChanging();
    m_session.setStartupSettings(
        {DefaultSettings::Splashtime, DefaultSettings::Welcometime, DefaultSettings::Welcome});
}

// The reverse of change(), shared by apply() and restoreDefaults(). Change is enabled again by
// role, so this cannot open it to an operator.
void SettingsScreen::endChanging()
{
    m_changing = false;
    m_change->setEnabled(!m_session.isOperator());
    m_apply->setEnabled(false);
    setCloseCaption(false);
    LockSettings(true);
}

// Changes just the look of the button: it stays connected to closeScreen in both states, and
// m_changing is set by the callers.
void SettingsScreen::setCloseCaption(bool changing)
{
    setButtonCaption(m_cancelCaption, m_cancel, changing ? tr("&Cancel") : tr("&OK"));
    m_cancel->setIcon(QIcon(changing ? QStringLiteral(":/images/buttons/cancel.png")
                                     : QStringLiteral(":/images/buttons/ok.png")));
}

// Serves both OK and Cancel. Values typed but not applied are dropped simply because nothing here
// stores them.
void SettingsScreen::closeScreen()
{
    m_session.unlockToolbar();
    close();
}

} // namespace rb

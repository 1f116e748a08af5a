/*
 * Shows the login screen, checks what is typed there and opens the rest of the program through
 * Session. The constructor builds the controls and load() fills them from the database; after
 * that, each show event runs activate(), which brings the screen back to its collapsed state.
 * logIn() takes the path of the chosen role, which checks the password, has the attempt written to
 * the history and then calls enterProgram(). The school section is edited apart from this:
 * change() unlocks it, and apply() writes the name and logo and copies them to the stored values
 * that logIn() and the banner use. Database errors are caught here and shown as messages.
 */
#include "LoginScreen.h"

#include "data/Language.h"
#include "data/Settings.h"
#include "registers/HistoryEvents.h"
#include "registers/Operators.h"
#include "registers/SchoolSettings.h"
#include "ui/Accessible.h"
#include "ui/DataError.h"
#include "ui/Fonts.h"
#include "ui/ImageBox.h"
#include "ui/ImageFileDialog.h"
#include "ui/MessageBox.h"
#include "ui/PictureButtons.h"
#include "ui/Placed.h"
#include "ui/Session.h"
#include "ui/Shapes.h"
#include "ui/Twips.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QToolButton>

namespace rb {
namespace {

// Sizes and places are in twips, 1440 to the inch. At 96 dpi a pixel is 15 twips, so 5880 by 3990
// is 392 by 266 pixels.
constexpr int Width = 5880;
constexpr int CollapsedHeight = 3990;
constexpr int ExpandedHeight = 7020;
// Heights of the outline, whose top is at 120. Collapsed it ends at 2326, just above OK and Cancel
// at 2400; expanded it ends at 6855 and takes in the school section, which ends at 6615.
constexpr int Shape1Collapsed = 2206;
constexpr int Shape1Expanded = 6735;

// The role names are kept untranslated: they are the data of the role box's items and go into the
// history, so comparing with them works in every language.
const QString Administrator = QStringLiteral("Administrator");
const QString User = QStringLiteral("User");
const QString Information = QStringLiteral("Information");

} // namespace

// The order matters. buildControls() ends by collecting the school section, so the language box,
// built after it, is not hidden with that section; load() needs the controls to exist.
LoginScreen::LoginScreen(Session& session, QWidget* area)
    : QWidget(area)
    , m_session(session)
{
    setObjectName(QStringLiteral("frmLogin1"));
    setAutoFillBackground(true);
    buildControls();
    buildLanguageBox();
    load();
}

LoginScreen::~LoginScreen() = default;

// Children are created in the order Tab visits them, and the school section has to come last,
// because it is recognised by being made after the rest.
void LoginScreen::buildControls()
{
    resize(twips(Width), twips(CollapsedHeight));
    m_outline = new RoundedOutline(this, QStringLiteral("Shape1"), Qt::gray, 3);
    m_outline->setGeometry(twipsRect(120, 120, 5655, Shape1Collapsed));

    auto* emblem = makeImageBox(this, QStringLiteral("Image1"), twipsRect(720, 120, 720, 720));
    emblem->setPixmap(QPixmap(QStringLiteral(":/images/emblem.png")));

    auto* intro = new QLabel(tr("Specify option for enterring in Rollbook and enter password,Specify "
                                "User name for Users."),
                             this);
    intro->setObjectName(QStringLiteral("Label4"));
    intro->setGeometry(twipsRect(1440, 240, 3495, 615));
    intro->setWordWrap(true);
    intro->setFont(sansSerif(8.25, true));

    // The line is a frame one pixel high, filled with its own background colour.
    auto* line = new QFrame(this);
    line->setObjectName(QStringLiteral("Line1"));
    line->setGeometry(twips(840), twips(840), twips(5280 - 840), 1);
    QPalette gold = line->palette();
    gold.setColor(QPalette::Window, QColor(192, 160, 64));
    line->setPalette(gold);
    line->setAutoFillBackground(true);

    QLabel* roleCaption = placedText(this, "Label1", tr("Enter as"), 1080, 990, 1200, 285);
    m_role = new QComboBox(this);
    labelFor(roleCaption, m_role);
    m_role->setObjectName(QStringLiteral("cmb_as"));
    m_role->setEditable(true);
    // Text typed into the box never becomes an item, so the two roles stay the whole list that
    // chosenRole() searches.
    m_role->setInsertPolicy(QComboBox::NoInsert);
    // The roles are shown in the user's language; each item keeps its role as data.
    //: A role to log in as
    m_role->addItem(tr("Administrator"), Administrator);
    //: A role to log in as: an operator
    m_role->addItem(tr("User"), User);
    // Adding the first item to an empty box selects it; this takes the selection back, so that no
    // role is chosen until the user picks one.
    m_role->setCurrentIndex(-1);
    m_role->setEditText(QString());
    m_role->setToolTip(tr("Enter as"));
    m_role->setGeometry(twipsRect(2280, 960, 2415, 345));
    // activated comes from the user's choice and not from setCurrentIndex() or setEditText(), so
    // load() and restore() can set the role without chooseRole() clearing the user name.
    connect(m_role, &QComboBox::activated, this, &LoginScreen::chooseRole);

    QLabel* userCaption = placedText(this, "lblLabels(0)", tr("User Name:"), 1080, 1470, 1200, 285);
    m_userName = new QLineEdit(this);
    labelFor(userCaption, m_userName);
    m_userName->setObjectName(QStringLiteral("txt_uname"));
    m_userName->setGeometry(twipsRect(2280, 1440, 2325, 345));
    m_userName->setMaxLength(20);
    m_userName->setFont(sansSerif(9.75, true));
    m_userName->setToolTip(tr("User Name"));

    QLabel* passwordCaption = placedText(this, "lblLabels(1)", tr("Password:"), 1080, 1950, 1200, 285);
    m_password = new QLineEdit(this);
    labelFor(passwordCaption, m_password);
    m_password->setObjectName(QStringLiteral("txt_pass"));
    m_password->setGeometry(twipsRect(2280, 1920, 2325, 345));
    m_password->setMaxLength(20);
    m_password->setEchoMode(QLineEdit::Password);
    m_password->setToolTip(tr("Password"));

    m_ok = captionedPictureButton(this, QStringLiteral("cmdOK"), twipsRect(1800, 2400, 1020, 615),
                                  QStringLiteral(":/images/buttons/ok.png"), tr("Click to submit"), tr("OK"));
    m_cancel = captionedPictureButton(this, QStringLiteral("cmdCancel"), twipsRect(3120, 2400, 1020, 615),
                                      QStringLiteral(":/images/buttons/cancel.png"), tr("Cancel to Abort"),
                                      tr("Cancel"));
    // More and Less lie on the same spot, and expand() and collapse() swap them. Their captions
    // are separate labels, so they have to be switched along with the buttons.
    m_more = captionedPictureButton(this, QStringLiteral("Command1"), twipsRect(2520, 3240, 945, 315),
                                    QStringLiteral(":/images/buttons/more.png"), tr("More Details"),
                                    tr("More"), &m_moreLabel, QStringLiteral("Label5"));
    m_less = captionedPictureButton(this, QStringLiteral("Command7"), twipsRect(2520, 3240, 945, 315),
                                    QStringLiteral(":/images/buttons/less.png"), tr("More Details"),
                                    tr("Less"), &m_lessLabel, QStringLiteral("Label8"));
    connect(m_ok, &QToolButton::clicked, this, &LoginScreen::logIn);
    connect(m_cancel, &QToolButton::clicked, this, [this] { m_session.endProgram(); });
    connect(m_more, &QToolButton::clicked, this, &LoginScreen::expand);
    connect(m_less, &QToolButton::clicked, this, &LoginScreen::collapse);

    // Enter logs in, Esc ends the program, wherever the focus is on this
    // screen; on a button, Enter presses that button.
    for (const QKeySequence& key : {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)}) {
        auto* shortcut = new QShortcut(key, this, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
        // click() does nothing on a disabled button, so while change() has OK switched off, Enter
        // in the school's name box does not log in.
        connect(shortcut, &QShortcut::activated, this, [this] {
            auto* focused = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
            (focused && isAncestorOf(focused) ? focused : m_ok)->click();
        });
    }
    auto* escape =
        new QShortcut(QKeySequence(Qt::Key_Escape), this, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, m_cancel, &QToolButton::click);

    // The school section, shown when expanded. Collapsed, it is hidden rather
    // than cut off, so that Tab never lands on a control nobody can see.
    const QObjectList aboveSchool = children();
    m_schoolOutline = new RoundedOutline(this, QStringLiteral("Shape2"), Qt::gray, 1);
    m_schoolOutline->setGeometry(twipsRect(480, 3840, 4935, 2775));
    QLabel* schoolCaption = placedText(this, "Label6", tr("School Name"), 720, 4080, 1150, 285);
    m_schoolName = new QLineEdit(this);
    labelFor(schoolCaption, m_schoolName);
    m_schoolName->setObjectName(QStringLiteral("txtSchoolName"));
    m_schoolName->setGeometry(twipsRect(1920, 4080, 3135, 285));
    m_schoolName->setFont(sansSerif(8.25, true));
    m_schoolName->setReadOnly(true);

    m_selectLogo = new QPushButton(tr("&Select School Logo"), this);
    m_selectLogo->setObjectName(QStringLiteral("Command5"));
    m_selectLogo->setGeometry(twipsRect(1800, 4560, 1695, 376));
    m_clearLogo = new QPushButton(tr("C&lear School Logo"), this);
    m_clearLogo->setObjectName(QStringLiteral("Command6"));
    m_clearLogo->setGeometry(twipsRect(1800, 5040, 1695, 376));
    for (QPushButton* button : {m_selectLogo, m_clearLogo})
        button->setFont(sansSerif(7.5));
    connect(m_selectLogo, &QPushButton::clicked, this, &LoginScreen::selectLogo);
    connect(m_clearLogo, &QPushButton::clicked, this, &LoginScreen::clearLogo);

    auto* logoFrame = new QFrame(this);
    logoFrame->setObjectName(QStringLiteral("Shape3"));
    logoFrame->setFrameShape(QFrame::Box);
    logoFrame->setGeometry(twipsRect(3720, 4560, 855, 855));
    // One pixel (15 twips) inside the frame on every side: 3720 + 15 = 3735, and 855 - 30 = 825.
    m_logo = makeImageBox(this, QStringLiteral("Image4"), twipsRect(3735, 4575, 825, 825));
    m_logoPathLabel = new QLabel(this);
    m_logoPathLabel->setObjectName(QStringLiteral("lblPicture"));
    m_logoPathLabel->hide();

    m_change = captionedPictureButton(this, QStringLiteral("cmd_Change"), twipsRect(2400, 5760, 615, 495),
                                      QStringLiteral(":/images/buttons/change.png"), tr("Click to modify"),
                                      tr("Change"));
    m_apply = captionedPictureButton(this, QStringLiteral("cmd_apply"), twipsRect(3360, 5760, 615, 495),
                                     QStringLiteral(":/images/buttons/apply.png"), tr("Apply settings"),
                                     tr("Apply"));
    connect(m_change, &QToolButton::clicked, this, &LoginScreen::change);
    connect(m_apply, &QToolButton::clicked, this, &LoginScreen::apply);
    // Collects the widgets made since `aboveSchool` was taken. Children of a screen not yet shown
    // do not count as hidden, but m_logoPathLabel, hidden explicitly above, does: it is left out,
    // so expand() never shows it. A control added to the section must be created before this loop.
    for (QObject* child : children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (widget && !widget->isHidden() && !aboveSchool.contains(child))
            m_schoolSection.append(widget);
    }
}

void LoginScreen::buildLanguageBox()
{
    // Left of More, where it moves nothing, and last in the Tab order. Each
    // language is named in itself, so that whoever reads one finds it.
    QLabel* caption = placedText(this, "lblLanguage", tr("Language"), 240, 3270, 840, 285);
    caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_language = new QComboBox(this);
    m_language->setObjectName(QStringLiteral("cmbLanguage"));
    // Ends at 1140 + 1260 = 2400, which leaves 120 before More at 2520.
    m_language->setGeometry(twipsRect(1140, 3240, 1260, 315));
    labelFor(caption, m_language);
    for (Language language : {Language::English, Language::Sinhala, Language::Tamil})
        m_language->addItem(languageNativeName(language), languageCode(language));
    // Selects the language in use by its code, since the names shown are no key. This does not run
    // chooseLanguage().
    m_language->setCurrentIndex(m_language->findData(languageCode(currentLanguage())));
    m_language->setToolTip(tr("Language"));
    connect(m_language, &QComboBox::activated, this, &LoginScreen::chooseLanguage);
}

void LoginScreen::chooseLanguage(int index)
{
    // The item's code is turned back into a language. An unknown code, or the language already in
    // use, changes nothing and writes nothing.
    const auto language = languageOfLocaleName(m_language->itemData(index).toString());
    if (!language || *language == currentLanguage())
        return;
    // Remembered for this workstation account; every open window is told.
    rememberLanguage(*language);
    applyLanguage(*language);
}

// What restore() can put back. The role is kept by its index, which holds in any language, and its
// text serves when no item was picked (index -1). The password is not included.
LoginScreen::Typed LoginScreen::typed() const
{
    return {m_role->currentIndex(), m_role->currentText(), m_userName->text()};
}

// Puts back what typed() returned. Call it after the screen is shown, because activate() runs on
// showing and moves the focus to the role.
void LoginScreen::restore(const Typed& typed)
{
    // A disabled role box means load() fixed the role to the administrator, and that choice must
    // stand.
    if (m_role->isEnabled()) {
        if (typed.role >= 0) {
            m_role->setCurrentIndex(typed.role);
            // Done by hand, as setting the index does not run chooseRole().
            m_userName->setEnabled(m_role->itemData(typed.role).toString() != Administrator);
        } else {
            m_role->setEditText(typed.roleText);
        }
    }
    m_userName->setText(typed.userName);
    m_language->setFocus();
}

void LoginScreen::load()
{
    try {
        // Until someone logs on, what is written is nobody's.
        HistoryEvents::nobodyLoggedOn(m_session.database());
        const SchoolIdentity school = SchoolSettings(m_session.database()).read();
        if (school.key == 0) {
            // Only the administrator can log in from this screen.
            m_role->setEditText(m_role->itemText(m_role->findData(Administrator)));
            // The box is locked on the administrator's text as shown in the current language. Its
            // index stays -1, which does no harm: chosenRole() goes by the text.
            m_role->setEnabled(false);
            m_userName->setEnabled(false);
        }
        m_apply->setEnabled(false);
        // The stored name and path follow the database, while the name box and m_logoPath hold
        // what is being edited. They differ between change() and apply().
        m_storedSchoolName = school.schoolName;
        m_storedLogoPath = school.logoPath;
        m_schoolName->setText(school.schoolName);
        setLogoPath(school.logoPath);
    } catch (const DbError& error) {
        showDataError(this, error);
    }
}

void LoginScreen::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    activate();
}

// Sets the state for a new login and takes back what enterProgram() did to the session's status,
// animation and toolbar. The logo buttons stay off until change().
void LoginScreen::activate()
{
    m_role->setFocus();
    m_session.setLoginStatus(QString());
    collapse();
    m_session.stopAnimation();
    m_session.lockToolbar();
    m_selectLogo->setEnabled(false);
    m_clearLogo->setEnabled(false);
}

bool LoginScreen::isExpanded() const
{
    // isVisible() would be false whenever the screen itself is not shown; isHidden() tells whether
    // the section was hidden by collapse().
    return !m_schoolOutline->isHidden();
}

// The administrator has no user name to type, so that box is emptied and disabled and the focus
// goes straight to the password; a user starts at the name.
void LoginScreen::chooseRole(int index)
{
    m_userName->clear();
    if (m_role->itemData(index).toString() == Administrator) {
        m_userName->setEnabled(false);
        m_password->setFocus();
    } else {
        m_userName->setEnabled(true);
        m_userName->setFocus();
    }
}

void LoginScreen::expand()
{
    m_outline->resize(m_outline->width(), twips(Shape1Expanded));
    resize(width(), twips(ExpandedHeight));
    for (QWidget* shown : std::as_const(m_schoolSection))
        shown->show();
    m_less->show();
    m_lessLabel->show();
    m_more->hide();
    m_moreLabel->hide();
    // The picture is loaded here and not in load(), so a missing picture folder is reported when
    // the section opens, not at start-up.
    showLogoPreview();
}

// activate() also calls this on a screen that is already collapsed, so it sets fixed sizes and
// states instead of toggling them.
void LoginScreen::collapse()
{
    // A hidden box that keeps the focus still takes every key typed: the
    // focus leaves the section before it is hidden.
    if (m_schoolSection.contains(window()->focusWidget()))
        m_role->setFocus();
    m_outline->resize(m_outline->width(), twips(Shape1Collapsed));
    resize(width(), twips(CollapsedHeight));
    for (QWidget* hidden : std::as_const(m_schoolSection))
        hidden->hide();
    m_less->hide();
    m_lessLabel->hide();
    m_more->show();
    m_moreLabel->show();
}

void LoginScreen::showLogoPreview()
{
    const QString& path = m_logoPath;
    // Emptied first, so that no earlier picture stays when there is no logo or the file cannot be
    // loaded. A missing folder alone gets a message.
    m_logo->clear();
    if (path.isEmpty() || path == QLatin1String("N/A"))
        return;
    if (loadPicture(m_logo, path) == PictureLoad::FolderMissing)
        showMessage(this, tr("Select Picture path"), tr("Path Error"), MsgButtons::Ok, MsgIcon::Information);
}

// Starts editing the school. OK and Less are switched off, so that nobody logs in or folds the
// section away with changes pending; apply() switches them on again once the write has succeeded.
void LoginScreen::change()
{
    m_schoolName->setReadOnly(false);
    m_schoolName->setFocus();
    m_schoolName->selectAll();
    m_ok->setEnabled(false);
    m_change->setEnabled(false);
    m_less->setEnabled(false);
    m_apply->setEnabled(true);
    m_selectLogo->setEnabled(true);
    m_clearLogo->setEnabled(true);
}

// Keeps the path and its hidden label in step; change the path through here.
void LoginScreen::setLogoPath(const QString& path)
{
    m_logoPath = path;
    m_logoPathLabel->setText(path);
}

void LoginScreen::selectLogo()
{
    const QString path = chooseImageFile(this, LogoFilesFilter);
    if (path.isEmpty())
        return;
    // The file is tried in a label that is never shown. If it cannot be loaded, the present logo
    // and path stay as they are. A good one is still just a choice until apply() writes it.
    QLabel preview;
    if (loadPicture(&preview, path) != PictureLoad::Shown)
        return;
    setLogoPath(path);
    m_logo->setPixmap(preview.pixmap());
}

void LoginScreen::clearLogo()
{
    setLogoPath({});
    m_logo->clear();
}

void LoginScreen::apply()
{
    // The name is trimmed before the test, so one of blanks alone is refused like an empty one.
    const QString name = m_schoolName->text().trimmed();
    if (name.isEmpty()) {
        showMessage(this, tr("Enter Correct School Name"));
        m_schoolName->clear();
        m_schoolName->setFocus();
        return;
    }
    try {
        // If the write fails, the method returns with the section still open for editing, so Apply
        // can be pressed again.
        SchoolSettings(m_session.database()).writeSchool(name, m_logoPath);
    } catch (const DbError& error) {
        showDataError(this, error);
        return;
    }
    // Copied after the write has succeeded, so the stored values never run ahead of the database.
    // logIn() tests this name, so a school just renamed from the placeholder can be logged in to
    // at once.
    m_storedSchoolName = name;
    m_storedLogoPath = m_logoPath;
    m_schoolName->setText(name);
    showMessage(this, tr("Record Added Successfusly!"), tr("Add Record"), MsgButtons::Ok,
                MsgIcon::Information);
    m_ok->setEnabled(true);
    collapse();
    m_change->setEnabled(true);
    m_less->setEnabled(true);
    m_apply->setEnabled(false);
    // Next comes the login; the box closed above may have handed the focus
    // back to the school's name.
    m_role->setFocus();
}

void LoginScreen::logIn()
{
    // While the school still has its placeholder name nobody gets in, whatever the role; the
    // section is opened so that the name can be changed.
    if (m_storedSchoolName == PlaceholderSchoolName) {
        showMessage(this, tr("Please Change, Correct School Name and Address"), tr("Invalid School Name"),
                    MsgButtons::Ok, MsgIcon::Information);
        expand();
        return;
    }
    // From here on the role is one of the untranslated constants, or empty when the text names no
    // role.
    const QString role = chosenRole();
    if (role == Administrator) {
        if (!logInAsAdministrator())
            return;
    } else if (role == User) {
        if (!logInAsOperator())
            return;
    } else {
        showMessage(this, tr("Invalid enter Catagory."), tr("Invalid catagory"), MsgButtons::Ok,
                    MsgIcon::Critical);
    }
    showSchoolInBanner();
}

QString LoginScreen::chosenRole() const
{
    // The box may be typed in: the text names a role only as one of its items shows it.
    const int index = m_role->findText(m_role->currentText(), Qt::MatchExactly | Qt::MatchCaseSensitive);
    // Gives the item's data, not its text. With the English texts, "User" gives the user role,
    // while "user" matches no item and gives an empty string, which logIn() reports as an invalid
    // category.
    return index >= 0 ? m_role->itemData(index).toString() : QString();
}

bool LoginScreen::logInAsAdministrator()
{
    if (m_password->text().isEmpty()) {
        showMessage(this, tr("Please enter password."), tr("Password missing"), MsgButtons::Ok,
                    MsgIcon::Information);
        m_password->setFocus();
        return false;
    }
    bool matches = false;
    try {
        matches = SchoolSettings(m_session.database()).administratorPasswordMatches(m_password->text());
    } catch (const DbError& error) {
        showDataError(this, error);
        return false;
    }
    // The attempt is recorded before its result is told, whether the password was right or wrong.
    // If recording rules the login out, the method ends here, and the database error has already
    // been shown.
    if (!recordLogOn(matches, Administrator, Administrator, {}))
        return false;
    if (!matches) {
        showMessage(this, tr("Invalid password."), tr("Acess Denied"), MsgButtons::Ok, MsgIcon::Information);
        m_password->clear();
        return false;
    }
    enterProgram(Administrator, AdministratorLogOn);
    return true;
}

// The result tells logIn() whether to go on to the banner, not whether someone got in: an empty
// user name or password also returns true.
bool LoginScreen::logInAsOperator()
{
    if (m_userName->text().isEmpty()) {
        showMessage(this, tr("Please enter User name."), tr("Username missing"), MsgButtons::Ok,
                    MsgIcon::Information);
        return true;
    }
    if (m_password->text().isEmpty()) {
        showMessage(this, tr("Please enter password."), tr("Password missing"), MsgButtons::Ok,
                    MsgIcon::Information);
        return true;
    }
    // Holds the operator's name if the login matched and nothing if it did not; the id comes back
    // through `operatorId` for the history. Name and password are passed trimmed, whereas the
    // administrator's password is passed as typed.
    std::optional<QString> operatorName;
    QString operatorId;
    const QString typedName = m_userName->text().trimmed();
    try {
        operatorName =
            Operators(m_session.database()).logIn(typedName, m_password->text().trimmed(), &operatorId);
    } catch (const DbError& error) {
        showDataError(this, error);
        return false;
    }
    // An accepted login is recorded under the operator's id, a refused one under the name as
    // typed, since there is then no operator to refer to.
    if (!recordLogOn(operatorName.has_value(), User, operatorId, typedName))
        return false;
    if (!operatorName) {
        showMessage(this, tr("Invalid password or Id."), tr("Acess Denied"), MsgButtons::Ok,
                    MsgIcon::Information);
        m_userName->clear();
        m_password->clear();
        m_userName->setFocus();
        return false;
    }
    enterProgram(*operatorName, UserLogOn);
    return true;
}

// Tells whether the caller may go on, not whether the password was right: a refused attempt that
// was recorded also returns true, and the caller then shows the refusal.
bool LoginScreen::recordLogOn(bool accepted, const QString& role, const QString& who,
                              const QString& typedName)
{
    try {
        if (accepted)
            HistoryEvents::loggedOn(m_session.database(), role, who);
        else
            HistoryEvents::logOnFailed(m_session.database(), role, typedName);
    } catch (const DbError& error) {
        // A log on the history cannot record does not happen, but for the
        // administrator's when the history is gone: a restore brings it back.
        showDataError(this, error);
        // So with the history missing, an administrator with the right password gets in, while an
        // operator with the right password does not.
        return accepted && role == Administrator && error.kind() == DbError::Kind::HistoryMissing;
    }
    return true;
}

void LoginScreen::enterProgram(const QString& userName, const QString& status)
{
    m_session.setCurrentUserName(userName);
    m_session.mainWidget()->setEnabled(true);
    m_session.setLoginStatus(status);
    m_session.startAnimation();
    m_session.unlockToolbar();
    // Hidden first, and the waiting events handled next, so that the screen is gone and the
    // unlocked window drawn before welcome() runs.
    hide();
    QApplication::processEvents();
    m_session.welcome();
}

void LoginScreen::showSchoolInBanner()
{
    // Uses the stored values, not the boxes, so a name or logo that was not applied does not reach
    // the banner.
    m_session.showSchool(m_storedSchoolName, m_storedLogoPath);
}

} // namespace rb

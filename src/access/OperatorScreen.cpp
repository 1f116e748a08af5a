/*
 * Runs a form that shows one operator account at a time from the record list inside m_operators
 * and switches between browsing and entry. The constructor opens that list, builds the controls
 * over it, then shows the current account with the boxes locked. newRecord and editRecord start
 * entry and set m_addingRecord, which checkEntry reads to decide whether a password is required
 * and save reads to choose between adding and changing. A stored save, a cancel and a completed
 * delete end in SetBrowseButtons(true), while a refused or failed save returns early and leaves
 * the screen in entry mode.
 */
#include "OperatorScreen.h"

#include "data/DbError.h"
#include "ui/Accessible.h"
#include "ui/AppContext.h"
#include "ui/DataError.h"
#include "ui/EntryBoxes.h"
#include "ui/EscapeKey.h"
#include "ui/Fonts.h"
#include "ui/ImageBox.h"
#include "ui/MessageBox.h"
#include "ui/PictureButtons.h"
#include "ui/Placed.h"
#include "ui/RecordNavigator.h"
#include "ui/Twips.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>

namespace rb {
namespace {

// Sizes and positions here are in twips; twips() and twipsRect() convert them for Qt.
constexpr int Width = 8385;
constexpr int Height = 6735;
constexpr int BoxHeight = 315;

// Stored in an optional box left empty: a value, not a caption.
const QString None = QStringLiteral("None");
// Marked for the translators here but translated at each use by tr(). The context has to stay the
// class name, or tr() would not find the translation.
constexpr const char* DataMissing = QT_TRANSLATE_NOOP("rb::OperatorScreen", "Data missing");

// The frame belongs to its parent, which deletes it. The boxes placed inside take their positions
// from the frame's corner, not the screen's.
QGroupBox* placedFrame(QWidget* parent, const char* name, const QString& title, const QRect& geometry)
{
    auto* frame = new QGroupBox(title, parent);
    frame->setObjectName(QString::fromLatin1(name));
    frame->setGeometry(geometry);
    return frame;
}

} // namespace

OperatorScreen::OperatorScreen(AppContext& app, QWidget* parent)
    : QWidget(parent)
    , m_app(app)
    , m_connection(app.database())
    , m_operators(m_connection)
{
    // close() therefore also deletes the screen, so nothing may keep using it after closeScreen.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("Frm_Employees"));
    setAutoFillBackground(true);
    // Has to come before buildControls, which hands this list to the navigator, and before
    // ShowRecord, which reads the current account from it.
    m_operators.openList();
    buildControls();

    // Load: operators only browse.
    ShowRecord();
    // SetBrowseButtons changes just the buttons and the navigator, so the boxes have to be locked
    // separately at each change of mode.
    LockFields(true);
    SetBrowseButtons(true);

    // Passes the navigator's beep on as the screen's own signal, so a listener needs to connect to
    // one object for both sources.
    connect(m_navigator, &RecordNavigator::beeped, this, &OperatorScreen::beeped);
    connect(m_cmdNew, &QAbstractButton::clicked, this, &OperatorScreen::newRecord);
    connect(m_cmdEdit, &QAbstractButton::clicked, this, &OperatorScreen::editRecord);
    connect(m_cmdSave, &QAbstractButton::clicked, this, &OperatorScreen::save);
    connect(m_cmdCancel, &QAbstractButton::clicked, this, &OperatorScreen::cancelEntry);
    connect(m_cmdDelete, &QAbstractButton::clicked, this, &OperatorScreen::deleteRecord);
    connect(m_cmdClose, &QAbstractButton::clicked, this, &OperatorScreen::closeScreen);
    // Esc closes only while browsing: in entry mode it would throw away what was typed.
    pressOnEscape(this, m_cmdClose, [this] { return m_browsing; });
}

OperatorScreen::~OperatorScreen() = default;

void OperatorScreen::buildControls()
{
    resize(twips(Width), twips(Height));
    setFixedSize(size());

    // The banner is 12000 twips wide on a screen of 8385, so its right part is cut off at the
    // screen's edge.
    auto* banner = makeImageBox(this, QStringLiteral("Image1"), twipsRect(0, 0, 12000, 1500));
    banner->setPixmap(QPixmap(QStringLiteral(":/images/banner.png")));
    auto* intro = new QLabel(tr("Administrator can add new Operator or edit existence Operator "
                                "profiles."),
                             this);
    intro->setObjectName(QStringLiteral("Label8"));
    intro->setGeometry(twipsRect(240, 120, 4600, 1260));
    intro->setWordWrap(true);
    intro->setFont(sansSerif(9.75, true));
    intro->setStyleSheet(QStringLiteral("color: white;"));
    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("Image2"));
    picture->setGeometry(twipsRect(5040, 120, 3030, 1260));
    picture->setAlignment(Qt::AlignCenter);
    picture->setPixmap(QPixmap(QStringLiteral(":/images/emblem.png")));

    QGroupBox* login = placedFrame(this, "fra_log", tr("Login info."), twipsRect(120, 1560, 8145, 1140));
    m_id = placedBox(login, "txt_empid", tr("Operator ID"), 120, 1440, 360, 2300, 20);
    m_password = placedPasswordBox(login, "txt_pass1", tr("Password"), 3960, 5640, 360, 2300, 20);
    m_passwordAgain =
        placedPasswordBox(login, "txt_pass2", tr("Password confirm"), 3960, 5640, 720, 2300, 20);

    QGroupBox* personal =
        placedFrame(this, "fra_personal", tr("Personal info"), twipsRect(120, 2760, 8145, 2580));
    m_firstName = placedBox(personal, "txt_fname", tr("First name"), 120, 1680, 360, 2700, 25);
    m_lastName = placedBox(personal, "txt_lname", tr("Last name"), 120, 1680, 720, 2700, 25);
    m_mail = placedBox(personal, "txt_mail", tr("Email address"), 120, 1680, 1080, 2700, 30);
    m_phone = placedBox(personal, "txt_phone", tr("Phone no."), 120, 1680, 1440, 2700, 25);
    QLabel* sexCaption = placedText(personal, "", tr("Sex"), 120, 1830, 1500, 285);
    m_sex = new EntryCombo(personal);
    m_sex->setObjectName(QStringLiteral("cmb_sex"));
    m_sex->setGeometry(twipsRect(1680, 1800, 2700, BoxHeight));
    // The values stored and checked, in every language as they are.
    m_sex->addItems({QStringLiteral("Male"), QStringLiteral("Female")});
    // Nothing is preselected, so checkEntry refuses a new account until a sex has been chosen.
    m_sex->setCurrentIndex(-1);
    labelFor(sexCaption, m_sex);
    m_note = placedBox(personal, "txt_note", tr("Special note"), 120, 1680, 2160, 6135, 70);
    QLabel* addressCaption = placedText(personal, "", tr("Address"), 4500, 390, 640, 285);
    m_address = new QPlainTextEdit(personal);
    m_address->setObjectName(QStringLiteral("txt_add"));
    m_address->setGeometry(twipsRect(5160, 360, 2775, 1455));
    // Without this, Tab would put a tab character into the address and the keyboard user could not
    // move on with it.
    m_address->setTabChangesFocus(true);
    // QPlainTextEdit has no maximum length of its own, unlike the line edits, so the limit is
    // added from outside.
    limitLength(m_address, 125);
    labelFor(addressCaption, m_address);
    // Tab follows the screen's reading order: the address after the note.
    setTabOrder(m_note, m_address);

    QGroupBox* commands = placedFrame(this, "frm_cmd", {}, twipsRect(120, 5400, 8145, 1275));
    auto* row = new QHBoxLayout(commands);
    row->setContentsMargins(6, 2, 6, 4);
    const RecordCommands buttons = addRecordCommands(row, "cmd_cancel", 48);
    m_cmdNew = buttons.add;
    m_cmdEdit = buttons.edit;
    m_cmdDelete = buttons.remove;
    m_cmdSave = buttons.save;
    m_cmdCancel = buttons.cancel;
    m_cmdClose = buttons.close;
    row->addStretch();
    // The navigator moves through the same list that ShowRecord, save and deleteRecord use, and
    // gets ShowRecord as its callback to fill the boxes from the list's current account.
    m_navigator = new RecordNavigator(
        m_operators.list(), [this] { ShowRecord(); }, nullptr, RecordNavigator::Arrangement::CounterBelow);
    m_navigator->setFirstRowMessage(tr("This is first Record."), tr("First record"));
    m_navigator->setReportEmptyEnds(true);
    m_navigator->counterWord()->setObjectName(QStringLiteral("Label10"));
    row->addWidget(m_navigator);
}

// ClearFields and LockFields both walk this list. A new box has to be added here, and also in
// ShowRecord and in the account built by save, which name their boxes one by one.
QList<QWidget*> OperatorScreen::entryControls() const
{
    return {m_id,   m_password, m_passwordAgain, m_firstName, m_lastName,
            m_mail, m_phone,    m_sex,           m_note,      m_address};
}

// Without a current account the boxes keep what they hold and just the counter is brought up to
// date. Callers that may face an empty list, such as cancelEntry and deleteRecord, clear the boxes
// themselves.
void OperatorScreen::ShowRecord()
{
    if (accounts().hasCurrent()) {
        const OperatorAccount account = m_operators.current();
        m_address->setPlainText(account.address);
        m_mail->setText(account.email);
        m_id->setText(account.id);
        m_firstName->setText(account.firstName);
        m_lastName->setText(account.lastName);
        m_phone->setText(account.phone);
        m_password->clear();
        m_passwordAgain->clear();
        setBoxText(m_sex, account.sex);
        m_note->setText(account.note);
    }
    ShowCounter();
}

void OperatorScreen::ShowCounter()
{
    m_navigator->showCounter();
}

void OperatorScreen::ClearFields()
{
    for (QWidget* box : entryControls())
        setBoxText(box, QString());
}

void OperatorScreen::LockFields(bool locked)
{
    for (QWidget* box : entryControls())
        setBoxReadOnly(box, locked);
}

// Reads the list's current account, so call it after the list has moved or been queried again. For
// an administrator with an empty list, browsing enables New but not Edit or Delete. Save and
// Cancel need no test of the role, because entry mode is entered here through New and Edit, which
// an operator finds disabled.
void OperatorScreen::SetBrowseButtons(bool e)
{
    m_browsing = e;
    const bool administrator = !m_app.isOperator();
    const bool current = accounts().hasCurrent();
    m_navigator->setBrowsing(e);
    m_cmdNew->setEnabled(e && administrator);
    m_cmdEdit->setEnabled(e && administrator && current);
    m_cmdDelete->setEnabled(e && administrator && current);
    m_cmdSave->setEnabled(!e);
    m_cmdCancel->setEnabled(!e);
}

void OperatorScreen::beep()
{
    QApplication::beep();
    Q_EMIT beeped();
}

// The list is not moved: the new account exists just in the boxes until save adds it.
void OperatorScreen::newRecord()
{
    ClearFields();
    SetBrowseButtons(false);
    LockFields(false);
    m_addingRecord = true;
    m_id->setFocus();
}

void OperatorScreen::editRecord()
{
    SetBrowseButtons(false);
    // Unlocks the ID along with the other boxes, so the ID has to be locked again after this call,
    // not before it.
    LockFields(false);
    m_addingRecord = false;
    // The ID names the account: it cannot change.
    m_id->setReadOnly(true);
    m_firstName->setFocus();
}

// The constant result lets checkEntry show the message and leave in one statement.
bool OperatorScreen::refuse(QWidget* box, const QString& text, const QString& title)
{
    showMessage(this, text, title, MsgButtons::Ok, MsgIcon::Information);
    box->setFocus();
    return false;
}

// Stops at the first box that fails, so one message is shown per attempt. A box holding nothing
// but spaces counts as empty.
bool OperatorScreen::checkEntry()
{
    const auto empty = [](const QWidget* box) { return boxText(box).trimmed().isEmpty(); };
    if (empty(m_id))
        return refuse(m_id, tr("Please enter Operator ID."), tr(DataMissing));
    // A new account needs both password boxes filled. In an edit both may stay empty, but one
    // filled box demands the other: with "abc" in the first and nothing in the second, this test
    // passes and the next one refuses.
    if (empty(m_password) && (m_addingRecord || !empty(m_passwordAgain)))
        return refuse(m_password, tr("Please enter Password."), tr(DataMissing));
    if (empty(m_passwordAgain) && (m_addingRecord || !empty(m_password)))
        return refuse(m_passwordAgain,
                      tr("Please enter Password as Varifier so that wrong password can be detected."),
                      tr(DataMissing));
    if (empty(m_firstName))
        return refuse(m_firstName, tr("Please enter Operator first name."), tr(DataMissing));
    if (empty(m_lastName))
        return refuse(m_lastName, tr("Please enter Operator second name."), tr(DataMissing));
    // The comparison is exact, so "male" is refused as well as an empty box.
    const QString sex = m_sex->currentText().trimmed();
    if (sex != QLatin1String("Male") && sex != QLatin1String("Female"))
        return refuse(m_sex, tr("Please select the sex."), tr("Invalid arguments"));
    if (empty(m_address))
        return refuse(m_address, tr("Please enter Operator contact address."), tr(DataMissing));
    // Compares the text as typed, without trimming: "abc" and "abc " count as different. Two empty
    // boxes are equal, which lets an edit without a new password through.
    if (m_password->text() != m_passwordAgain->text()) {
        showMessage(this, tr("May be typing mistake,Please re-enter the password."), tr("Invalid password"),
                    MsgButtons::Ok, MsgIcon::Information);
        // Both are cleared because the hidden text gives no clue which of the two was mistyped.
        m_password->clear();
        m_passwordAgain->clear();
        m_password->setFocus();
        return false;
    }
    return true;
}

void OperatorScreen::save()
{
    if (!checkEntry())
        return;
    // The word is written into the boxes themselves, so the account built below picks it up from
    // there.
    for (QLineEdit* optional : {m_mail, m_phone, m_note})
        if (optional->text().trimmed().isEmpty())
            optional->setText(None);

    // The values are matched to the fields of OperatorAccount by position and are all strings. Two
    // swapped lines would still compile and store, say, a phone number as a name.
    const OperatorAccount account{
        m_address->toPlainText().trimmed(), m_mail->text().trimmed(),     m_id->text().trimmed(),
        m_firstName->text().trimmed(),      m_lastName->text().trimmed(), m_phone->text().trimmed(),
        m_sex->currentText().trimmed(),     m_note->text().trimmed()};
    const QString password = m_password->text().trimmed();
    try {
        if (m_addingRecord)
            m_operators.add(account, password);
        else
            m_operators.change(account, password);
        // Queried again so that the list and the counter include what was just stored.
        m_operators.list().requery();
    } catch (const DbError& error) {
        // The ID is taken, perhaps in another letter case: say so in the
        // screen's words rather than in the database's.
        if (m_addingRecord && error.isDuplicateKey()) {
            // Used for its message and focus alone; the result is not needed, since save returns
            // below in either case.
            refuse(m_id, tr("An operator with this ID already exists. Please enter another Operator ID."),
                   tr("Operator ID"));
            // With the text selected, the next key typed replaces the rejected ID.
            m_id->selectAll();
        } else {
            showDataError(this, error, ErrorForm::Description);
        }
        return;
    }
    showMessage(this, tr("Record saved successfully."));
    LockFields(true);
    SetBrowseButtons(true);
    ShowRecord();
}

// Writes nothing to the database. The screen goes back to the first account, not to the one that
// was being edited.
void OperatorScreen::cancelEntry()
{
    LockFields(true);
    RecordSet& list = m_operators.list();
    if (list.recordCount() > 0) {
        list.moveFirst();
        ShowRecord();
    } else {
        // Nothing stored to show: what was typed must not look like an account.
        ClearFields();
    }
    // Moves the focus before SetBrowseButtons disables Cancel, which may still hold it.
    m_firstName->setFocus();
    SetBrowseButtons(true);
}

void OperatorScreen::deleteRecord()
{
    beep();
    if (showMessage(this,
                    tr("Execution of command will delete current Datarecord,Are you sure you "
                       "wan't to delete Datarecord ?"),
                    tr("Confirm Delete"), MsgButtons::YesNo, MsgIcon::Warning) != QMessageBox::Yes)
        return;
    RecordSet& list = m_operators.list();
    try {
        // Relies on there being a current account, which holds because SetBrowseButtons enables
        // Delete just when the list has one.
        m_operators.remove(m_operators.current().id);
        list.requery();
    } catch (const DbError& error) {
        showDataError(this, error, ErrorForm::Description);
        return;
    }
    showMessage(this, tr("Record deleted Successfully."), tr("Delete"), MsgButtons::Ok, MsgIcon::Information);
    if (list.recordCount() == 0) {
        ClearFields();
        ShowCounter();
        showMessage(this, tr("The previous record was last record,Now no record left."), tr("Last record"),
                    MsgButtons::Ok, MsgIcon::Information);
    } else {
        // The account after the first, or the only one.
        list.setAbsolutePosition(std::min(2, list.recordCount()));
        // With five accounts left this shows number 2; with one left, min(2, 1) gives number 1.
        ShowRecord();
    }
    // Needed although the mode has not changed: after the last account is gone, this disables Edit
    // and Delete.
    SetBrowseButtons(true);
}

void OperatorScreen::closeScreen()
{
    m_app.unlockToolbar();
    close();
}

} // namespace rb

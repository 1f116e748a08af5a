// What happens while a teacher's data are typed: the Enter chain with its
// checks, the filters of the number boxes, and the civil status shortcut.
#include "RecordScreen.h"
#include "data/Numbers.h"
#include "registers/TeacherLists.h"
#include "registers/TeacherRules.h"
#include "ui/EntryBoxes.h"
#include "ui/MessageBox.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

namespace rb {
namespace {

// What pressEnter does beyond moving the focus. ChildWithoutName acts before the focus moves, the
// two checks after it.
enum class EnterRule { None, TeacherNumber, LengthTen, ChildWithoutName };

// Both names must be those of boxes that control() finds, and a LengthTen step must have a
// message, since pressEnter shows it untested.
struct EnterStep
{
    const char* from;
    const char* to;
    EnterRule rule = EnterRule::None;
    const char* message = nullptr; // LengthTen: the advice shown, translated where shown
};

// Enter moves along this chain; the rule runs after the focus has moved.
const EnterStep EnterChain[] = {
    {"txtTeNo", "txtSalNo", EnterRule::TeacherNumber},
    {"txtSalNo", "txtFName"},
    {"txtFName", "cmbTitle"},
    {"cmbTitle", "txtIName"},
    {"txtIName", "txtAdd1"},
    {"txtAdd1", "txtAdd2"},
    {"txtAdd2", "txtAdd3"},
    {"txtAdd3", "cmbGrade"},
    {"cmbGrade", "cmbSex"},
    {"cmbSex", "txtNIC"},
    {"txtNIC", "cmbEthnic", EnterRule::LengthTen,
     QT_TRANSLATE_NOOP("rb::RecordScreen", "Please Check NIC No")},
    {"cmbEthnic", "txtPhone"},
    {"txtPhone", "txtMobile", EnterRule::LengthTen,
     QT_TRANSLATE_NOOP("rb::RecordScreen", "Please Check Phone No")},
    {"txtMobile", "cmbEdQ", EnterRule::LengthTen,
     QT_TRANSLATE_NOOP("rb::RecordScreen", "Please Check Mobile No")},
    {"cmbEdQ", "cmbProQ"},
    {"cmbProQ", "cmbCivil"},
    {"cmbCivil", "cmbReligion"},
    {"cmbReligion", "dptDOB"},
    {"txtEmail", "txtHouse"},
    {"txtHouse", "txtWHName"},
    {"txtWHName", "txtWHOcc"},
    {"txtWHOcc", "txtChi1"},
    {"txtChi1", "cmbChil1", EnterRule::ChildWithoutName},
    {"cmbChil1", "txtChi2"},
    {"txtChi2", "cmbChil2", EnterRule::ChildWithoutName},
    {"cmbChil2", "txtChi3"},
    {"txtChi3", "cmbChil3", EnterRule::ChildWithoutName},
    {"cmbChil3", "txtChi4"},
    {"txtChi4", "cmbChil4", EnterRule::ChildWithoutName},
    {"cmbChil4", "txtApSub"},
    {"txtApSub", "txtPresSub"},
    {"txtPresSub", "txtComName"},
};

// Null means that Enter has no step from this box. The chain stops at dptDOB, which starts no
// step, and begins anew at txtEmail.
const EnterStep* stepFrom(const QString& name)
{
    for (const EnterStep& step : EnterChain)
        if (name == QLatin1String(step.from))
            return &step;
    return nullptr;
}

} // namespace

void RecordScreen::installEntryRules()
{
    QLineEdit* number = lineBox("txtTeNo");
    // The header takes the box's text after the filter, not the text the signal brought, so a
    // rejected entry does not linger there.
    connect(number, &QLineEdit::textChanged, this, [this, number] {
        filterNumberBox(number, false);
        m_headerNumber->setText(number->text());
    });
    connect(lineBox("txtFName"), &QLineEdit::textChanged, m_headerName, &QLabel::setText);

    // Without the Enter chain the screen still filters the teacher number and keeps its header up
    // to date, but gets none of what follows.
    if (!m_config.enterChain)
        return;
    for (const char* name : {"txtPhone", "txtMobile"}) {
        QLineEdit* box = lineBox(name);
        connect(box, &QLineEdit::textChanged, this, [this, box] { filterNumberBox(box, true); });
    }
    connect(comboBox("cmbCivil"), &EntryCombo::chosenFromList, this, &RecordScreen::onCivilChosen);
    for (const EnterStep& step : EnterChain) {
        QWidget* box = control(QString::fromLatin1(step.from));
        box->installEventFilter(this);
        // In an editable combo box the keys go to its inner text box, so that is watched too.
        if (auto* combo = qobject_cast<QComboBox*>(box))
            combo->lineEdit()->installEventFilter(this);
    }
}

bool RecordScreen::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Qt tells the main Enter key (Key_Return) from the one on the number pad (Key_Enter);
        // both move on.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            QWidget* box = qobject_cast<QWidget*>(watched);
            // A combo box's own text box stands for the combo box.
            if (box && !m_fields.isField(box->objectName()) && box->parentWidget())
                box = box->parentWidget();
            // Returning true keeps the key from the box itself. A box without a step gets the key
            // as usual.
            if (box && pressEnter(box))
                return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

bool RecordScreen::pressEnter(QWidget* from)
{
    const EnterStep* step = stepFrom(from->objectName());
    if (!step)
        return false;
    QWidget* next = control(QString::fromLatin1(step->to));
    // A child without a name gets the "not given" entry as occupation. If the list lacks that
    // entry, findText returns -1 and the box is left with no choice.
    if (step->rule == EnterRule::ChildWithoutName && boxText(from).isEmpty()) {
        auto* occupation = qobject_cast<QComboBox*>(next);
        occupation->setCurrentIndex(occupation->findText(teacher_rules::NotGiven));
    }
    // The focus moves first, and a failed check below brings it back to the box just left.
    next->setFocus();
    selectWholeText(next);

    switch (step->rule) {
    case EnterRule::TeacherNumber:
        if (!readsAsNumber(boxText(from))) {
            showMessage(this, tr("Please Use Numbers Only"));
            // A bad teacher number is wiped, whereas a wrong length below only brings advice and
            // leaves the text.
            setBoxText(from, {});
            from->setFocus();
        }
        break;
    case EnterRule::LengthTen: {
        const QString text = boxText(from);
        // An empty box passes. Nine characters bring the message, ten do not, whatever the
        // characters are.
        if (!text.isEmpty() && text.size() != 10) {
            showMessage(this, tr(step->message));
            from->setFocus();
        }
        break;
    }
    case EnterRule::None:
    case EnterRule::ChildWithoutName:
        break;
    }
    return true;
}

// A number box holds a number or nothing: any other text empties it whole.
void RecordScreen::filterNumberBox(QLineEdit* box, bool trim)
{
    const QString text = box->text();
    if (text.isEmpty())
        return;
    if (!readsAsNumber(text)) {
        // clear() sends textChanged again, which re-enters this method and ends at the test for
        // empty text.
        box->clear();
        return;
    }
    if (trim) {
        const QString trimmed = text.trimmed();
        // setText re-enters this method as well; the text is then already trimmed, so it is not
        // set a second time.
        if (trimmed != text)
            box->setText(trimmed);
        box->setCursorPosition(int(box->text().size()));
    }
}

// Chosen from the list only: typing the word does not fill the spouse boxes.
void RecordScreen::onCivilChosen(int index)
{
    // Other choices leave the spouse boxes alone, so going from unmarried to another status does
    // not empty them again.
    if (comboBox("cmbCivil")->itemText(index) != teacher_lists::Unmarried)
        return;
    setBoxText(control(QStringLiteral("txtWHName")), teacher_rules::NotGiven);
    setBoxText(control(QStringLiteral("txtWHOcc")), teacher_rules::NotGiven);
}

} // namespace rb

// Save and Delete of a teacher record.
#include "RecordScreen.h"
#include "data/DbError.h"
#include "data/Numbers.h"
#include "registers/TeacherRules.h"
#include "ui/AppContext.h"
#include "ui/DataError.h"
#include "ui/EntryBoxes.h"
#include "ui/MessageBox.h"

#include <QAbstractButton>
#include <QLineEdit>

namespace rb {

bool RecordScreen::checkMandatoryBoxes()
{
    for (const teacher_rules::MandatoryStep& step : teacher_rules::mandatorySteps(m_config.kind)) {
        QWidget* box = m_fields.controlOfColumn(QString::fromLatin1(step.column));
        if (!boxText(box).isEmpty())
            continue;
        if (step.fill) {
            setBoxText(box, QString::fromLatin1(step.text));
            continue;
        }
        showMessage(this, teacher_rules::stepMessage(step));
        box->setFocus();
        return false;
    }
    for (const QString& column : teacher_rules::notGivenFillers(m_config.kind)) {
        QWidget* box = m_fields.controlOfColumn(column);
        if (boxText(box).isEmpty())
            setBoxText(box, teacher_rules::NotGiven);
    }
    return true;
}

// The teacher number is stored as a whole number; a number box may hold
// "12.5" or "1e9", which must not be stored as anything but what it shows.
std::optional<qint64> RecordScreen::checkedTeacherNumber()
{
    QLineEdit* box = lineBox("txtTeNo");
    const std::optional<qint64> number =
        wholeNumberIn(box->text(), LowestTeacherNumber, HighestTeacherNumber);
    if (!number) {
        showMessage(this,
                    //: "Duradev No": the teacher's number ("Duradev" is this program's word for a
                    //: teacher on the staff register)
                    tr("The Duradev No must be a whole number from %1 to %2.")
                        .arg(LowestTeacherNumber)
                        .arg(HighestTeacherNumber),
                    {}, MsgButtons::Ok, MsgIcon::Warning);
        box->setFocus();
        box->selectAll();
    }
    return number;
}

// m_addingRecord alone decides between a new row and a change to the current one. The values must
// be in the stored column order, as m_fields delivers them. A DbError passes through to save().
void RecordScreen::writeRow(const QVariantList& values)
{
    if (m_addingRecord)
        m_teachers.insert(values);
    else
        m_teachers.update(values);
}

void RecordScreen::save()
{
    LockFields(false);
    if (!checkMandatoryBoxes())
        return;
    const std::optional<qint64> number = checkedTeacherNumber();
    if (!number)
        return;
    // Checked: from here on the screen may be left, also when the write fails.
    setLeavingControlsEnabled(true);

    const int position = m_register.absolutePosition();
    try {
        writeRow(m_fields.values(*number));
    } catch (const DbError& error) {
        if (error.isStaleRow()) {
            reportStaleSave(error);
        } else if (error.isDuplicateKey()) {
            if (m_config.duplicateAsksCancel) {
                showMessage(this, tr("Member No already exist,please enter anothe No."),
                            tr("School ID exist"), MsgButtons::Ok, MsgIcon::Information);
                cancelEntry();
            } else {
                showMessage(this, tr("Member No already exist,please enter anothe No."),
                            tr("School ID exist"), MsgButtons::Ok, MsgIcon::Critical);
                control(QStringLiteral("txtTeNo"))->setFocus();
            }
        } else {
            showFailure(error);
        }
        return;
    }

    const auto reportSaved = [this] {
        showMessage(this, tr("Record has been suceefully saved."), tr("Saving Record"), MsgButtons::Ok,
                    MsgIcon::Information);
    };
    if (m_config.savedMessageBeforeRequery)
        reportSaved();
    try {
        requeryRegister();
        returnToPosition(position);
    } catch (const DbError& error) {
        showFailure(error);
    }
    if (!m_config.savedMessageBeforeRequery)
        reportSaved();
    ShowRecord();
    ShowPicture();
    LockFields(true);
    SetBrowseButtons(true);
    setLeavingControlsEnabled(true);
    ShowCounter();
}

void RecordScreen::deleteRecord()
{
    if (m_config.deleteBeeps)
        beep();
    // confirmAndDelete() handles a failed removal itself; this catch is for errors raised
    // elsewhere, such as while reading the key or showing the next record.
    try {
        // The teacher shown is the current row; its stored key selects it.
        confirmAndDelete(m_register.field(m_teachers.keyColumn()));
    } catch (const DbError& error) {
        showFailure(error);
    }
}

void RecordScreen::confirmAndDelete(const QVariant& key)
{
    if (showMessage(this, tr("Are you sure you wan't to delete Datarecord ?"), tr("Confirm Delete"),
                    MsgButtons::YesNo, MsgIcon::Warning) != QMessageBox::Yes)
        return;
    try {
        removeByKey(key);
    } catch (const DbError& error) {
        if (error.isStaleRow())
            reportStale(error, key, tr("Nothing has been deleted"), tr("Delete"));
        else
            showFailure(error);
        return;
    }
    showMessage(this, tr("Record deleted sucessfully."), tr("Delete"), MsgButtons::Ok, MsgIcon::Information);
    showAfterRemoval();
}

// Re-reads at once so that the removed teacher also leaves the rows in memory. Errors from either
// step go to the caller.
void RecordScreen::removeByKey(const QVariant& key)
{
    m_teachers.remove(key);
    requeryRegister();
}

void RecordScreen::showFailure(const DbError& error)
{
    showDataError(this, error);
}

namespace {

// The first sentence of a refusal, translated where shown.
const char* const ChangedElsewhere =
    QT_TRANSLATE_NOOP("rb::RecordScreen", "This teacher was changed by someone else after you opened it.");
const char* const GoneElsewhere = QT_TRANSLATE_NOOP(
    "rb::RecordScreen",
    "This teacher is no longer in the register: someone else deleted the teacher or changed "
    "the Duradev No after you opened it.");

} // namespace

void RecordScreen::reportStale(const DbError& error, const QVariant& key, const QString& nothingDone,
                               const QString& title)
{
    QString text;
    if (error.kind() == DbError::Kind::RowChanged) {
        //: %1: that the teacher was changed elsewhere; %2: what was not done, as in "Nothing has been
        //: deleted"
        text = tr("%1 %2; the stored values are shown now.").arg(tr(ChangedElsewhere), nothingDone);
    } else {
        //: %1: that the teacher is no longer in the register; %2: what was not done, as in "Nothing has
        //: been deleted"
        text = tr("%1 %2.").arg(tr(GoneElsewhere), nothingDone);
    }
    showMessage(this, text, title, MsgButtons::Ok, MsgIcon::Warning);
    showStoredAgain(key);
}

void RecordScreen::reportStaleSave(const DbError& error)
{
    // The values as read, not the refused ones.
    m_register.cancelUpdate();
    const QVariant key = m_register.field(m_teachers.keyColumn());
    if (error.kind() == DbError::Kind::RowChanged) {
        if (showMessage(this,
                        //: %1: that the teacher was changed elsewhere
                        tr("%1 Press OK to see the stored values (your changes are kept on screen until you "
                           "do), or Cancel to keep editing.")
                            .arg(tr(ChangedElsewhere)),
                        tr("Saving Record"), MsgButtons::OkCancel, MsgIcon::Warning) != QMessageBox::Ok)
            return;
    } else {
        //: %1: that the teacher is no longer in the register
        showMessage(this, tr("%1 Nothing has been saved.").arg(tr(GoneElsewhere)), tr("Saving Record"),
                    MsgButtons::Ok, MsgIcon::Warning);
    }
    showStoredAgain(key);
    LockFields(true);
    SetBrowseButtons(true);
    setLeavingControlsEnabled(true);
}

void RecordScreen::showStoredAgain(const QVariant& key)
{
    // The old position is the fallback and the key the better match. If the teacher was at
    // position 5 and now stands at 7, goToKey() moves on to 7; if the key is null or no longer
    // found, the place restored by position remains.
    const int position = m_register.absolutePosition();
    try {
        requeryRegister();
        returnToPosition(position);
        if (!key.isNull())
            goToKey(key);
    } catch (const DbError& failure) {
        showFailure(failure);
    }
    // Runs after a failed reload too, so that the screen follows whatever the register holds then.
    showCurrentOrNothing();
    ShowPicture();
}

} // namespace rb

// Moving a teacher between the two registers (leaving the school, returning
// to it).
#include "LeavingPanel.h"
#include "RecordScreen.h"
#include "data/DbError.h"
#include "registers/TeacherRules.h"
#include "ui/EntryBoxes.h"
#include "ui/MessageBox.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace rb {

std::optional<QVariant> RecordScreen::shownStoredKey()
{
    // Moving a teacher copies the boxes and then removes the stored row by its
    // number: both must be the same teacher, or another teacher's row would go.
    if (!m_register.bof() && !m_register.eof()) {
        const QVariant key = m_register.field(m_teachers.keyColumn());
        if (lineBox("txtTeNo")->text().trimmed() == key.toString())
            return key;
    }
    showMessage(this,
                tr("The Duradev No shown is not that of a stored teacher. Save or cancel the changes first."),
                {}, MsgButtons::Ok, MsgIcon::Warning);
    return std::nullopt;
}

bool RecordScreen::showAfterRemoval()
{
    if (m_register.recordCount() == 0) {
        ClearFields();
        clearPicture();
        ShowCounter();
        // Delete is off already: the register view has no current row.
        showMessage(this, tr("The previous record was last record,Now no record left."), tr("Last record"),
                    MsgButtons::Ok, MsgIcon::Information);
        return false;
    }
    // The second teacher by number, or the only one left.
    m_register.moveNext();
    if (m_register.eof())
        m_register.moveLast();
    ShowCounter();
    ShowRecord();
    ShowPicture();
    return true;
}

void RecordScreen::leaveSchool()
{
    auto* panel = qobject_cast<LeavingPanel*>(m_serviceDates);
    QLineEdit* reason = panel->reasonBox();
    QLineEdit* newSchool = panel->newSchoolBox();
    // A reason of blanks would be stored empty; the transferred register
    // always holds a reason for a teacher who left.
    if (reason->text().trimmed().isEmpty()) {
        showMessage(this, tr("Enter 'Reason'"));
        reason->setFocus();
        return;
    }
    if (newSchool->text().isEmpty())
        newSchool->setText(teacher_rules::NotGiven);
    const std::optional<QVariant> key = shownStoredKey();
    if (!key)
        return;

    QVariantList values = m_fields.values(key->toLongLong()).mid(0, TeacherRegister::sharedColumnCount());
    values << panel->leaveDate() << reason->text().trimmed() << newSchool->text().trimmed();
    // Nothing is removed from this register when the copy was refused.
    if (!copyToRegister(RegisterKind::Transferred, values,
                        tr("Duradev No %1 is already in the register of transferred teachers. "
                           "Nothing has been moved.")
                            .arg(key->toString()),
                        //: Message title: the teacher leaves the school
                        tr("Leave")))
        return;
    showMessage(this, tr("Record has been suceefully saved."), tr("Saving Record"), MsgButtons::Ok,
                MsgIcon::Information);
    if (showMessage(this, tr("Are you sure you wan't to Leave Data record ?"), tr("Confirm Delete"),
                    MsgButtons::YesNo, MsgIcon::Warning) == QMessageBox::Yes) {
        try {
            removeByKey(*key);
            showMessage(this, tr("Duradev Record Leave sucessfully."), tr("Delete"), MsgButtons::Ok,
                        MsgIcon::Information);
            if (showAfterRemoval())
                panel->closeLeaving();
        } catch (const DbError& error) {
            if (error.isStaleRow())
                reportStale(error, *key, tr("Nothing has been deleted"), tr("Delete"));
            else
                showFailure(error);
        }
    }
    reason->clear();
    newSchool->clear();
}

void RecordScreen::returnToSchool()
{
    const std::optional<QVariant> key = shownStoredKey();
    if (!key)
        return;
    if (showMessage(this, tr("Are you sure you wan't to Transfer to school?"), tr("Confirm Delete"),
                    MsgButtons::YesNo, MsgIcon::Warning) == QMessageBox::Yes) {
        // The teacher keeps the number; the transfer columns stay behind.
        const QVariantList values =
            m_fields.values(key->toLongLong()).mid(0, TeacherRegister::sharedColumnCount());
        // The teacher stays in this register: no removal is offered.
        if (!copyToRegister(RegisterKind::Serving, values,
                            tr("Duradev No %1 is already in the register of serving teachers. "
                               "The teacher stays in this register.")
                                .arg(key->toString()),
                            //: Message title: the teacher returns to this school
                            tr("To School")))
            return;
        showMessage(this, tr("Record has been suceefully Transfer."), tr("Saving Record"), MsgButtons::Ok,
                    MsgIcon::Information);
    }
    confirmAndDelete(*key);
}

bool RecordScreen::copyToRegister(RegisterKind target, const QVariantList& values,
                                  const QString& alreadyThere, const QString& title)
{
    try {
        m_teachers.copyCurrentTo(target, values);
    } catch (const DbError& error) {
        if (error.isStaleRow())
            reportStale(error, values.constFirst(), tr("Nothing has been moved"), title);
        else if (error.isDuplicateKey())
            showMessage(this, alreadyThere, title, MsgButtons::Ok, MsgIcon::Critical);
        else
            showFailure(error);
        return false;
    }
    try {
        requeryRegister();
        goToKey(values.constFirst());
    } catch (const DbError& error) {
        showFailure(error);
    }
    return true;
}

} // namespace rb

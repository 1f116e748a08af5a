// The teacher's photograph: a path stored in the row, the image shown
// stretched to its square, and a default picture by sex.
#include "RecordScreen.h"
#include "registers/TeacherRules.h"
#include "reportengine/PictureFile.h"
#include "ui/AppContext.h"
#include "ui/EntryBoxes.h"
#include "ui/ImageFileDialog.h"
#include "ui/MessageBox.h"

#include <QAbstractButton>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QScopeGuard>

namespace rb {

void RecordScreen::clearPicture()
{
    m_image->clear();
}

bool RecordScreen::showPictureFile(const QString& path)
{
    const QImage picture = readPictureFile(path);
    if (picture.isNull())
        return false;
    m_image->setPixmap(QPixmap::fromImage(picture));
    return true;
}

void RecordScreen::ShowPicture()
{
    const QString path = lineBox("txtPicture")->text();
    if (path.isEmpty()) {
        clearPicture();
        return;
    }
    // A teacher without a picture, or whose picture file has gone, is shown
    // with the default picture; a damaged file leaves the square empty.
    if (path == teacher_rules::NotGiven)
        ShowDefaultPicture();
    else if (showPictureFile(path))
        return;
    else if (QFileInfo::exists(path))
        clearPicture();
    else
        ShowDefaultPicture();
}

void RecordScreen::ShowDefaultPicture()
{
    // The sex as stored, letter for letter: "FEMALE" or "Male " get no default.
    const QString sex = comboBox("cmbSex")->currentText();
    const bool female = sex == QLatin1String("Female");
    if (!(female || sex == QLatin1String("Male")) ||
        !showPictureFile(m_app.programFolder().defaultPicture(female)))
        clearPicture();
}

void RecordScreen::browsePicture()
{
    QLineEdit* pathBox = lineBox("txtPicture");
    const QString chosen = chooseImageFile(this, PhotoFilesFilter);
    // A photograph chosen is saved next; a chooser cancelled leaves the
    // keyboard user on Browse.
    const auto focusNext = qScopeGuard([this, chosen] {
        QAbstractButton* next = !chosen.isEmpty() && m_cmdSave->isEnabled() ? m_cmdSave : m_cmdBrowse;
        next->setFocus(Qt::OtherFocusReason);
    });
    if (!chosen.isEmpty())
        pathBox->setText(chosen);

    const QString path = pathBox->text();
    if (path.isEmpty() || path == teacher_rules::NotGiven) {
        ShowPicture();
        return;
    }
    if (showPictureFile(path))
        return;
    if (!QFileInfo::exists(path)) {
        showMessage(this, tr("Edit picture path"), tr("Path Error"), MsgButtons::Ok, MsgIcon::Information);
    } else {
        showMessage(this, tr("The file \"%1\" cannot be shown as a picture.").arg(path), {}, MsgButtons::Ok,
                    MsgIcon::Information);
    }
    if (!m_config.pathErrorClearsPicture)
        return;
    clearPicture();
}

void RecordScreen::deletePicture()
{
    clearPicture();
    lineBox("txtPicture")->clear();
}

} // namespace rb

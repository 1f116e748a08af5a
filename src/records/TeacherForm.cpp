/*
 * Arranges the controls of one teacher's row into captioned frames, once, at construction. The
 * controls are created elsewhere and looked up by name in the TeacherFields passed in; no values
 * are read or written here. Each build method makes one frame, fills its grid, has the boxes
 * labelled from the grid and then names those that have no full caption beside them. The
 * register's config decides the name caption, the birth date hint and whether the transfer rows
 * appear.
 */
#include "TeacherForm.h"

#include "LayoutParts.h"
#include "TeacherFields.h"
#include "ui/Accessible.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace rb {

using layout::caption;
using layout::frame;

// `fields` must already hold every control the build methods ask for. Placing a control in a
// frame's layout makes the frame its parent, and `picture` and `serviceDatesTools` pass into the
// form's widget tree in the same way.
TeacherForm::TeacherForm(const RegisterConfig& config, const TeacherFields& fields, QWidget* picture,
                         QWidget* serviceDatesTools, QWidget* parent)
    : QWidget(parent)
    , m_config(config)
    , m_fields(fields)
{
    // These two frames share one grid cell, one above the other, so that together they stand
    // beside the family frame.
    auto* personal = new QVBoxLayout;
    personal->addWidget(buildPersonalFrame());
    personal->addWidget(buildSelfFrame());
    auto* frames = new QGridLayout(this);
    frames->setContentsMargins(0, 0, 0, 0);
    frames->setSpacing(6); // as the page around it
    frames->addWidget(buildIdentityFrame(), 0, 0);
    frames->addWidget(picture, 0, 1);
    frames->addWidget(buildFamilyFrame(), 1, 0);
    frames->addLayout(personal, 1, 1);
    frames->addWidget(buildServiceDatesFrame(serviceDatesTools), 2, 0, 1, 2);
    // Only the left column stretches, so spare width goes to the name, address and family boxes
    // rather than to the picture and personal data.
    frames->setColumnStretch(0, 1);
}

QGroupBox* TeacherForm::buildIdentityFrame()
{
    auto* box = frame("Fra_Author");
    auto* grid = new QGridLayout(box);
    grid->setVerticalSpacing(4);
    //: The teacher's number. "Duradev" is this program's word for a teacher on the staff register
    grid->addWidget(caption(tr("Duradev No")), 0, 0);
    grid->addWidget(m_fields.control(QStringLiteral("txtTeNo")), 0, 1);
    grid->addWidget(caption(tr("Salary Sheet No")), 0, 2);
    grid->addWidget(m_fields.control(QStringLiteral("txtSalNo")), 0, 3);
    // The caption comes from the register's config, so it is looked up in that translation
    // context; tr() would search this class's own.
    grid->addWidget(caption(QCoreApplication::translate("RegisterConfig", m_config.nameCaption)), 1, 0);
    grid->addWidget(m_fields.control(QStringLiteral("txtFName")), 1, 1, 1, 3);
    //: Form of address (Rev., Mr., Mrs., Miss.)
    grid->addWidget(caption(tr("Title")), 2, 0);
    grid->addWidget(m_fields.control(QStringLiteral("cmbTitle")), 2, 1);
    //: The names that the initials of "Name with Initials" stand for
    grid->addWidget(caption(tr("Denoted by  Initials")), 3, 0);
    grid->addWidget(m_fields.control(QStringLiteral("txtIName")), 3, 1, 1, 3);
    grid->addWidget(caption(tr("Address")), 4, 0);
    grid->addWidget(m_fields.control(QStringLiteral("txtAdd1")), 4, 1, 1, 3);
    grid->addWidget(m_fields.control(QStringLiteral("txtAdd2")), 5, 1, 1, 3);
    grid->addWidget(m_fields.control(QStringLiteral("txtAdd3")), 6, 1, 1, 3);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    labelBoxesInGrid(grid);
    // The second and third address lines have no caption in their rows, so a screen reader needs a
    // name set on the box itself.
    m_fields.control(QStringLiteral("txtAdd2"))->setAccessibleName(tr("Address line 2"));
    m_fields.control(QStringLiteral("txtAdd3"))->setAccessibleName(tr("Address line 3"));
    return box;
}

QGroupBox* TeacherForm::buildFamilyFrame()
{
    auto* box = frame("Frame5", tr("Family Members"));
    auto* grid = new QGridLayout(box);
    grid->setVerticalSpacing(4);
    // The next free row, moved on by the last control placed in each row. The column headings take
    // row 2, the four children rows 3 to 6, and the common name ends up in row 9.
    int row = 0;
    grid->addWidget(caption(tr("Wife/Husband Name")), row, 0);
    grid->addWidget(m_fields.control(QStringLiteral("txtWHName")), row++, 1, 1, 2);
    //: The occupation of the wife or husband
    grid->addWidget(caption(tr("Occupation")), row, 0);
    grid->addWidget(m_fields.control(QStringLiteral("txtWHOcc")), row++, 1, 1, 2);
    //: Caption above the children's names
    grid->addWidget(caption(tr("Name")), row, 1);
    //: Caption above the children's school grades or occupations
    grid->addWidget(caption(tr("Grade/Occupation")), row++, 2);
    for (int child = 1; child <= 4; ++child) {
        grid->addWidget(caption(QString::number(child)), row, 0, Qt::AlignRight);
        grid->addWidget(m_fields.control(QStringLiteral("txtChi%1").arg(child)), row, 1);
        // The increment belongs here and not on the name box above, which must share this row.
        grid->addWidget(m_fields.control(QStringLiteral("cmbChil%1").arg(child)), row++, 2);
    }
    //: The subject the teacher was appointed to teach
    grid->addWidget(caption(tr("Appointed Sub:")), row, 0);
    grid->addWidget(m_fields.control(QStringLiteral("txtApSub")), row++, 1, 1, 2);
    //: The subject the teacher teaches now
    grid->addWidget(caption(tr("Present Sub:")), row, 0);
    grid->addWidget(m_fields.control(QStringLiteral("txtPresSub")), row++, 1, 1, 2);
    //: The name the teacher is commonly known by
    grid->addWidget(caption(tr("Common Name")), row, 0);
    grid->addWidget(m_fields.control(QStringLiteral("txtComName")), row++, 1, 1, 2);
    grid->setColumnStretch(1, 3);
    grid->setColumnStretch(2, 2);
    labelBoxesInGrid(grid);
    // A child's visible caption is just its number and the headings stand above the whole column,
    // so each box gets a full name of its own, such as "Child 2 name".
    for (int child = 1; child <= 4; ++child) {
        m_fields.control(QStringLiteral("txtChi%1").arg(child))
            ->setAccessibleName(tr("Child %1 name").arg(child));
        hiddenCaptionFor(m_fields.control(QStringLiteral("cmbChil%1").arg(child)),
                         tr("Child %1 grade or occupation").arg(child));
    }
    return box;
}

QGroupBox* TeacherForm::buildPersonalFrame()
{
    auto* box = frame("Frame2");
    auto* grid = new QGridLayout(box);
    grid->setVerticalSpacing(4);
    // The captions are only marked for translation here; tr() in the loop below looks them up. The
    // order of the pairs is their order on the screen, left to right and then down.
    const QList<std::pair<const char*, const char*>> pairs = {
        {QT_TR_NOOP("Grade"), "cmbGrade"},
        {QT_TR_NOOP("Sex"), "cmbSex"},
        //: National Identity Card number
        {QT_TR_NOOP("NIC"), "txtNIC"},
        {QT_TR_NOOP("Ethnic"), "cmbEthnic"},
        {QT_TR_NOOP("Phone"), "txtPhone"},
        {QT_TR_NOOP("Mobile"), "txtMobile"},
        //: Educational qualification, abbreviated
        {QT_TR_NOOP("Ed Qua"), "cmbEdQ"},
        //: Professional qualification, abbreviated
        {QT_TR_NOOP("Pro Qua"), "cmbProQ"},
        {QT_TR_NOOP("Civil Status"), "cmbCivil"},
    };
    for (int i = 0; i < pairs.size(); ++i) {
        // Two pairs to a row, each with a caption column and a box column: pair 5 (Mobile, counted
        // from 0) gives row 2 and column 2, and its box goes into column 3.
        const int row = i / 2;
        const int column = (i % 2) * 2;
        grid->addWidget(caption(tr(pairs[i].first)), row, column);
        grid->addWidget(m_fields.control(QString::fromLatin1(pairs[i].second)), row, column + 1);
    }
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    // The nine pairs fill rows 0 to 4, and the empty row 5 takes the spare height. A tenth pair
    // would still fit; an eleventh would land in row 5, and the stretch would have to move down.
    grid->setRowStretch(5, 1);
    labelBoxesInGrid(grid);
    return box;
}

QGroupBox* TeacherForm::buildSelfFrame()
{
    auto* box = frame("Fra_self");
    auto* grid = new QGridLayout(box);
    grid->setVerticalSpacing(4);
    grid->addWidget(caption(tr("Religion")), 0, 0);
    grid->addWidget(m_fields.control(QStringLiteral("cmbReligion")), 0, 1);
    grid->addWidget(caption(tr("Date of Birth")), 1, 0);
    grid->addWidget(m_fields.control(QStringLiteral("dptDOB")), 1, 1);
    // The hint has column 2 to itself. The email and house boxes span that column, so they need no
    // change whether the hint is there or not.
    if (m_config.birthDateHint)
        //: Hint beside the birth date box: month, day, year
        grid->addWidget(caption(tr("mm/dd/yyyy")), 1, 2);
    grid->addWidget(caption(tr("Email")), 2, 0);
    grid->addWidget(m_fields.control(QStringLiteral("txtEmail")), 2, 1, 1, 2);
    grid->addWidget(caption(tr("House")), 3, 0);
    grid->addWidget(m_fields.control(QStringLiteral("txtHouse")), 3, 1, 1, 2);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(4, 1);
    labelBoxesInGrid(grid);
    return box;
}

QGroupBox* TeacherForm::buildServiceDatesFrame(QWidget* serviceDatesTools)
{
    //: The frame of the teacher's service dates
    auto* box = frame("Frame6", tr("History"));
    auto* dates = new QGridLayout;
    dates->setVerticalSpacing(4);
    //: Date of the first appointment as a teacher
    dates->addWidget(caption(tr("First Appo:  Date")), 0, 0);
    dates->addWidget(m_fields.control(QStringLiteral("dtpEntDate")), 0, 1);
    //: Date of the appointment to this school
    dates->addWidget(caption(tr("This School Appo: Date")), 0, 2);
    dates->addWidget(m_fields.control(QStringLiteral("dtpThisSch")), 0, 3);
    dates->addWidget(caption(tr("Previous School")), 1, 0);
    dates->addWidget(m_fields.control(QStringLiteral("txtPreSchool")), 1, 1);
    //: Date of the salary increment
    dates->addWidget(caption(tr("Salary Incre: Date")), 1, 2);
    dates->addWidget(m_fields.control(QStringLiteral("dtpSalInc")), 1, 3);
    // control() requires the name to exist, so the transfer fields are asked for only when the
    // register's tools are of this kind.
    if (m_config.serviceDatesTools == ServiceDatesTools::ReturnToSchool) {
        dates->addWidget(caption(tr("Transfer Date")), 2, 0);
        dates->addWidget(m_fields.control(QStringLiteral("DTPTDate")), 2, 1);
        //: Why the teacher left the school
        dates->addWidget(caption(tr("Reason")), 2, 2);
        dates->addWidget(m_fields.control(QStringLiteral("txtRes")), 2, 3);
        dates->addWidget(caption(tr("New School Name")), 3, 0);
        dates->addWidget(m_fields.control(QStringLiteral("txtNSchool")), 3, 1, 1, 3);
    }
    dates->setColumnStretch(1, 1);
    dates->setColumnStretch(3, 1);
    // rowCount() gives the first row after those in use: 4 with the transfer rows, 2 without them.
    dates->setRowStretch(dates->rowCount(), 1); // the rows keep to the top of the frame
    labelBoxesInGrid(dates);

    auto* layout = new QHBoxLayout(box);
    // The dates take the spare width; the tools keep the width they ask for.
    layout->addLayout(dates, 1);
    layout->addSpacing(12);
    layout->addWidget(serviceDatesTools);
    return box;
}

} // namespace rb

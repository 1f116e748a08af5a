/*
 * Arranges a teacher's controls in titled frames, with captions beside them. The controls come
 * ready made from TeacherFields and are looked up by name; placing them in a frame's layout makes
 * that frame their owner, so one set of fields can serve only one form. Each builder fills a grid
 * first and then passes it to labelBoxesInGrid(), adding spoken names by hand where a caption does
 * not tell enough. The form stores and reads no values itself.
 */
#include "TeacherForm.h"

#include "LayoutParts.h"
#include "TeacherFields.h"
#include "ui/Accessible.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace rb {

using layout::caption;
using layout::frame;

TeacherForm::TeacherForm(const RegisterConfig& config, const TeacherFields& fields, QWidget* picture,
                         QWidget* serviceDatesTools, QWidget* parent)
    : QWidget(parent)
    , m_config(config)
    , m_fields(fields)
{
    // This column has no parent widget while it is being filled; its two frames become children of
    // the form when the column is added to the main grid below.
    auto* personal = new QVBoxLayout;
    personal->addWidget(buildPersonalFrame());
    personal->addWidget(buildSelfFrame());
    auto* frames = new QGridLayout(this);
    frames->setContentsMargins(0, 0, 0, 0);
    frames->setSpacing(6); // as the page around it
    // Identity and picture stand side by side, with the family frame and the personal column under
    // them and the history across the full width. The picture and the service dates tools come
    // from the caller and are reparented here, so the form owns them from then on.
    frames->addWidget(buildIdentityFrame(), 0, 0);
    frames->addWidget(picture, 0, 1);
    frames->addWidget(buildFamilyFrame(), 1, 0);
    frames->addLayout(personal, 1, 1);
    frames->addWidget(buildServiceDatesFrame(serviceDatesTools), 2, 0, 1, 2);
    // Spare width goes to the left column; the picture's column keeps to the width its contents
    // ask for.
    frames->setColumnStretch(0, 1);
}

QGroupBox* TeacherForm::buildIdentityFrame()
{
    auto* box = frame("Fra_Author");
    auto* grid = new QGridLayout(box);
    grid->setVerticalSpacing(4);
    grid->addWidget(caption(QStringLiteral("Duradev No")), 0, 0);
    grid->addWidget(m_fields.control(QStringLiteral("txtTeNo")), 0, 1);
    grid->addWidget(caption(QStringLiteral("Salary Sheet No")), 0, 2);
    grid->addWidget(m_fields.control(QStringLiteral("txtSalNo")), 0, 3);
    grid->addWidget(caption(m_config.nameCaption), 1, 0);
    // Spans columns 1 to 3, so the long boxes end level with the salary number box in the first
    // row.
    grid->addWidget(m_fields.control(QStringLiteral("txtFName")), 1, 1, 1, 3);
    grid->addWidget(caption(QStringLiteral("Title")), 2, 0);
    grid->addWidget(m_fields.control(QStringLiteral("cmbTitle")), 2, 1);
    grid->addWidget(caption(QStringLiteral("Denoted by  Initials")), 3, 0);
    grid->addWidget(m_fields.control(QStringLiteral("txtIName")), 3, 1, 1, 3);
    grid->addWidget(caption(QStringLiteral("Address")), 4, 0);
    grid->addWidget(m_fields.control(QStringLiteral("txtAdd1")), 4, 1, 1, 3);
    grid->addWidget(m_fields.control(QStringLiteral("txtAdd2")), 5, 1, 1, 3);
    grid->addWidget(m_fields.control(QStringLiteral("txtAdd3")), 6, 1, 1, 3);
    // The box columns share the spare width, and the captions in columns 0 and 2 stay as narrow as
    // their text.
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    labelBoxesInGrid(grid);
    // The second and third address lines have no caption in their rows, so a screen reader needs a
    // name set by hand.
    m_fields.control(QStringLiteral("txtAdd2"))->setAccessibleName(QStringLiteral("Address line 2"));
    m_fields.control(QStringLiteral("txtAdd3"))->setAccessibleName(QStringLiteral("Address line 3"));
    return box;
}

QGroupBox* TeacherForm::buildFamilyFrame()
{
    auto* box = frame("Frame5", QStringLiteral("Family Members"));
    auto* grid = new QGridLayout(box);
    grid->setVerticalSpacing(4);
    // `row` moves on with the last widget placed in each row. The children follow three rows, so
    // child 1 is in row 3 and child 4 in row 6, and "Appointed Sub:" comes in row 7. A row added
    // above the children shifts everything below by itself.
    int row = 0;
    grid->addWidget(caption(QStringLiteral("Wife/Husband Name")), row, 0);
    grid->addWidget(m_fields.control(QStringLiteral("txtWHName")), row++, 1, 1, 2);
    grid->addWidget(caption(QStringLiteral("Occupation")), row, 0);
    grid->addWidget(m_fields.control(QStringLiteral("txtWHOcc")), row++, 1, 1, 2);
    // Column headings for the children below; they start in column 1 because column 0 holds the
    // child's number.
    grid->addWidget(caption(QStringLiteral("Name")), row, 1);
    grid->addWidget(caption(QStringLiteral("Grade/Occupation")), row++, 2);
    // The field table must hold txtChi1 to txtChi4 and cmbChil1 to cmbChil4, since the names are
    // put together from the child's number.
    for (int child = 1; child <= 4; ++child) {
        grid->addWidget(caption(QString::number(child)), row, 0, Qt::AlignRight);
        grid->addWidget(m_fields.control(QStringLiteral("txtChi%1").arg(child)), row, 1);
        grid->addWidget(m_fields.control(QStringLiteral("cmbChil%1").arg(child)), row++, 2);
    }
    grid->addWidget(caption(QStringLiteral("Appointed Sub:")), row, 0);
    grid->addWidget(m_fields.control(QStringLiteral("txtApSub")), row++, 1, 1, 2);
    grid->addWidget(caption(QStringLiteral("Present Sub:")), row, 0);
    grid->addWidget(m_fields.control(QStringLiteral("txtPresSub")), row++, 1, 1, 2);
    grid->addWidget(caption(QStringLiteral("Common Name")), row, 0);
    grid->addWidget(m_fields.control(QStringLiteral("txtComName")), row++, 1, 1, 2);
    // The name column gets three parts of the spare width to the two of the occupation column.
    grid->setColumnStretch(1, 3);
    grid->setColumnStretch(2, 2);
    labelBoxesInGrid(grid);
    // A child's row is captioned with a bare number, which does not tell the name box from the
    // occupation box. Each therefore gets a text of its own, after labelBoxesInGrid() has dealt
    // with the grid.
    for (int child = 1; child <= 4; ++child) {
        m_fields.control(QStringLiteral("txtChi%1").arg(child))
            ->setAccessibleName(QStringLiteral("Child %1 name").arg(child));
        hiddenCaptionFor(m_fields.control(QStringLiteral("cmbChil%1").arg(child)),
                         QStringLiteral("Child %1 grade or occupation").arg(child));
    }
    return box;
}

QGroupBox* TeacherForm::buildPersonalFrame()
{
    auto* box = frame("Frame2");
    auto* grid = new QGridLayout(box);
    grid->setVerticalSpacing(4);
    const QList<std::pair<const char*, const char*>> pairs = {
        {"Grade", "cmbGrade"},   {"Sex", "cmbSex"},      {"NIC", "txtNIC"},
        {"Ethnic", "cmbEthnic"}, {"Phone", "txtPhone"},  {"Mobile", "txtMobile"},
        {"Ed Qua", "cmbEdQ"},    {"Pro Qua", "cmbProQ"}, {"Civil Status", "cmbCivil"},
    };
    for (int i = 0; i < pairs.size(); ++i) {
        // Two pairs share a row, each taking a caption column and a box column. "Mobile", at index
        // 5, goes to row 2 with its caption in column 2 and its box in column 3; the last pair, at
        // index 8, stands alone in row 4.
        const int row = i / 2;
        const int column = (i % 2) * 2;
        grid->addWidget(caption(QString::fromLatin1(pairs[i].first)), row, column);
        grid->addWidget(m_fields.control(QString::fromLatin1(pairs[i].second)), row, column + 1);
    }
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    // The nine pairs fill rows 0 to 4, so the empty row 5 takes the spare height and keeps them at
    // the top. It has room for one more pair; an eleventh would land in the stretched row, and
    // this number would have to grow.
    grid->setRowStretch(5, 1);
    labelBoxesInGrid(grid);
    return box;
}

QGroupBox* TeacherForm::buildSelfFrame()
{
    auto* box = frame("Fra_self");
    auto* grid = new QGridLayout(box);
    grid->setVerticalSpacing(4);
    grid->addWidget(caption(QStringLiteral("Religion")), 0, 0);
    grid->addWidget(m_fields.control(QStringLiteral("cmbReligion")), 0, 1);
    grid->addWidget(caption(QStringLiteral("Date of Birth")), 1, 0);
    // Names are matched exactly, letter case included: "dptDOB" here and "dtpEntDate" and
    // "DTPTDate" in the history frame must be spelled as in the field table.
    grid->addWidget(m_fields.control(QStringLiteral("dptDOB")), 1, 1);
    // The hint has column 2 to itself. The email and house boxes span columns 1 and 2, so they
    // reach the frame's edge with or without it.
    if (m_config.birthDateHint)
        grid->addWidget(caption(QStringLiteral("mm/dd/yyyy")), 1, 2);
    grid->addWidget(caption(QStringLiteral("Email")), 2, 0);
    grid->addWidget(m_fields.control(QStringLiteral("txtEmail")), 2, 1, 1, 2);
    grid->addWidget(caption(QStringLiteral("House")), 3, 0);
    grid->addWidget(m_fields.control(QStringLiteral("txtHouse")), 3, 1, 1, 2);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(4, 1);
    labelBoxesInGrid(grid);
    return box;
}

QGroupBox* TeacherForm::buildServiceDatesFrame(QWidget* serviceDatesTools)
{
    auto* box = frame("Frame6", QStringLiteral("History"));
    // Made without a parent, because the frame's own layout is the horizontal one below, which
    // takes this grid in beside the tools.
    auto* dates = new QGridLayout;
    dates->setVerticalSpacing(4);
    dates->addWidget(caption(QStringLiteral("First Appo:  Date")), 0, 0);
    dates->addWidget(m_fields.control(QStringLiteral("dtpEntDate")), 0, 1);
    dates->addWidget(caption(QStringLiteral("This School Appo: Date")), 0, 2);
    dates->addWidget(m_fields.control(QStringLiteral("dtpThisSch")), 0, 3);
    dates->addWidget(caption(QStringLiteral("Previous School")), 1, 0);
    dates->addWidget(m_fields.control(QStringLiteral("txtPreSchool")), 1, 1);
    dates->addWidget(caption(QStringLiteral("Salary Incre: Date")), 1, 2);
    dates->addWidget(m_fields.control(QStringLiteral("dtpSalInc")), 1, 3);
    // These three fields are asked for only in the register that can return a teacher to the
    // school. control() demands that a name exists, so asking without this test would fail for a
    // field table that lacks them.
    if (m_config.serviceDatesTools == ServiceDatesTools::ReturnToSchool) {
        dates->addWidget(caption(QStringLiteral("Transfer Date")), 2, 0);
        dates->addWidget(m_fields.control(QStringLiteral("DTPTDate")), 2, 1);
        dates->addWidget(caption(QStringLiteral("Reason")), 2, 2);
        dates->addWidget(m_fields.control(QStringLiteral("txtRes")), 2, 3);
        dates->addWidget(caption(QStringLiteral("New School Name")), 3, 0);
        dates->addWidget(m_fields.control(QStringLiteral("txtNSchool")), 3, 1, 1, 3);
    }
    dates->setColumnStretch(1, 1);
    dates->setColumnStretch(3, 1);
    // rowCount() is the first row not yet used: 2 without the transfer fields and 4 with them. It
    // has to be read after the last row is added, or the stretch would fall on a row that holds
    // boxes.
    dates->setRowStretch(dates->rowCount(), 1); // the rows keep to the top of the frame
    labelBoxesInGrid(dates);

    auto* layout = new QHBoxLayout(box);
    // The dates take the spare width, and the tools keep the width they ask for.
    layout->addLayout(dates, 1);
    layout->addSpacing(12);
    layout->addWidget(serviceDatesTools);
    return box;
}

} // namespace rb

// Controls of the register screen and where they sit.
#include "LayoutParts.h"
#include "RecordScreen.h"
#include "RegisterModel.h"
#include "ui/EntryBoxes.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace rb {
namespace {

using layout::bold;
using layout::button;
using layout::caption;
using layout::frame;

QToolButton* pictureButton(const char* name, QStyle::StandardPixmap icon, const QString& text,
                           const QString& tip)
{
    auto* button = new QToolButton;
    button->setObjectName(QString::fromLatin1(name));
    button->setIcon(button->style()->standardIcon(icon));
    button->setIconSize(QSize(24, 24));
    button->setText(text);
    button->setToolTip(tip);
    button->setToolButtonStyle(text.isEmpty() ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextUnderIcon);
    button->setAutoRaise(false);
    return button;
}

} // namespace

void RecordScreen::buildLayout()
{
    setObjectName(m_config.screenName);
    setWindowTitle(QStringLiteral("Members Details"));
    QLineEdit* number = lineBox("txtTeNo");
    QFont bold = number->font();
    bold.setBold(true);
    number->setFont(bold);
    number->setAlignment(m_config.numberRightAligned ? Qt::AlignRight : Qt::AlignLeft);
    lineBox("txtSalNo")->setFont(bold);

    m_tabs = new QTabWidget;
    m_tabs->setObjectName(QStringLiteral("SSTab1"));
    m_tabs->addTab(buildDetailView(), QStringLiteral("Detail view"));
    m_tabs->addTab(buildIndividualView(), QStringLiteral("Individual view"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(m_tabs);
}

QWidget* RecordScreen::buildIndividualView()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("IndividualView"));

    // Header: the name and number being typed or shown.
    m_headerName = bold(new QLabel);
    m_headerName->setObjectName(QStringLiteral("lblHeaderName"));
    m_headerName->setFrameShape(QFrame::Box);
    m_headerName->setMinimumWidth(380);
    m_headerNumber = bold(new QLabel);
    m_headerNumber->setObjectName(QStringLiteral("lblHeaderNumber"));
    m_headerNumber->setFrameShape(QFrame::Box);
    m_headerNumber->setAlignment(Qt::AlignCenter);
    m_headerNumber->setMinimumWidth(110);
    auto* header = new QHBoxLayout;
    header->addWidget(caption(QStringLiteral("Duradev's Name")));
    header->addWidget(m_headerName);
    header->addSpacing(24);
    header->addWidget(caption(QStringLiteral("Admission  No")));
    header->addWidget(m_headerNumber);
    header->addStretch();

    auto* personal = new QVBoxLayout;
    personal->addWidget(buildPersonalFrame());
    personal->addWidget(buildSelfFrame());
    auto* frames = new QGridLayout;
    frames->addWidget(buildIdentityFrame(), 0, 0);
    frames->addWidget(buildPictureFrame(), 0, 1);
    frames->addWidget(buildFamilyFrame(), 1, 0);
    frames->addLayout(personal, 1, 1);
    frames->addWidget(buildHistoryFrame(), 2, 0, 1, 2);
    frames->setColumnStretch(0, 1);

    auto* layout = new QVBoxLayout(page);
    layout->setSpacing(6);
    layout->addLayout(header);
    layout->addLayout(frames);
    layout->addWidget(buildCommandRow());
    layout->addWidget(control(QStringLiteral("txtPicture")));
    return page;
}

QGroupBox* RecordScreen::buildIdentityFrame()
{
    auto* box = frame("Fra_Author");
    auto* grid = new QGridLayout(box);
    grid->setVerticalSpacing(4);
    grid->addWidget(caption(QStringLiteral("Duradev No")), 0, 0);
    grid->addWidget(control(QStringLiteral("txtTeNo")), 0, 1);
    grid->addWidget(caption(QStringLiteral("Salary Sheet No")), 0, 2);
    grid->addWidget(control(QStringLiteral("txtSalNo")), 0, 3);
    grid->addWidget(caption(m_config.nameCaption), 1, 0);
    grid->addWidget(control(QStringLiteral("txtFName")), 1, 1, 1, 3);
    grid->addWidget(caption(QStringLiteral("Title")), 2, 0);
    grid->addWidget(control(QStringLiteral("cmbTitle")), 2, 1);
    grid->addWidget(caption(QStringLiteral("Denoted by  Initials")), 3, 0);
    grid->addWidget(control(QStringLiteral("txtIName")), 3, 1, 1, 3);
    grid->addWidget(caption(QStringLiteral("Address")), 4, 0);
    grid->addWidget(control(QStringLiteral("txtAdd1")), 4, 1, 1, 3);
    grid->addWidget(control(QStringLiteral("txtAdd2")), 5, 1, 1, 3);
    grid->addWidget(control(QStringLiteral("txtAdd3")), 6, 1, 1, 3);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    return box;
}

QGroupBox* RecordScreen::buildPictureFrame()
{
    auto* box = frame("Frame1");
    auto* shape = new QFrame;
    shape->setObjectName(QStringLiteral("Shape1"));
    shape->setFrameShape(QFrame::Box);
    shape->setLineWidth(2);
    m_image = new QLabel;
    m_image->setObjectName(QStringLiteral("Image2"));
    m_image->setFixedSize(160, 160);
    m_image->setScaledContents(true); // stretched to the square, proportions not kept
    m_image->setToolTip(QStringLiteral("Picture Size 160 X 160"));
    auto* shapeLayout = new QVBoxLayout(shape);
    shapeLayout->setContentsMargins(2, 2, 2, 2);
    shapeLayout->addWidget(m_image);

    auto* browse = button("cmdBrowse", QStringLiteral("Browse"));
    m_cmdBrowse = browse;
    m_cmdPreview =
        pictureButton("cmdPreview", QStyle::SP_DialogDiscardButton, {}, QStringLiteral("Picture Delete"));

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(browse);
    buttons->addWidget(m_cmdPreview, 0, Qt::AlignHCenter);
    buttons->addStretch();
    auto* layout = new QHBoxLayout(box);
    layout->addWidget(shape, 0, Qt::AlignCenter);
    layout->addLayout(buttons);
    return box;
}

QGroupBox* RecordScreen::buildFamilyFrame()
{
    auto* box = frame("Frame5", QStringLiteral("Family Members"));
    auto* grid = new QGridLayout(box);
    grid->setVerticalSpacing(4);
    int row = 0;
    grid->addWidget(caption(QStringLiteral("Wife/Husband Name")), row, 0);
    grid->addWidget(control(QStringLiteral("txtWHName")), row++, 1, 1, 2);
    grid->addWidget(caption(QStringLiteral("Occupation")), row, 0);
    grid->addWidget(control(QStringLiteral("txtWHOcc")), row++, 1, 1, 2);
    grid->addWidget(caption(QStringLiteral("Name")), row, 1);
    grid->addWidget(caption(QStringLiteral("Grade/Occupation")), row++, 2);
    for (int child = 1; child <= 4; ++child) {
        grid->addWidget(caption(QString::number(child)), row, 0, Qt::AlignRight);
        grid->addWidget(control(QStringLiteral("txtChi%1").arg(child)), row, 1);
        grid->addWidget(control(QStringLiteral("cmbChil%1").arg(child)), row++, 2);
    }
    grid->addWidget(caption(QStringLiteral("Appointed Sub:")), row, 0);
    grid->addWidget(control(QStringLiteral("txtApSub")), row++, 1, 1, 2);
    grid->addWidget(caption(QStringLiteral("Present Sub:")), row, 0);
    grid->addWidget(control(QStringLiteral("txtPresSub")), row++, 1, 1, 2);
    grid->addWidget(caption(QStringLiteral("Common Name")), row, 0);
    grid->addWidget(control(QStringLiteral("txtComName")), row++, 1, 1, 2);
    grid->setColumnStretch(1, 3);
    grid->setColumnStretch(2, 2);
    return box;
}

QGroupBox* RecordScreen::buildPersonalFrame()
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
        const int row = i / 2;
        const int column = (i % 2) * 2;
        grid->addWidget(caption(QString::fromLatin1(pairs[i].first)), row, column);
        grid->addWidget(control(QString::fromLatin1(pairs[i].second)), row, column + 1);
    }
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    grid->setRowStretch(5, 1);
    return box;
}

QGroupBox* RecordScreen::buildSelfFrame()
{
    auto* box = frame("Fra_self");
    auto* grid = new QGridLayout(box);
    grid->setVerticalSpacing(4);
    grid->addWidget(caption(QStringLiteral("Religion")), 0, 0);
    grid->addWidget(control(QStringLiteral("cmbReligion")), 0, 1);
    grid->addWidget(caption(QStringLiteral("Date of Birth")), 1, 0);
    grid->addWidget(control(QStringLiteral("dptDOB")), 1, 1);
    if (m_config.birthDateHint)
        grid->addWidget(caption(QStringLiteral("mm/dd/yyyy")), 1, 2);
    grid->addWidget(caption(QStringLiteral("Email")), 2, 0);
    grid->addWidget(control(QStringLiteral("txtEmail")), 2, 1, 1, 2);
    grid->addWidget(caption(QStringLiteral("House")), 3, 0);
    grid->addWidget(control(QStringLiteral("txtHouse")), 3, 1, 1, 2);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(4, 1);
    return box;
}

QWidget* RecordScreen::buildCommandRow()
{
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);

    auto* arrows = frame("Frame3");
    auto* arrowLayout = new QHBoxLayout(arrows);
    m_cmdFirst = pictureButton("cmdFirst", QStyle::SP_MediaSkipBackward, {}, QStringLiteral("Move First"));
    m_cmdPrevious =
        pictureButton("cmdPrevious", QStyle::SP_MediaSeekBackward, {}, QStringLiteral("Move Previous"));
    m_cmdNext = pictureButton("cmdNext", QStyle::SP_MediaSeekForward, {}, QStringLiteral("Move Next"));
    m_cmdLast = pictureButton("cmdLast", QStyle::SP_MediaSkipForward, {}, QStringLiteral("Move Last"));
    for (QAbstractButton* arrow : {m_cmdFirst, m_cmdPrevious, m_cmdNext, m_cmdLast})
        arrowLayout->addWidget(arrow);

    auto* counter = frame("Frame7");
    auto* counterLayout = new QHBoxLayout(counter);
    m_lblRec = new QLabel;
    m_lblRec->setObjectName(QStringLiteral("lbl_rec"));
    m_lblRec->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_lblRec->setMinimumWidth(50);
    m_lblTotal = new QLabel;
    m_lblTotal->setObjectName(QStringLiteral("lbl_total"));
    m_lblTotal->setMinimumWidth(50);
    for (QLabel* label : {m_lblRec, m_lblTotal})
        label->setStyleSheet(QStringLiteral("color: blue;"));
    counterLayout->addWidget(m_lblRec);
    counterLayout->addWidget(caption(QStringLiteral("of")));
    counterLayout->addWidget(m_lblTotal);

    m_command2 = pictureButton("Command2", QStyle::SP_FileDialogContentsView, QStringLiteral("Search"),
                               QStringLiteral("Search"));

    auto* commands = frame("frm_cmd");
    auto* commandLayout = new QHBoxLayout(commands);
    m_cmdNew = pictureButton("cmd_new", QStyle::SP_FileIcon, QStringLiteral("New"),
                             QStringLiteral("Add new record"));
    m_cmdEdit = pictureButton("cmd_edit", QStyle::SP_FileDialogDetailedView, QStringLiteral("Edit"),
                              QStringLiteral("Edit record"));
    m_cmdDelete = pictureButton("cmd_delete", QStyle::SP_TrashIcon, QStringLiteral("Delete"),
                                QStringLiteral("Delete record"));
    m_cmdSave = pictureButton("cmd_save", QStyle::SP_DialogSaveButton, QStringLiteral("Save"),
                              QStringLiteral("Save record"));
    m_cmdCancel = pictureButton("cmdCancel", QStyle::SP_DialogCancelButton, QStringLiteral("Cancel"),
                                QStringLiteral("Cancel"));
    m_cmdClose = pictureButton("cmd_close", QStyle::SP_DialogCloseButton, QStringLiteral("Close"), {});
    for (QAbstractButton* command : {m_cmdNew, m_cmdEdit, m_cmdDelete, m_cmdSave, m_cmdCancel, m_cmdClose}) {
        command->setMinimumWidth(56);
        commandLayout->addWidget(command);
    }

    layout->addWidget(arrows);
    layout->addWidget(counter);
    layout->addWidget(m_command2);
    layout->addStretch();
    layout->addWidget(commands);
    return row;
}

QWidget* RecordScreen::buildDetailView()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("DetailView"));
    auto* gridCaption = bold(new QLabel(QStringLiteral("View results for Duradev Details")));
    m_grid = new QTableView;
    m_grid->setObjectName(QStringLiteral("DataGrid"));
    m_grid->setModel(m_model);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->verticalHeader()->setDefaultSectionSize(m_grid->fontMetrics().height() + 6);

    m_label37 = new QLabel;
    m_label37->setObjectName(QStringLiteral("Label37"));
    auto* count = new QHBoxLayout;
    count->addWidget(m_label37);
    count->addWidget(caption(QStringLiteral("Record(s)")));
    count->addStretch();

    auto* layout = new QVBoxLayout(page);
    layout->setSpacing(6);
    layout->addWidget(gridCaption);
    layout->addWidget(m_grid, 1);
    layout->addWidget(buildSearchFrame());
    layout->addLayout(count);
    return page;
}

} // namespace rb

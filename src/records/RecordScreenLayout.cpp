// Controls of the register screen and where they sit.
#include "LayoutParts.h"
#include "RecordScreen.h"
#include "RegisterModel.h"
#include "ServiceDatesPanel.h"
#include "TeacherForm.h"
#include "history/TeacherHistoryView.h"
#include "ui/Accessible.h"
#include "ui/EntryBoxes.h"
#include "ui/PictureButtons.h"
#include "ui/RecordNavigator.h"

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

// Builds the widgets of the register screen once, from the constructor, and keeps in members those
// that the modes, the navigation and the picture code work on later. buildLayout() makes the tab
// pages, and the two larger pages call the builders of their frames and rows. The field controls
// come from m_fields and the grid's rows from m_model, so both must exist before the layout is
// built. The history panel's signals are connected here; the constructor connects the command
// buttons and the grid's selection afterwards, through the pointers set here.
constexpr int GridRowsShown = 15;

} // namespace

void RecordScreen::buildLayout()
{
    setObjectName(m_config.screenName);
    setWindowTitle(tr("Members Details"));
    QLineEdit* number = lineBox("txtTeNo");
    // Within this method the local font hides the bold() helper that the page builders use on
    // their labels.
    QFont bold = number->font();
    bold.setBold(true);
    number->setFont(bold);
    number->setAlignment(m_config.numberRightAligned ? Qt::AlignRight : Qt::AlignLeft);
    lineBox("txtSalNo")->setFont(bold);

    m_tabs = new QTabWidget;
    m_tabs->setObjectName(QStringLiteral("SSTab1"));
    // The order of the tabs must match the Tab enum in RecordScreen.cpp: Detail view is index 0,
    // Individual view index 1. Change history is recognised by its widget, not by an index.
    m_tabs->addTab(buildDetailView(), tr("Detail view"));
    m_tabs->addTab(buildIndividualView(), tr("Individual view"));
    m_tabs->addTab(buildChangeHistory(), tr("Change history"));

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
    // The label is still empty when the constructor fixes the screen to its size hint, so the
    // minimum width reserves the room for a name.
    m_headerName->setMinimumWidth(380);
    m_headerNumber = bold(new QLabel);
    m_headerNumber->setObjectName(QStringLiteral("lblHeaderNumber"));
    m_headerNumber->setFrameShape(QFrame::Box);
    m_headerNumber->setAlignment(Qt::AlignCenter);
    m_headerNumber->setMinimumWidth(110);
    auto* header = new QHBoxLayout;
    //: "Duradev" is this program's word for a teacher on the staff register
    header->addWidget(caption(tr("Duradev's Name")));
    header->addWidget(m_headerName);
    header->addSpacing(24);
    //: The teacher's number in the register
    header->addWidget(caption(tr("Admission  No")));
    header->addWidget(m_headerNumber);
    header->addStretch();

    // C++ leaves open which of the two builders among the arguments runs first, so neither may use
    // a member that the other sets.
    auto* form = new TeacherForm(m_config, m_fields, buildPictureFrame(), buildHistoryTools());

    auto* layout = new QVBoxLayout(page);
    layout->setSpacing(6);
    layout->addLayout(header);
    layout->addWidget(form);
    layout->addWidget(buildCommandRow());
    layout->addWidget(control(QStringLiteral("txtPicture")));
    control(QStringLiteral("txtPicture"))->setAccessibleName(tr("Picture file"));
    return page;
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
    // A label's size hint follows its pixmap; the fixed size keeps the square the same for a large
    // photograph, a small one or none.
    m_image->setFixedSize(160, 160);
    m_image->setScaledContents(true); // stretched to the square, proportions not kept
    m_image->setToolTip(tr("Picture Size 160 X 160"));
    auto* shapeLayout = new QVBoxLayout(shape);
    shapeLayout->setContentsMargins(2, 2, 2, 2);
    shapeLayout->addWidget(m_image);

    auto* browse = button("cmdBrowse", tr("&Browse"));
    m_cmdBrowse = browse;
    // Despite its name this button runs deletePicture(), which empties the square and the path box
    // and writes nothing to the register.
    m_cmdPreview = commandButton("cmdPreview", QStyle::SP_DialogDiscardButton, {}, tr("Picture Delete"));

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(browse);
    buttons->addWidget(m_cmdPreview, 0, Qt::AlignHCenter);
    buttons->addStretch();
    auto* layout = new QHBoxLayout(box);
    layout->addWidget(shape, 0, Qt::AlignCenter);
    layout->addLayout(buttons);
    return box;
}

QWidget* RecordScreen::buildHistoryTools()
{
    m_serviceDates = ServiceDatesPanel::create(m_config.serviceDatesTools);
    // The date picker is looked up when the signal arrives: during the build the form is not yet a
    // child of the screen, and findChild() would not find it.
    connect(m_serviceDates, &ServiceDatesPanel::pensionDateRequested, this, [this] {
        m_serviceDates->showPensionDate(findChild<DatePicker*>(QStringLiteral("dptDOB"))->storedValue());
    });
    // leaveSchool() reads the reason and new school boxes of a LeavingPanel, so the setting that
    // chose the panel also chooses the slot.
    connect(m_serviceDates, &ServiceDatesPanel::moveRequested, this,
            m_config.serviceDatesTools == ServiceDatesTools::Leaving ? &RecordScreen::leaveSchool
                                                                     : &RecordScreen::returnToSchool);
    connect(m_serviceDates, &ServiceDatesPanel::bioDataRequested, this, &RecordScreen::printBioData);
    return m_serviceDates;
}

QWidget* RecordScreen::buildChangeHistory()
{
    // The view gets a function instead of the connection because m_connection is still null here;
    // loadScreen() sets it after the layout is built.
    m_changeHistory =
        new TeacherHistoryView(m_config.kind, [this]() -> Connection& { return *m_connection; });
    return m_changeHistory;
}

QWidget* RecordScreen::buildCommandRow()
{
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);

    // After a move the counter follows first, then the teacher and the picture.
    m_navigator = new RecordNavigator(m_register, [this] {
        // ShowRecord() must come first: ShowPicture() reads the path and the sex from the boxes it
        // fills, and would otherwise show the previous teacher's picture.
        ShowRecord();
        ShowPicture();
    });

    m_searchButton =
        commandButton("Command2", QStyle::SP_FileDialogContentsView, tr("Sea&rch"), tr("Search"));

    auto* commands = frame("frm_cmd");
    auto* commandLayout = new QHBoxLayout(commands);
    const RecordCommands buttons = addRecordCommands(commandLayout, "cmdCancel", 56);
    m_cmdNew = buttons.add;
    m_cmdEdit = buttons.edit;
    m_cmdDelete = buttons.remove;
    m_cmdSave = buttons.save;
    m_cmdCancel = buttons.cancel;
    m_cmdClose = buttons.close;

    layout->addWidget(m_navigator);
    layout->addWidget(m_searchButton);
    layout->addStretch();
    layout->addWidget(commands);
    return row;
}

QWidget* RecordScreen::buildDetailView()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("DetailView"));
    //: "Duradev" is this program's word for a teacher on the staff register
    auto* gridCaption = bold(new QLabel(tr("View results for Duradev Details")));
    m_grid = new QTableView;
    m_grid->setObjectName(QStringLiteral("DataGrid"));
    // Setting a model gives the grid a new selection model. The constructor connects to that one
    // later, so replacing the model afterwards would cut off onGridRowChosen().
    m_grid->setModel(m_model);
    // One whole row stands for one teacher: choosing grid row 0 makes position 1 of the register
    // view current.
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The arrow keys move between cells; Tab leaves the grid like any other control.
    m_grid->setTabKeyNavigation(false);
    m_grid->setAccessibleName(tr("Search results"));
    // Must be set before the fixed height below, which multiplies it: with a font 14 pixels high a
    // row takes 20, and 15 rows take 300 plus the header and both frame edges.
    m_grid->verticalHeader()->setDefaultSectionSize(m_grid->fontMetrics().height() + 6);
    // A grid of a few rows keeps its first rows in view with the search box
    // below it, where the focus is while typing, also on a small screen.
    m_grid->setFixedHeight(m_grid->horizontalHeader()->sizeHint().height() +
                           GridRowsShown * m_grid->verticalHeader()->defaultSectionSize() +
                           2 * m_grid->frameWidth());

    m_recordCount = new QLabel;
    m_recordCount->setObjectName(QStringLiteral("Label37"));
    auto* count = new QHBoxLayout;
    count->addWidget(m_recordCount);
    count->addWidget(caption(tr("Record(s)")));
    count->addStretch();
    count->addWidget(buildSpreadsheetButtons());

    auto* layout = new QVBoxLayout(page);
    layout->setSpacing(6);
    layout->addWidget(gridCaption);
    layout->addWidget(m_grid);
    layout->addWidget(buildSearchFrame());
    layout->addLayout(count);
    // The grid's height is fixed, so this stretch takes the spare height of the page and keeps the
    // search frame directly below the grid.
    layout->addStretch(1);
    return page;
}

} // namespace rb

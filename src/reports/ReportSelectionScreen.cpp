#include "ReportSelectionScreen.h"

#include "data/Clock.h"
#include "data/Language.h"
#include "data/MonthRules.h"
#include "registers/TeacherLists.h"
#include "reportengine/FieldColumns.h"
#include "reports/IncrementListScreen.h"
#include "ui/Accessible.h"
#include "ui/AppContext.h"
#include "ui/EscapeKey.h"
#include "ui/Fonts.h"
#include "ui/MessageBox.h"
#include "ui/Placed.h"
#include "ui/ReportPreview.h"
#include "ui/Shapes.h"
#include "ui/Twips.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QPushButton>
#include <QRadioButton>

Q_LOGGING_CATEGORY(lcReports, "rollbook.reports")

namespace rb {
namespace {

const QColor LightBlue(192, 192, 255);
const QColor Pink(255, 192, 192);
const QColor ComboGrey(192, 192, 192);
const QColor LabelBlue(0, 0, 255);
// Red darkened so that it reads at 4.5:1 on the screen's grey.
const QColor LabelRed(200, 0, 0);
const QColor LabelDarkRed(192, 0, 0);

// A colour left out arrives as an invalid QColor, and the label then keeps the palette it already
// has. The text is centred vertically whatever align says, so align needs to give the horizontal
// part only.
QLabel* label(QWidget* parent, const char* name, const QString& text, int left, int top, int width,
              int height = 255, const QColor& colour = {}, Qt::Alignment align = Qt::AlignLeft)
{
    auto* widget = placedText(parent, name, text, left, top, width, height);
    widget->setAlignment(align | Qt::AlignVCenter);
    if (colour.isValid()) {
        QPalette palette = widget->palette();
        palette.setColor(QPalette::WindowText, colour);
        widget->setPalette(palette);
    }
    return widget;
}

// A drop-down list the user may also type into; it starts with no text.
QComboBox* typingList(QWidget* parent, const char* name, int left, int top, int width = 1455,
                      int height = 315)
{
    auto* combo = placed<QComboBox>(parent, name, left, top, width, height);
    combo->setEditable(true);
    // Text typed and confirmed with Enter is used as it stands but is not added to the list.
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setMaxVisibleItems(15);
    return combo;
}

void fill(QComboBox* combo, const QStringList& items)
{
    combo->clear();
    combo->addItems(items);
    // Adding items to an empty combo box selects the first one, so the selection and its text are
    // taken away again. A caller that wants a starting value sets it after fill(), as load() does
    // with "Month".
    combo->setCurrentIndex(-1);
    combo->clearEditText();
}

// Fills a list whose items are shown translated: each item's data is what
// the screen goes by (a field's English name, a month's number).
void fill(QComboBox* combo, const QList<std::pair<QString, QVariant>>& items)
{
    combo->clear();
    for (const auto& [text, data] : items)
        combo->addItem(text, data);
    combo->setCurrentIndex(-1);
    combo->clearEditText();
}

// The data of the item whose text the box shows, exactly as shown; an
// invalid value for a text that is no item (typed).
QVariant shownItemData(const QComboBox* combo)
{
    const int item = combo->findText(combo->currentText());
    return item < 0 ? QVariant() : combo->itemData(item);
}

// The months of the increment list, translated where they are shown; an
// item's data is its month's number.
const std::array<const char*, 12> monthNames = {
    QT_TRANSLATE_NOOP("rb::ReportSelectionScreen", "January"),
    QT_TRANSLATE_NOOP("rb::ReportSelectionScreen", "February"),
    QT_TRANSLATE_NOOP("rb::ReportSelectionScreen", "March"),
    QT_TRANSLATE_NOOP("rb::ReportSelectionScreen", "April"),
    //: The month.
    QT_TRANSLATE_NOOP("rb::ReportSelectionScreen", "May"),
    QT_TRANSLATE_NOOP("rb::ReportSelectionScreen", "June"),
    QT_TRANSLATE_NOOP("rb::ReportSelectionScreen", "July"),
    QT_TRANSLATE_NOOP("rb::ReportSelectionScreen", "August"),
    QT_TRANSLATE_NOOP("rb::ReportSelectionScreen", "September"),
    QT_TRANSLATE_NOOP("rb::ReportSelectionScreen", "October"),
    QT_TRANSLATE_NOOP("rb::ReportSelectionScreen", "November"),
    QT_TRANSLATE_NOOP("rb::ReportSelectionScreen", "December"),
};

// What the month list shows before a month is chosen.
QString monthPrompt()
{
    //: Shown in the month list before a month is chosen.
    return ReportSelectionScreen::tr("Month");
}

// The English name of the field a field list shows, empty for a typed text.
QString shownFieldName(const QComboBox* combo)
{
    return shownItemData(combo).toString();
}

bool showsSex(const QComboBox* combo)
{
    return shownFieldName(combo) == QLatin1String("Sex");
}

QPushButton* graphicalButton(QWidget* parent, const char* name, const QString& caption, int left, int top,
                             int width, int height)
{
    auto* button = placed<QPushButton>(parent, name, left, top, width, height);
    button->setText(caption);
    // Trimmed because some captions carry a space at the end for the button face, such as
    // "&Increment Date ".
    button->setToolTip(caption.trimmed());
    button->setCursor(Qt::PointingHandCursor);
    QPalette palette = button->palette();
    palette.setColor(QPalette::Button, LightBlue);
    button->setPalette(palette);
    button->setAutoFillBackground(true);
    return button;
}

// The three frames' print buttons share a caption; `list` tells a screen
// reader which list each prints.
QPushButton* printButton(QWidget* parent, const char* name, int left, int top, const QString& accessibleName)
{
    QPushButton* button =
        graphicalButton(parent, name, ReportSelectionScreen::tr("Print Report"), left, top, 1335, 375);
    button->setAccessibleName(accessibleName);
    return button;
}

// Colours a combo box alike in all three states, so that a locked box, which is drawn from the
// Disabled group, shows the colour too. Base and Button are both set because it depends on the
// style, and on whether the box can be typed into, which of them fills it.
void setBackground(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Base, colour);
        palette.setColor(group, QPalette::Button, colour);
    }
    // A locked box still shows its text plainly.
    palette.setColor(QPalette::Disabled, QPalette::Text, palette.color(QPalette::Active, QPalette::Text));
    palette.setColor(QPalette::Disabled, QPalette::ButtonText,
                     palette.color(QPalette::Active, QPalette::ButtonText));
    widget->setPalette(palette);
}

QLabel* picture(QWidget* parent, const char* name, const char* resource, int left)
{
    auto* image = placed<QLabel>(parent, name, left, 60, 480, 480);
    image->setPixmap(QPixmap(QString::fromLatin1(resource)));
    // Stretches the image to the 480 by 480 twip square whatever its own size, without keeping its
    // proportions.
    image->setScaledContents(true);
    return image;
}

} // namespace

ReportSelectionScreen::ReportSelectionScreen(AppContext& app, QWidget* parent)
    : QWidget(parent)
    , m_app(app)
{
    setObjectName(QStringLiteral("FrmReport2"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(twips(14475), twips(6000));
    setAutoFillBackground(true);
    setFont(namedFont(QStringLiteral("Arial"), 8.25));
    captionsOnFrameLines(this);

    picture(this, "Image3", ":/images/toolbar/duradevs.png", 240);
    picture(this, "Image5", ":/images/toolbar/print.png", 5040);
    picture(this, "Image2", ":/images/toolbar/birthday.png", 9840);
    // The controls must exist before the font loop below and before load(), which uses controls of
    // all three frames.
    buildDetailsFrame();
    buildFieldFrame();
    buildExperienceFrame();
    // Style-sheet polishing does not pass the screen's font on to its
    // controls: give it to each of them.
    for (QWidget* control : findChildren<QWidget*>())
        control->setFont(font());
    load();
}

ReportSelectionScreen::~ReportSelectionScreen() = default;

void ReportSelectionScreen::buildDetailsFrame()
{
    auto* frame = placed<QGroupBox>(this, "Frame2", 120, 600, 4695, 5295);
    frame->setTitle(tr("Details Option"));

    m_optAll = placedOption(frame, "optAll", detailCaption(DetailOption::All), 360, 600, 2280);
    m_optSub = placedOption(frame, "optSub", detailCaption(DetailOption::Subject), 360, 1100, 2280);
    m_subjectHint =
        label(frame, "Label6", tr("Minimum 3 Characters"), 2520, 960, 1935, 255, LabelRed, Qt::AlignHCenter);
    m_txtSub = placed<QLineEdit>(frame, "txtSub", 2640, 1200, 1455, 285);
    m_txtSub->setAccessibleName(tr("Subject name"));
    m_subjectCaption =
        label(frame, "Label2", tr("(Subject Name)"), 2520, 1485, 1695, 255, {}, Qt::AlignHCenter);
    m_optReligion =
        placedOption(frame, "optReligion", detailCaption(DetailOption::Religion), 360, 1840, 2280);
    m_cmbReligion = typingList(frame, "cmbReligion", 2640, 1880);
    m_optCivil = placedOption(frame, "optCivil", detailCaption(DetailOption::Civil), 360, 2460, 2280);
    m_cmbCivil = typingList(frame, "cmbCivil", 2640, 2465);
    m_optGrade = placedOption(frame, "optGrade", detailCaption(DetailOption::Grade), 360, 3080, 2280);
    m_cmbGrade = typingList(frame, "cmbGrade", 2640, 3050);
    m_optEduQua = placedOption(frame, "optEduQua", detailCaption(DetailOption::EduQua), 360, 3580, 2280);
    m_cmbEduQua = typingList(frame, "cmbEduQua", 2640, 3635);
    m_optProQua = placedOption(frame, "optProQua", detailCaption(DetailOption::ProQua), 360, 4200, 2280);
    m_cmbProQua = typingList(frame, "cmbProQua", 2640, 4220);
    // "No details option chosen yet": part of the group, never seen.
    m_optNone = placedOption(frame, "Option3", {}, 3480, 4920, 255);
    m_optNone->hide();
    //: What a screen reader calls the print button of the details options.
    auto* command2 = printButton(frame, "Command2", 3120, 4800, tr("Print details list"));

    auto* group = new QButtonGroup(frame);
    const std::array<std::pair<QRadioButton*, DetailOption>, 7> options = {{
        {m_optAll, DetailOption::All},
        {m_optSub, DetailOption::Subject},
        {m_optReligion, DetailOption::Religion},
        {m_optCivil, DetailOption::Civil},
        {m_optGrade, DetailOption::Grade},
        {m_optEduQua, DetailOption::EduQua},
        {m_optProQua, DetailOption::ProQua},
    }};
    for (const auto& [button, chosen] : options) {
        group->addButton(button);
        connect(button, &QRadioButton::toggled, this, [this, chosen = chosen](bool on) {
            if (on)
                detailOptionChosen(chosen);
        });
    }
    group->addButton(m_optNone);
    m_optNone->setChecked(true);

    connect(m_txtSub, &QLineEdit::textChanged, this, [this] { m_subjectHeading.clear(); });
    connect(command2, &QPushButton::clicked, this, &ReportSelectionScreen::printDetails);
}

void ReportSelectionScreen::buildFieldFrame()
{
    auto* frame = placed<QGroupBox>(this, "Frame4", 4920, 600, 4695, 5295);
    frame->setTitle(tr("Field Select"));

    //: An option: the list of every teacher with the three fields chosen below.
    m_optWhole = placedOption(frame, "Option1", tr("Whole Selection"), 240, 600, 1935);
    //: An option: the list of every teacher (or of one sex) with the one field chosen first below.
    m_optIndividual = placedOption(frame, "Option2", tr("Individual Selection"), 2280, 600, 2295);
    //: An option: the ruled sheet on which every teacher signs.
    m_optSignatureSheet = placedOption(frame, "Option12", tr("Signature Sheet"), 240, 960, 1935);
    //: An option: the ruled list of every teacher. "Duradev" is this program's word for a teacher or staff
    //: member of the register.
    m_optTeacherList = placedOption(frame, "Option13", tr("Duradev List"), 2280, 960, 2295);
    label(frame, "Label3", tr("Fields"), 360, 1560, 720, 315, LabelBlue);

    auto* combo1 = placed<QComboBox>(frame, "Combo1", 1200, 1560, 2055, 315);
    //: A field every field list prints: the teacher's number. "Duradev" is this program's word for a
    //: teacher or staff member of the register.
    combo1->addItem(tr("Duradevl Number"));
    auto* combo2 = placed<QComboBox>(frame, "Combo2", 1200, 2040, 2055, 315);
    //: A field every field list prints: the teacher's name.
    combo2->addItem(tr("Duradev Name"));
    for (QComboBox* shown : {combo1, combo2}) {
        shown->setEnabled(false);
        setBackground(shown, ComboGrey);
    }

    const std::array<const char*, 3> comboNames = {"cmb1", "cmb2", "cmb3"};
    const std::array<const char*, 3> holderNames = {"Text1", "Text2", "Text3"};
    for (int i = 0; i < 3; ++i) {
        const int top = 2400 + 480 * i;
        // The column holders sit behind the combos and are never seen.
        m_columnHolders[std::size_t(i)] =
            placed<QLineEdit>(frame, holderNames[std::size_t(i)], 1440, top, 1455, 285);
        m_columnHolders[std::size_t(i)]->hide();
        QComboBox* combo = typingList(frame, comboNames[std::size_t(i)], 1200, top, 2055, 315);
        m_fieldCombos[std::size_t(i)] = combo;
        //: What a screen reader calls the first, second and third field list; %1 is its number.
        hiddenCaptionFor(combo, tr("Field %1").arg(i + 1));
        // Only choosing an item (mouse or arrow keys) changes the column.
        connect(combo, &QComboBox::activated, this, [this, i] { fieldComboChosen(i); });
    }

    m_sexFrame = placed<QGroupBox>(frame, "Frame1", 3360, 2115, 1080, 1140);
    m_optMale = placedOption(m_sexFrame, "Option7", tr("Male"), 60, 120, 960);
    m_optFemale = placedOption(m_sexFrame, "Option8", tr("Female"), 60, 480, 960);
    //: An option: teachers of both sexes.
    m_optBothSexes = placedOption(m_sexFrame, "Option9", tr("All"), 60, 840, 960);
    for (QRadioButton* sex : {m_optMale, m_optFemale, m_optBothSexes})
        sex->setToolTip(sex->text());

    //: What a screen reader calls the print buttons of the field options.
    const QString printFieldList = tr("Print field list");
    m_printWhole = printButton(frame, "Command3", 3120, 4800, printFieldList);
    m_printSheet = printButton(frame, "Command4", 3120, 4800, printFieldList);
    m_printIndividual = printButton(frame, "Command5", 3120, 4800, printFieldList);
    connect(m_printWhole, &QPushButton::clicked, this, &ReportSelectionScreen::printWholeSelection);
    connect(m_printSheet, &QPushButton::clicked, this, &ReportSelectionScreen::printTeacherSheet);
    connect(m_printIndividual, &QPushButton::clicked, this, &ReportSelectionScreen::printIndividualSelection);

    auto* group = new QButtonGroup(frame);
    for (QRadioButton* button : {m_optWhole, m_optIndividual, m_optSignatureSheet, m_optTeacherList}) {
        group->addButton(button);
        connect(button, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                fieldOptionChosen();
        });
    }
}

void ReportSelectionScreen::buildExperienceFrame()
{
    auto* frame = placed<QGroupBox>(this, "Frame6", 9720, 600, 4695, 5295);
    //: The title of the frame of experience lists and salary increments.
    frame->setTitle(tr("Experience "));

    auto* frame3 = placed<QGroupBox>(frame, "Frame3", 240, 480, 4215, 1215);
    frame3->setTitle(tr("Salary Increment"));
    m_optThisMonth = placedOption(frame3, "Option10", tr("This Month"), 240, 240, 1290);
    m_optSelectMonth = placedOption(frame3, "Option11", tr("Select Month"), 240, 600, 1410);
    m_monthName = label(frame3, "Label9", {}, 1560, 300, 1695, 255, LabelDarkRed);
    m_cmbSalID = typingList(frame3, "cmbSalID", 1680, 600, 1335, 315);
    //: A button: shows the teachers whose salary increment falls in the month chosen.
    auto* command9 = graphicalButton(frame, "Command9", tr("&Increment Date "), 3000, 1720, 1455, 375);
    connect(command9, &QPushButton::clicked, this, &ReportSelectionScreen::showIncrements);

    m_experienceCaption = label(frame, "Label8", {}, 960, 2400, 3135, 255, LabelBlue, Qt::AlignHCenter);
    m_optLife = placedOption(frame, "Option4", experienceCaption(ExperienceKind::Life), 360, 2760, 3000);
    m_optService =
        placedOption(frame, "Option5", experienceCaption(ExperienceKind::Service), 360, 3120, 3000);
    m_optCurrentSchool =
        placedOption(frame, "Option6", experienceCaption(ExperienceKind::CurrentSchool), 360, 3600, 3000);
    m_cmbExp = typingList(frame, "cmbExp", 360, 4080, 855, 315);
    hiddenCaptionFor(m_cmbExp, tr("Experience from (years, at least)"));
    label(frame, "Label5", QStringLiteral(">="), 1230, 4080, 330, 315);
    m_experienceShortName = label(frame, "Label1", {}, 1560, 4080, 1455, 255, LabelBlue, Qt::AlignHCenter);
    label(frame, "Label19", QStringLiteral(" <"), 3030, 4080, 450, 315);
    m_cmbExp1 = typingList(frame, "cmbExp1", 3480, 4080, 855, 315);
    hiddenCaptionFor(m_cmbExp1, tr("Experience to (years, less than)"));
    //: What a screen reader calls the print button of the experience lists.
    auto* command7 = printButton(frame, "Command7", 1920, 4800, tr("Print experience list"));
    connect(command7, &QPushButton::clicked, this, &ReportSelectionScreen::printExperience);
    auto* exit = graphicalButton(frame, "Command1", tr("E&xit"), 3480, 4800, 1095, 375);
    connect(exit, &QPushButton::clicked, this, &ReportSelectionScreen::exitScreen);
    pressOnEscape(this, exit);

    auto* kinds = new QButtonGroup(frame);
    for (QRadioButton* button : {m_optLife, m_optService, m_optCurrentSchool}) {
        kinds->addButton(button);
        connect(button, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                experienceOptionChosen();
        });
    }
    auto* months = new QButtonGroup(frame3);
    for (QRadioButton* button : {m_optThisMonth, m_optSelectMonth}) {
        months->addButton(button);
        connect(button, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                monthOptionChosen();
        });
    }
}

void ReportSelectionScreen::load()
{
    try {
        // Read once on opening, so that a database that cannot give the lists is known at once.
        openDetailList(m_app.database(), m_records, DetailOption::All, {});
    } catch (const DbError& error) {
        // The screen stays usable; a print tells the user what went wrong.
        qCWarning(lcReports) << "report screen could not open the database:" << error.description();
    }

    namespace offered = teacher_lists::selection;
    fill(m_cmbGrade, offered::grades());
    fill(m_cmbEduQua, offered::eduQualifications());
    fill(m_cmbProQua, offered::proQualifications());
    fill(m_cmbReligion, offered::religions());
    fill(m_cmbCivil, offered::civilStatuses());
    for (QWidget* hidden :
         std::initializer_list<QWidget*>{m_subjectHint, m_txtSub, m_cmbReligion, m_cmbCivil, m_subjectCaption,
                                         m_cmbEduQua, m_cmbGrade, m_cmbProQua})
        hidden->hide();

    for (int i = 0; i < 3; ++i) {
        QList<std::pair<QString, QVariant>> fields;
        for (const QString& name : fieldNames(i))
            fields.append({fieldCaption(name), name});
        fill(m_fieldCombos[std::size_t(i)], fields);
    }
    QList<std::pair<QString, QVariant>> months;
    for (int month = 1; month <= 12; ++month)
        months.append({tr(monthNames[std::size_t(month - 1)]), month});
    //: The last item of the month list: no month, so the increment list shows nobody.
    months.append({tr("None"), 0});
    fill(m_cmbSalID, months);
    m_cmbSalID->setEditText(monthPrompt());
    m_cmbSalID->hide();

    m_txtSub->clear();
    m_cmbReligion->clearEditText();

    for (int i = 0; i < 3; ++i) {
        m_fieldCombos[std::size_t(i)]->setCurrentIndex(i);
        fieldComboChosen(i);
    }

    m_optWhole->setChecked(true); // Whole Selection: Command3 shown, the combos unlocked

    m_optLife->setChecked(true);
    fill(m_cmbExp, [] {
        QStringList years;
        for (int i = 0; i <= 65; ++i)
            years.append(QString::number(i));
        return years;
    }());
    fill(m_cmbExp1, [] {
        QStringList years;
        for (int i = 1; i <= 65; ++i)
            years.append(QString::number(i));
        return years;
    }());

    // "This Month" keeps meaning the month the screen was opened in.
    const QDate today = Clock::today();
    m_thisMonth = today.month();
    m_monthName->setText(localDateText(today, QStringLiteral("MMMM")));
    m_optThisMonth->setChecked(true);
}

// Reads the choice back from the buttons, so no second copy of it has to be kept in step. None is
// what remains when the hidden button is the checked one.
DetailOption ReportSelectionScreen::detailOption() const
{
    if (m_optAll->isChecked())
        return DetailOption::All;
    if (m_optSub->isChecked())
        return DetailOption::Subject;
    if (m_optReligion->isChecked())
        return DetailOption::Religion;
    if (m_optCivil->isChecked())
        return DetailOption::Civil;
    if (m_optGrade->isChecked())
        return DetailOption::Grade;
    if (m_optEduQua->isChecked())
        return DetailOption::EduQua;
    if (m_optProQua->isChecked())
        return DetailOption::ProQua;
    return DetailOption::None;
}

// Shows the input that belongs to the option and hides the others. Texts left in hidden boxes of
// other options do no harm to a print, as printDetails() reads only the box of the current option.
void ReportSelectionScreen::detailOptionChosen(DetailOption option)
{
    const bool subject = option == DetailOption::Subject;
    m_subjectHint->setVisible(subject);
    m_txtSub->setVisible(subject);
    m_subjectCaption->setVisible(subject);
    m_cmbReligion->setVisible(option == DetailOption::Religion);
    m_cmbCivil->setVisible(option == DetailOption::Civil);
    m_cmbGrade->setVisible(option == DetailOption::Grade);
    m_cmbEduQua->setVisible(option == DetailOption::EduQua);
    m_cmbProQua->setVisible(option == DetailOption::ProQua);

    if (subject) {
        // Comes after the box is made visible, so that the user can type over the old subject at
        // once. Subject and Religion clear each other's text; the other options keep what was
        // entered. The return leaves m_subjectHeading alone, while every other option clears it.
        m_txtSub->setFocus();
        m_txtSub->selectAll();
        m_cmbReligion->clearEditText();
        return;
    }
    if (option == DetailOption::Religion)
        m_txtSub->clear();
    m_subjectHeading.clear();
}

// Takes the text from the one box that belongs to the option; for All and None it stays empty.
// checkDetailPrint() sees option and text first, and if it returns a message, that is shown and no
// report is made.
void ReportSelectionScreen::printDetails()
{
    const DetailOption option = detailOption();
    QString text;
    switch (option) {
    case DetailOption::Subject:
        text = m_txtSub->text();
        break;
    case DetailOption::Religion:
        text = m_cmbReligion->currentText();
        break;
    case DetailOption::Civil:
        text = m_cmbCivil->currentText();
        break;
    case DetailOption::Grade:
        text = m_cmbGrade->currentText();
        break;
    case DetailOption::EduQua:
        text = m_cmbEduQua->currentText();
        break;
    case DetailOption::ProQua:
        text = m_cmbProQua->currentText();
        break;
    case DetailOption::All:
    case DetailOption::None:
        break;
    }
    if (const std::optional<DetailMessage> warning = checkDetailPrint(option, text)) {
        showMessage(this, warning->text, warning->title, MsgButtons::Ok, MsgIcon::Warning);
        return;
    }

    // Capturing by reference is sound here because previewList() calls the function before it
    // returns; option and text are locals and would be gone if it were kept for later.
    previewList(detailCaption(option), [&](Connection& db) {
        return makeDetailReport(db, m_records, option, text, m_subjectHeading, m_app.schoolName(),
                                m_app.logoPath());
    });
}

void ReportSelectionScreen::previewList(const QString& title,
                                        const std::function<report::Report(Connection&)>& make)
{
    try {
        m_lastPreview = ReportPreview::open(make(connection()), window(), &connection());
    } catch (const DbError& error) {
        // An empty list here would read as "no teachers": say what happened instead.
        //: %1 is the database's own description of the failure.
        showMessage(this, tr("The list could not be read from the database.\n%1").arg(error.description()),
                    title, MsgButtons::Ok, MsgIcon::Critical);
    }
}

// Asks the application each time instead of keeping a reference. The callers do this inside a try
// for DbError, and new ones should too.
Connection& ReportSelectionScreen::connection()
{
    return m_app.database();
}

SchoolFrame ReportSelectionScreen::school() const
{
    return {m_app.schoolName(), m_app.logoPath()};
}

void ReportSelectionScreen::setComboLocked(QComboBox* combo, bool locked)
{
    combo->setEnabled(!locked);
    // The unlocked colour comes from the application's palette for combo boxes, not from the combo
    // itself: its own palette may already hold the pink from an earlier lock, and reading it back
    // would leave the box pink.
    setBackground(combo,
                  locked ? Pink : QApplication::palette(combo).color(QPalette::Active, QPalette::Base));
}

void ReportSelectionScreen::fieldOptionChosen()
{
    const bool whole = m_optWhole->isChecked();
    const bool individual = m_optIndividual->isChecked();
    m_printWhole->setVisible(whole);
    m_printIndividual->setVisible(individual);
    m_printSheet->setVisible(!whole && !individual);
    setComboLocked(m_fieldCombos[0], !whole && !individual);
    setComboLocked(m_fieldCombos[1], !whole);
    setComboLocked(m_fieldCombos[2], !whole);
    if (individual) {
        if (showsSex(m_fieldCombos[0])) {
            m_sexFrame->show();
            m_optBothSexes->setChecked(true);
        }
    } else {
        m_sexFrame->hide();
    }
}

void ReportSelectionScreen::fieldComboChosen(int index)
{
    QComboBox* combo = m_fieldCombos[std::size_t(index)];
    const QString column = fieldColumn(shownFieldName(combo));
    if (!column.isEmpty()) {
        m_fieldColumns[std::size_t(index)] = column;
        m_columnHolders[std::size_t(index)]->setText(column);
    }
    if (index == 0 && m_optIndividual->isChecked() && showsSex(combo)) {
        m_sexFrame->show();
        m_optBothSexes->setChecked(true);
    } else {
        m_sexFrame->hide();
    }
}

ChosenField ReportSelectionScreen::chosenField(int index) const
{
    const QComboBox* combo = m_fieldCombos[std::size_t(index)];
    return {combo->currentText(), m_fieldColumns[std::size_t(index)], shownFieldName(combo)};
}

void ReportSelectionScreen::printWholeSelection()
{
    for (const QComboBox* combo : m_fieldCombos) {
        if (combo->currentText().isEmpty()) {
            showMessage(this, tr("Please select Field"));
            return;
        }
    }
    const std::array<ChosenField, 3> fields = {chosenField(0), chosenField(1), chosenField(2)};
    previewList(m_optWhole->text(),
                [&](Connection& db) { return makeWholeSelection(db, m_records, fields, school()); });
}

void ReportSelectionScreen::printIndividualSelection()
{
    const ChosenField field = chosenField(0);
    QString sex; // every teacher; else the value stored in the register, in English
    if (showsSex(m_fieldCombos[0])) {
        if (m_optMale->isChecked())
            sex = QStringLiteral("Male");
        else if (m_optFemale->isChecked())
            sex = QStringLiteral("Female");
    }
    previewList(m_optIndividual->text(),
                [&](Connection& db) { return makeIndividualSelection(db, m_records, field, sex, school()); });
}

void ReportSelectionScreen::printTeacherSheet()
{
    const SheetKind kind = m_optTeacherList->isChecked() ? SheetKind::TeacherList : SheetKind::SignatureSheet;
    previewList(m_optTeacherList->isChecked() ? m_optTeacherList->text() : m_optSignatureSheet->text(),
                [&](Connection& db) { return makeTeacherSheet(db, m_records, kind, school()); });
}

ExperienceKind ReportSelectionScreen::experienceKind() const
{
    if (m_optService->isChecked())
        return ExperienceKind::Service;
    if (m_optCurrentSchool->isChecked())
        return ExperienceKind::CurrentSchool;
    // Life also covers the case that no button is checked, so callers get a usable kind at any
    // time.
    return ExperienceKind::Life;
}

void ReportSelectionScreen::experienceOptionChosen()
{
    m_experienceCaption->setText(experienceCaption(experienceKind()));
    m_experienceShortName->setText(experienceShortName(experienceKind()));
}

void ReportSelectionScreen::printExperience()
{
    const YearRange range{m_cmbExp->currentText(), m_cmbExp1->currentText()};
    if (!range.isValid()) {
        showMessage(this, tr("Invalid Range"), tr("Error Selection"), MsgButtons::Ok, MsgIcon::Warning);
        m_cmbExp->clearEditText();
        m_cmbExp1->clearEditText();
        return;
    }
    const ExperienceKind kind = experienceKind();
    previewList(experienceCaption(kind), [&](Connection& db) {
        return makeExperienceList(db, m_records, kind, range, Clock::today(), school());
    });
}

// The month's name and the list of months take turns: the name for This Month, the list for Select
// Month.
void ReportSelectionScreen::monthOptionChosen()
{
    const bool select = m_optSelectMonth->isChecked();
    m_cmbSalID->setVisible(select);
    m_monthName->setVisible(!select);
}

void ReportSelectionScreen::showIncrements()
{
    const bool selectMonth = m_optSelectMonth->isChecked();
    const QString asked = m_cmbSalID->currentText();
    if (selectMonth && asked == monthPrompt()) {
        showMessage(this, tr("Please select month"), tr("Month Error"));
        return;
    }
    // By the month's number, so that the names of the list find the months
    // whatever the workstation's language; "None" finds nobody. A month's
    // English name typed finds it too.
    const QVariant listed = shownItemData(m_cmbSalID);
    const int month = !selectMonth       ? m_thisMonth
                      : listed.isValid() ? listed.toInt()
                                         : monthOfEnglishName(asked);

    QList<IncrementEntry> entries;
    try {
        entries = readIncrements(connection(), month);
    } catch (const DbError& error) {
        //: %1 is the database's own description of the failure.
        showMessage(
            this, tr("The increment list could not be read from the database.\n%1").arg(error.description()),
            tr("Salary Increment"), MsgButtons::Ok, MsgIcon::Critical);
        return;
    }
    QWidget* area = m_app.screenArea();
    IncrementListScreen* list = IncrementListScreen::openIn(area);
    if (!list)
        list = new IncrementListScreen(area);
    list->showEntries(entries);
}

void ReportSelectionScreen::exitScreen()
{
    // The toolbar is released before close(), because WA_DeleteOnClose has the screen deleted once
    // it has closed.
    m_app.unlockToolbar();
    close();
}

} // namespace rb

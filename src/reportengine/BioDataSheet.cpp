#include "BioDataSheet.h"

#include "data/ProgramFolder.h"
#include "reportengine/PictureFile.h"
#include "reportengine/PlacedControls.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLoggingCategory>
#include <array>
#include <exception>

Q_LOGGING_CATEGORY(lcBioData, "rollbook.reports.biodata")

namespace rb {
namespace {

using namespace report;

const FontSpec SchoolFont{QStringLiteral("Arial"), 14.0, true};
const FontSpec TitleFont{QStringLiteral("Arial"), 12.0, true};
const FontSpec NameBarFont{QStringLiteral("Arial"), 12.0, true};
const FontSpec CaptionFont{QStringLiteral("Arial"), 9.0, true};
const FontSpec ValueFont{QStringLiteral("Arial"), 9.0};
const FontSpec FooterFont{QStringLiteral("Arial"), 8.0};

constexpr int Width = 10515;
constexpr int CaptionLeft = 576;
constexpr int ValueLeft = 3312;
constexpr int RowHeight = 285;

// One row of the form: a caption (none for the address lines that follow
// the first; marked for translation, context "BioDataSheet") and the value
// label beside it, with the box it prints.
struct FormRow
{
    int top;
    const char* caption;
    const char* captionText;
    int captionWidth;
    const char* value;
    int valueWidth;
    const char* box;
};

const std::array<FormRow, 19> formRows = {{
    {1296, "Label2", QT_TRANSLATE_NOOP("BioDataSheet", "Name with Initials"), 1875, "Label28", 4755,
     "txtFName"},
    //: A caption of the bio-data sheet: the names that the initials stand for.
    {1872, "Label24", QT_TRANSLATE_NOOP("BioDataSheet", "Denoted by  Initials"), 1875, "Label25", 3030,
     "txtIName"},
    {2592, "Label49", QT_TRANSLATE_NOOP("BioDataSheet", "Salary Sheet No"), 1590, "Label50", 1005,
     "txtSalNo"},
    {3024, "Label3", QT_TRANSLATE_NOOP("BioDataSheet", "Permenent Address"), 2595, "Label29", 2760,
     "txtAdd1"},
    {3456, nullptr, nullptr, 0, "Label30", 2730, "txtAdd2"},
    {3888, nullptr, nullptr, 0, "Label4", 2730, "txtAdd3"},
    {4896, "Label5", QT_TRANSLATE_NOOP("BioDataSheet", "Sex"), 2163, "Label31", 2760, "cmbSex"},
    {5472, "Label11", QT_TRANSLATE_NOOP("BioDataSheet", "Civil Status"), 2175, "Label34", 2760, "cmbCivil"},
    {6048, "Label14", QT_TRANSLATE_NOOP("BioDataSheet", "Date of Birth"), 2175, "Label35", 2760, "dptDOB"},
    {6624, "Label15", QT_TRANSLATE_NOOP("BioDataSheet", "Email"), 2175, "Label36", 2760, "txtEmail"},
    //: A caption of the bio-data sheet: national identity card number.
    {7200, "Label8", QT_TRANSLATE_NOOP("BioDataSheet", "NIC Number"), 1740, "Label32", 2760, "txtNIC"},
    {7776, "Label9", QT_TRANSLATE_NOOP("BioDataSheet", "Religion"), 1740, "Label33", 2760, "cmbReligion"},
    //: A caption of the bio-data sheet: the first (home) phone number.
    {8352, "Label16", QT_TRANSLATE_NOOP("BioDataSheet", "Phone No 1"), 2175, "Label37", 1875, "txtPhone"},
    //: A caption of the bio-data sheet: the second phone number (the mobile); "11" stands for "II".
    {8928, "Label17", QT_TRANSLATE_NOOP("BioDataSheet", "Phone No 11"), 1875, "Label38", 1875, "txtMobile"},
    {9504, "Label22", QT_TRANSLATE_NOOP("BioDataSheet", "First Appoinment Date"), 2175, "Label41", 2295,
     "dtpEntDate"},
    {10080, "Label23", QT_TRANSLATE_NOOP("BioDataSheet", "Appointed Subjects"), 2010, "Label42", 2295,
     "txtApSub"},
    //: A caption of the bio-data sheet: educational qualification, abbreviated.
    {10656, "Label18", QT_TRANSLATE_NOOP("BioDataSheet", "Edu; Qualification"), 2175, "Label39", 2295,
     "cmbEdQ"},
    //: A caption of the bio-data sheet: professional qualification, abbreviated.
    {11232, "Label21", QT_TRANSLATE_NOOP("BioDataSheet", "Prof; Qualification"), 2010, "Label40", 2295,
     "cmbProQ"},
    // The school's row: its value is not a box of the screen.
    {720, "Label48", QT_TRANSLATE_NOOP("BioDataSheet", "School Name"), 2160, "Label47", 4752, nullptr},
}};

const QString ReportHeader = QStringLiteral("Section4");
const QString PageHeader = QStringLiteral("Section2");

QString translated(const char* text)
{
    return QCoreApplication::translate("BioDataSheet", text);
}

Control caption(const FormRow& row)
{
    Control label = placedLabel(row.caption, CaptionLeft, row.top, row.captionWidth, RowHeight, CaptionFont,
                                translated(row.captionText));
    label.untranslated = QString::fromLatin1(row.captionText);
    return label;
}

// A silver band across the page between groups of rows.
Control band(const char* name, int top, int height)
{
    return placedShape(name, 0, top, Width, height, colours::Silver, colours::Silver);
}

// The teacher's photograph: none for "N/A" (or no path at all), the picture
// file itself, or when that file is gone the default picture for the sex,
// the female one only for "Female" exactly. A file that is there but cannot
// be read prints no picture.
QImage photograph(const QString& path, const QString& sex, const ProgramFolder& folder)
{
    if (path.isEmpty() || path == QLatin1String("N/A"))
        return {};
    if (QFileInfo::exists(path))
        return readPictureFile(path, true);
    return readPictureFile(folder.defaultPicture(sex == QLatin1String("Female")), true);
}

} // namespace

const QStringList& bioDataBoxes()
{
    static const QStringList boxes = [] {
        QStringList names = {QStringLiteral("cmbTitle"), QStringLiteral("txtPicture")};
        for (const FormRow& row : formRows) {
            if (row.box)
                names.append(QString::fromLatin1(row.box));
        }
        return names;
    }();
    return boxes;
}

Layout bioDataLayout()
{
    Layout layout;
    layout.name = QStringLiteral("DRBio");
    //: The window title of the bio-data sheet's preview and the sheet's own title.
    layout.previewTitle = QCoreApplication::translate("BioDataSheet", "Bio Data");
    //: What a screen reader calls the bio-data sheet (a teacher's details on one page), its print job
    //: and the file name proposed for it.
    layout.spokenTitle = QCoreApplication::translate("BioDataSheet", "Bio-data sheet");
    layout.recordedName = QStringLiteral("Bio-data sheet");
    layout.width = Width;
    layout.band(Section::ReportHeader).height = 1590;
    layout.band(Section::PageHeader).height = 11517;
    layout.band(Section::Detail).height = 0;
    layout.band(Section::PageFooter).height = 285;
    layout.band(Section::ReportFooter).height = 0;

    layout.band(Section::ReportHeader).controls = {
        placedImage("Image3", 144, 0, 1440, 1440, ImageFit::Stretch),
        placedLabel("Label10", 1440, 0, 8355, 420, SchoolFont, {}, Align::Centre),
        placedLabel("Label13", 3456, 576, 4320, 285, TitleFont, {}, Align::Centre),
        placedLabel("Label12", 1440, 1008, 8352, 300, TitleFont, {}, Align::Centre),
        placedLine("Line3", 0, 1584, Width),
    };

    std::vector<Control>& form = layout.band(Section::PageHeader).controls;
    Control nameBar = placedLabel("Label43", 0, 0, 10509, 435, NameBarFont, {}, Align::Centre);
    nameBar.backColor = colours::LightGrey;
    form.push_back(nameBar);
    form.push_back(band("Shape1", 2304, 285));
    form.push_back(band("Shape2", 4320, 300));
    for (const FormRow& row : formRows) {
        if (row.caption)
            form.push_back(caption(row));
        form.push_back(placedLabel(row.value, ValueLeft, row.top, row.valueWidth, RowHeight, ValueFont));
    }
    // The frame first, so that the photograph lies over it.
    form.push_back(placedShape("Shape3", 8064, 328, 1860, 1875, colours::Black));
    form.push_back(placedImage("Image1", 8208, 472, 1590, 1590, ImageFit::Stretch));

    Control date = placedLabel("Label19", 6480, 0, 2025, 285, FooterFont, QStringLiteral("%D"), Align::Left,
                               colours::Grey);
    date.shrinkToFit = true; // the long date of some languages is wider than the box
    layout.band(Section::PageFooter).controls = {
        placedLine("Line1", 144, 0, 9075),
        //: Page footer: followed by the page's number.
        placedLabel("Label6", 432, 0, 1155, 285, FooterFont,
                    QCoreApplication::translate("BioDataSheet", "Page Number"), Align::Left, colours::Silver),
        placedLabel("Label20", 1584, 0, 570, 285, FooterFont, QStringLiteral("%p"), Align::Left,
                    colours::Silver),
        placedLabel("Label7", 2880, 0, 2730, 285, FooterFont, QStringLiteral("Quillmark"), Align::Centre,
                    colours::OrangeBrown),
        date,
    };
    return layout;
}

report::Report makeBioDataSheet(const BioDataTexts& texts, const QString& schoolName, const QString& logoPath,
                                const ProgramFolder& folder, report::ReportRows rows)
{
    Layout layout = bioDataLayout();
    try {
        layout.setText(PageHeader, QStringLiteral("Label43"),
                       texts.value(QStringLiteral("cmbTitle")) + QLatin1Char(' ') +
                           texts.value(QStringLiteral("txtFName")));
        for (const FormRow& row : formRows) {
            layout.setText(PageHeader, QString::fromLatin1(row.value),
                           row.box ? texts.value(QString::fromLatin1(row.box)) : schoolName);
        }
        layout.setText(ReportHeader, QStringLiteral("Label10"), schoolName);
        layout.setText(ReportHeader, QStringLiteral("Label12"),
                       QCoreApplication::translate("BioDataSheet", "Bio Data"));
        layout.loadImage(ReportHeader, QStringLiteral("Image3"), logoPath);
        layout.setImage(PageHeader, QStringLiteral("Image1"),
                        photograph(texts.value(QStringLiteral("txtPicture")),
                                   texts.value(QStringLiteral("cmbSex")), folder));
    } catch (const std::exception& error) {
        // The sheet is shown with what was set; nothing is said to the user.
        qCWarning(lcBioData) << "filling the bio-data sheet stopped:" << error.what();
    }
    return makeReport(std::move(layout), std::move(rows));
}

} // namespace rb

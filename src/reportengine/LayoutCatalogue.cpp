#include "LayoutCatalogue.h"

#include <QCoreApplication>
#include <stdexcept>

// The layouts are data: each is one LayoutSpec below, made of rows that say
// where each control stands. The frame shared by the lists (report header,
// page footer) is written once per layout as one row of positions. Adding a
// layout means adding a spec to `catalogue()`.
//
// Their texts are written in English and marked for translation (context
// "ReportLayouts"); the catalogue keeps them so, and each copy handed out is
// translated into the language shown (see layoutByName()).

namespace rb::report {
namespace {

using S = Section;

// Fonts of the lists.
const FontSpec SchoolFont{QStringLiteral("Arial"), 14.0, true};
const FontSpec TitleFont{QStringLiteral("Arial"), 10.0, true};
const FontSpec SubtitleFont{QStringLiteral("Arial"), 9.0, true};
const FontSpec CountFont{QStringLiteral("Arial"), 8.0};
const FontSpec HeadingFont{QStringLiteral("Arial"), 7.5, true};
const FontSpec BodyFont{QStringLiteral("Arial"), 7.5};

struct ControlSpec
{
    Section section;
    Control control;
};

struct LayoutSpec
{
    const char* name;
    const char* previewTitle;
    int width;
    std::array<int, SectionCount> heights; // report header, page header, detail, page footer, report footer
    std::vector<std::vector<ControlSpec>> parts;
};

// Rows of a layout.

ControlSpec label(S section, const char* name, int left, int top, int width, int height, const QString& text,
                  Align align = Align::Left, QColor colour = colours::Black, FontSpec font = BodyFont)
{
    Control c;
    c.kind = ControlKind::Label;
    c.name = QString::fromLatin1(name);
    c.left = left;
    c.top = top;
    c.width = width;
    c.height = height;
    c.text = text;
    c.align = align;
    c.foreColor = colour;
    c.font = std::move(font);
    return {section, c};
}

ControlSpec field(const char* name, const char* column, int left, int width, Align align = Align::Left,
                  QColor colour = colours::Black)
{
    Control c;
    c.kind = ControlKind::Field;
    c.name = QString::fromLatin1(name);
    c.column = QString::fromLatin1(column);
    c.left = left;
    c.width = width;
    c.height = 285;
    c.align = align;
    c.foreColor = colour;
    c.font = BodyFont;
    return {S::Detail, c};
}

// A horizontal line (height 0) or a vertical one (width 0).
ControlSpec line(S section, const char* name, int left, int top, int width, int height)
{
    Control c;
    c.kind = ControlKind::Line;
    c.name = QString::fromLatin1(name);
    c.left = left;
    c.top = top;
    c.width = width;
    c.height = height;
    return {section, c};
}

ControlSpec image(S section, const char* name, int left, int top, int width, int height)
{
    Control c;
    c.kind = ControlKind::Image;
    c.name = QString::fromLatin1(name);
    c.left = left;
    c.top = top;
    c.width = width;
    c.height = height;
    return {section, c};
}

// A column heading of the page header: blue, at Top 0.
ControlSpec heading(const char* name, const char* text, int left, int width, int height = 285,
                    Align align = Align::Left)
{
    return label(S::PageHeader, name, left, 0, width, height, QString::fromLatin1(text), align, colours::Blue,
                 HeadingFont);
}

ControlSpec wide(ControlSpec row)
{
    row.control.font.pointSize = 8.0;
    return row;
}

// A text that is printed whole on one line, smaller when it is wider than
// its box.
ControlSpec shrinking(ControlSpec row)
{
    row.control.shrinkToFit = true;
    return row;
}

// The report header of the lists: logo, school line, title line, count and
// subtitle line, each given as name, Left and Width.
struct Placed
{
    const char* name;
    int left;
    int width;
};

std::vector<ControlSpec> listHeader(Placed school, Placed title, Placed count, Placed subtitle,
                                    int subtitleHeight = 300)
{
    return {
        image(S::ReportHeader, "Image3", 144, 0, 1305, 1440),
        label(S::ReportHeader, school.name, school.left, 0, school.width, 420, {}, Align::Centre,
              colours::Black, SchoolFont),
        label(S::ReportHeader, title.name, title.left, 576, title.width, 285, {}, Align::Centre,
              colours::Black, TitleFont),
        label(S::ReportHeader, count.name, count.left, 576, count.width, 285, {}, Align::Right,
              colours::Black, CountFont),
        label(S::ReportHeader, subtitle.name, subtitle.left, 1008, subtitle.width, subtitleHeight, {},
              Align::Centre, colours::Black, SubtitleFont),
    };
}

// The page footer: "Page Number", the page number, the product name and the
// print date, all at Top 0 and 285 high, under a rule along the top edge
// (ruleWidth 0: no rule).
std::vector<ControlSpec> pageFooter(int pageLabel, int pageNumber, int product, int date, int dateWidth,
                                    int ruleLeft, int ruleWidth)
{
    std::vector<ControlSpec> rows = {
        label(S::PageFooter, "Label6", pageLabel, 0, 1155, 285,
              //: Page footer: followed by the page's number.
              QString::fromLatin1(QT_TRANSLATE_NOOP("ReportLayouts", "Page Number")), Align::Left,
              colours::Silver),
        label(S::PageFooter, "Label20", pageNumber, 0, 570, 285, QStringLiteral("%p"), Align::Left,
              colours::Silver),
        label(S::PageFooter, "Label7", product, 0, 2730, 285, QStringLiteral("Rollbook"), Align::Centre,
              colours::OrangeBrown),
        // The long date of some languages and days is wider than the box.
        shrinking(label(S::PageFooter, "Label19", date, 0, dateWidth, 285, QStringLiteral("%D"), Align::Left,
                        colours::Grey)),
    };
    if (ruleWidth > 0)
        rows.push_back(line(S::PageFooter, "Line1", ruleLeft, 0, ruleWidth, 0));
    return rows;
}

// A field of more than one line: its text wraps within the box.
ControlSpec lines(ControlSpec row, int height)
{
    row.control.height = height;
    return row;
}

// A field of the detail band that prints its whole text, its row as tall as
// the text needs.
ControlSpec growing(ControlSpec row)
{
    row.control.grows = true;
    return row;
}

// The rule under the column headings.
ControlSpec headingRule(int left, int width, int top)
{
    return line(S::PageHeader, "Line2", left, top, width, 0);
}

const Align C = Align::Centre;

std::vector<LayoutSpec> catalogue()
{
    std::vector<LayoutSpec> specs;

    specs.push_back(
        {"DR2",
         "DR2",
         9720,
         {1680, 615, 285, 285, 390},
         {
             listHeader({"Label12", 1440, 8193}, {"Label13", 3600, 3888}, {"Label14", 8496, 1155},
                        {"Label8", 1440, 8208}, 285),
             pageFooter(576, 1728, 3888, 7632, 2025, 0, 9075),
             {
                 //: Column heading: the teacher's number. "Duradev" is this program's word for a teacher or
                 //: staff member of the register.
                 heading("Heading1", QT_TRANSLATE_NOOP("ReportLayouts", "Duradev NO"), 0, 864, 435, C),
                 //: Column heading: the teacher's name. "Duradev" is this program's word for a teacher or
                 //: staff member of the register.
                 heading("Heading2", QT_TRANSLATE_NOOP("ReportLayouts", "Duradev Name"), 1008, 1440),
                 //: Column heading: date of birth.
                 heading("Heading3", QT_TRANSLATE_NOOP("ReportLayouts", "DOB"), 4176, 720),
                 //: Column heading: the teacher's service grade. "Duradev" is this program's word for a
                 //: teacher or staff member.
                 heading("Heading4", QT_TRANSLATE_NOOP("ReportLayouts", "Duradev Grade"), 5328, 1155, 435),
                 heading("Heading5", QT_TRANSLATE_NOOP("ReportLayouts", "Appointed Subject"), 6480, 1005,
                         570),
                 //: Column heading: national identity card number.
                 heading("Heading6", QT_TRANSLATE_NOOP("ReportLayouts", "NIC No"), 7632, 720, 570),
                 heading("Heading7", QT_TRANSLATE_NOOP("ReportLayouts", "Present Subject"), 8640, 1020, 435),
                 headingRule(144, 9504, 576),
                 field("TeaNo", "TeaNo", 0, 864, C),
                 field("Title", "Title", 1008, 435),
                 field("FName", "FName", 1440, 2736),
                 field("DOB", "DOB", 4176, 1140),
                 field("TGrade", "TGrade", 5328, 1155),
                 field("ApoSub", "ApoSub", 6480, 1155),
                 field("NIC", "NIC", 7632, 1008), // ends where the next column begins
                 field("PresSub", "PresSub", 8640, 1020),
             },
         }});

    specs.push_back(
        {"DR3",
         "DR3",
         9660,
         {1605, 675, 315, 285, 429},
         {
             listHeader({"Label12", 1440, 7926}, {"Label13", 3600, 3456}, {"Label14", 8208, 1155},
                        {"Label10", 1440, 7920}),
             pageFooter(576, 1728, 3744, 7344, 2025, 144, 9075),
             {
                 //: Column heading: the teacher's number, abbreviated.
                 heading("Heading1", QT_TRANSLATE_NOOP("ReportLayouts", "Tea: NO"), 0, 720, 435),
                 heading("Heading2", QT_TRANSLATE_NOOP("ReportLayouts", "Duradev Name"), 1008, 1440),
                 heading("Heading3", QT_TRANSLATE_NOOP("ReportLayouts", "Duradev Grade"), 3600, 864, 576),
                 //: Column heading: the subject the teacher teaches now, abbreviated.
                 heading("Heading4", QT_TRANSLATE_NOOP("ReportLayouts", "Present Sub"), 4752, 1005, 570),
                 heading("Heading5", QT_TRANSLATE_NOOP("ReportLayouts", "Education Qualification"), 6048,
                         1140, 435),
                 heading("Heading6", QT_TRANSLATE_NOOP("ReportLayouts", "Professional Qualification"), 7344,
                         1290, 435),
                 heading("Heading7", QT_TRANSLATE_NOOP("ReportLayouts", "Appointed Subject"), 8640, 1020,
                         570),
                 headingRule(144, 9504, 576),
                 field("TeaNo", "TeaNo", 0, 1008, C, colours::Red),
                 field("Title", "Title", 1008, 435),
                 field("FName", "FName", 1440, 2025),
                 field("TGrade", "TGrade", 3600, 1152),
                 field("PresSub", "PresSub", 4752, 1290),
                 field("EdQ", "EdQ", 6048, 1296),
                 field("ProQ", "ProQ", 7344, 1140),
                 field("ApoSub", "ApoSub", 8640, 1020),
             },
         }});

    specs.push_back(
        {"DR4",
         "DR4",
         9225,
         {1575, 576, 300, 285, 270},
         {
             listHeader({"Label12", 1296, 7920}, {"Label13", 3600, 3456}, {"Label14", 8064, 1155},
                        {"Label10", 1440, 7776}),
             pageFooter(576, 1728, 3744, 6768, 2025, 1008, 7776),
             {
                 heading("Heading1", QT_TRANSLATE_NOOP("ReportLayouts", "Tea: NO"), 0, 720, 288),
                 heading("Heading2", QT_TRANSLATE_NOOP("ReportLayouts", "Duradev Name"), 1008, 1440),
                 heading("Heading3", QT_TRANSLATE_NOOP("ReportLayouts", "Present Subject"), 3600, 1005, 435),
                 heading("Heading4", QT_TRANSLATE_NOOP("ReportLayouts", "Mobile No"), 4608, 1155),
                 heading("Heading5", QT_TRANSLATE_NOOP("ReportLayouts", "DOB"), 5760, 855),
                 //: Column heading: male or female.
                 heading("Heading6", QT_TRANSLATE_NOOP("ReportLayouts", "Sex"), 6768, 1020),
                 heading("Heading7", QT_TRANSLATE_NOOP("ReportLayouts", "Education Qualification"), 7776,
                         1305, 435),
                 headingRule(0, 9075, 432),
                 field("TeaNo", "TeaNo", 0, 1008, C, colours::Red),
                 field("Title", "Title", 1008, 435),
                 field("FName", "FName", 1440, 2160),
                 field("PresSub", "PresSub", 3600, 1005),
                 field("Mobile", "Mobile", 4608, 1155),
                 field("DOB", "DOB", 5760, 1008),
                 field("Sex", "Sex", 6768, 720),
                 field("EdQ", "EdQ", 7776, 1020),
             },
         }});

    specs.push_back(
        {"DR5",
         "DR5",
         9366,
         {1650, 576, 285, 285, 357},
         {
             listHeader({"Label13", 1296, 7920}, {"Label14", 3600, 3312}, {"Label15", 8064, 1155},
                        {"Label12", 1440, 7776}),
             pageFooter(720, 1872, 4032, 7056, 1725, 144, 9075),
             {
                 heading("Heading1", QT_TRANSLATE_NOOP("ReportLayouts", "Tea: NO"), 0, 720),
                 heading("Heading2", QT_TRANSLATE_NOOP("ReportLayouts", "Duradev Name"), 864, 1440),
                 heading("Heading3", QT_TRANSLATE_NOOP("ReportLayouts", "Mobile"), 3888, 1155),
                 heading("Heading4", QT_TRANSLATE_NOOP("ReportLayouts", "Phone"), 5040, 864),
                 heading("Heading5", QT_TRANSLATE_NOOP("ReportLayouts", "DOB"), 6192, 720),
                 //: Column heading: the date of the teacher's first appointment, abbreviated.
                 heading("Heading6", QT_TRANSLATE_NOOP("ReportLayouts", "First Appoin: Date"), 7200, 1155,
                         435),
                 //: Column heading: the subject the teacher teaches now, abbreviated.
                 heading("Heading7", QT_TRANSLATE_NOOP("ReportLayouts", "Present Sub: I"), 8496, 870, 576),
                 headingRule(0, 9210, 576),
                 field("TeaNo", "TeaNo", 0, 864, C, colours::Red),
                 field("Title", "Title", 864, 435),
                 field("FName", "FName", 1296, 2592),
                 field("Mobile", "Mobile", 3888, 864),
                 field("Phone", "Phone", 5040, 1008),
                 field("DOB", "DOB", 6192, 870),
                 field("FApoDate", "FApoDate", 7200, 1155),
                 field("PresSub", "PresSub", 8496, 870),
             },
         }});

    specs.push_back(
        {"DR7",
         "DR7",
         9225,
         {1635, 630, 285, 285, 300},
         {
             listHeader({"Label10", 1440, 7638}, {"Label13", 3744, 3168}, {"Label14", 8064, 1005},
                        {"Label12", 1584, 7488}),
             pageFooter(432, 1584, 3744, 7056, 2025, 144, 9075),
             {
                 heading("Heading1", QT_TRANSLATE_NOOP("ReportLayouts", "Tea: NO"), 0, 864, 288),
                 heading("Heading2", QT_TRANSLATE_NOOP("ReportLayouts", "Duradev Name"), 1008, 1440),
                 heading("Heading3", QT_TRANSLATE_NOOP("ReportLayouts", "First Appoin: Date"), 3744, 1152,
                         432),
                 //: Column heading: the subject the teacher teaches now, abbreviated.
                 heading("Heading4", QT_TRANSLATE_NOOP("ReportLayouts", "Pres: Subject"), 5040, 870, 435),
                 heading("Heading5", QT_TRANSLATE_NOOP("ReportLayouts", "Date of Birth"), 5904, 855, 435),
                 heading("Heading6", QT_TRANSLATE_NOOP("ReportLayouts", "Professional Qualification"), 6768,
                         1290, 435),
                 heading("Heading7", QT_TRANSLATE_NOOP("ReportLayouts", "Education Qualification"), 8064,
                         1152, 435),
                 headingRule(0, 9216, 576),
                 field("TeaNo", "TeaNo", 0, 1008, C, colours::Red),
                 // Ends where the name begins; a title wider than that is set smaller.
                 shrinking(field("Title", "Title", 1008, 288)),
                 field("FName", "FName", 1296, 2445),
                 field("FApoDate", "FApoDate", 3744, 1152),
                 field("PresSub", "PresSub", 5040, 864), // ends where the next column begins
                 field("DOB", "DOB", 5904, 864),         // ends where the next column begins
                 field("ProQ", "ProQ", 6768, 1155),
                 field("EdQ", "EdQ", 8064, 1020),
             },
         }});

    specs.push_back(
        {"DR8",
         "DR8",
         9240,
         {1635, 720, 285, 285, 300},
         {
             listHeader({"Label10", 1296, 7776}, {"Label13", 2592, 5040}, {"Label14", 7776, 1155},
                        {"Label12", 1440, 7632}),
             pageFooter(432, 1584, 3744, 7056, 2025, 144, 9075),
             {
                 heading("Heading1", QT_TRANSLATE_NOOP("ReportLayouts", "Tea: NO"), 0, 720, 288),
                 heading("Heading2", QT_TRANSLATE_NOOP("ReportLayouts", "Duradev Name"), 1008, 1440),
                 heading("Heading3", QT_TRANSLATE_NOOP("ReportLayouts", "First Appoin: Date"), 3024, 1155,
                         435),
                 heading("Heading4", QT_TRANSLATE_NOOP("ReportLayouts", "DOB"), 4464, 1155, 435),
                 heading("Heading5", QT_TRANSLATE_NOOP("ReportLayouts", "Duradev Grade"), 5760, 870, 570),
                 heading("Heading6", QT_TRANSLATE_NOOP("ReportLayouts", "Professional  Qualification"), 6768,
                         1155, 570),
                 heading("Heading7", QT_TRANSLATE_NOOP("ReportLayouts", "Educational Qualification"), 8064,
                         1155, 570),
                 headingRule(0, 9210, 720),
                 field("TeaNo", "TeaNo", 0, 870, C, colours::Red),
                 field("Title", "Title", 1008, 435),
                 field("FName", "FName", 1440, 1584), // ends where the next column begins
                 field("FApoDate", "FApoDate", 3024, 1155),
                 field("DOB", "DOB", 4464, 855),
                 field("TGrade", "TGrade", 5760, 1005),
                 field("ProQ", "ProQ", 6768, 1155),
                 field("EdQ", "EdQ", 8064, 1005),
             },
         }});

    // The three right-hand headings and fields are set for every print.
    specs.push_back(
        {"DR19",
         "DR19",
         9795,
         {1575, 450, 285, 285, 1050},
         {
             listHeader({"Label10", 1728, 7920}, {"Label13", 3600, 4320}, {"Label14", 8496, 1155},
                        {"Label12", 2016, 7485}),
             pageFooter(432, 1584, 3600, 7488, 2025, 144, 9075),
             {
                 heading("Heading1", QT_TRANSLATE_NOOP("ReportLayouts", "Tea: NO"), 432, 720),
                 heading("Heading2", QT_TRANSLATE_NOOP("ReportLayouts", "Duradev Name"), 1872, 1875),
                 heading("Label8", "", 4464, 1725, 435),
                 heading("Label2", "", 6192, 1440, 435),
                 heading("Label5", "", 8208, 1440, 435),
                 headingRule(0, 9792, 432),
                 field("TeaNo", "TeaNo", 0, 1152, C),
                 field("Title", "Title", 1440, 432),
                 field("FName", "FName", 1872, 2592), // ends where the next column begins
                 field("Text4", "", 4464, 1728),
                 field("Text6", "", 6192, 1725),
                 field("Text2", "", 8208, 1440),
             },
         }});

    // The right-hand heading and field are set for every print.
    specs.push_back(
        {"DR191",
         "DR191",
         9735,
         {1515, 495, 285, 285, 1050},
         {
             listHeader({"Label10", 1296, 8208}, {"Label13", 3600, 3744}, {"Label14", 8352, 1155},
                        {"Label12", 1440, 8064}),
             pageFooter(432, 1584, 3888, 7488, 2025, 144, 9075),
             {
                 heading("Heading1", QT_TRANSLATE_NOOP("ReportLayouts", "Tea: NO"), 0, 720, 432),
                 heading("Heading2", QT_TRANSLATE_NOOP("ReportLayouts", "Duradev Name"), 1584, 2160, 288),
                 heading("Label8", "", 7344, 1575),
                 headingRule(0, 9363, 432),
                 field("TeaNo", "TeaNo", 288, 570, C),
                 field("Title", "Title", 864, 576),
                 field("FName", "FName", 1440, 3300),
                 field("Text4", "", 7344, 1575),
             },
         }});

    // A ruled sheet: a boxed line per teacher with number, name, date and
    // signature cells.
    specs.push_back(
        {"DR61",
         QT_TRANSLATE_NOOP("ReportLayouts", "Signature Sheet"),
         9360,
         {1800, 291, 360, 285, 285},
         {
             {
                 image(S::ReportHeader, "Image3", 0, 144, 1440, 1434),
                 label(S::ReportHeader, "Label11", 1584, 0, 7500, 435, {}, C, colours::Black, SchoolFont),
                 label(S::ReportHeader, "Label7", 3456, 576, 3750, 432,
                       QString::fromLatin1(QT_TRANSLATE_NOOP("ReportLayouts", "Signature Sheet")), C,
                       colours::Black, TitleFont),
                 label(S::ReportHeader, "Label5", 7632, 720, 1575, 285, {}, Align::Left, colours::Black,
                       CountFont),
                 label(S::ReportHeader, "Label12", 1584, 1152, 6048, 285, {}, C, colours::Black,
                       SubtitleFont),
                 shrinking(label(S::ReportHeader, "Label8", 6624, 1440, 2595, 285, QStringLiteral("%D"),
                                 Align::Left, colours::Grey)),
             },
             pageFooter(432, 1584, 3312, 6480, 2580, 0, 0),
             {
                 //: Column heading of the signature sheet: the teacher's number, abbreviated.
                 heading("Label1", QT_TRANSLATE_NOOP("ReportLayouts", "Teach:  No"), 0, 1008),
                 heading("Label2", QT_TRANSLATE_NOOP("ReportLayouts", "Duradev Name"), 1584, 2160),
                 //: Column heading of the signature sheet: the date the teacher signs on.
                 heading("Label3", QT_TRANSLATE_NOOP("ReportLayouts", "Date"), 5328, 585),
                 //: Column heading of the signature sheet: the cell the teacher signs in.
                 heading("Label4", QT_TRANSLATE_NOOP("ReportLayouts", "Signature"), 7776, 1005),
                 line(S::PageHeader, "Line14", 0, 0, 9345, 0),
                 line(S::PageHeader, "Line1", 0, 288, 9360, 0),
                 line(S::PageHeader, "Line6", 0, 288, 9345, 0),
                 line(S::PageHeader, "Line12", 1008, 0, 0, 291),
                 line(S::PageHeader, "Line10", 4752, 0, 0, 285),
                 line(S::PageHeader, "Line11", 6336, 0, 0, 285),
                 field("Text1", "TeaNo", 0, 1008, C, colours::Red),
                 field("Text2", "FName", 1152, 3600),
                 line(S::Detail, "Line8", 1008, 0, 0, 360),
                 line(S::Detail, "Line4", 4752, 0, 0, 360),
                 line(S::Detail, "Line5", 6336, 0, 0, 360),
                 line(S::Detail, "Line2", 0, 350, 9345, 0),
             },
         }});

    // One of the three date fields is coloured for every print.
    specs.push_back(
        {"DR171",
         "DR171",
         9900,
         {1470, 795, 285, 285, 1050},
         {
             listHeader({"Label10", 1584, 7344}, {"Label13", 3024, 4320}, {"Label14", 7920, 1155},
                        {"Label12", 1728, 6915}),
             pageFooter(432, 1584, 3600, 7488, 2025, 144, 9075),
             {
                 // Headings one point larger than in the other lists, so that the
                 // blanks after "DOB" push "(Life Experience)" onto its own line.
                 wide(heading("Heading1", QT_TRANSLATE_NOOP("ReportLayouts", "Tea: NO"), 0, 720, 432)),
                 wide(heading("Heading2", QT_TRANSLATE_NOOP("ReportLayouts", "Duradev Name"), 1296, 1875)),
                 // Ends where the next heading begins.
                 wide(
                     heading("Heading3",
                             //: Column heading: date of birth, then the years since it. The blanks push the
                             //: words in brackets onto a line of their own.
                             QT_TRANSLATE_NOOP("ReportLayouts", "DOB                      (Life Experience)"),
                             3312, 1584, 435)),
                 wide(heading("Heading4",
                              //: Column heading: the date of the first appointment, then the years of service
                              //: since it.
                              QT_TRANSLATE_NOOP("ReportLayouts", "First Appoin: Date (Servive Experience )"),
                              4896, 2010, 435)),
                 wide(heading("Heading5",
                              //: Column heading: the date of appointment to this school, then the years
                              //: at this school since it.
                              QT_TRANSLATE_NOOP("ReportLayouts",
                                                "Current School Appo: Date (Current School  Experience)"),
                              7200, 2580, 570)),
                 headingRule(0, 9360, 576),
                 field("TeaNo", "TeaNo", 0, 1296, C, colours::DarkRed),
                 field("FName", "FName", 1296, 2304), // ends where the next column begins
                 field("Text2", "DOB", 3600, 855),
                 field("Text4", "FApoDate", 5472, 1290),
                 field("Text5", "ADTSchool", 7776, 1290),
             },
         }});

    // The history of changes: one entry per row, as tall as its texts need.
    specs.push_back(
        {"History",
         QT_TRANSLATE_NOOP("ReportLayouts", "History of changes"),
         9720,
         {1680, 615, 585, 285, 390},
         {
             listHeader({"Label12", 1440, 8193}, {"Label13", 3600, 3888}, {"Label14", 8496, 1155},
                        {"Label8", 1440, 8208}, 285),
             pageFooter(576, 1728, 3888, 7632, 2025, 0, 9075),
             {
                 //: Column heading of the history of changes: the date and time of the change.
                 heading("Heading1", QT_TRANSLATE_NOOP("ReportLayouts", "When"), 0, 1224),
                 //: Column heading of the history of changes: the person who made the change.
                 heading("Heading2", QT_TRANSLATE_NOOP("ReportLayouts", "Who"), 1296, 936),
                 //: Column heading of the history of changes: the computer the change was made on.
                 heading("Heading3", QT_TRANSLATE_NOOP("ReportLayouts", "Workstation"), 2304, 936),
                 //: Column heading of the history of changes: the kind of change.
                 heading("Heading4", QT_TRANSLATE_NOOP("ReportLayouts", "What"), 3312, 1224),
                 //: Column heading of the history of changes: the register of serving or of left teachers.
                 heading("Heading5", QT_TRANSLATE_NOOP("ReportLayouts", "Register"), 4608, 792),
                 //: Column heading of the history of changes: the teacher's number (not the word "no").
                 heading("Heading6", QT_TRANSLATE_NOOP("ReportLayouts", "No"), 5472, 504),
                 heading("Heading7", QT_TRANSLATE_NOOP("ReportLayouts", "Changes and details"), 6048, 3672),
                 headingRule(0, 9720, 576),
                 growing(lines(field("At", "At", 0, 1224), 570)),
                 growing(lines(field("Who", "Who", 1296, 936), 570)),
                 growing(lines(field("Workstation", "Workstation", 2304, 936), 570)),
                 growing(lines(field("Event", "Event", 3312, 1224), 570)),
                 growing(field("Register", "Register", 4608, 792)),
                 growing(field("TeacherNo", "TeacherNo", 5472, 504)),
                 growing(lines(field("Details", "Details", 6048, 3672), 570)),
             },
         }});

    return specs;
}

Layout build(const LayoutSpec& spec)
{
    Layout layout;
    layout.name = QString::fromLatin1(spec.name);
    layout.previewTitle = QString::fromLatin1(spec.previewTitle);
    layout.width = spec.width;
    for (int i = 0; i < SectionCount; ++i)
        layout.bands[std::size_t(i)].height = spec.heights[std::size_t(i)];
    for (const auto& part : spec.parts) {
        for (const ControlSpec& row : part)
            layout.band(row.section).controls.push_back(row.control);
    }
    return layout;
}

const std::vector<Layout>& layouts()
{
    static const std::vector<Layout> built = [] {
        std::vector<Layout> result;
        for (const LayoutSpec& spec : catalogue())
            result.push_back(build(spec));
        return result;
    }();
    return built;
}

QString translated(const QString& text)
{
    return QCoreApplication::translate("ReportLayouts", text.toUtf8().constData());
}

// A copy of a catalogue layout in the language shown: the preview title and
// the layout's own label texts translated, each label keeping its English
// text for the spreadsheet export. Print codes, the product name and the
// codes that name the lists are not marked, so they stay as they are.
Layout translatedCopy(Layout layout)
{
    layout.previewTitle = translated(layout.previewTitle);
    for (Band& band : layout.bands) {
        for (Control& control : band.controls) {
            if (control.kind != ControlKind::Label || control.textSource != TextSource::Layout ||
                control.text.isEmpty())
                continue;
            control.untranslated = control.text;
            control.text = translated(control.text);
        }
    }
    return layout;
}

} // namespace

QStringList layoutNames()
{
    QStringList names;
    for (const Layout& layout : layouts())
        names.append(layout.name);
    return names;
}

Layout layoutByName(const QString& name)
{
    for (const Layout& layout : layouts()) {
        if (layout.name.compare(name, Qt::CaseInsensitive) == 0)
            return translatedCopy(layout);
    }
    throw std::out_of_range("no report layout named " + name.toStdString());
}

} // namespace rb::report

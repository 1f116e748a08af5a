#include "DetailReports.h"

#include "data/RecordSet.h"
#include "reportengine/LayoutCatalogue.h"
#include "reportengine/ListFrame.h"

#include <QCoreApplication>
#include <array>

namespace rb {
namespace {

// How one list is filled; its rows come from openDetailList(). The caption
// is marked for translation (context "DetailReports").
struct DetailList
{
    DetailOption option;
    const char* caption;
    const char* layout;
    FrameLabels frame;
};

const std::array<DetailList, 7> lists = {{
    //: Caption of a details option and title of its list: every teacher. "Duradev" is this program's
    //: word for a teacher or staff member of the register.
    {DetailOption::All,
     QT_TRANSLATE_NOOP("DetailReports", "Duradev Details"),
     "DR2",
     {"Label12", "Label13", "Label14", "Label8"}},
    //: Caption of a details option and title of its list: the teachers of the present subject typed.
    {DetailOption::Subject,
     QT_TRANSLATE_NOOP("DetailReports", "Subject Details (Present)"),
     "DR3",
     {"Label12", "Label13", "Label14", "Label10"}},
    {DetailOption::Religion,
     QT_TRANSLATE_NOOP("DetailReports", "Religion"),
     "DR4",
     {"Label12", "Label13", "Label14", "Label10"}},
    {DetailOption::Civil,
     QT_TRANSLATE_NOOP("DetailReports", "Civil Status"),
     "DR5",
     {"Label13", "Label14", "Label15", "Label12"}},
    //: Caption of a details option and title of its list: the teachers of one service grade.
    {DetailOption::Grade,
     QT_TRANSLATE_NOOP("DetailReports", "Duradev Grade"),
     "DR7",
     {"Label10", "Label13", "Label14", "Label12"}},
    {DetailOption::EduQua,
     QT_TRANSLATE_NOOP("DetailReports", "Educational Qualification"),
     "DR8",
     {"Label10", "Label13", "Label14", "Label12"}},
    {DetailOption::ProQua,
     QT_TRANSLATE_NOOP("DetailReports", "Professional Qualification"),
     "DR8",
     {"Label10", "Label13", "Label14", "Label12"}},
}};

const DetailList& listOf(DetailOption option)
{
    for (const DetailList& list : lists) {
        if (list.option == option)
            return list;
    }
    throw std::out_of_range("no details list for this option");
}

QString translated(const char* text)
{
    return QCoreApplication::translate("DetailReports", text);
}

// The arguments go in at one pass, so that a "%2" typed in the first is
// printed as typed.
QString subtitle(DetailOption option, const QString& text, const QString& subjectHeading,
                 const QString& school)
{
    switch (option) {
    case DetailOption::All:
        //: Subtitle of the list of every teacher; %1 is the school's name.
        return QCoreApplication::translate("DetailReports", "All Duradevs - %1").arg(school);
    case DetailOption::Subject:
        //: Subtitle of a list; %1 is the present subject (as stored) or the civil status chosen, %2 the
        //: school's name.
        return QCoreApplication::translate("DetailReports", "%1 Duradevs - %2").arg(subjectHeading, school);
    case DetailOption::Religion:
        //: Subtitle of the list of one religion; %1 is the religion as chosen ("Buddhist"), %2 the
        //: school's name.
        return QCoreApplication::translate("DetailReports", "%1s List - %2").arg(text, school);
    case DetailOption::Civil:
        return QCoreApplication::translate("DetailReports", "%1 Duradevs - %2").arg(text, school);
    case DetailOption::Grade:
        //: Subtitle of the list of one grade; %1 is the grade as chosen ("SLTS I"), %2 the school's name.
        return QCoreApplication::translate("DetailReports", "%1- Duradevs - %2").arg(text, school);
    case DetailOption::EduQua:
    case DetailOption::ProQua:
        //: Subtitle of the list of one qualification; %1 is the qualification as chosen ("BSc"), %2 the
        //: school's name.
        return QCoreApplication::translate("DetailReports", "%1 - Holders - %2").arg(text, school);
    case DetailOption::None:
        break;
    }
    return {};
}

} // namespace

QString detailCaption(DetailOption option)
{
    return option == DetailOption::None ? QString() : translated(listOf(option).caption);
}

std::optional<DetailMessage> checkDetailPrint(DetailOption option, const QString& text)
{
    // A text of blanks only is not empty: it is searched as typed.
    const bool empty = text.isEmpty();
    switch (option) {
    case DetailOption::None:
        return DetailMessage{QCoreApplication::translate("DetailReports", "Please select Details option"),
                             QCoreApplication::translate("DetailReports", "Error Selection")};
    case DetailOption::Subject:
        if (empty)
            return DetailMessage{QCoreApplication::translate("DetailReports", "Please Type Subject Name"),
                                 QCoreApplication::translate("DetailReports", "Error Subject")};
        break;
    case DetailOption::Religion:
        if (empty)
            return DetailMessage{
                QCoreApplication::translate("DetailReports", "Please select a religion from the list."),
                QCoreApplication::translate("DetailReports", "Error Religion")};
        break;
    case DetailOption::Civil:
        if (empty)
            return DetailMessage{
                QCoreApplication::translate("DetailReports", "Please select a civil status from the list."),
                QCoreApplication::translate("DetailReports", "Error Civil Status")};
        break;
    case DetailOption::Grade:
        if (empty)
            return DetailMessage{QCoreApplication::translate("DetailReports", "Please Select Duradev Grade "),
                                 QCoreApplication::translate("DetailReports", "Error Grade")};
        break;
    case DetailOption::EduQua:
        if (empty)
            return DetailMessage{
                QCoreApplication::translate("DetailReports", "Please Select Edu: Qualification "),
                QCoreApplication::translate("DetailReports", "Error Edu: Quali:")};
        break;
    case DetailOption::ProQua:
        if (empty)
            return DetailMessage{
                QCoreApplication::translate("DetailReports", "Please Select Pro: Qualification "),
                QCoreApplication::translate("DetailReports", "Error Pro: Quali:")};
        break;
    case DetailOption::All:
        break;
    }
    return std::nullopt;
}

report::Report makeDetailReport(Connection& db, RecordSet& records, DetailOption option, const QString& text,
                                QString& subjectHeading, const QString& schoolName, const QString& logoPath)
{
    const DetailList& list = listOf(option);
    openDetailList(db, records, option, text);
    if (option == DetailOption::Subject && records.recordCount() > 0)
        subjectHeading = records.text(QStringLiteral("PresSub"));

    report::Layout layout = report::layoutByName(QString::fromLatin1(list.layout));
    fillListFrame(layout, list.frame,
                  {schoolName, translated(list.caption), records.recordCount(),
                   subtitle(option, text, subjectHeading, schoolName), logoPath,
                   QString::fromLatin1(list.caption)});
    return report::makeReport(std::move(layout), report::ReportRows::fromRecordSet(records));
}

} // namespace rb

#include "DetailReports.h"

#include "data/RecordSet.h"
#include "reportengine/LayoutCatalogue.h"
#include "reportengine/ListFrame.h"

#include <array>

namespace rb {
namespace {

// How one list is filled; its rows come from openDetailList().
struct DetailList
{
    DetailOption option;
    const char* caption;
    const char* layout;
    FrameLabels frame;
};

const std::array<DetailList, 7> lists = {{
    {DetailOption::All, "Duradev Details", "DR2", {"Label12", "Label13", "Label14", "Label8"}},
    {DetailOption::Subject, "Subject Details (Present)", "DR3", {"Label12", "Label13", "Label14", "Label10"}},
    {DetailOption::Religion, "Religion", "DR4", {"Label12", "Label13", "Label14", "Label10"}},
    {DetailOption::Civil, "Civil Status", "DR5", {"Label13", "Label14", "Label15", "Label12"}},
    {DetailOption::Grade, "Duradev Grade", "DR7", {"Label10", "Label13", "Label14", "Label12"}},
    {DetailOption::EduQua, "Educational Qualification", "DR8", {"Label10", "Label13", "Label14", "Label12"}},
    {DetailOption::ProQua, "Professional Qualification", "DR8", {"Label10", "Label13", "Label14", "Label12"}},
}};

const DetailList& listOf(DetailOption option)
{
    for (const DetailList& list : lists) {
        if (list.option == option)
            return list;
    }
    throw std::out_of_range("no details list for this option");
}

QString subtitle(DetailOption option, const QString& text, const QString& subjectHeading,
                 const QString& school)
{
    switch (option) {
    case DetailOption::All:
        return QStringLiteral("All Duradevs - ") + school;
    case DetailOption::Subject:
        return subjectHeading + QStringLiteral(" Duradevs - ") + school;
    case DetailOption::Religion:
        return text + QStringLiteral("s List - ") + school;
    case DetailOption::Civil:
        return text + QStringLiteral(" Duradevs - ") + school;
    case DetailOption::Grade:
        return text + QStringLiteral("- Duradevs - ") + school;
    case DetailOption::EduQua:
    case DetailOption::ProQua:
        return text + QStringLiteral(" - Holders - ") + school;
    case DetailOption::None:
        break;
    }
    return {};
}

} // namespace

QString detailCaption(DetailOption option)
{
    return option == DetailOption::None ? QString() : QString::fromLatin1(listOf(option).caption);
}

std::optional<DetailMessage> checkDetailPrint(DetailOption option, const QString& text)
{
    // A text of blanks only is not empty: it is searched as typed.
    const bool empty = text.isEmpty();
    switch (option) {
    case DetailOption::None:
        return DetailMessage{QStringLiteral("Please select Details option"),
                             QStringLiteral("Error Selection")};
    case DetailOption::Subject:
        if (empty)
            return DetailMessage{QStringLiteral("Please Type Subject Name"), QStringLiteral("Error Subject")};
        break;
    case DetailOption::Religion:
        if (empty)
            return DetailMessage{QStringLiteral("Please select a religion from the list."),
                                 QStringLiteral("Error Religion")};
        break;
    case DetailOption::Civil:
        if (empty)
            return DetailMessage{QStringLiteral("Please select a civil status from the list."),
                                 QStringLiteral("Error Civil Status")};
        break;
    case DetailOption::Grade:
        if (empty)
            return DetailMessage{QStringLiteral("Please Select Duradev Grade "),
                                 QStringLiteral("Error Grade")};
        break;
    case DetailOption::EduQua:
        if (empty)
            return DetailMessage{QStringLiteral("Please Select Edu: Qualification "),
                                 QStringLiteral("Error Edu: Quali:")};
        break;
    case DetailOption::ProQua:
        if (empty)
            return DetailMessage{QStringLiteral("Please Select Pro: Qualification "),
                                 QStringLiteral("Error Pro: Quali:")};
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
                  {schoolName, QString::fromLatin1(list.caption), records.recordCount(),
                   subtitle(option, text, subjectHeading, schoolName), logoPath});
    return report::makeReport(std::move(layout), report::ReportRows::fromRecordSet(records));
}

} // namespace rb

/*
 * Builds made-up teacher rows and fills the DR2 list with them, so that tests can print a report
 * of known content; rows pass from sampleTeachers through sampleList into makeReport.
 */
#include "SampleList.h"

#include "reportengine/LayoutCatalogue.h"

namespace rb::test {

using namespace rb::report;

namespace {
const QStringList ListColumns = {"TeaNo", "Title", "FName", "TGrade", "NIC", "ApoSub", "PresSub", "DOB"};
}

ReportRows sampleTeachers(int count)
{
    std::vector<QVariantList> rows;
    // The values follow the order of ListColumns; row 7 is named Name0007x.
    for (int i = 1; i <= count; ++i)
        rows.push_back({i, "Mr.", QStringLiteral("Name%1x").arg(i, 4, 10, QLatin1Char('0')), "SLTS 2-I",
                        "N/A", "Maths", "Maths", "1980-07-31"});
    return ReportRows(ListColumns, std::move(rows), {"DOB"});
}

Report sampleList(ReportRows rows)
{
    Layout layout = layoutByName("DR2");
    layout.setText("Section4", "Label12", "Hill Side College");
    layout.setText("Section4", "Label13", "Duradev Details");
    // The count is read here because the last statement moves `rows` away.
    layout.setText("Section4", "Label14", QStringLiteral("%1 Record(s)").arg(rows.count()));
    layout.setText("Section4", "Label8", "All Duradevs - Hill Side College");
    layout.spokenTitle = QStringLiteral("Duradev Details list");
    return makeReport(std::move(layout), std::move(rows));
}

} // namespace rb::test

/*
 * Turns a chosen details option and its text into a printable report on the serving teachers. One
 * table holds the query, layout and label names of each option, and listOf() finds the entry that
 * makeDetailReport() works from. checkDetailPrint() should run first: it answers a missing option
 * or text with a message, where makeDetailReport() would throw for no option and run the query
 * with an empty text. The caller's record set is reopened on the query and supplies the rows, the
 * count and, for a subject, the heading.
 */
#include "DetailReports.h"

#include "data/RecordSet.h"
#include "reports/engine/LayoutCatalogue.h"

#include <array>

namespace rb {
namespace {

// How one list is queried and filled. Column names are fixed here; typed
// text reaches the query only as its one bound parameter.
struct DetailList
{
    // The key listOf() searches by, so the order of the table does not matter.
    DetailOption option;
    const char* caption;
    // Holds at most one "?"; makeDetailReport() binds a value for each option except All, so a
    // query changed here must keep to that.
    const char* sql;
    // The name given to layoutByName(). Two lists may share a layout, as both qualification lists
    // do with DR8.
    const char* layout;
    // Report-header labels: school line, title line, count, subtitle line.
    std::array<const char*, 4> frame;
};

// Each frame must name labels that exist in its own layout, as the same role has different labels
// from one layout to the next. Both sides of a comparison go through fold(), so the selection
// screen's "UnMarried" finds a stored "Unmarried".
const std::array<DetailList, 7> lists = {{
    {DetailOption::All,
     "Duradev Details",
     "SELECT Teano,Title,FName,Tgrade,NIC,ApoSub, Pressub,DOB  FROM tebio ORDER BY tebio.TeaNo;",
     "DR2",
     {"Label12", "Label13", "Label14", "Label8"}},
    // The typed text begins the subject: its own % and _ are matched as
    // themselves.
    {DetailOption::Subject,
     "Subject Details (Present)",
     "SELECT TeaNo, Title, FName, TGrade, PresSub, ApoSub, EdQ, ProQ FROM TeBio "
     "WHERE fold(PresSub) LIKE fold(?) ESCAPE '\\' ORDER BY TeaNo",
     "DR3",
     {"Label12", "Label13", "Label14", "Label10"}},
    {DetailOption::Religion,
     "Religion",
     "SELECT TeaNo, Title, FName, TGrade, DOB, Mobile, Sex, EdQ, PresSub FROM TeBio "
     "WHERE fold(Religion) = fold(?) ORDER BY TeaNo",
     "DR4",
     {"Label12", "Label13", "Label14", "Label10"}},
    {DetailOption::Civil,
     "Civil Status",
     "SELECT TeaNo, Title, FName, Mobile, Phone, TGrade, DOB, FApoDate, PresSub FROM TeBio "
     "WHERE fold(Civil) = fold(?) ORDER BY TeaNo",
     "DR5",
     {"Label13", "Label14", "Label15", "Label12"}},
    {DetailOption::Grade,
     "Duradev Grade",
     "SELECT TeaNo, Title, FName, TGrade, ProQ, DOB, EdQ, FApoDate, PresSub FROM TeBio "
     "WHERE fold(TGrade) = fold(?) ORDER BY TeaNo",
     "DR7",
     {"Label10", "Label13", "Label14", "Label12"}},
    {DetailOption::EduQua,
     "Educational Qualification",
     "SELECT TeaNo, Title, FName, TGrade, EdQ, ProQ, FApoDate, DOB FROM TeBio "
     "WHERE fold(EdQ) = fold(?) ORDER BY TeaNo",
     "DR8",
     {"Label10", "Label13", "Label14", "Label12"}},
    {DetailOption::ProQua,
     "Professional Qualification",
     "SELECT TeaNo, Title, FName, TGrade, EdQ, ProQ, FApoDate, DOB FROM TeBio "
     "WHERE fold(ProQ) = fold(?) ORDER BY TeaNo",
     "DR8",
     {"Label10", "Label13", "Label14", "Label12"}},
}};

const DetailList& listOf(DetailOption option)
{
    for (const DetailList& list : lists) {
        if (list.option == option)
            return list;
    }
    // Reached for None, which has no entry in the table.
    throw std::out_of_range("no details list for this option");
}

QString escapeLikePattern(const QString& text)
{
    QString escaped;
    for (const QChar c : text) {
        // The backslash is escaped too, or a typed one would act on the character after it. The
        // text "a_b%" becomes "a\_b\%". The character must stay the one named by ESCAPE in the
        // subject query.
        if (c == QLatin1Char('\\') || c == QLatin1Char('%') || c == QLatin1Char('_'))
            escaped += QLatin1Char('\\');
        escaped += c;
    }
    return escaped;
}

// For a school called S, the religion "Hindu" gives "Hindus List - S" and the qualification "BSc"
// gives "BSc - Holders - S". A subject uses the heading instead of the text, since the typed text
// may be only the beginning of the subject's name.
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
    // None is answered here because listOf() would throw for it.
    return option == DetailOption::None ? QString() : QString::fromLatin1(listOf(option).caption);
}

// Gives the message to show, or nothing when the report can be made. The text matters most for a
// subject: an empty one would become the pattern "%", which matches every teacher with a stored
// subject.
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
    // All takes no text, so there is nothing to check.
    case DetailOption::All:
        break;
    }
    return std::nullopt;
}

report::Report makeDetailReport(Connection& db, RecordSet& records, DetailOption option, const QString& text,
                                QString& subjectHeading, const QString& schoolName, const QString& logoPath)
{
    // Looked up first, so an option without a list throws before the caller's records are closed.
    const DetailList& list = listOf(option);
    QVariantList params;
    // The parameters must match the query's "?": none for All, one for the others. The "%" is
    // added after escaping so that it stays a wildcard: "Mat" is bound as "Mat%" and finds
    // "Mathematics".
    if (option == DetailOption::Subject)
        params.append(escapeLikePattern(text) + QLatin1Char('%'));
    else if (option != DetailOption::All)
        params.append(text);

    records.close();
    records.open(db, QString::fromLatin1(list.sql), params);
    // Takes the full subject name from the first teacher found, the one with the lowest number.
    // With no rows the caller's heading is kept, as there is no record to read.
    if (option == DetailOption::Subject && records.recordCount() > 0)
        subjectHeading = records.text(QStringLiteral("PresSub"));

    report::Layout layout = report::layoutByName(QString::fromLatin1(list.layout));
    const QString header = report::sectionName(report::Section::ReportHeader);
    layout.setText(header, QString::fromLatin1(list.frame[0]), schoolName);
    layout.setText(header, QString::fromLatin1(list.frame[1]), QString::fromLatin1(list.caption));
    // Needs the query to have run, as does the subtitle below, which uses the subject heading set
    // above.
    layout.setText(header, QString::fromLatin1(list.frame[2]),
                   QString::number(records.recordCount()) + QStringLiteral(" Record(s)"));
    layout.setText(header, QString::fromLatin1(list.frame[3]),
                   subtitle(option, text, subjectHeading, schoolName));
    layout.loadImage(header, QStringLiteral("Image3"), logoPath);
    // The layout is moved into the report, so all its labels and the logo must be set before this.
    return report::makeReport(std::move(layout), report::ReportRows::fromRecordSet(records));
}

} // namespace rb

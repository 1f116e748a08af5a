/*
 * Turns a list option into one fixed SQL statement with at most one bound value and opens the
 * caller's record set on it. The option picks the statement from a table, and a second time
 * decides how the typed text is bound: not at all, as it stands, or as an escaped prefix pattern.
 * A new option therefore has to agree with both places.
 */
#include "DetailLists.h"

#include "data/RecordSet.h"

#include <array>
#include <stdexcept>

namespace rb {
namespace {

// The query of each list. Column names are fixed here; typed text reaches
// the query only as its one bound parameter.
struct DetailQuery
{
    DetailOption option;
    const char* sql;
};

// The array size must equal the number of rows. A spare element would be zero-filled, which reads
// as DetailOption::None with a null query, and queryOf would return it instead of throwing.
const std::array<DetailQuery, 7> queries = {{
    {DetailOption::All,
     "SELECT Teano,Title,FName,Tgrade,NIC,ApoSub, Pressub,DOB  FROM tebio ORDER BY tebio.TeaNo;"},
    {DetailOption::Subject, "SELECT TeaNo, Title, FName, TGrade, PresSub, ApoSub, EdQ, ProQ FROM TeBio "
                            "WHERE fold(PresSub) LIKE fold(?) ESCAPE '\\' ORDER BY TeaNo"},
    {DetailOption::Religion, "SELECT TeaNo, Title, FName, TGrade, DOB, Mobile, Sex, EdQ, PresSub FROM TeBio "
                             "WHERE fold(Religion) = fold(?) ORDER BY TeaNo"},
    {DetailOption::Civil,
     "SELECT TeaNo, Title, FName, Mobile, Phone, TGrade, DOB, FApoDate, PresSub FROM TeBio "
     "WHERE fold(Civil) = fold(?) ORDER BY TeaNo"},
    {DetailOption::Grade, "SELECT TeaNo, Title, FName, TGrade, ProQ, DOB, EdQ, FApoDate, PresSub FROM TeBio "
                          "WHERE fold(TGrade) = fold(?) ORDER BY TeaNo"},
    {DetailOption::EduQua, "SELECT TeaNo, Title, FName, TGrade, EdQ, ProQ, FApoDate, DOB FROM TeBio "
                           "WHERE fold(EdQ) = fold(?) ORDER BY TeaNo"},
    {DetailOption::ProQua, "SELECT TeaNo, Title, FName, TGrade, EdQ, ProQ, FApoDate, DOB FROM TeBio "
                           "WHERE fold(ProQ) = fold(?) ORDER BY TeaNo"},
}};

const char* queryOf(DetailOption option)
{
    for (const DetailQuery& query : queries) {
        if (query.option == option)
            return query.sql;
    }
    throw std::out_of_range("no details list for this option");
}

QString escapeLikePattern(const QString& text)
{
    QString escaped;
    for (const QChar c : text) {
        if (c == QLatin1Char('\\') || c == QLatin1Char('%') || c == QLatin1Char('_'))
            escaped += QLatin1Char('\\');
        escaped += c;
    }
    return escaped;
}

} // namespace

void openDetailList(Connection& db, RecordSet& records, DetailOption option, const QString& text)
{
    // Looked up before the record set is closed, so an option without a query throws while
    // `records` is still as the caller left it.
    const QString sql = QString::fromLatin1(queryOf(option));
    QVariantList params;
    if (option == DetailOption::Subject)
        params.append(escapeLikePattern(text) + QLatin1Char('%'));
    else if (option != DetailOption::All)
        params.append(text);
    records.close();
    records.open(db, sql, params);
}

} // namespace rb

#pragma once

#include "registers/DetailLists.h"
#include "reportengine/Report.h"

#include <QString>
#include <optional>

namespace rb {

class Connection;
class RecordSet;

// The caption of the option on the screen, which is also the list's title.
QString detailCaption(DetailOption option);

struct DetailMessage
{
    QString text;
    QString title;
};

// The warning that stops a print, or none when the list can be printed.
// `text` is the subject text or the text of the option's combo, as shown.
std::optional<DetailMessage> checkDetailPrint(DetailOption option, const QString& text);

// Opens `records` on `db` with the option's list (see openDetailList()) and
// returns the list filled with the school's name, the title, subtitle, count
// and logo. For the subject list the present subject of
// the first row becomes `subjectHeading`; with no row it keeps its value.
// Raises DbError when the query fails.
report::Report makeDetailReport(Connection& db, RecordSet& records, DetailOption option, const QString& text,
                                QString& subjectHeading, const QString& schoolName, const QString& logoPath);

} // namespace rb

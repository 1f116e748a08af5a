/*
 * Turns history entries into rows of seven values, one row per entry in the order given, and joins
 * them with the "History" layout once its header is filled in.
 */
#include "HistoryReport.h"

#include "registers/HistoryText.h"
#include "reportengine/LayoutCatalogue.h"
#include "reportengine/ListFrame.h"

#include <QCoreApplication>

namespace rb {

report::Report makeHistoryReport(const QList<HistoryEntry>& entries, const QString& schoolName,
                                 const QString& logoPath, const QString& subtitle)
{
    std::vector<QVariantList> rows;
    rows.reserve(std::size_t(entries.size()));
    for (const HistoryEntry& entry : entries) {
        QString event = historyKindName(entry.kind);
        if (!entry.carriedFrom.isEmpty())
            //: An entry of the history of changes carried over from a replaced database by a restore;
            //: %1 is the kind of entry ("Teacher edited").
            event = QCoreApplication::translate("HistoryReport", "%1 (carried over)").arg(event);
        // The values stand in the order of the column names given to ReportRows below; change both
        // together. An entry without a teacher puts an empty QVariant in its place, so the later
        // values don't shift.
        rows.push_back(
            {entry.at.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) + historyOffsetText(entry.at),
             entry.who, entry.workstation, event, historyRegisterName(entry.registerKind),
             entry.teacher ? QVariant(*entry.teacher) : QVariant(), historyDetailsText(entry.details)});
    }
    // This is a copy of the catalogue's layout, so filling it in leaves later reports unaffected.
    report::Layout layout = report::layoutByName(QStringLiteral("History"));
    // These names must match the header labels of the "History" layout: school, title, count and
    // subtitle.
    fillListFrame(layout, {"Label12", "Label13", "Label14", "Label8"},
                  {schoolName, QCoreApplication::translate("HistoryReport", "History of changes"),
                   int(entries.size()), subtitle, logoPath, QStringLiteral("History of changes")});
    return report::makeReport(
        std::move(layout),
        report::ReportRows({QStringLiteral("At"), QStringLiteral("Who"), QStringLiteral("Workstation"),
                            QStringLiteral("Event"), QStringLiteral("Register"), QStringLiteral("TeacherNo"),
                            QStringLiteral("Details")},
                           std::move(rows)));
}

} // namespace rb

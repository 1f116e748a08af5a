#include "ExperienceReports.h"

#include "data/Numbers.h"
#include "data/RecordSet.h"
#include "reportengine/LayoutCatalogue.h"
#include "reportengine/ListFrame.h"

#include <array>

namespace rb {
namespace {

struct Kind
{
    ExperienceKind kind;
    const char* caption;
    const char* shortName;
    const char* dateField; // the field of DR171 that shows the counted date
};

const std::array<Kind, 3> kinds = {{
    {ExperienceKind::Life, "Life Experience ", "Life Exp:", "Text2"},
    {ExperienceKind::Service, "Service Experience ", "Service Exp:", "Text4"},
    {ExperienceKind::CurrentSchool, "Current School  Experience ", "Curr: School Exp:", "Text5"},
}};

const Kind& kindOf(ExperienceKind kind)
{
    for (const Kind& entry : kinds) {
        if (entry.kind == kind)
            return entry;
    }
    return kinds.front();
}

} // namespace

QString experienceCaption(ExperienceKind kind)
{
    return QString::fromLatin1(kindOf(kind).caption);
}

QString experienceShortName(ExperienceKind kind)
{
    return QString::fromLatin1(kindOf(kind).shortName);
}

bool YearRange::isValid() const
{
    return !lower.isEmpty() && !upper.isEmpty() && leadingNumber(upper) >= leadingNumber(lower);
}

QString YearRange::text(ExperienceKind kind) const
{
    return lower + QStringLiteral(" >= ") + experienceCaption(kind) + QStringLiteral(" < ") + upper +
           QStringLiteral("  (") + lower + QStringLiteral(" to ") +
           QString::number(leadingNumber(upper) - 1) + QStringLiteral(" Year(s))");
}

report::Report makeExperienceList(Connection& db, RecordSet& records, ExperienceKind kind,
                                  const YearRange& range, const QDate& today, const SchoolFrame& school)
{
    openExperienceList(db, records, kind, leadingNumber(range.lower), leadingNumber(range.upper), today);

    report::Layout layout = report::layoutByName(QStringLiteral("DR171"));
    fillListFrame(
        layout, {"Label10", "Label13", "Label14", "Label12"},
        {school.name, experienceCaption(kind), records.recordCount(), range.text(kind), school.logoPath});
    layout.setForeColor(report::sectionName(report::Section::Detail),
                        QString::fromLatin1(kindOf(kind).dateField), report::colours::Red);
    return report::makeReport(std::move(layout), report::ReportRows::fromRecordSet(records));
}

} // namespace rb

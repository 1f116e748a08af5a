#include "ExperienceReports.h"

#include "data/Numbers.h"
#include "data/RecordSet.h"
#include "reportengine/LayoutCatalogue.h"
#include "reportengine/ListFrame.h"

#include <QCoreApplication>
#include <array>

namespace rb {
namespace {

// Caption and short name are marked for translation (context
// "ExperienceReports").
struct Kind
{
    ExperienceKind kind;
    const char* caption;
    const char* shortName;
    const char* dateField; // the field of DR171 that shows the counted date
};

const std::array<Kind, 3> kinds = {{
    //: An option and the title of its list: the years since the teacher's birth.
    {ExperienceKind::Life, QT_TRANSLATE_NOOP("ExperienceReports", "Life Experience "),
     //: Short for "Life Experience", between the boxes of the lowest and highest years.
     QT_TRANSLATE_NOOP("ExperienceReports", "Life Exp:"), "Text2"},
    //: An option and the title of its list: the years since the teacher's first appointment.
    {ExperienceKind::Service, QT_TRANSLATE_NOOP("ExperienceReports", "Service Experience "),
     //: Short for "Service Experience", between the boxes of the lowest and highest years.
     QT_TRANSLATE_NOOP("ExperienceReports", "Service Exp:"), "Text4"},
    //: An option and the title of its list: the years since the teacher's appointment to this school.
    {ExperienceKind::CurrentSchool, QT_TRANSLATE_NOOP("ExperienceReports", "Current School  Experience "),
     //: Short for "Current School Experience", between the boxes of the lowest and highest years.
     QT_TRANSLATE_NOOP("ExperienceReports", "Curr: School Exp:"), "Text5"},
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
    return QCoreApplication::translate("ExperienceReports", kindOf(kind).caption);
}

QString experienceShortName(ExperienceKind kind)
{
    return QCoreApplication::translate("ExperienceReports", kindOf(kind).shortName);
}

bool YearRange::isValid() const
{
    return !lower.isEmpty() && !upper.isEmpty() && leadingNumber(upper) >= leadingNumber(lower);
}

QString YearRange::text(ExperienceKind kind) const
{
    // The arguments go in at one pass: a typed "%2" is printed as typed.
    //: Subtitle of an experience list: %1 is the lowest years as typed, %2 the kind of experience
    //: ("Life Experience "), %3 the highest years as typed (not included), %4 the last years included.
    return QCoreApplication::translate("ExperienceReports", "%1 >= %2 < %3  (%1 to %4 Year(s))")
        .arg(lower, experienceCaption(kind), upper, QString::number(leadingNumber(upper) - 1));
}

report::Report makeExperienceList(Connection& db, RecordSet& records, ExperienceKind kind,
                                  const YearRange& range, const QDate& today, const SchoolFrame& school)
{
    openExperienceList(db, records, kind, leadingNumber(range.lower), leadingNumber(range.upper), today);

    report::Layout layout = report::layoutByName(QStringLiteral("DR171"));
    fillListFrame(layout, {"Label10", "Label13", "Label14", "Label12"},
                  {school.name, experienceCaption(kind), records.recordCount(), range.text(kind),
                   school.logoPath, QString::fromLatin1(kindOf(kind).caption)});
    layout.setForeColor(report::sectionName(report::Section::Detail),
                        QString::fromLatin1(kindOf(kind).dateField), report::colours::Red);
    return report::makeReport(std::move(layout), report::ReportRows::fromRecordSet(records));
}

} // namespace rb

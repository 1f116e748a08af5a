#include "FieldReports.h"

#include "data/RecordSet.h"
#include "registers/FieldLists.h"
#include "reportengine/LayoutCatalogue.h"
#include "reportengine/ListFrame.h"

#include <QCoreApplication>

namespace rb {
namespace {

QString pageHeader()
{
    return report::sectionName(report::Section::PageHeader);
}

QString detail()
{
    return report::sectionName(report::Section::Detail);
}

// Both selections have no subtitle.
const FrameLabels SelectionFrame = {"Label10", "Label13", "Label14", nullptr};

report::Report finish(report::Layout layout, const RecordSet& records)
{
    return report::makeReport(std::move(layout), report::ReportRows::fromRecordSet(records));
}

} // namespace

report::Report makeWholeSelection(Connection& db, RecordSet& records,
                                  const std::array<ChosenField, 3>& fields, const SchoolFrame& school)
{
    openFieldList(db, records, {fields[0].column, fields[1].column, fields[2].column});

    report::Layout layout = report::layoutByName(QStringLiteral("DR19"));
    // Heading and field of each chosen column, left to right.
    const std::array<std::pair<const char*, const char*>, 3> places = {{
        {"Label8", "Text4"},
        {"Label2", "Text6"},
        {"Label5", "Text2"},
    }};
    for (std::size_t i = 0; i < places.size(); ++i) {
        layout.setText(pageHeader(), QString::fromLatin1(places[i].first), fields[i].heading,
                       fields[i].untranslated);
        layout.setColumn(detail(), QString::fromLatin1(places[i].second), fields[i].column);
    }
    fillListFrame(layout, SelectionFrame,
                  //: Title of the list of every teacher with three chosen columns. "Duradev" is this
                  //: program's word for a teacher or staff member of the register.
                  {school.name,
                   QCoreApplication::translate("FieldReports", "Duradevs' details"),
                   records.recordCount(),
                   {},
                   school.logoPath,
                   QStringLiteral("Duradevs' details")});
    return finish(std::move(layout), records);
}

report::Report makeIndividualSelection(Connection& db, RecordSet& records, const ChosenField& field,
                                       const QString& sex, const SchoolFrame& school)
{
    openFieldList(db, records, {field.column}, sex);

    report::Layout layout = report::layoutByName(QStringLiteral("DR191"));
    layout.setText(pageHeader(), QStringLiteral("Label8"), field.heading, field.untranslated);
    layout.setColumn(detail(), QStringLiteral("Text4"), field.column);
    fillListFrame(layout, SelectionFrame,
                  {school.name,
                   //: Title of the list of every teacher with one chosen column; %1 is its heading.
                   QCoreApplication::translate("FieldReports", "Duradevs' details - %1").arg(field.heading),
                   records.recordCount(),
                   {},
                   school.logoPath,
                   QStringLiteral("Duradevs' details - %1").arg(field.untranslated)});
    return finish(std::move(layout), records);
}

report::Report makeTeacherSheet(Connection& db, RecordSet& records, SheetKind kind, const SchoolFrame& school)
{
    openSignatureList(db, records);

    report::Layout layout = report::layoutByName(QStringLiteral("DR61"));
    QString title; // the sheet keeps the layout's own title
    if (kind == SheetKind::TeacherList) {
        // The date and signature cells become one empty cell.
        layout.setVisible(pageHeader(), QStringLiteral("Label3"), false);
        layout.setVisible(pageHeader(), QStringLiteral("Label4"), false);
        layout.setVisible(pageHeader(), QStringLiteral("Line11"), false);
        layout.setVisible(detail(), QStringLiteral("Line5"), false);
        //: Title of the ruled list of every teacher without date and signature cells.
        title = QCoreApplication::translate("FieldReports", "Duradevs' List");
    }
    const FrameLabels frame = {"Label11", title.isEmpty() ? nullptr : "Label7", "Label5", nullptr};
    fillListFrame(layout, frame,
                  {school.name,
                   title,
                   records.recordCount(),
                   {},
                   school.logoPath,
                   title.isEmpty() ? QString() : QStringLiteral("Duradevs' List")});
    if (title.isEmpty()) {
        //: What a screen reader calls the signature sheet, its print job and the file name proposed for it.
        layout.spokenTitle = QCoreApplication::translate("FieldReports", "Signature sheet");
        layout.recordedName = QStringLiteral("Signature sheet");
    }
    return finish(std::move(layout), records);
}

} // namespace rb

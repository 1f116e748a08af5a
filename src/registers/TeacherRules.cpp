#include "TeacherRules.h"

#include <QCoreApplication>

namespace rb::teacher_rules {
namespace {

QList<int> limitsOf(RegisterKind kind)
{
    // By column in the schema's order: TeaNo, then the address lines, phones,
    // NIC, common name, previous school, house and salary sheet number; the
    // other text columns as much as a box takes.
    const QList<schema::Column>& columns = TeacherRegister::columnsOf(kind);
    QList<int> limits;
    for (const schema::Column& column : columns)
        limits.append(column.kind == schema::ColumnKind::Date ? 0 : LongestText);
    const QList<std::pair<const char*, int>> teacher = {
        {"Add1", 125}, {"Add2", 125}, {"Add3", 125},     {"Phone", 10}, {"Mobile", 10},
        {"NIC", 12},   {"NName", 25}, {"PreSchool", 25}, {"House", 25}, {"SalNo", 15},
    };
    const QStringList names = schema::columnNames(columns);
    limits[0] = 15;
    for (const auto& [column, limit] : teacher) {
        // The transferred register takes phone numbers of any length.
        if (kind == RegisterKind::Transferred &&
            (qstrcmp(column, "Phone") == 0 || qstrcmp(column, "Mobile") == 0))
            continue;
        limits[names.indexOf(QString::fromLatin1(column))] = limit;
    }
    return limits;
}

// The registers ask for the same values in the same order; they differ in
// the key's column, one message, the title (serving only) and what an empty
// phone number becomes. The messages are translated where they are shown
// (stepMessage); the fillers are stored as they stand.
QList<MandatoryStep> stepsOf(RegisterKind kind)
{
    const bool serving = kind == RegisterKind::Serving;
    const char* noPhone = serving ? "00" : "N/A";
    QList<MandatoryStep> steps = {
        //: The teacher's number in the register (the Duradev No) was left empty.
        {serving ? "TeaNo" : "TeNo", QT_TRANSLATE_NOOP("TeacherRules", "Enter Admission No")},
        {"SalNo", serving ? QT_TRANSLATE_NOOP("TeacherRules", "Enter Salary Sheet No")
                          : QT_TRANSLATE_NOOP("TeacherRules", "Enter Salary No")},
        {"FName", QT_TRANSLATE_NOOP("TeacherRules", "Enter Name")},
        {"IName", QT_TRANSLATE_NOOP("TeacherRules", "Enter Name")},
    };
    if (serving)
        steps.append(MandatoryStep{"Title", QT_TRANSLATE_NOOP("TeacherRules", "Enter Title")});
    steps += {
        {"Add1", QT_TRANSLATE_NOOP("TeacherRules", "Enter Address")},
        {"Add2", QT_TRANSLATE_NOOP("TeacherRules", "Enter Address")},
        {"Add3", QT_TRANSLATE_NOOP("TeacherRules", "Enter Address")},
        {"TGrade", QT_TRANSLATE_NOOP("TeacherRules", "Enter Grade")},
        {"Sex", QT_TRANSLATE_NOOP("TeacherRules", "Enter Sex")},
        {"NIC", "N/A", true},
        //: The teacher's ethnic group was left empty.
        {"Ethnic", QT_TRANSLATE_NOOP("TeacherRules", "Enter Ethnic")},
        {"Phone", noPhone, true},
        {"Mobile", noPhone, true},
        {"EdQ", QT_TRANSLATE_NOOP("TeacherRules", "Enter Educational Qualification")},
        {"ProQ", QT_TRANSLATE_NOOP("TeacherRules", "Enter Professional Qualification")},
        {"Civil", QT_TRANSLATE_NOOP("TeacherRules", "Enter Civil Status")},
        {"Religion", QT_TRANSLATE_NOOP("TeacherRules", "Enter Religion")},
    };
    return steps;
}

QStringList fillersOf(RegisterKind kind)
{
    const QStringList family = {"WHName", "WHOcc",  "Chi1",   "Chi2",   "Chi3",    "Chi4",  "ChiPo1",
                                "ChiPo2", "ChiPo3", "ChiPo4", "ApoSub", "PresSub", "NName", "PreSchool"};
    if (kind == RegisterKind::Serving)
        return QStringList{"Email", "House"} + family + QStringList{"Picture"};
    return QStringList{"Email", "House", "Picture"} + family + QStringList{"NSchool"};
}

} // namespace

const QList<MandatoryStep>& mandatorySteps(RegisterKind kind)
{
    static const QList<MandatoryStep> serving = stepsOf(RegisterKind::Serving);
    static const QList<MandatoryStep> transferred = stepsOf(RegisterKind::Transferred);
    return kind == RegisterKind::Serving ? serving : transferred;
}

const QStringList& notGivenFillers(RegisterKind kind)
{
    static const QStringList serving = fillersOf(RegisterKind::Serving);
    static const QStringList transferred = fillersOf(RegisterKind::Transferred);
    return kind == RegisterKind::Serving ? serving : transferred;
}

const QList<int>& lengthLimits(RegisterKind kind)
{
    static const QList<int> serving = limitsOf(RegisterKind::Serving);
    static const QList<int> transferred = limitsOf(RegisterKind::Transferred);
    return kind == RegisterKind::Serving ? serving : transferred;
}

QString stepMessage(const MandatoryStep& step)
{
    return QCoreApplication::translate("TeacherRules", step.text);
}

QString pensionDate(const QDate& birth, int years)
{
    if (!birth.isValid())
        return {};
    return QStringLiteral("%1/%2/%3").arg(birth.year() + years).arg(birth.month()).arg(birth.day());
}

} // namespace rb::teacher_rules

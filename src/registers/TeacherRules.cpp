#include "TeacherRules.h"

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

} // namespace

const QList<MandatoryStep>& mandatorySteps(RegisterKind kind)
{
    static const QList<MandatoryStep> serving = {
        {"TeaNo", "Enter Admission No"},
        {"SalNo", "Enter Salary Sheet No"},
        {"FName", "Enter Name"},
        {"IName", "Enter Name"},
        {"Title", "Enter Title"},
        {"Add1", "Enter Address"},
        {"Add2", "Enter Address"},
        {"Add3", "Enter Address"},
        {"TGrade", "Enter Grade"},
        {"Sex", "Enter Sex"},
        {"NIC", "N/A", true},
        {"Ethnic", "Enter Ethnic"},
        {"Phone", "00", true},
        {"Mobile", "00", true},
        {"EdQ", "Enter Educational Qualification"},
        {"ProQ", "Enter Professional Qualification"},
        {"Civil", "Enter Civil Status"},
        {"Religion", "Enter Religion"},
    };
    static const QList<MandatoryStep> transferred = {
        {"TeNo", "Enter Admission No"},
        {"SalNo", "Enter Salary No"},
        {"FName", "Enter Name"},
        {"IName", "Enter Name"},
        {"Add1", "Enter Address"},
        {"Add2", "Enter Address"},
        {"Add3", "Enter Address"},
        {"TGrade", "Enter Grade"},
        {"Sex", "Enter Sex"},
        {"NIC", "N/A", true},
        {"Ethnic", "Enter Ethnic"},
        {"Phone", "N/A", true},
        {"Mobile", "N/A", true},
        {"EdQ", "Enter Educational Qualification"},
        {"ProQ", "Enter Professional Qualification"},
        {"Civil", "Enter Civil Status"},
        {"Religion", "Enter Religion"},
    };
    return kind == RegisterKind::Serving ? serving : transferred;
}

const QStringList& notGivenFillers(RegisterKind kind)
{
    static const QStringList serving = {"Email",  "House",   "WHName", "WHOcc",     "Chi1",   "Chi2",
                                        "Chi3",   "Chi4",    "ChiPo1", "ChiPo2",    "ChiPo3", "ChiPo4",
                                        "ApoSub", "PresSub", "NName",  "PreSchool", "Picture"};
    static const QStringList transferred = {"Email",  "House",  "Picture", "WHName", "WHOcc",     "Chi1",
                                            "Chi2",   "Chi3",   "Chi4",    "ChiPo1", "ChiPo2",    "ChiPo3",
                                            "ChiPo4", "ApoSub", "PresSub", "NName",  "PreSchool", "NSchool"};
    return kind == RegisterKind::Serving ? serving : transferred;
}

const QList<int>& lengthLimits(RegisterKind kind)
{
    static const QList<int> serving = limitsOf(RegisterKind::Serving);
    static const QList<int> transferred = limitsOf(RegisterKind::Transferred);
    return kind == RegisterKind::Serving ? serving : transferred;
}

} // namespace rb::teacher_rules

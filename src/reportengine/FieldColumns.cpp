#include "FieldColumns.h"

#include <array>
#include <utility>

namespace rb {
namespace {

// Name, column, and in which lists the name appears (bit 0: cmb1, 1: cmb2, 2: cmb3).
struct FieldName
{
    const char* name;
    const char* column;
    int lists;
};

constexpr int All = 0b111;

const std::array<FieldName, 21> names = {{
    {"Sex", "Sex", 0b001},
    {"NIC No", "NIC", All},
    {"Ethnic Group", "Ethnic", All},
    {"Religion", "Religion", All},
    {"Civil Status", "Civil", All},
    {"Date of Birth", "DOB", All},
    {"Email Add:", "Email", All},
    {"Phone No:", "Phone", All},
    {"Mobile No:", "Mobile", All},
    {"Edu: Qualification", "EdQ", All},
    {"Prof: Qualification", "ProQ", All},
    {"Duradev Grade", "TGrade", All},
    {"First App. Date", "FApoDate", All},
    {"Appointed Subject", "ApoSub", All},
    {"Previous School", "PreSchool", All},
    {"Salary Sheet No", "SalNo", All},
    {"Increment Month", "SalInc", All},
    {"Address I", "Add1", 0b001},
    {"Address II", "Add2", 0b010},
    {"Address III", "Add3", 0b100},
    {"Present subj:", "PresSub", All},
}};

} // namespace

QString fieldColumn(const QString& name)
{
    for (const FieldName& entry : names) {
        if (name == QLatin1String(entry.name))
            return QString::fromLatin1(entry.column);
    }
    return {};
}

QStringList fieldNames(int combo)
{
    QStringList list;
    for (const FieldName& entry : names) {
        if (entry.lists & (1 << combo))
            list.append(QString::fromLatin1(entry.name));
    }
    return list;
}

} // namespace rb

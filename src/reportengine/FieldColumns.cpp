#include "FieldColumns.h"

#include <QCoreApplication>
#include <array>
#include <utility>

namespace rb {
namespace {

// Name, column, and in which lists the name appears (bit 0: cmb1, 1: cmb2, 2: cmb3).
// The names are marked for translation (context "FieldColumns").
struct FieldName
{
    const char* name;
    const char* column;
    int lists;
};

constexpr int All = 0b111;

const std::array<FieldName, 21> names = {{
    {QT_TRANSLATE_NOOP("FieldColumns", "Sex"), "Sex", 0b001},
    //: A column of the field lists: national identity card number.
    {QT_TRANSLATE_NOOP("FieldColumns", "NIC No"), "NIC", All},
    {QT_TRANSLATE_NOOP("FieldColumns", "Ethnic Group"), "Ethnic", All},
    {QT_TRANSLATE_NOOP("FieldColumns", "Religion"), "Religion", All},
    {QT_TRANSLATE_NOOP("FieldColumns", "Civil Status"), "Civil", All},
    {QT_TRANSLATE_NOOP("FieldColumns", "Date of Birth"), "DOB", All},
    //: A column of the field lists: e-mail address, abbreviated.
    {QT_TRANSLATE_NOOP("FieldColumns", "Email Add:"), "Email", All},
    {QT_TRANSLATE_NOOP("FieldColumns", "Phone No:"), "Phone", All},
    {QT_TRANSLATE_NOOP("FieldColumns", "Mobile No:"), "Mobile", All},
    //: A column of the field lists: educational qualification, abbreviated.
    {QT_TRANSLATE_NOOP("FieldColumns", "Edu: Qualification"), "EdQ", All},
    //: A column of the field lists: professional qualification, abbreviated.
    {QT_TRANSLATE_NOOP("FieldColumns", "Prof: Qualification"), "ProQ", All},
    //: A column of the field lists: the teacher's service grade. "Duradev" is this program's word for a
    //: teacher or staff member of the register.
    {QT_TRANSLATE_NOOP("FieldColumns", "Duradev Grade"), "TGrade", All},
    //: A column of the field lists: the date of the first appointment, abbreviated.
    {QT_TRANSLATE_NOOP("FieldColumns", "First App. Date"), "FApoDate", All},
    {QT_TRANSLATE_NOOP("FieldColumns", "Appointed Subject"), "ApoSub", All},
    {QT_TRANSLATE_NOOP("FieldColumns", "Previous School"), "PreSchool", All},
    {QT_TRANSLATE_NOOP("FieldColumns", "Salary Sheet No"), "SalNo", All},
    //: A column of the field lists: the date of the yearly salary increment.
    {QT_TRANSLATE_NOOP("FieldColumns", "Increment Month"), "SalInc", All},
    //: A column of the field lists: the first line of the address.
    {QT_TRANSLATE_NOOP("FieldColumns", "Address I"), "Add1", 0b001},
    //: A column of the field lists: the second line of the address.
    {QT_TRANSLATE_NOOP("FieldColumns", "Address II"), "Add2", 0b010},
    //: A column of the field lists: the third line of the address.
    {QT_TRANSLATE_NOOP("FieldColumns", "Address III"), "Add3", 0b100},
    //: A column of the field lists: the subject the teacher teaches now, abbreviated.
    {QT_TRANSLATE_NOOP("FieldColumns", "Present subj:"), "PresSub", All},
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

QString fieldCaption(const QString& name)
{
    return QCoreApplication::translate("FieldColumns", name.toUtf8().constData());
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

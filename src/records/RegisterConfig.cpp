#include "RegisterConfig.h"

namespace rb {
namespace {

using K = FieldKind;

QList<FieldBinding> teacherFields(const char* keyColumn)
{
    return {
        {keyColumn, "txtTeNo", K::Text, 15},   {"FName", "txtFName", K::Text},
        {"IName", "txtIName", K::Text},        {"Title", "cmbTitle", K::Combo},
        {"Add1", "txtAdd1", K::Text, 125},     {"Add2", "txtAdd2", K::Text, 125},
        {"Add3", "txtAdd3", K::Text, 125},     {"Sex", "cmbSex", K::Combo},
        {"Religion", "cmbReligion", K::Combo}, {"Civil", "cmbCivil", K::Combo},
        {"Ethnic", "cmbEthnic", K::Combo},     {"DOB", "dptDOB", K::Date},
        {"TGrade", "cmbGrade", K::Combo},      {"Phone", "txtPhone", K::Text, 10},
        {"Mobile", "txtMobile", K::Text, 10},  {"NIC", "txtNIC", K::Text, 12},
        {"NName", "txtComName", K::Text, 25},  {"EdQ", "cmbEdQ", K::Combo},
        {"ProQ", "cmbProQ", K::Combo},         {"Email", "txtEmail", K::Text},
        {"ApoSub", "txtApSub", K::Text},       {"PresSub", "txtPresSub", K::Text},
        {"WHName", "txtWHName", K::Text},      {"WHOcc", "txtWHOcc", K::Text},
        {"Chi1", "txtChi1", K::Text},          {"Chi2", "txtChi2", K::Text},
        {"Chi3", "txtChi3", K::Text},          {"Chi4", "txtChi4", K::Text},
        {"ChiPo1", "cmbChil1", K::Combo},      {"ChiPo2", "cmbChil2", K::Combo},
        {"ChiPo3", "cmbChil3", K::Combo},      {"ChiPo4", "cmbChil4", K::Combo},
        {"FApoDate", "dtpEntDate", K::Date},   {"ADTSchool", "dtpThisSch", K::Date},
        {"SalInc", "dtpSalInc", K::Date},      {"PreSchool", "txtPreSchool", K::Text, 25},
        {"House", "txtHouse", K::Text, 25},    {"Picture", "txtPicture", K::Text},
        {"SalNo", "txtSalNo", K::Text, 15},
    };
}

QStringList withOther(QStringList values)
{
    values.append(QStringLiteral("Other"));
    return values;
}

RegisterConfig makeServing()
{
    RegisterConfig c;
    c.screenName = QStringLiteral("frmMembers");
    c.caption = QStringLiteral("Members Details");
    c.table = QStringLiteral("TeBio");
    c.keyColumn = QStringLiteral("TeaNo");
    c.selectAll = QStringLiteral("SELECT * From TeBio ORDER BY teano");
    c.fields = teacherFields("TeaNo");
    c.writtenColumns = 39;
    c.nameCaption = QStringLiteral("Name with Initials");
    c.eduQualifications = withOther({"MSc", "MA", "MEd", "BSc", "BCom", "BA", "BEd", "A/L", "O/L"});
    c.proQualifications =
        withOther({"MPhil.Ed.", "M.Ed.", "PGD in Ed.", "MA in Ed.", "Dip.in Ed.", "Training", "Prinset"});
    c.childOccupations = {"School Student", "Univercity Student", "Employed", "Other", "N/A"};
    c.mandatory = {
        {"txtTeNo", "Enter Admission No"},
        {"txtSalNo", "Enter Salary Sheet No"},
        {"txtFName", "Enter Name"},
        {"txtIName", "Enter Name"},
        {"cmbTitle", "Enter Title"},
        {"txtAdd1", "Enter Address"},
        {"txtAdd2", "Enter Address"},
        {"txtAdd3", "Enter Address"},
        {"cmbGrade", "Enter Grade"},
        {"cmbSex", "Enter Sex"},
        {"txtNIC", "N/A", true},
        {"cmbEthnic", "Enter Ethnic"},
        {"txtPhone", "00", true},
        {"txtMobile", "00", true},
        {"cmbEdQ", "Enter Educational Qualification"},
        {"cmbProQ", "Enter Professional Qualification"},
        {"cmbCivil", "Enter Civil Status"},
        {"cmbReligion", "Enter Religion"},
    };
    c.naFillers = {"txtEmail", "txtHouse",   "txtWHName",  "txtWHOcc",     "txtChi1",   "txtChi2",
                   "txtChi3",  "txtChi4",    "cmbChil1",   "cmbChil2",     "cmbChil3",  "cmbChil4",
                   "txtApSub", "txtPresSub", "txtComName", "txtPreSchool", "txtPicture"};
    return c;
}

} // namespace

const RegisterConfig& servingRegister()
{
    static const RegisterConfig config = makeServing();
    return config;
}

namespace lists {
QStringList titles()
{
    return {"Rev. ", "Mr. ", "Mrs. ", "Miss. "};
}
QStringList sexes()
{
    return {"Male ", "Female"};
}
QStringList religions()
{
    return {"Buddhist", "Hindu", "Islam", "Catholic", "Christian", "Other"};
}
QStringList civilStatuses()
{
    return {"Married", "Unmarried"};
}
QStringList ethnicGroups()
{
    return {"Sinhala", "SL Tamil", "In. Tamil", "SL  Muslim", "Other"};
}
QStringList grades()
{
    return {"SLEAS I", "SLEAS II", "SLEAS III", "SLPS I",   "SLPS 2-I",  "SLPS 2-II", "SLPS 3",
            "SLTS I",  "SLTS 2-I", "SLTS 2-II", "SLTS 3-I", "SLTS 3-II", "Other"};
}
} // namespace lists

} // namespace rb

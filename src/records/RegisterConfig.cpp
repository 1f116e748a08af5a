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

QList<FieldBinding> transferredFields()
{
    QList<FieldBinding> fields = teacherFields("TeNo");
    for (FieldBinding& field : fields) {
        const QByteArray control(field.control);
        if (control.startsWith("txtAdd"))
            field.kind = K::MultiLineText;
        else if (control == "txtPhone" || control == "txtMobile")
            field.limit = 0;
    }
    fields.append(
        {{"TDate", "DTPTDate", K::Date}, {"Reason", "txtRes", K::Text}, {"NSchool", "txtNSchool", K::Text}});
    return fields;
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
    using M = SearchMatch;
    c.searchOptions = {
        {"OpName", "Name", "Search By Name", "FName", M::Contains},
        {"OpHome", "Home Phone", "Search By Home Phone", "Phone", M::Contains},
        {"OpGrade", "Tea Grade", "Search By Grade", "TGrade", M::Contains},
        {"opSex", "Sex", "Search By Sex", "Sex", M::BeginsWith},
        {"optEth", "Ethnic", "Search By Ethnic", "Ethnic", M::Contains},
        {"opFaName", "Prof Qualifi", "Search By Prof: Qualifi:", "ProQ", M::Contains},
        {"OpCity", "NIC", "Search By NIC", "NIC", M::BeginsWith},
        {"OpMobile", "Mobile Phone", "Search By Mobile Phone", "Mobile", M::Contains},
        {"OpTraval", "Edu Quali", "Search By Qualification", "EdQ", M::Contains},
        {"optReli", "Religion", "Search By Religion", "Religion", M::Contains},
        {"OpAdNo", "Duradev No", "Search By Duradev No", "TeaNo", M::Equals},
        {"OpDOB", "Date of Birth", "Search By DOB", "DOB", M::Contains, true},
    };
    return c;
}

RegisterConfig makeTransferred()
{
    RegisterConfig c;
    c.screenName = QStringLiteral("frmMembersT");
    c.caption = QStringLiteral("Members Details");
    c.table = QStringLiteral("TebioTrans");
    c.keyColumn = QStringLiteral("TeNo");
    c.selectAll = QStringLiteral("SELECT * From TebioTrans ORDER BY Teno");
    c.fields = transferredFields();
    // The transfer date, reason and new school are saved with the teacher, so
    // that a corrected reason is never dropped.
    c.writtenColumns = 42;
    c.nameCaption = QStringLiteral("Full Name");
    c.numberRightAligned = false;
    c.birthDateHint = false;
    c.eduQualifications = {"MSc", "MA", "MEd", "BSc", "BCom", "BA", "BEd", "A/L", "O/L"};
    c.proQualifications = {"MPhil.Ed.",  "M.Ed.",    "PGD in Ed.", "MA in Ed.",
                           "Dip.in Ed.", "Training", "Prinset"};
    c.childOccupations = {"School Student", "Univercity Student", "Employed", "Other"};
    c.enterChain = false;
    c.proposeNumber = false;
    c.entryModeLocksLeaving = false;
    c.mandatory = {
        {"txtTeNo", "Enter Admission No"},
        {"txtSalNo", "Enter Salary No"},
        {"txtFName", "Enter Name"},
        {"txtIName", "Enter Name"},
        {"txtAdd1", "Enter Address"},
        {"txtAdd2", "Enter Address"},
        {"txtAdd3", "Enter Address"},
        {"cmbGrade", "Enter Grade"},
        {"cmbSex", "Enter Sex"},
        {"txtNIC", "N/A", true},
        {"cmbEthnic", "Enter Ethnic"},
        {"txtPhone", "N/A", true},
        {"txtMobile", "N/A", true},
        {"cmbEdQ", "Enter Educational Qualification"},
        {"cmbProQ", "Enter Professional Qualification"},
        {"cmbCivil", "Enter Civil Status"},
        {"cmbReligion", "Enter Religion"},
    };
    c.naFillers = {"txtEmail", "txtHouse", "txtPicture", "txtWHName",  "txtWHOcc",     "txtChi1",
                   "txtChi2",  "txtChi3",  "txtChi4",    "cmbChil1",   "cmbChil2",     "cmbChil3",
                   "cmbChil4", "txtApSub", "txtPresSub", "txtComName", "txtPreSchool", "txtNSchool"};
    c.duplicateAsksCancel = false;
    c.pathErrorClearsPicture = false;
    c.savedMessageBeforeRequery = true;
    c.deleteBeeps = true;
    c.historyTools = HistoryTools::ReturnToSchool;
    using M = SearchMatch;
    c.searchOptions = {
        {"OpAdNo", "Duradev No", "Search By Admission No", "TeNo", M::Contains},
        {"OpDOB", "Date of Birth", "Search By DOB", "DOB", M::Contains, true},
        {"optEth", "Ethnic", "Search By Ethnic", "Ethnic", M::Contains},
        {"opFaName", "Prof Qualifi", "Search By Prof: Qualifi:", "ProQ", M::Contains},
        {"OpCity", "NIC", "Search By NIC", "NIC", M::Contains},
        {"OpTraval", "Edu Quali", "Search By Qualification", "EdQ", M::Contains},
        {"OpName", "Name", "Search By Name", "FName", M::Contains},
        {"OpHome", "Home Phone", "Search By Home Phone", "Phone", M::Contains},
        {"OpGrade", "Tea Grade", "Search By Grade", "TGrade", M::Contains},
        {"opSex", "Sex", "Search By Sex", "Sex", M::Contains},
        {"OpMobile", "Mobile Phone", "Search By Mobile Phone", "Mobile", M::Contains},
        {"optReli", "Religion", "Search By Religion", "Religion", M::Contains},
    };
    c.searchOptionsBlue = true;
    c.searchCancelBold = false;
    c.searchCancelEmptiesSearch = false;
    return c;
}

} // namespace

const RegisterConfig& servingRegister()
{
    static const RegisterConfig config = makeServing();
    return config;
}

const RegisterConfig& transferredRegister()
{
    static const RegisterConfig config = makeTransferred();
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

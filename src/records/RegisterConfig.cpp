#include "RegisterConfig.h"

#include <iterator>

namespace rb {
namespace {

using K = FieldKind;

// The controls of the teacher columns, in the schema's column order.
struct TeacherControl
{
    const char* control;
    FieldKind kind;
    int limit = 0;
};

constexpr TeacherControl teacherControls[] = {
    {"txtTeNo", K::Text, 15},  {"txtFName", K::Text},       {"txtIName", K::Text},
    {"cmbTitle", K::Combo},    {"txtAdd1", K::Text, 125},   {"txtAdd2", K::Text, 125},
    {"txtAdd3", K::Text, 125}, {"cmbSex", K::Combo},        {"cmbReligion", K::Combo},
    {"cmbCivil", K::Combo},    {"cmbEthnic", K::Combo},     {"dptDOB", K::Date},
    {"cmbGrade", K::Combo},    {"txtPhone", K::Text, 10},   {"txtMobile", K::Text, 10},
    {"txtNIC", K::Text, 12},   {"txtComName", K::Text, 25}, {"cmbEdQ", K::Combo},
    {"cmbProQ", K::Combo},     {"txtEmail", K::Text},       {"txtApSub", K::Text},
    {"txtPresSub", K::Text},   {"txtWHName", K::Text},      {"txtWHOcc", K::Text},
    {"txtChi1", K::Text},      {"txtChi2", K::Text},        {"txtChi3", K::Text},
    {"txtChi4", K::Text},      {"cmbChil1", K::Combo},      {"cmbChil2", K::Combo},
    {"cmbChil3", K::Combo},    {"cmbChil4", K::Combo},      {"dtpEntDate", K::Date},
    {"dtpThisSch", K::Date},   {"dtpSalInc", K::Date},      {"txtPreSchool", K::Text, 25},
    {"txtHouse", K::Text, 25}, {"txtPicture", K::Text},     {"txtSalNo", K::Text, 15},
};

// The transferred register's own columns after the teacher columns.
constexpr TeacherControl transferControls[] = {
    {"DTPTDate", K::Date},
    {"txtRes", K::Text},
    {"txtNSchool", K::Text},
};

// Pairs the register's columns (from the schema) with their controls.
QList<FieldBinding> fieldsOf(RegisterKind kind)
{
    const QList<schema::Column>& columns = TeacherRegister::columnsOf(kind);
    QList<TeacherControl> controls(std::begin(teacherControls), std::end(teacherControls));
    if (kind == RegisterKind::Transferred)
        controls.append(QList<TeacherControl>(std::begin(transferControls), std::end(transferControls)));
    if (columns.size() != controls.size())
        qFatal("the register's columns and its controls differ in number");
    QList<FieldBinding> fields;
    for (qsizetype i = 0; i < columns.size(); ++i)
        fields.append({columns[i].name, controls[i].control, controls[i].kind, controls[i].limit});
    return fields;
}

QList<FieldBinding> transferredFields()
{
    QList<FieldBinding> fields = fieldsOf(RegisterKind::Transferred);
    for (FieldBinding& field : fields) {
        const QByteArray control(field.control);
        if (control.startsWith("txtAdd"))
            field.kind = K::MultiLineText;
        else if (control == "txtPhone" || control == "txtMobile")
            field.limit = 0;
    }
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
    c.kind = RegisterKind::Serving;
    c.fields = fieldsOf(RegisterKind::Serving);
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
    c.kind = RegisterKind::Transferred;
    // The transfer date, reason and new school are saved with the teacher, so
    // that a corrected reason is never dropped.
    c.fields = transferredFields();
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

#include "RegisterConfig.h"

#include "registers/TeacherRules.h"

#include <iterator>

namespace rb {
namespace {

using K = FieldKind;

// The controls of the teacher columns, in the schema's column order.
// The text limits are the register's rules (teacher_rules::lengthLimits).
struct TeacherControl
{
    const char* control;
    FieldKind kind;
};

constexpr TeacherControl teacherControls[] = {
    {"txtTeNo", K::Text},      {"txtFName", K::Text},   {"txtIName", K::Text},   {"cmbTitle", K::Combo},
    {"txtAdd1", K::Text},      {"txtAdd2", K::Text},    {"txtAdd3", K::Text},    {"cmbSex", K::Combo},
    {"cmbReligion", K::Combo}, {"cmbCivil", K::Combo},  {"cmbEthnic", K::Combo}, {"dptDOB", K::Date},
    {"cmbGrade", K::Combo},    {"txtPhone", K::Text},   {"txtMobile", K::Text},  {"txtNIC", K::Text},
    {"txtComName", K::Text},   {"cmbEdQ", K::Combo},    {"cmbProQ", K::Combo},   {"txtEmail", K::Text},
    {"txtApSub", K::Text},     {"txtPresSub", K::Text}, {"txtWHName", K::Text},  {"txtWHOcc", K::Text},
    {"txtChi1", K::Text},      {"txtChi2", K::Text},    {"txtChi3", K::Text},    {"txtChi4", K::Text},
    {"cmbChil1", K::Combo},    {"cmbChil2", K::Combo},  {"cmbChil3", K::Combo},  {"cmbChil4", K::Combo},
    {"dtpEntDate", K::Date},   {"dtpThisSch", K::Date}, {"dtpSalInc", K::Date},  {"txtPreSchool", K::Text},
    {"txtHouse", K::Text},     {"txtPicture", K::Text}, {"txtSalNo", K::Text},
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
    const QList<int>& limits = teacher_rules::lengthLimits(kind);
    QList<FieldBinding> fields;
    for (qsizetype i = 0; i < columns.size(); ++i)
        fields.append({columns[i].name, controls[i].control, controls[i].kind, limits[i]});
    return fields;
}

const char* controlOf(const QList<FieldBinding>& fields, const QString& column)
{
    for (const FieldBinding& field : fields)
        if (column == QLatin1String(field.column))
            return field.control;
    qFatal("a rule names a column the register does not have");
}

// Save's rules of the register, on the controls that show their columns.
void applySaveRules(RegisterConfig& c)
{
    for (const teacher_rules::MandatoryStep& step : teacher_rules::mandatorySteps(c.kind))
        c.mandatory.append({controlOf(c.fields, QString::fromLatin1(step.column)), step.text, step.fill});
    for (const QString& column : teacher_rules::notGivenFillers(c.kind))
        c.naFillers.append(QString::fromLatin1(controlOf(c.fields, column)));
}

QList<FieldBinding> transferredFields()
{
    QList<FieldBinding> fields = fieldsOf(RegisterKind::Transferred);
    for (FieldBinding& field : fields) {
        const QByteArray control(field.control);
        if (control.startsWith("txtAdd"))
            field.kind = K::MultiLineText;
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
    applySaveRules(c);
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
    applySaveRules(c);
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

#include "RegisterConfig.h"

#include "registers/TeacherRules.h"

#include <QCoreApplication>
#include <algorithm>
#include <iterator>

namespace rb {
namespace {

using K = FieldKind;

// The control of each teacher column. The text limits are the register's
// rules (teacher_rules::lengthLimits).
struct ColumnControl
{
    // Compared letter for letter, including case, with the column names of the schema.
    const char* column;
    // The objectName by which the screen finds the box, so renaming a control means changing it
    // here as well.
    const char* control;
    FieldKind kind;
};

// One table serves both registers, which is why the teacher number appears twice: the serving
// register searches it as TeaNo, the transferred one as TeNo, and both use txtTeNo. The order of
// entries does not matter, as fieldsOf() follows the schema. A column added to the schema needs an
// entry here.
constexpr ColumnControl columnControls[] = {
    {"TeaNo", "txtTeNo", K::Text},
    {"TeNo", "txtTeNo", K::Text},
    {"FName", "txtFName", K::Text},
    {"IName", "txtIName", K::Text},
    {"Title", "cmbTitle", K::Combo},
    {"Add1", "txtAdd1", K::Text},
    {"Add2", "txtAdd2", K::Text},
    {"Add3", "txtAdd3", K::Text},
    {"Sex", "cmbSex", K::Combo},
    {"Religion", "cmbReligion", K::Combo},
    {"Civil", "cmbCivil", K::Combo},
    {"Ethnic", "cmbEthnic", K::Combo},
    {"DOB", "dptDOB", K::Date},
    {"TGrade", "cmbGrade", K::Combo},
    {"Phone", "txtPhone", K::Text},
    {"Mobile", "txtMobile", K::Text},
    {"NIC", "txtNIC", K::Text},
    {"NName", "txtComName", K::Text},
    {"EdQ", "cmbEdQ", K::Combo},
    {"ProQ", "cmbProQ", K::Combo},
    {"Email", "txtEmail", K::Text},
    {"ApoSub", "txtApSub", K::Text},
    {"PresSub", "txtPresSub", K::Text},
    {"WHName", "txtWHName", K::Text},
    {"WHOcc", "txtWHOcc", K::Text},
    {"Chi1", "txtChi1", K::Text},
    {"Chi2", "txtChi2", K::Text},
    {"Chi3", "txtChi3", K::Text},
    {"Chi4", "txtChi4", K::Text},
    {"ChiPo1", "cmbChil1", K::Combo},
    {"ChiPo2", "cmbChil2", K::Combo},
    {"ChiPo3", "cmbChil3", K::Combo},
    {"ChiPo4", "cmbChil4", K::Combo},
    {"FApoDate", "dtpEntDate", K::Date},
    {"ADTSchool", "dtpThisSch", K::Date},
    {"SalInc", "dtpSalInc", K::Date},
    {"PreSchool", "txtPreSchool", K::Text},
    {"House", "txtHouse", K::Text},
    {"Picture", "txtPicture", K::Text},
    {"SalNo", "txtSalNo", K::Text},
    // The transferred register's own columns.
    {"TDate", "DTPTDate", K::Date},
    {"Reason", "txtRes", K::Text},
    {"NSchool", "txtNSchool", K::Text},
};

// Pairs each of the register's columns (from the schema) with its control, by name.
QList<FieldBinding> fieldsOf(RegisterKind kind)
{
    // The result keeps the order of this list, which is also the order in which rows are read and
    // written.
    const QList<schema::Column>& columns = TeacherRegister::columnsOf(kind);
    // Runs parallel to the columns: limit i belongs to column i, so the list must be at least as
    // long and in the same order.
    const QList<int>& limits = teacher_rules::lengthLimits(kind);
    QList<FieldBinding> fields;
    for (qsizetype i = 0; i < columns.size(); ++i) {
        const auto found =
            std::find_if(std::begin(columnControls), std::end(columnControls),
                         [&](const ColumnControl& c) { return qstrcmp(c.column, columns[i].name) == 0; });
        // A column without a control could be neither shown nor saved, so the program stops when
        // the configuration is first asked for, naming the column.
        if (found == std::end(columnControls))
            qFatal("the register has a column without a control: %s", columns[i].name);
        // The binding keeps pointers to the two names, not copies, so the texts must live as long
        // as the configuration.
        fields.append({columns[i].name, found->control, found->kind, limits[i]});
    }
    return fields;
}

// Same bindings as fieldsOf(), except that the address boxes take several lines. The prefix
// matches txtAdd1, txtAdd2 and txtAdd3 and no other control in the table; a new control whose name
// begins that way would change too.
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

RegisterConfig makeServing()
{
    RegisterConfig c;
    c.screenName = QStringLiteral("frmMembers");
    c.kind = RegisterKind::Serving;
    c.fields = fieldsOf(RegisterKind::Serving);
    c.nameCaption = QT_TRANSLATE_NOOP("RegisterConfig", "Name with Initials");
    using M = SearchMatch;
    // The captions and tool tips are translated where the options are shown.
    c.searchOptions = {
        {"OpName", QT_TRANSLATE_NOOP("RegisterConfig", "Name"),
         QT_TRANSLATE_NOOP("RegisterConfig", "Search By Name"), "FName", M::Contains},
        {"OpHome", QT_TRANSLATE_NOOP("RegisterConfig", "Home Phone"),
         QT_TRANSLATE_NOOP("RegisterConfig", "Search By Home Phone"), "Phone", M::Contains},
        //: Search option: the teacher's grade ("Tea" short for teacher)
        {"OpGrade", QT_TRANSLATE_NOOP("RegisterConfig", "Tea Grade"),
         QT_TRANSLATE_NOOP("RegisterConfig", "Search By Grade"), "TGrade", M::Contains},
        {"opSex", QT_TRANSLATE_NOOP("RegisterConfig", "Sex"),
         QT_TRANSLATE_NOOP("RegisterConfig", "Search By Sex"), "Sex", M::BeginsWith},
        {"optEth", QT_TRANSLATE_NOOP("RegisterConfig", "Ethnic"),
         QT_TRANSLATE_NOOP("RegisterConfig", "Search By Ethnic"), "Ethnic", M::Contains},
        //: Search option: professional qualification, abbreviated
        {"opFaName", QT_TRANSLATE_NOOP("RegisterConfig", "Prof Qualifi"),
         QT_TRANSLATE_NOOP("RegisterConfig", "Search By Prof: Qualifi:"), "ProQ", M::Contains},
        //: Search option: National Identity Card number
        {"OpCity", QT_TRANSLATE_NOOP("RegisterConfig", "NIC"),
         QT_TRANSLATE_NOOP("RegisterConfig", "Search By NIC"), "NIC", M::BeginsWith},
        {"OpMobile", QT_TRANSLATE_NOOP("RegisterConfig", "Mobile Phone"),
         QT_TRANSLATE_NOOP("RegisterConfig", "Search By Mobile Phone"), "Mobile", M::Contains},
        //: Search option: educational qualification, abbreviated
        {"OpTraval", QT_TRANSLATE_NOOP("RegisterConfig", "Edu Quali"),
         QT_TRANSLATE_NOOP("RegisterConfig", "Search By Qualification"), "EdQ", M::Contains},
        {"optReli", QT_TRANSLATE_NOOP("RegisterConfig", "Religion"),
         QT_TRANSLATE_NOOP("RegisterConfig", "Search By Religion"), "Religion", M::Contains},
        //: Search option: the teacher's number in the register. "Duradev" is this program's word for a
        //: teacher on the staff register
        {"OpAdNo", QT_TRANSLATE_NOOP("RegisterConfig", "Duradev No"),
         QT_TRANSLATE_NOOP("RegisterConfig", "Search By Duradev No"), "TeaNo", M::Equals},
        {"OpDOB", QT_TRANSLATE_NOOP("RegisterConfig", "Date of Birth"),
         QT_TRANSLATE_NOOP("RegisterConfig", "Search By DOB"), "DOB", M::Contains, true},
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
    c.nameCaption = QT_TRANSLATE_NOOP("RegisterConfig", "Full Name");
    c.numberRightAligned = false;
    c.birthDateHint = false;
    c.enterChain = false;
    c.proposeNumber = false;
    c.entryModeLocksLeaving = false;
    c.duplicateAsksCancel = false;
    c.pathErrorClearsPicture = false;
    c.savedMessageBeforeRequery = true;
    c.deleteBeeps = true;
    c.serviceDatesTools = ServiceDatesTools::ReturnToSchool;
    using M = SearchMatch;
    c.searchOptions = {
        {"OpAdNo", QT_TRANSLATE_NOOP("RegisterConfig", "Duradev No"),
         QT_TRANSLATE_NOOP("RegisterConfig", "Search By Admission No"), "TeNo", M::Contains},
        {"OpDOB", QT_TRANSLATE_NOOP("RegisterConfig", "Date of Birth"),
         QT_TRANSLATE_NOOP("RegisterConfig", "Search By DOB"), "DOB", M::Contains, true},
        {"optEth", QT_TRANSLATE_NOOP("RegisterConfig", "Ethnic"),
         QT_TRANSLATE_NOOP("RegisterConfig", "Search By Ethnic"), "Ethnic", M::Contains},
        {"opFaName", QT_TRANSLATE_NOOP("RegisterConfig", "Prof Qualifi"),
         QT_TRANSLATE_NOOP("RegisterConfig", "Search By Prof: Qualifi:"), "ProQ", M::Contains},
        {"OpCity", QT_TRANSLATE_NOOP("RegisterConfig", "NIC"),
         QT_TRANSLATE_NOOP("RegisterConfig", "Search By NIC"), "NIC", M::Contains},
        {"OpTraval", QT_TRANSLATE_NOOP("RegisterConfig", "Edu Quali"),
         QT_TRANSLATE_NOOP("RegisterConfig", "Search By Qualification"), "EdQ", M::Contains},
        {"OpName", QT_TRANSLATE_NOOP("RegisterConfig", "Name"),
         QT_TRANSLATE_NOOP("RegisterConfig", "Search By Name"), "FName", M::Contains},
        {"OpHome", QT_TRANSLATE_NOOP("RegisterConfig", "Home Phone"),
         QT_TRANSLATE_NOOP("RegisterConfig", "Search By Home Phone"), "Phone", M::Contains},
        {"OpGrade", QT_TRANSLATE_NOOP("RegisterConfig", "Tea Grade"),
         QT_TRANSLATE_NOOP("RegisterConfig", "Search By Grade"), "TGrade", M::Contains},
        {"opSex", QT_TRANSLATE_NOOP("RegisterConfig", "Sex"),
         QT_TRANSLATE_NOOP("RegisterConfig", "Search By Sex"), "Sex", M::Contains},
        {"OpMobile", QT_TRANSLATE_NOOP("RegisterConfig", "Mobile Phone"),
         QT_TRANSLATE_NOOP("RegisterConfig", "Search By Mobile Phone"), "Mobile", M::Contains},
        {"optReli", QT_TRANSLATE_NOOP("RegisterConfig", "Religion"),
         QT_TRANSLATE_NOOP("RegisterConfig", "Search By Religion"), "Religion", M::Contains},
    };
    c.searchOptionsBlue = true;
    c.searchCancelBold = false;
    c.searchCancelEmptiesSearch = false;
    return c;
}

} // namespace

// The static object is built once, at the first call, and lives until the program ends, so callers
// may keep the reference.
const RegisterConfig& servingRegister()
{
    static const RegisterConfig config = makeServing();
    return config;
}

const RegisterConfig& transferredRegister()
{
    // Built separately from the serving configuration, so a column missing from the table shows up
    // only when this register is first used.
    static const RegisterConfig config = makeTransferred();
    return config;
}

} // namespace rb

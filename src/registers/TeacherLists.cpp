/*
 * Hands out the choice lists by value, so a caller may alter its own list freely. Lists that
 * differ by register or screen start from shared constants: the serving register appends one
 * entry, and the selection screen inserts one into the professional qualifications. The selection
 * lists of grades and religions forward to the record screens' functions, so an edit there changes
 * both screens.
 */
#include "TeacherLists.h"

#include "TeacherRules.h"

namespace rb::teacher_lists {
namespace {

const QStringList EduQualifications = {"MSc", "MA", "MEd", "BSc", "BCom", "BA", "BEd", "A/L", "O/L"};
const QStringList ProQualifications = {"MPhil.Ed.",  "M.Ed.",    "PGD in Ed.", "MA in Ed.",
                                       "Dip.in Ed.", "Training", "Prinset"};
const QStringList ChildOccupations = {"School Student", "Univercity Student", "Employed", "Other"};
const QString Other = QStringLiteral("Other");

} // namespace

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

QStringList ethnicGroups()
{
    return {"Sinhala", "SL Tamil", "In. Tamil", "SL  Muslim", "Other"};
}

QStringList grades()
{
    return {"SLEAS I", "SLEAS II", "SLEAS III", "SLPS I",   "SLPS 2-I",  "SLPS 2-II", "SLPS 3",
            "SLTS I",  "SLTS 2-I", "SLTS 2-II", "SLTS 3-I", "SLTS 3-II", "Other"};
}

QStringList civilStatuses()
{
    return {"Married", Unmarried};
}

QStringList eduQualifications(RegisterKind kind)
{
    return kind == RegisterKind::Serving ? EduQualifications + QStringList{Other} : EduQualifications;
}

QStringList proQualifications(RegisterKind kind)
{
    return kind == RegisterKind::Serving ? ProQualifications + QStringList{Other} : ProQualifications;
}

QStringList childOccupations(RegisterKind kind)
{
    return kind == RegisterKind::Serving ? ChildOccupations + QStringList{teacher_rules::NotGiven}
                                         : ChildOccupations;
}

namespace selection {

QStringList grades()
{
    // The namespace must be named: a plain grades() here would find this same function and recurse
    // without end.
    return teacher_lists::grades();
}

QStringList eduQualifications()
{
    return EduQualifications;
}

QStringList proQualifications()
{
    QStringList values = ProQualifications;
    // "Training" is at index 5, so the new entry lands between "Dip.in Ed." and "Training". Were
    // "Training" dropped from the shared list, indexOf would give -1, which is no place to insert.
    values.insert(values.indexOf(QStringLiteral("Training")), QStringLiteral("Dip.in NCoE"));
    return values;
}

QStringList religions()
{
    return teacher_lists::religions();
}

QStringList civilStatuses()
{
    return {"Married", "UnMarried"};
}

} // namespace selection
} // namespace rb::teacher_lists

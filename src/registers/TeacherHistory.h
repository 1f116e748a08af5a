#pragma once

#include "registers/TeacherRegister.h"

#include <QJsonObject>
#include <memory>
#include <optional>

namespace rb {

class Connection;
class RecordSet;
class Statement;

// The teacher rows the history of changes records, read as stored (inside
// the writer's transaction), so that what an entry says is what the
// database holds: numbers as numbers, dates as ISO text, NULL as null.
class StoredTeacher
{
public:
    StoredTeacher(Connection& connection, RegisterKind kind);
    ~StoredTeacher();

    // The columns of the teacher with this number that hold a value, by
    // name; empty when no teacher has it.
    QJsonObject values(qint64 number);
    // The teacher's values in stored column order; empty when none.
    QVariantList row(qint64 number);
    // The same for the current row of a view of the register, as read; none
    // when the view lacks a column or shows a value update() wrote, which
    // may differ in type from the stored one. Inside a write that required
    // the row to be still as read, this is what was stored before it.
    std::optional<QVariantList> asRead(const RecordSet& view) const;
    // The columns whose values differ between two rows in stored order,
    // each as [old, new] in the form values() gives them.
    QJsonObject changes(const QVariantList& before, const QVariantList& after) const;

private:
    Connection& m_connection;
    RegisterKind m_kind;
    std::unique_ptr<Statement> m_read; // made on first use
    const QStringList& m_names;        // the columns in stored order
};

// The register as entries name it: "serving" or "transferred".
QString registerName(RegisterKind kind);

} // namespace rb

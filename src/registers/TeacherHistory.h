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
    // The same for the current row of a view of the register, as read; none
    // when the view lacks a column or shows a value update() wrote, which
    // may differ in type from the stored one. Inside a write that required
    // the row to be still as read, this is what was stored before it.
    std::optional<QJsonObject> asRead(const RecordSet& view) const;

private:
    std::unique_ptr<Statement> m_read;
    QStringList m_names; // the columns in stored order
};

// The register as entries name it: "serving" or "transferred".
QString registerName(RegisterKind kind);

// The columns whose values differ, each as [old, new].
QJsonObject changedColumns(const QJsonObject& before, const QJsonObject& after);

} // namespace rb

#pragma once

#include "registers/TeacherRegister.h"

#include <QJsonObject>
#include <memory>

namespace rb {

class Connection;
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

private:
    std::unique_ptr<Statement> m_read;
    QStringList m_names; // the columns in stored order
};

// The register as entries name it: "serving" or "transferred".
QString registerName(RegisterKind kind);

// The columns whose values differ, each as [old, new].
QJsonObject changedColumns(const QJsonObject& before, const QJsonObject& after);

} // namespace rb

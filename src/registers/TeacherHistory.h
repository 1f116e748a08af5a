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
    // The same as compact JSON, keys sorted, made straight from the stored
    // values (an import records thousands of them).
    QByteArray valuesJson(qint64 number);

private:
    std::unique_ptr<Statement> m_read;
    QList<int> m_sorted;      // the columns in the order of their names
    QList<QByteArray> m_keys; // each column's name as a JSON key with its colon
    QByteArray m_json;
};

// The register as entries name it: "serving" or "transferred".
QString registerName(RegisterKind kind);

// The columns whose values differ, each as [old, new].
QJsonObject changedColumns(const QJsonObject& before, const QJsonObject& after);

} // namespace rb

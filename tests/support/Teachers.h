#pragma once

#include "data/Connection.h"
#include "registers/TeacherRegister.h"

#include <QList>
#include <QVariantMap>

namespace rb::test {

// Stores teachers through the register layer, as the program does: each row
// names the columns it fills (by their stored names); the others stay NULL.
// The register's key column (TeaNo or TeNo) must be among them.
void addTeachers(Connection& db, RegisterKind kind, const QList<QVariantMap>& rows);

// A serving teacher with every column filled as the record screen would
// store it ("N/A" where nothing else is given): the screen saves it unchanged.
QVariantMap teacher(int number, const QString& name = {});

inline void addTeacher(Connection& db, RegisterKind kind, const QVariantMap& row)
{
    addTeachers(db, kind, {row});
}

} // namespace rb::test

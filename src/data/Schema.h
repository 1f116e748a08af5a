#pragma once

#include <QString>
#include <QStringList>

namespace rb {

class Connection;

namespace schema {

enum class ColumnKind { Whole, Text, Date, YesNo };

struct Column
{
    const char* name;
    ColumnKind kind;
};

// Columns in stored order: screens read whole rows by position.
// TeBio: the teacher columns, the key TeaNo first.
const QList<Column>& teBioColumns();
// TebioTrans: TeBio's columns in the same order (the key named TeNo), then
// TDate, Reason and NSchool.
const QList<Column>& teBioTransColumns();
const QList<Column>& empTabColumns(); // Emptab
const QList<Column>& customColumns(); // Custom, 15 columns

QStringList columnNames(const QList<Column>& columns);

// Creates the four tables in an empty database.
void create(Connection& connection);

} // namespace schema
} // namespace rb

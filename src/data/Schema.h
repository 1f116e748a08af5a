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
const QList<Column>& teBioColumns(); // TeBio, 39 columns
const QList<Column>&
teBioTransColumns();                  // TebioTrans: TeBio's 39 (first named TeNo) + TDate, Reason, NSchool
const QList<Column>& empTabColumns(); // Emptab
const QList<Column>& customColumns(); // Custom, 15 columns

QStringList columnNames(const QList<Column>& columns);

// Creates the four tables in an empty database.
void create(Connection& connection);

} // namespace schema
} // namespace rb

#pragma once

#include <QList>
#include <QLocale>
#include <QString>

namespace rb {

class Connection;

// One line of the salary-increment list, as it is shown.
struct IncrementEntry
{
    QString number; // TeaNo
    QString name;   // FName
    QString month;  // the increment month's full name in `locale`'s language
    QString day;    // the increment day, two digits (0 to 9)
};

// The teachers whose salary increment falls in `month` (1 to 12) of any
// year, in teacher number order; nobody for any other month. Reads through
// its own record set on `db`; raises DbError when the query fails.
QList<IncrementEntry> readIncrements(Connection& db, int month, const QLocale& locale = QLocale::system());

} // namespace rb

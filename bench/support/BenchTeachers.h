/*
 * Builds one made-up register row from a single number, so the same number gives the same teacher
 * in each run. The number is worked into the name, street, phone, mail and date values, while
 * other columns hold fixed text that repeats from row to row. The list is positional: nothing
 * names a column, so a value added, dropped or moved shifts the ones after it.
 */
#pragma once

#include <QDate>
#include <QString>
#include <QVariantList>

namespace rb::bench {

// A teacher with the values of a real register, in the serving register's
// column order: unique names, numbers and dates, repeated lists, "N/A" where
// nothing was given.
inline QVariantList benchTeacher(int number)
{
    // The product is taken first, then the remainder: number 1286 gives 9002 % 9000 = 2 and so
    // 1960-01-03. As 7 and 9000 share no factor, a date comes back only after 9000 numbers.
    const QDate birth = QDate(1960, 1, 1).addDays(number * 7 % 9000);
    const QString n = QString::number(number);
    return {number,
            QStringLiteral("A. B. Teacher%1").arg(n),
            QStringLiteral("Asoka Bandara Teacher%1").arg(n),
            QStringLiteral("Mr."),
            QStringLiteral("No. %1, Temple Road").arg(n),
            QStringLiteral("Peradeniya"),
            QStringLiteral("Kandy"),
            number % 2 ? QStringLiteral("Male") : QStringLiteral("Female"),
            QStringLiteral("Buddhist"),
            QStringLiteral("Married"),
            QStringLiteral("Sinhala"),
            birth.toString(Qt::ISODate),
            QStringLiteral("SLTS 2-I"),
            QStringLiteral("081%1").arg(number, 7, 10, QLatin1Char('0')),
            QStringLiteral("077%1").arg(number, 7, 10, QLatin1Char('0')),
            QStringLiteral("%1V").arg(700000000 + number),
            QStringLiteral("Teacher%1").arg(n),
            QStringLiteral("BSc"),
            QStringLiteral("Dip.in Ed."),
            QStringLiteral("teacher%1@example.org").arg(n),
            QStringLiteral("Mathematics"),
            QStringLiteral("Science"),
            QStringLiteral("K. Spouse%1").arg(n),
            QStringLiteral("Nurse"),
            QStringLiteral("Child%1").arg(n),
            QStringLiteral("N/A"),
            QStringLiteral("N/A"),
            QStringLiteral("N/A"),
            QStringLiteral("School Student"),
            QStringLiteral("N/A"),
            QStringLiteral("N/A"),
            QStringLiteral("N/A"),
            birth.addYears(25).toString(Qt::ISODate),
            birth.addYears(30).toString(Qt::ISODate),
            birth.addYears(26).toString(Qt::ISODate),
            QStringLiteral("Royal College"),
            QStringLiteral("Vijaya"),
            QStringLiteral("N/A"),
            QStringLiteral("SS-%1").arg(n)};
}

} // namespace rb::bench

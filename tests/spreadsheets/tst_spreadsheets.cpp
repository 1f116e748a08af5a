/*
 * Builds a stored teacher row for the spreadsheet tests and runs three test objects in turn within
 * one process. They share one QApplication and the same command-line arguments, and their results
 * add up to the exit status.
 */
#include "Spreadsheets.h"
#include "support/TestRunner.h"
#include "ui/ScreenDefaults.h"

#include <QApplication>
#include <QtTest>

namespace rb::test {

QVariantList storedTeacher(int number, const QString& name)
{
    // The values are positional, so a new one must go in its exact place. The number also forms
    // the last value: 7 gives "S7".
    return {number,
            name,
            QStringLiteral("Bimal Silva"),
            QStringLiteral("Mr."),
            "12 Lake Road",
            "Galle",
            "Southern",
            "Male",
            "Buddhist",
            "Married",
            "Sinhala",
            "1975-06-30",
            "SLTS 2-I",
            "0912223334",
            "00",
            "751234567V",
            "Bimal",
            "BSc",
            "Training",
            "N/A",
            "Science",
            "Mathematics",
            "N/A",
            "N/A",
            "N/A",
            "N/A",
            "N/A",
            "N/A",
            "N/A",
            "N/A",
            "N/A",
            "N/A",
            "2001-01-15",
            QVariant(),
            "2024-03-01",
            "Royal College",
            "Blue",
            "N/A",
            QStringLiteral("S%1").arg(number)};
}

} // namespace rb::test

// The three test objects in one program, as one subsystem.
int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // Leaves before any test object is built, with a status distinct from 0 so that a skipped run
    // does not count as a pass.
    if (rb::test::skippedWithoutCluster())
        return 77;
    rb::applyScreenDefaults();
    int failures = 0;
    {
        // The braces destroy each test object before the next is constructed, while the
        // application still exists.
        rb::test::TestCsv test;
        failures += rb::test::runTestFunctions(test, argc, argv);
    }
    {
        rb::test::TestImport test;
        failures += rb::test::runTestFunctions(test, argc, argv);
    }
    {
        rb::test::TestSpreadsheetScreens test;
        failures += rb::test::runTestFunctions(test, argc, argv);
    }
    // Zero only if no object reported failures, since a failing one does not stop the later ones.
    return failures;
}

/*
 * Runs four groups of tests one after another under a single QApplication and returns the sum of
 * their results, so the exit status is zero when each group returns zero.
 */
#include "ui/ScreenDefaults.h"

#include <QApplication>
#include <QtTest>

int runEngineTests(int argc, char** argv);
int runScreenTests(int argc, char** argv);
int runBioDataTests(int argc, char** argv);
int runListTests(int argc, char** argv);

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    rb::applyScreenDefaults();
    int failed = 0;
    failed += runEngineTests(argc, argv);
    failed += runScreenTests(argc, argv);
    failed += runBioDataTests(argc, argv);
    failed += runListTests(argc, argv);
    return failed;
}

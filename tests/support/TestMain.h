#pragma once

#include "ui/ScreenDefaults.h"

#include <QApplication>
#include <QtTest>

// QTEST_MAIN with the screens' default font, as the program sets it.
#define ROLLBOOK_TEST_MAIN(TestObject)                                                                       \
    int main(int argc, char* argv[])                                                                         \
    {                                                                                                        \
        QApplication app(argc, argv);                                                                        \
        rb::applyScreenDefaults();                                                                           \
        TestObject test;                                                                                     \
        QTEST_SET_MAIN_SOURCE_PATH                                                                           \
        return QTest::qExec(&test, argc, argv);                                                              \
    }

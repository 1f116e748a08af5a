#pragma once

#include "support/TestRunner.h"
#include "ui/AnimationPlayer.h"
#include "ui/MediaModule.h"
#include "ui/ScreenDefaults.h"

#include <QApplication>
#include <QtTest>

// QTEST_MAIN with the screens' default font, as the program sets it. The
// search animation is silent unless a test asks for the real player (an
// AnimationPlayerHook without a factory): starting the media framework for
// every search would only cost time. A run on the database server without
// the test cluster is skipped as a whole (exit code 77), saying why. An
// exception out of a test function fails that function only.
#define ROLLBOOK_TEST_MAIN(TestObject)                                                                       \
    int main(int argc, char* argv[])                                                                         \
    {                                                                                                        \
        QApplication app(argc, argv);                                                                        \
        if (rb::test::skippedWithoutCluster())                                                               \
            return 77;                                                                                       \
        rb::applyScreenDefaults();                                                                           \
        rb::useMediaModuleFrom(QStringLiteral(ROLLBOOK_BUILD_PROGRAM_DIR));                                  \
        const rb::AnimationPlayerHook silentAnimation(                                                       \
            [](QWidget*, QObject* owner) { return new rb::SilentAnimationPlayer(owner); });                  \
        TestObject test;                                                                                     \
        QTEST_SET_MAIN_SOURCE_PATH                                                                           \
        return rb::test::runTestFunctions(test, argc, argv);                                                 \
    }

// The same for a test program without widgets.
#define ROLLBOOK_TEST_GUILESS_MAIN(TestObject)                                                               \
    int main(int argc, char* argv[])                                                                         \
    {                                                                                                        \
        QCoreApplication app(argc, argv);                                                                    \
        if (rb::test::skippedWithoutCluster())                                                               \
            return 77;                                                                                       \
        TestObject test;                                                                                     \
        QTEST_SET_MAIN_SOURCE_PATH                                                                           \
        return rb::test::runTestFunctions(test, argc, argv);                                                 \
    }

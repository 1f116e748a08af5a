#include <QtTest>

class TestSelectionScreen : public QObject
{
    Q_OBJECT
};

int runScreenTests(int argc, char** argv)
{
    TestSelectionScreen test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_screen.moc"

/*
 * Runs a test object's functions through QTest::qExec and carries on after one that throws. The
 * command line is split into options and function names, and the names, given or read from the
 * meta-object, form a queue. A run also writes a TAP log; when an exception leaves qExec, the last
 * function in that log shows where to cut the queue before the next run. A separate check, made
 * before the tests, decides whether the whole program is skipped for want of a cluster.
 */
#include "TestRunner.h"

#include "TempProgramFolder.h"
#include "TestDatabaseServer.h"

#include <QFile>
#include <QMetaMethod>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>
#include <exception>
#include <vector>

namespace rb::test {
namespace {

// The options of QtTest's command line that take a value: what follows them
// is no function name.
const QSet<QString>& optionsWithValue()
{
    static const QSet<QString> options{
        QStringLiteral("-o"),          QStringLiteral("-maxwarnings"),  QStringLiteral("-eventdelay"),
        QStringLiteral("-keydelay"),   QStringLiteral("-mousedelay"),   QStringLiteral("-seed"),
        QStringLiteral("-iterations"), QStringLiteral("-minimumvalue"), QStringLiteral("-minimumtotal"),
        QStringLiteral("-median"),     QStringLiteral("-perfcounter"),  QStringLiteral("-callgrind")};
    return options;
}

bool isFixture(const QByteArray& name)
{
    // QtTest calls these around the test functions by itself, so they must not be queued as tests.
    return name == "initTestCase" || name == "cleanupTestCase" || name == "init" || name == "cleanup" ||
           name.endsWith("_data");
}

// The test functions in the order QtTest runs them.
QStringList testFunctions(const QObject& test)
{
    QStringList names;
    const QMetaObject* meta = test.metaObject();
    // Starting at methodOffset leaves out the slots inherited from QObject.
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        if (method.methodType() == QMetaMethod::Slot && method.access() == QMetaMethod::Private &&
            method.parameterCount() == 0 && !isFixture(method.name()))
            names << QString::fromLatin1(method.name());
    }
    return names;
}

// The function of the last result written to a TAP log: the one running
// when the exception came.
QString lastReported(const QString& tapLog)
{
    QFile file(tapLog);
    // The empty name matches no queued function, so the caller stops instead of resuming.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // "not ok 3 - clerksDay(Tamil)" gives "clerksDay": the data tag after the parenthesis is
    // dropped.
    static const QRegularExpression result(QStringLiteral("^(?:not )?ok \\d+ - ([A-Za-z_][A-Za-z0-9_]*)\\("),
                                           QRegularExpression::MultilineOption);
    QString last;
    for (const QRegularExpressionMatch& match : result.globalMatch(QString::fromUtf8(file.readAll())))
        last = match.captured(1);
    return last;
}

} // namespace

int runTestFunctions(QObject& test, int argc, char* argv[])
{
    QStringList options;
    QStringList functions;
    bool logged = false;
    for (int i = 1; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        if (!argument.startsWith(QLatin1Char('-'))) {
            functions << argument;
            continue;
        }
        options << argument;
        logged = logged || argument == QLatin1String("-o");
        // Takes the value along with its option; otherwise the "5" of "-maxwarnings 5" would be
        // queued as a function.
        if (optionsWithValue().contains(argument) && i + 1 < argc)
            options << QString::fromLocal8Bit(argv[++i]);
    }
    // Every option that only lists or explains runs nothing to go on with.
    for (const QString& option : {QStringLiteral("-functions"), QStringLiteral("-datatags"),
                                  QStringLiteral("-help"), QStringLiteral("--help")})
        if (options.contains(option))
            return QTest::qExec(&test, argc, argv);

    QTemporaryDir logs;
    const QString tapLog = logs.filePath(QStringLiteral("results.tap"));
    // An explicit -o replaces QtTest's default console output, so the TAP log added below would
    // silence it without this.
    if (!logged)
        options << QStringLiteral("-o") << QStringLiteral("-,txt");
    options << QStringLiteral("-o") << tapLog + QStringLiteral(",tap");
    if (functions.isEmpty())
        functions = testFunctions(test);

    int failures = 0;
    while (true) {
        QList<QByteArray> arguments{QByteArray(argv[0])};
        for (const QString& argument : std::as_const(options) + functions)
            arguments << argument.toLocal8Bit();
        // The pointers lead into the byte arrays of `arguments`, which must stay unchanged until
        // qExec is done.
        std::vector<char*> pointers;
        for (QByteArray& argument : arguments)
            pointers.push_back(argument.data());
        try {
            return failures + QTest::qExec(&test, int(pointers.size()), pointers.data());
        } catch (const std::exception& error) {
            // QtTest has logged the function as failed ("Caught unhandled exception").
            qWarning("The exception was: %s", error.what());
            ++failures;
        } catch (...) {
            ++failures;
        }
        const qsizetype crashed = functions.indexOf(lastReported(tapLog));
        if (crashed < 0)
            return failures; // in initTestCase or cleanupTestCase: nothing can run
        // With a, b and c queued and b throwing, the index is 1 and only c remains.
        functions = functions.mid(crashed + 1);
        // Without function names qExec would run every test again, so an empty queue has to end
        // here.
        if (functions.isEmpty())
            return failures;
    }
}

bool skippedWithoutCluster()
{
    // Without the server engine the tests use the file database and need no cluster.
    if (!TempProgramFolder::onServer() || !clusterConninfo().isEmpty())
        return false;
    qWarning("Skipped on the database server: %s", qPrintable(clusterMissingReason()));
    return true;
}

} // namespace rb::test

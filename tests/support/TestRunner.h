#pragma once

class QObject;

namespace rb::test {

// QTest::qExec, except that an exception escaping a test function ends only
// that function: QtTest records it as the function's failure and then
// rethrows out of qExec, which would leave every later function unrun. The
// run then goes on with the functions after it (initTestCase again first).
// Returns the failures of every run together.
int runTestFunctions(QObject& test, int argc, char* argv[]);

// A run on the database server without the test cluster is skipped as a
// whole: says why and returns true.
bool skippedWithoutCluster();

} // namespace rb::test

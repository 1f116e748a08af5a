#pragma once

#include "reportengine/ReportRenderer.h"

namespace rb::test {

// Teachers numbered 1..count, named so that each name is found alone in a text.
report::ReportRows sampleTeachers(int count);

// The serving register's detail list (DR2) of `rows`, titled for a sample school.
report::Report sampleList(report::ReportRows rows);

} // namespace rb::test

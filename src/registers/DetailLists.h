#pragma once

#include <QString>

namespace rb {

class Connection;
class RecordSet;

// The lists of serving teachers that the report selection screen prints.
enum class DetailOption { None, All, Subject, Religion, Civil, Grade, EduQua, ProQua };

// Opens `records` on `db` with the rows of the option's list, in teacher
// number order. `text` selects the rows (ignoring letter case in every
// script): for Subject the present subjects it begins (its own % and _
// matched as themselves), for the others the rows whose column equals it;
// All ignores it. Raises DbError when the query fails, std::out_of_range for
// DetailOption::None.
void openDetailList(Connection& db, RecordSet& records, DetailOption option, const QString& text);

} // namespace rb

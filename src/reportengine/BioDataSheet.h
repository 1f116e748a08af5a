#pragma once

#include "reportengine/Report.h"

#include <QHash>
#include <QStringList>

namespace rb {

class ProgramFolder;

// The texts the bio-data sheet prints of one teacher, by the objectName of
// the record screen's box that holds each ("txtFName", "cmbSex", ...): the
// boxes' texts as they stand, and for the two dates the text to print.
using BioDataTexts = QHash<QString, QString>;

// The boxes whose texts the sheet prints; "dptDOB" and "dtpEntDate" are dates.
const QStringList& bioDataBoxes();

// The layout of the sheet (DRBio), with its value labels empty.
report::Layout bioDataLayout();

// The sheet of one teacher: the layout filled from `texts`, the school's
// name and logo and the teacher's photograph (txtPicture, by the rules of the
// sheet: "N/A" prints no picture, a missing file the default picture by
// sex), over `rows` (the register view; the sheet prints none of them).
// Should filling fail part-way, the sheet keeps what was set until then.
report::Report makeBioDataSheet(const BioDataTexts& texts, const QString& schoolName, const QString& logoPath,
                                const ProgramFolder& folder, report::ReportRows rows);

} // namespace rb

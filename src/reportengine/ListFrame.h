#pragma once

#include "reportengine/ReportLayout.h"

#include <QString>

namespace rb {

// The names of a list layout's report-header labels: school line, title
// line, count and subtitle line. A null name is a label the list leaves as
// the layout has it.
struct FrameLabels
{
    const char* school;
    const char* title;
    const char* count;
    const char* subtitle;
};

// What a list puts into its frame besides its rows.
struct FrameTexts
{
    QString school;
    QString title;
    int count = 0; // printed as "<count> Record(s)", in the language shown
    QString subtitle;
    QString logoPath;          // the school logo file; empty or "N/A" for none
    QString englishTitle = {}; // the title untranslated, for the history's record of the list
};

// Fills the report header of `layout`: the labels named in `labels` and the
// logo Image3 (left empty when the logo cannot be read). A title also names
// the list for screen readers.
void fillListFrame(report::Layout& layout, const FrameLabels& labels, const FrameTexts& texts);

} // namespace rb

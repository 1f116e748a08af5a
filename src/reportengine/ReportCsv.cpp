#include "ReportCsv.h"

#include "data/Csv.h"

#include <algorithm>

namespace rb::report {
namespace {

// The fields the detail band prints, left to right.
std::vector<const Control*> shownFields(const Layout& layout)
{
    std::vector<const Control*> fields;
    for (const Control& control : layout.band(Section::Detail).controls)
        if (control.kind == ControlKind::Field && control.visible && !control.column.isEmpty())
            fields.push_back(&control);
    std::stable_sort(fields.begin(), fields.end(),
                     [](const Control* a, const Control* b) { return a->left < b->left; });
    return fields;
}

int overlap(const Control& a, const Control& b)
{
    return std::max(0, std::min(a.left + a.width, b.left + b.width) - std::max(a.left, b.left));
}

} // namespace

QStringList csvHeadings(const Layout& layout)
{
    const std::vector<const Control*> fields = shownFields(layout);
    QStringList headings;
    for (const Control* field : fields)
        headings.append(field->column);
    // A heading names the field it stands over most; a heading that spans two
    // fields (a title and a name under "Duradev Name") names only the wider,
    // and of two headings over one field the one more over it wins.
    std::vector<int> named(fields.size(), 0); // overlap of the heading that names each field
    for (const Control& label : layout.band(Section::PageHeader).controls) {
        if (label.kind != ControlKind::Label || !label.visible || label.text.trimmed().isEmpty())
            continue;
        int best = -1;
        int bestOverlap = 0;
        for (int i = 0; i < int(fields.size()); ++i) {
            if (const int shared = overlap(label, *fields[std::size_t(i)]); shared > bestOverlap) {
                best = i;
                bestOverlap = shared;
            }
        }
        if (best >= 0 && bestOverlap > named[std::size_t(best)]) {
            // In English whatever the language printed, so that the file reads back.
            headings[best] = (label.untranslated.isEmpty() ? label.text : label.untranslated).simplified();
            named[std::size_t(best)] = bestOverlap;
        }
    }
    return headings;
}

QByteArray toCsv(const Report& report)
{
    const std::vector<const Control*> fields = shownFields(report.layout);
    QList<int> columns;
    for (const Control* field : fields)
        columns.append(report.rows.columnIndex(field->column));
    csv::Writer writer;
    writer.writeHeadings(csvHeadings(report.layout));
    QVariantList values;
    for (int row = 0; row < report.rows.count(); ++row) {
        values.clear();
        for (int column : columns)
            values.append(column < 0 ? QVariant() : report.rows.value(row, column));
        writer.writeRow(values);
    }
    return writer.bytes();
}

} // namespace rb::report

// Writes every catalogue layout, filled with a small made-up register, to
// PDF files in the folder named on the command line, for looking at them.

#include "data/Clock.h"
#include "reportengine/LayoutCatalogue.h"
#include "reportengine/ReportRenderer.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>

using namespace rb::report;

namespace {

// Builds one made-up register per layout and sends it through the report engine, giving a PDF
// named after the layout. main() fills the frame labels that labelOf() looks up, then gives DR19,
// DR191 and DR171 their own columns, headings or colour before exporting. The data is computed
// from the row number, so the same row count gives the same register on each run. The first failed
// export ends the run with code 1, leaving the PDFs already written in place.
ReportRows sampleRows(int count)
{
    // Values are matched to these names by position, so a column added or moved here needs the
    // same change in the push_back below.
    const QStringList columns = {"TeaNo",   "Title",    "FName",     "TGrade", "NIC",     "ApoSub",
                                 "PresSub", "DOB",      "EdQ",       "ProQ",   "Mobile",  "Phone",
                                 "Sex",     "FApoDate", "ADTSchool", "Ethnic", "Religion"};
    // Short names, a very long one and names in Sinhala and Tamil script show how the layouts cope
    // with width and with different fonts.
    const QStringList names = {"A.B. Perera",
                               "K.M. Wickramasinghe Arachchige Dona Kusumawathie",
                               "S. Fernando",
                               "R.P.K. Jayasundara",
                               "M. Rajapaksha",
                               "T. Silva",
                               "ප්‍රියන්ත කුමාරසිංහ",
                               "செல்வராஜா கணேசலிங்கம்"};
    const QStringList titles = {"Mr.", "Mrs.", "Miss.", "Rev."};
    const QStringList subjects = {"Mathematics", "Science", "English", "History", "Sinhala"};
    std::vector<QVariantList> rows;
    for (int i = 1; i <= count; ++i) {
        // Zero-based, so that row 1 takes the first entry of each list: Mr., the first name,
        // present subject Mathematics, born 1960-07-31. The birth year returns to 1960 at row 31.
        const int k = i - 1;
        rows.push_back({i, titles[k % titles.size()], names[k % names.size()], "SLTS 2-I",
                        QStringLiteral("%1V").arg(700000000 + i), subjects[(k + 1) % subjects.size()],
                        subjects[k % subjects.size()], QStringLiteral("19%1-07-31").arg(60 + k % 30), "BSc",
                        "Dip.in Ed.", "0771234567", "0112345678", k % 2 ? "Female" : "Male", "1995-02-01",
                        "2005-03-01", "Sinhala", "Buddhist"});
    }
    // The last list names the columns filled above with yyyy-MM-dd texts.
    return ReportRows(columns, std::move(rows), {"DOB", "FApoDate", "ADTSchool"});
}

QString labelOf(const Layout& layout, const QString& role)
{
    // School, title, count and subtitle names of the list frame.
    static const QHash<QString, QStringList> frames = {
        {"DR2", {"Label12", "Label13", "Label14", "Label8"}},
        {"DR3", {"Label12", "Label13", "Label14", "Label10"}},
        {"DR4", {"Label12", "Label13", "Label14", "Label10"}},
        {"DR5", {"Label13", "Label14", "Label15", "Label12"}},
        {"DR7", {"Label10", "Label13", "Label14", "Label12"}},
        {"DR8", {"Label10", "Label13", "Label14", "Label12"}},
        {"DR19", {"Label10", "Label13", "Label14", "Label12"}},
        {"DR191", {"Label10", "Label13", "Label14", "Label12"}},
        {"DR171", {"Label10", "Label13", "Label14", "Label12"}},
        {"DR61", {"Label11", "Label7", "Label5", "Label12"}},
        {"History", {"Label12", "Label13", "Label14", "Label8"}},
    };
    // The order must match the label lists above: for DR61, "count" is index 2 and gives Label5.
    // An unlisted layout or an unknown role yields an empty string.
    static const QStringList roles = {"school", "title", "count", "subtitle"};
    return frames.value(layout.name).value(roles.indexOf(role));
}

} // namespace

int main(int argc, char** argv)
{
    // Comes before the arguments are read, because Qt takes its own options out of argc and argv.
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: sample_layouts <folder> [rows]\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    // A text that is not a number becomes 0, which gives a register without rows and the label "0
    // Record(s)".
    const int count = argc > 2 ? std::atoi(argv[2]) : 70;
    QImage logo(200, 220, QImage::Format_RGB32);
    logo.fill(QColor(30, 90, 160));
    // The temporary painter ends with this statement, so the image is no longer being painted on
    // when the layouts receive it.
    QPainter(&logo).fillRect(40, 40, 120, 140, QColor(240, 200, 40));

    for (const QString& name : layoutNames()) {
        Layout layout = layoutByName(name);
        const ReportRows rows = sampleRows(count);
        layout.setText("Section4", labelOf(layout, "school"), "Hill Side College, Kandy");
        // DR61 gets no title here and no subtitle below, so it keeps what the catalogue gives it.
        if (name != "DR61")
            layout.setText("Section4", labelOf(layout, "title"), "Sample Title");
        layout.setText("Section4", labelOf(layout, "count"),
                       QStringLiteral("%1 Record(s)").arg(rows.count()));
        if (name != "DR61")
            layout.setText("Section4", labelOf(layout, "subtitle"),
                           "Sample Subtitle - Hill Side College, Kandy");
        layout.setImage("Section4", "Image3", logo);
        if (name == "DR19") {
            // The three lists run in parallel: at index 1, Label2 is headed "Ethnic" and Text6
            // shows the Ethnic column. The names in columns must exist in sampleRows().
            const QStringList heads = {"Label8", "Label2", "Label5"};
            const QStringList fields = {"Text4", "Text6", "Text2"};
            const QStringList columns = {"Sex", "Ethnic", "Religion"};
            for (int i = 0; i < 3; ++i) {
                layout.setText("Section2", heads[i], columns[i]);
                layout.setColumn("Section1", fields[i], columns[i]);
            }
        } else if (name == "DR191") {
            layout.setText("Section2", "Label8", "Date of Birth");
            layout.setColumn("Section1", "Text4", "DOB");
        } else if (name == "DR171") {
            layout.setForeColor("Section1", "Text4", colourByName("red"));
        }
        const QString path = out.filePath(name + ".pdf");
        QString error;
        if (!exportPdf(makeReport(layout, rows), path, QPageSize(QPageSize::A4), &error)) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 1;
        }
        // Paths go to standard output and errors to standard error, so the list of written files
        // can be piped on.
        std::printf("%s\n", qPrintable(path));
    }
    return 0;
}

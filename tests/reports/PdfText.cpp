#include "PdfText.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

namespace rb::test {
namespace {

// Runs `program` to its end; whether it succeeded, with what it wrote to its
// standard output in `output`.
bool run(const QString& program, const QStringList& arguments, QByteArray* output = nullptr)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        return false;
    if (output)
        *output = process.readAllStandardOutput();
    return true;
}

} // namespace

QStringList pdfPages(const QString& path)
{
    QByteArray output;
    if (!run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")}, &output))
        return {};
    QStringList pages = QString::fromUtf8(output).split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

QList<QImage> pdfPageImages(const QString& path, int dpi)
{
    QTemporaryDir dir;
    if (!dir.isValid())
        return {};
    if (!run(QStringLiteral("pdftoppm"), {QStringLiteral("-gray"), QStringLiteral("-r"), QString::number(dpi),
                                          path, dir.filePath("page")}))
        return {};
    // page-1.pgm, page-2.pgm ..., numbered with as many digits as the last page needs.
    const QStringList files =
        QDir(dir.path()).entryList({QStringLiteral("page-*.pgm")}, QDir::Files, QDir::Name);
    QList<QImage> pages;
    for (const QString& file : files)
        pages.append(QImage(dir.filePath(file)));
    return pages;
}

QStringList pdfFonts(const QString& path)
{
    // Two heading lines, then a line per font that starts with its name.
    QByteArray output;
    if (!run(QStringLiteral("pdffonts"), {path}, &output))
        return {};
    const QStringList lines = QString::fromUtf8(output).split(QLatin1Char('\n'));
    QStringList names;
    for (qsizetype i = 2; i < lines.size(); ++i) {
        const QString name = lines[i].section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty);
        if (!name.isEmpty())
            names.append(name);
    }
    return names;
}

} // namespace rb::test

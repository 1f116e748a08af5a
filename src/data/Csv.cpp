#include "Csv.h"

#include "RecordSet.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>

namespace rb::csv {
namespace {

const QByteArray ByteOrderMark("\xEF\xBB\xBF");

bool startsFormula(QChar c)
{
    return c == QLatin1Char('=') || c == QLatin1Char('+') || c == QLatin1Char('-') || c == QLatin1Char('@');
}

// The number of apostrophes before a formula character at the start, or -1.
qsizetype guardDepth(const QString& text)
{
    qsizetype quotes = 0;
    while (quotes < text.size() && text[quotes] == QLatin1Char('\''))
        ++quotes;
    return quotes < text.size() && startsFormula(text[quotes]) ? quotes : -1;
}

bool needsQuotes(const QString& text)
{
    for (QChar c : text) {
        if (c == QLatin1Char(',') || c == QLatin1Char(';') || c == QLatin1Char('"') ||
            c == QLatin1Char('\n') || c == QLatin1Char('\r'))
            return true;
    }
    return false;
}

bool isNumber(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
        return true;
    default:
        return false;
    }
}

// The separator of the heading line: the one of comma and semicolon that it
// holds more of outside quotes; a comma when it holds neither.
QChar detectSeparator(const QString& text)
{
    int commas = 0;
    int semicolons = 0;
    bool quoted = false;
    for (QChar c : text) {
        if (c == QLatin1Char('"'))
            quoted = !quoted;
        else if (!quoted && (c == QLatin1Char('\n') || c == QLatin1Char('\r')))
            break;
        else if (!quoted && c == QLatin1Char(','))
            ++commas;
        else if (!quoted && c == QLatin1Char(';'))
            ++semicolons;
    }
    return semicolons > commas ? QLatin1Char(';') : QLatin1Char(',');
}

} // namespace

QString guardedText(const QString& text)
{
    return guardDepth(text) >= 0 ? QLatin1Char('\'') + text : text;
}

QString plainText(const QString& cell)
{
    return guardDepth(cell) > 0 ? cell.mid(1) : cell;
}

Writer::Writer()
    : m_bytes(ByteOrderMark)
{
}

void Writer::writeField(const QString& text, bool first)
{
    if (!first)
        m_bytes.append(',');
    if (!needsQuotes(text)) {
        m_bytes.append(text.toUtf8());
        return;
    }
    QString quoted = text;
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    m_bytes.append('"');
    m_bytes.append(quoted.toUtf8());
    m_bytes.append('"');
}

void Writer::writeHeadings(const QStringList& headings)
{
    for (qsizetype i = 0; i < headings.size(); ++i)
        writeField(guardedText(headings[i]), i == 0);
    m_bytes.append("\r\n");
}

void Writer::writeRow(const QVariantList& values)
{
    for (qsizetype i = 0; i < values.size(); ++i) {
        const QVariant& value = values[i];
        if (value.isNull())
            writeField({}, i == 0);
        else if (isNumber(value))
            writeField(value.toString(), i == 0);
        else
            writeField(guardedText(value.toString()), i == 0);
    }
    m_bytes.append("\r\n");
}

QByteArray fromRecordSet(const RecordSet& rows)
{
    Writer writer;
    writer.writeHeadings(rows.fieldNames());
    for (int row = 0; row < rows.recordCount(); ++row)
        writer.writeRow(rows.rowAt(row));
    return writer.bytes();
}

bool saveFile(const QString& path, const QByteArray& bytes, QString* error)
{
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        return true;
    if (error)
        *error = QStringLiteral("The file %1 could not be written: %2").arg(path, file.errorString());
    return false;
}

Table read(const QByteArray& bytes)
{
    QByteArrayView data(bytes);
    if (data.startsWith(ByteOrderMark))
        data = data.sliced(ByteOrderMark.size());
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder(data);
    if (decoder.hasError())
        throw Error(
            QStringLiteral("The file is not UTF-8 text. Save it from the spreadsheet as \"CSV UTF-8\" "
                           "and choose it again."));

    Table table;
    table.separator = detectSeparator(text);
    QList<QStringList> records;
    QStringList record;
    QString field;
    bool quoted = false;   // inside a quoted field
    bool lineEmpty = true; // nothing read on this line yet
    int line = 1;
    int quoteLine = 0;
    const auto endRecord = [&] {
        if (!lineEmpty) {
            record.append(field);
            records.append(record);
        }
        record.clear();
        field.clear();
        lineEmpty = true;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c == QLatin1Char('"')) {
                if (i + 1 < text.size() && text[i + 1] == QLatin1Char('"')) {
                    field.append(c);
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                if (c == QLatin1Char('\n'))
                    ++line;
                field.append(c);
            }
            continue;
        }
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            if (c == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n'))
                ++i;
            ++line;
            endRecord();
        } else if (c == table.separator) {
            record.append(field);
            field.clear();
            lineEmpty = false;
        } else if (c == QLatin1Char('"') && field.isEmpty()) {
            quoted = true;
            quoteLine = line;
            lineEmpty = false;
        } else {
            // A quote inside an unquoted field is kept as it stands.
            field.append(c);
            lineEmpty = false;
        }
    }
    if (quoted)
        throw Error(QStringLiteral("A quote opened on line %1 of the file is never closed.").arg(quoteLine));
    endRecord();

    if (records.isEmpty())
        throw Error(QStringLiteral("The file is empty."));
    table.headings = records.takeFirst();
    table.rows = std::move(records);
    return table;
}

Table readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Error(QStringLiteral("The file %1 could not be opened: %2").arg(path, file.errorString()));
    return read(file.readAll());
}

} // namespace rb::csv

#include "Csv.h"

#include "OwnerOnlyFile.h"
#include "RecordSet.h"

#include <QFile>
#include <QStringDecoder>
#include <cstring>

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

void Writer::writeValue(const QVariant& value, bool first)
{
    if (value.isNull())
        writeField({}, first);
    else if (isNumber(value))
        writeField(value.toString(), first);
    else
        writeField(guardedText(value.toString()), first);
}

void Writer::writeRow(const QVariantList& values)
{
    for (qsizetype i = 0; i < values.size(); ++i)
        writeValue(values[i], i == 0);
    m_bytes.append("\r\n");
}

void Writer::writeUtf8Text(QByteArrayView text, bool first)
{
    // The characters that matter here are ASCII, and no byte of a longer
    // UTF-8 sequence is ASCII, so the bytes can be looked at one by one.
    const char* in = text.data();
    const qsizetype n = text.size();
    qsizetype quotes = 0;
    while (quotes < n && in[quotes] == '\'')
        ++quotes;
    const bool guard =
        quotes < n && (in[quotes] == '=' || in[quotes] == '+' || in[quotes] == '-' || in[quotes] == '@');
    bool quote = false;
    for (qsizetype k = 0; k < n && !quote; ++k)
        quote = in[k] == ',' || in[k] == ';' || in[k] == '"' || in[k] == '\n' || in[k] == '\r';

    // Written straight into room made for the longest outcome (every byte a
    // doubled quote), then cut to what was written.
    const qsizetype start = m_bytes.size();
    m_bytes.resize(start + (quote ? 2 * n + 2 : n) + 2);
    char* out = m_bytes.data() + start;
    if (!first)
        *out++ = ',';
    if (quote)
        *out++ = '"';
    if (guard)
        *out++ = '\'';
    if (quote) {
        for (qsizetype k = 0; k < n; ++k) {
            if (in[k] == '"')
                *out++ = '"';
            *out++ = in[k];
        }
        *out++ = '"';
    } else {
        std::memcpy(out, in, std::size_t(n));
        out += n;
    }
    m_bytes.truncate(out - m_bytes.constData());
}

void Writer::writeRow(const RecordSet& rows, int row)
{
    for (int column = 0; column < rows.fieldCount(); ++column) {
        if (const std::optional<QByteArrayView> text = rows.textBytesAt(row, column))
            writeUtf8Text(*text, column == 0);
        else
            writeValue(rows.valueAt(row, column), column == 0);
    }
    m_bytes.append("\r\n");
}

QByteArray fromRecordSet(const RecordSet& rows)
{
    Writer writer;
    writer.writeHeadings(rows.fieldNames());
    for (int row = 0; row < rows.recordCount(); ++row) {
        writer.writeRow(rows, row);
        // Room for rows like the first, so that the text is not moved again and again.
        if (row == 0)
            writer.m_bytes.reserve(writer.m_bytes.size() * (qsizetype(rows.recordCount()) + 1) * 5 / 4);
    }
    return writer.bytes();
}

bool saveFile(const QString& path, const QByteArray& bytes, QString* error)
{
    QString reason;
    if (writeOwnerOnly(path, bytes, &reason))
        return true;
    if (error)
        *error = QStringLiteral("The file %1 could not be written: %2").arg(path, reason);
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
    const QChar separator = detectSeparator(text);
    table.separator = separator;
    QList<QStringList> records;
    const QChar* p = text.constData();
    const qsizetype n = text.size();
    qsizetype i = 0;
    int line = 1;
    qsizetype width = 0; // fields of the last line, to reserve for the next
    while (i < n) {
        QStringList record;
        record.reserve(width);
        bool quotedSeen = false;
        for (;;) {
            QString field;
            if (p[i] == QLatin1Char('"')) {
                quotedSeen = true;
                const int quoteLine = line;
                ++i;
                for (;;) {
                    const qsizetype close = text.indexOf(QLatin1Char('"'), i);
                    if (close < 0)
                        throw Error(QStringLiteral("A quote opened on line %1 of the file is never closed.")
                                        .arg(quoteLine));
                    const QStringView inside(p + i, close - i);
                    line += int(inside.count(QLatin1Char('\n')));
                    field.append(inside);
                    i = close + 1;
                    if (i < n && p[i] == QLatin1Char('"')) {
                        field.append(QLatin1Char('"'));
                        ++i;
                        continue;
                    }
                    break;
                }
            }
            // An unquoted field, or what follows a closing quote, up to the
            // separator or the line's end (a quote in it is kept as it stands).
            qsizetype end = i;
            while (end < n && p[end] != separator && p[end] != QLatin1Char('\n') &&
                   p[end] != QLatin1Char('\r'))
                ++end;
            if (field.isEmpty())
                field = QString(p + i, end - i);
            else
                field.append(QStringView(p + i, end - i));
            record.append(std::move(field));
            i = end;
            if (i < n && p[i] == separator) {
                ++i;
                continue;
            }
            break;
        }
        if (i < n) { // the line's end: CR LF, LF or CR
            if (p[i] == QLatin1Char('\r') && i + 1 < n && p[i + 1] == QLatin1Char('\n'))
                ++i;
            ++i;
            ++line;
        }
        // Empty lines are skipped.
        if (record.size() > 1 || quotedSeen || !record.constFirst().isEmpty()) {
            width = record.size();
            records.append(std::move(record));
        }
    }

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

#include "Csv.h"

#include "OwnerOnlyFile.h"
#include "RecordSet.h"
#include "Utf8Bytes.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QStringDecoder>
#include <QVarLengthArray>
#include <algorithm>
#include <cstring>
#include <type_traits>

namespace rb::csv {
namespace {

const QByteArray ByteOrderMark("\xEF\xBB\xBF");

template <typename Char> bool startsFormula(Char c)
{
    return c == Char('=') || c == Char('+') || c == Char('-') || c == Char('@');
}

// The number of apostrophes before a formula character at the start, or -1.
// The characters looked at are ASCII, so UTF-8 bytes are read alike.
template <typename Text> qsizetype guardDepth(const Text& text)
{
    using Char = std::decay_t<decltype(text[0])>;
    qsizetype quotes = 0;
    while (quotes < text.size() && text[quotes] == Char('\''))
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

constexpr qint64 Chunk = 64 * 1024;

Error notUtf8()
{
    return Error(QCoreApplication::translate(
        "Csv", "The file is not UTF-8 text. Save it from the spreadsheet as \"CSV UTF-8\" "
               "and choose it again."));
}

Error unreadable(const QIODevice& device)
{
    return Error(
        QCoreApplication::translate("Csv", "The file could not be read: %1").arg(device.errorString()));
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

QByteArrayView plainText(QByteArrayView cell)
{
    return guardDepth(cell) > 0 ? cell.sliced(1) : cell;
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
        *error = QCoreApplication::translate("Csv", "The file %1 could not be written: %2").arg(path, reason);
    return false;
}

Reader::Reader(QIODevice& device, qint64 end, Digest digest, qsizetype mostHeadings)
    : m_device(device)
    , m_end(end)
{
    if (digest == Digest::Keep)
        m_digest = std::make_unique<QCryptographicHash>(QCryptographicHash::Blake2b_256);
    m_separator = detectSeparator();
    m_endsField[uchar(m_separator)] = true;
    m_endsField['\n'] = true;
    m_endsField['\r'] = true;
    m_fields.resize(4096); // room for most rows, never none
    if (fill() && QByteArrayView(m_buffer).startsWith(ByteOrderMark))
        m_at = ByteOrderMark.size();
    m_mostFields = mostHeadings;
    if (!next(m_headings))
        throw Error(tr("The file is empty."));
    m_headingCount = m_headings.size() + m_fieldsPassedOver;
    m_mostFields = -1;
}

// The separator of the heading line: the one of comma and semicolon that it
// holds more of outside quotes; a comma when it holds neither. The line is
// read through once and the device put back at its start.
char Reader::detectSeparator()
{
    int commas = 0;
    int semicolons = 0;
    bool quoted = false;
    bool lineEnd = false;
    while (!lineEnd && fill()) {
        for (; m_at < m_buffer.size(); ++m_at) {
            const char c = m_buffer[m_at];
            if (c == '"')
                quoted = !quoted;
            else if (!quoted && (c == '\n' || c == '\r'))
                lineEnd = true;
            else if (!quoted && c == ',')
                ++commas;
            else if (!quoted && c == ';')
                ++semicolons;
            if (lineEnd)
                break;
        }
    }
    seek(0);
    return semicolons > commas ? ';' : ',';
}

void Reader::seek(qint64 offset)
{
    if (!m_device.seek(offset))
        throw unreadable(m_device);
    m_buffer.clear();
    m_at = 0;
    m_bufferStart = offset;
    // Back at the start (after the separator was found), the digest starts
    // again: it is of the bytes that the rows are read from. From anywhere
    // else it would miss bytes or count them twice.
    if (offset == 0 && m_digest)
        m_digest->reset();
    else
        m_digest.reset();
}

QByteArray Reader::digestToEnd()
{
    if (!m_digest)
        return {};
    m_at = m_buffer.size();
    while (refill())
        m_at = m_buffer.size();
    return m_digest->result();
}

// Makes sure a byte is at m_at; false at the end of what is read.
inline bool Reader::fill()
{
    return m_at < m_buffer.size() || refill();
}

bool Reader::refill()
{
    m_bufferStart += m_buffer.size();
    m_at = 0;
    const qint64 want = m_end < 0 ? Chunk : std::min(Chunk, m_end - m_bufferStart);
    if (want <= 0) {
        m_buffer.clear();
        return false;
    }
    m_buffer.resize(want);
    const qint64 got = m_device.read(m_buffer.data(), want);
    if (got < 0)
        throw unreadable(m_device);
    m_buffer.resize(got);
    if (m_digest) // the bytes follow those digested before them
        m_digest->addData(m_buffer);
    return got > 0;
}

// How many of `size` bytes come before the separator or a line's end.
inline qsizetype Reader::unquotedLength(const char* bytes, qsizetype size) const
{
    qsizetype length = 0;
    while (length < size && !m_endsField[uchar(bytes[length])])
        ++length;
    return length;
}

// Adds bytes to the field being read, up to LongestField.
inline void Reader::keep(const char* bytes, qsizetype size)
{
    if (!m_fieldCut && m_used - m_fieldStart + size <= LongestField &&
        m_used + size <= qsizetype(m_fields.size())) {
        std::memcpy(m_fields.data() + m_used, bytes, std::size_t(size));
        m_used += size;
        return;
    }
    keepCut(bytes, size);
}

// As keep, making room first; a field cut at LongestField ends on a whole
// character.
void Reader::keepCut(const char* bytes, qsizetype size)
{
    if (m_fieldCut)
        return;
    const qsizetype room = LongestField - (m_used - m_fieldStart);
    const qsizetype taken = std::min(size, room);
    if (m_used + taken > qsizetype(m_fields.size()))
        m_fields.resize(std::size_t(std::max(m_used + taken, 2 * qsizetype(m_fields.size()))));
    std::memcpy(m_fields.data() + m_used, bytes, std::size_t(taken));
    m_used += taken;
    if (size <= room)
        return;
    m_fieldCut = true;
    // Drop a character whose bytes were cut apart.
    qsizetype lead = m_used - 1;
    while (lead > m_fieldStart && m_used - lead < 4 &&
           utf8::isContinuation(uchar(m_fields[std::size_t(lead)])))
        --lead;
    if (lead + utf8::lengthOfCharacter(uchar(m_fields[std::size_t(lead)])) > m_used)
        m_used = lead;
}

// One line's fields (a quoted field may hold line breaks); false when nothing
// is left. `empty` tells a line with nothing on it.
bool Reader::readLine(bool& empty)
{
    m_used = 0;
    m_fieldEnds.clear();
    m_fieldsPassedOver = 0;
    if (!fill())
        return false;
    m_rowOffset = m_bufferStart + m_at;
    bool quotedSeen = false;
    for (;;) {
        m_fieldStart = m_used;
        // A field after the most kept is read as one cut at once: none of
        // its bytes is kept.
        const bool kept = m_mostFields < 0 || qsizetype(m_fieldEnds.size()) < m_mostFields;
        m_fieldCut = !kept;
        if (fill() && m_buffer[m_at] == '"') {
            quotedSeen = true;
            const int quoteLine = m_line;
            ++m_at;
            for (;;) {
                if (!fill()) {
                    checkText(); // of the fields before it, which were read first
                    throw Error(tr("A quote opened on line %1 of the file is never closed.").arg(quoteLine));
                }
                const char* begin = m_buffer.constData() + m_at;
                const qsizetype left = m_buffer.size() - m_at;
                const auto* close = static_cast<const char*>(std::memchr(begin, '"', std::size_t(left)));
                const qsizetype length = close ? close - begin : left;
                m_line += int(QByteArrayView(begin, length).count('\n'));
                keep(begin, length);
                m_at += length;
                if (!close)
                    continue;
                ++m_at;
                if (fill() && m_buffer[m_at] == '"') {
                    keep("\"", 1);
                    ++m_at;
                    continue;
                }
                break;
            }
        }
        // An unquoted field, or what follows a closing quote, up to the
        // separator or the line's end (a quote in it is kept as it stands).
        while (fill()) {
            const char* begin = m_buffer.constData() + m_at;
            const qsizetype left = m_buffer.size() - m_at;
            const qsizetype length = unquotedLength(begin, left);
            keep(begin, length);
            m_at += length;
            if (length < left)
                break;
        }
        if (kept)
            m_fieldEnds.push_back(m_used);
        else
            ++m_fieldsPassedOver;
        if (fill() && m_buffer[m_at] == m_separator) {
            ++m_at;
            continue;
        }
        break;
    }
    if (fill()) { // the line's end: CR LF, LF or CR
        if (m_buffer[m_at++] == '\r' && fill() && m_buffer[m_at] == '\n')
            ++m_at;
        ++m_line;
    }
    checkText();
    empty = m_fieldEnds.size() == 1 && m_fieldsPassedOver == 0 && !quotedSeen && m_used == 0;
    return true;
}

// Raises csv::Error unless every field read of the row is UTF-8, and tells
// whether they are printable ASCII alone. Their bytes are looked at eight at
// a time; a row of ASCII, the most common, is told so, and only otherwise is
// each field decoded on its own (a character never spans two).
void Reader::checkText()
{
    constexpr quint64 ones = 0x0101010101010101ULL;
    constexpr quint64 highs = 0x8080808080808080ULL;
    const qsizetype size = m_fieldEnds.empty() ? 0 : m_fieldEnds.back();
    const char* bytes = m_fields.data();
    quint64 high = 0;    // the high bit of each byte
    quint64 outside = 0; // flags bytes below 0x20, from 0x7F, or with the high bit
    qsizetype at = 0;
    for (; at + 8 <= size; at += 8) {
        quint64 word;
        std::memcpy(&word, bytes + at, sizeof word);
        high |= word;
        outside |= ((word - ones * 0x20) & ~word) | word | (word + ones);
    }
    for (; at < size; ++at) {
        const uchar byte = uchar(bytes[at]);
        high |= byte;
        if (byte < 0x20 || byte >= 0x7F)
            outside |= highs;
    }
    m_printable = (outside & highs) == 0;
    if ((high & highs) == 0)
        return;
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QVarLengthArray<QChar, 256> text;
    for (qsizetype i = 0; i < fieldCount(); ++i) {
        const QByteArrayView bytesOfField = field(i);
        text.resize(bytesOfField.size());
        decoder.appendToBuffer(text.data(), bytesOfField);
        if (decoder.hasError())
            throw notUtf8();
    }
}

bool Reader::nextRow()
{
    bool empty = false;
    while (readLine(empty))
        if (!empty)
            return true;
    return false;
}

bool Reader::next(QStringList& cells)
{
    cells.clear();
    if (!nextRow())
        return false;
    cells.reserve(fieldCount());
    for (qsizetype i = 0; i < fieldCount(); ++i)
        cells.append(QString::fromUtf8(field(i)));
    return true;
}

Table read(const QByteArray& bytes)
{
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    Reader reader(buffer);
    Table table;
    table.separator = reader.separator();
    table.headings = reader.headings();
    QStringList cells;
    while (reader.next(cells))
        table.rows.append(cells);
    return table;
}

void openFile(const QString& path, qint64 largest, QFile& file, FileStamp* stamp)
{
    QString reason;
    FileStamp opened;
    if (!openRegularFile(path, file, &opened, &reason))
        throw Error(
            QCoreApplication::translate("Csv", "The file %1 could not be opened: %2").arg(path, reason));
    if (opened.size > largest) {
        file.close();
        throw Error(QCoreApplication::translate(
                        "Csv", "The file %1 is larger than %2 MB, the most that is read as a spreadsheet. "
                               "Split it into smaller files and import them one by one.")
                        .arg(path)
                        .arg(largest / (1024 * 1024)));
    }
    if (stamp)
        *stamp = opened;
}

} // namespace rb::csv

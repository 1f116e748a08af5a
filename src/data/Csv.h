#pragma once

#include "RegularFile.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <array>
#include <memory>
#include <stdexcept>
#include <vector>

namespace rb {

class RecordSet;

// Spreadsheet files: comma-separated values as RFC 4180 describes them (fields
// that hold the separator, a quote or a line break are quoted, quotes doubled,
// lines ended with CR LF), in UTF-8 with a byte-order mark so that spreadsheet
// programs read Sinhala and Tamil names as such.
namespace csv {

// A text that a spreadsheet would run as a formula (= + - @ first) is written
// with an apostrophe before it, which spreadsheets take as "this is text".
// A text that already starts with apostrophes before such a character gets
// one more, so that reading it back (plainText) always gives what was written.
QString guardedText(const QString& text);
// The stored text of a cell written by guardedText; the second form reads
// the cell's UTF-8 bytes as they stand in the file.
QString plainText(const QString& cell);
QByteArrayView plainText(QByteArrayView cell);

// Builds a file's contents row by row.
class Writer
{
public:
    Writer(); // starts with the byte-order mark

    void writeHeadings(const QStringList& headings);
    // Numbers as digits, a null value as an empty field, everything else as
    // guarded text (dates are stored as ISO text already).
    void writeRow(const QVariantList& values);
    // One row of a record set, its texts passed on as UTF-8 without
    // conversion.
    void writeRow(const RecordSet& rows, int row);

    const QByteArray& bytes() const { return m_bytes; }

private:
    friend QByteArray fromRecordSet(const RecordSet& rows);
    void writeField(const QString& text, bool first);
    void writeValue(const QVariant& value, bool first);
    // A text already in UTF-8: guarded and quoted as writeField does.
    void writeUtf8Text(QByteArrayView text, bool first);

    QByteArray m_bytes;
};

// Every row of a record set with its column names as headings.
QByteArray fromRecordSet(const RecordSet& rows);

// Writes `bytes` to `path`, replacing it only once everything is written,
// as a file only its owner can read (see OwnerOnlyFile).
// On failure returns false with a sentence for the user in `error`.
bool saveFile(const QString& path, const QByteArray& bytes, QString* error);

// What a spreadsheet file holds: the first line as headings, then the rows.
struct Table
{
    QChar separator = QLatin1Char(',');
    QStringList headings;
    QList<QStringList> rows;
};

// A file that cannot be read as a table; the message is for the user.
class Error : public std::runtime_error
{
public:
    explicit Error(const QString& message)
        : std::runtime_error(message.toStdString())
        , m_message(message)
    {
    }
    const QString& message() const { return m_message; }

private:
    QString m_message;
};

// Reads a table row by row from a device, holding no more of it than the row
// at hand: UTF-8 text, with or without a byte-order mark, separated by commas
// or by semicolons (whichever the heading line holds more of, outside quotes).
// Empty lines are skipped. Raises csv::Error for an empty file, text that is
// not UTF-8, or a quote left open at the end.
class Reader
{
    // Its texts are in the context of the file's functions.
    Q_DECLARE_TR_FUNCTIONS(Csv)

public:
    // The bytes kept of one field: the rest of a longer field is passed over
    // (unread as text). A field cut here is still longer than any text the
    // program stores, however its characters are written.
    static constexpr qsizetype LongestField = 128 * 1024;

    // Whether the reader keeps a digest of the bytes it reads (digestToEnd).
    enum class Digest { None, Keep };

    // Reads the headings of `device`, open and at its start, reading no more
    // than `end` bytes of it (-1: to its end). The device must be seekable.
    // The headings after the first `mostHeadings` (-1: all are kept) are read
    // over and only counted: a line of millions of them holds no memory.
    explicit Reader(QIODevice& device, qint64 end = -1, Digest digest = Digest::None,
                    qsizetype mostHeadings = -1);

    QChar separator() const { return QLatin1Char(m_separator); }
    // The headings kept, and how many the heading line holds.
    const QStringList& headings() const { return m_headings; }
    qsizetype headingCount() const { return m_headingCount; }
    // The next row that is not empty into `cells`; false at the end.
    bool next(QStringList& cells);
    // The next row that is not empty, its fields left as they stand in the
    // file: fieldCount() of them, each field(i) the UTF-8 bytes of its text
    // (checked to be UTF-8), valid until the next row is read. False at the
    // end. Reads as next() does without making a string of any field.
    bool nextRow();
    qsizetype fieldCount() const { return qsizetype(m_fieldEnds.size()); }
    QByteArrayView field(qsizetype i) const
    {
        const qsizetype start = i == 0 ? 0 : m_fieldEnds[std::size_t(i - 1)];
        return QByteArrayView(m_fields.data() + start, m_fieldEnds[std::size_t(i)] - start);
    }
    // Whether every byte of the row's fields is printable ASCII (0x20 to
    // 0x7E): no control character, no character of several bytes.
    bool printableAscii() const { return m_printable; }
    // Where the row last read starts in the device.
    qint64 rowOffset() const { return m_rowOffset; }
    // Reads on from a row's start that rowOffset() gave.
    void seek(qint64 offset);
    // A digest (BLAKE2b-256) of the bytes from the device's start to `end`,
    // as this reader read them: the rows read so far and the rest, which is
    // read now without being made rows (no row is read after it). Two reads
    // of a file that give the same digest read the same bytes. Empty when
    // the reader keeps no digest or was moved on by seek().
    QByteArray digestToEnd();

private:
    // Those inline are defined in Csv.cpp, where alone they are used.
    inline bool fill();
    bool refill();
    bool readLine(bool& empty);
    inline qsizetype unquotedLength(const char* bytes, qsizetype size) const;
    inline void keep(const char* bytes, qsizetype size);
    void keepCut(const char* bytes, qsizetype size);
    void checkText();
    char detectSeparator();

    QIODevice& m_device;
    qint64 m_end;
    QByteArray m_buffer;
    qsizetype m_at = 0;
    qint64 m_bufferStart = 0; // the device's offset of m_buffer[0]
    char m_separator = ',';
    std::array<bool, 256> m_endsField = {}; // the bytes that end a field not quoted
    int m_line = 1;
    qint64 m_rowOffset = 0;
    QStringList m_headings;
    qsizetype m_headingCount = 0;
    qsizetype m_mostFields = -1; // of the line being read (-1: all are kept)
    qsizetype m_fieldsPassedOver = 0;
    // The fields of the row last read, one after the other (the first
    // m_used bytes), and where each ends; their room is kept from row to row.
    std::vector<char> m_fields;
    qsizetype m_used = 0;
    std::vector<qsizetype> m_fieldEnds;
    qsizetype m_fieldStart = 0; // of the field being read
    bool m_fieldCut = false;
    bool m_printable = true;
    // The digest of the bytes read in order since the device's start; none
    // when not kept, or once seek() moved elsewhere.
    std::unique_ptr<QCryptographicHash> m_digest;
};

// Reads a whole table from `bytes` (see Reader).
Table read(const QByteArray& bytes);

// Opens the file at `path` for reading as a spreadsheet: only a regular file
// (see openRegularFile) of at most `largest` bytes. Raises csv::Error with a
// sentence for the user, which names the limit when the file is larger;
// `stamp` gets the file's stamp.
void openFile(const QString& path, qint64 largest, QFile& file, FileStamp* stamp = nullptr);

} // namespace csv
} // namespace rb

#pragma once

#include "TeacherRegister.h"
#include "data/Csv.h"

#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>

namespace rb {

class Connection;

// Teachers added to the register of serving teachers from a spreadsheet file.
// Each column of the file is mapped to one teacher column (or to none); every
// row is then checked with the rules and fillers of the record screen's Save,
// against the numbers already stored and the other rows of the file. The rows
// that pass are stored together in one transaction, or none of them is.
// Column names reach SQL only from the schema's table; values only as bound
// parameters.
//
// The file is never held whole: each check and the store read it through
// again row by row, and what is kept between them is a few numbers per row
// (where it starts, its teacher number, whether it passed), and a digest
// of the bytes the check read. A file that changed since it was chosen is
// not read on, and one whose bytes differ from those checked is not stored
// from: csv::Error tells so.
class TeacherImport
{
    Q_DECLARE_TR_FUNCTIONS(TeacherImport)

public:
    // The largest file read: a zone's register of 200,000 teachers fits.
    static constexpr qint64 LargestFile = qint64(100) * 1024 * 1024;
    // Characters of a value kept for showing when the value is refused for
    // its length.
    static constexpr int ShownOfLongValue = 200;

    // A teacher column as the user sees it in the mapping.
    struct Column
    {
        QString name;    // in the schema
        QString caption; // as the record screen labels it, translated
    };
    // The columns of a serving teacher, in stored order.
    static QList<Column> columns();
    // The teacher column a heading names (its column name or caption, in any
    // letter case, blanks and punctuation ignored), or -1.
    static int columnForHeading(const QString& heading);

    // One row of the file as it will be stored, or why it will not.
    struct Row
    {
        int fileRow = 0;      // the row's number in the spreadsheet (the headings are row 1)
        QVariantList values;  // the teacher columns in stored order, fillers applied
        QStringList problems; // empty: the row will be stored
        bool accepted() const { return problems.isEmpty(); }
    };

    // Photograph files of the chosen folder matched to teacher numbers.
    struct Photographs
    {
        QString folder;
        QHash<qint64, QString> byNumber; // number -> full path of the file
        QStringList unmatched;           // file names that match no teacher to be stored
    };

    // The spreadsheet file at `path`, opened safely (see csv::openFile) and
    // read as far as its headings and first row. Raises csv::Error, also
    // for a file of more columns than columns() (the message names the
    // limit).
    static TeacherImport fromFile(const QString& path);
    // A spreadsheet held in memory. Raises csv::Error as fromFile does.
    explicit TeacherImport(const QByteArray& bytes);

    const QStringList& headings() const { return m_headings; }
    // The cells of the first row, for examples (empty when there is none).
    const QStringList& firstRow() const { return m_firstRow; }
    // For each column of the file, the teacher column it fills, or -1.
    const QList<int>& mapping() const { return m_mapping; }
    // Maps a column of the file to a teacher column (-1: not imported). A
    // teacher column takes values from one file column only: any other
    // column mapped to it is unmapped.
    void setMapping(int fileColumn, int teacherColumn);
    // The mandatory teacher columns that no file column fills.
    QStringList unmappedMandatory() const;

    // Reads the file through and checks every row against the register on
    // `connection` (numbers already stored) and, when a folder is given,
    // matches its photographs; the result is in rows(), photographs() and
    // the counts. Raises csv::Error when the file cannot be read or has
    // changed since it was chosen, and DbError.
    void check(Connection& connection, const QString& photographFolder = {});
    // The rows of the file that are not blank, as the last check found them.
    int rowCount() const { return int(m_marks.size()); }
    // Rows `first` to `first + count - 1` as checked, read again from the
    // file (raises csv::Error when it has changed).
    QList<Row> rows(int first, int count) const;
    QList<Row> rows() const { return rows(0, rowCount()); }
    const Photographs& photographs() const { return m_photographs; }
    int acceptedCount() const { return m_accepted; }
    int refusedCount() const { return rowCount() - m_accepted; }

    // Reports progress while storing: rows stored so far and all to store;
    // returning false cancels.
    using Progress = std::function<bool(int done, int total)>;
    // Reads the file again and stores the rows the last check accepted, one
    // by one, in one transaction. Returns the number stored, or -1 when
    // cancelled (nothing is stored). Raises csv::Error, storing nothing, when
    // the file changed since the check (also when only its bytes did, its
    // size and time put back) or while it is stored; a refusal by the
    // database raises DbError and nothing is stored.
    int store(Connection& connection, const Progress& progress = {}) const;

private:
    TeacherImport() = default;
    // The rows of the file from its start, or from a row that check() marked.
    class Pass;
    // One row checked, its values as they will be stored.
    struct Checked;
    void readHeadings();
    // Checks the row `reader` read last into `row`.
    void checkRow(const csv::Reader& reader, int fileRow, Checked& row) const;
    Row rowOf(const Checked& row) const;
    // Whether `number` is stored already or in more than one row of the file.
    bool takenElsewhere(qint64 number) const;
    void addFileProblems(Row& row) const;
    void matchPhotographs(const QString& folder);

    // What a check keeps of one row.
    struct Mark
    {
        qint64 offset = 0; // where the row starts in the file
        int fileRow = 0;
        int number = 0;
        bool hasNumber = false;
        bool accepted = false;
    };

    QString m_path;      // the file read, or empty:
    QByteArray m_bytes;  // the spreadsheet held in memory
    FileStamp m_stamp;   // the file as it was chosen
    QByteArray m_digest; // of the bytes the last check read (empty: held in memory)
    QStringList m_headings;
    QStringList m_firstRow;
    QList<int> m_mapping;
    QList<Mark> m_marks;
    QSet<qint64> m_stored;                  // numbers stored at the check
    QHash<qint64, QList<int>> m_fileRowsOf; // rows of the file by number
    Photographs m_photographs;
    int m_accepted = 0;
};

} // namespace rb

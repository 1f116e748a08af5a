#pragma once

#include "TeacherRegister.h"
#include "data/Csv.h"

#include <QHash>
#include <QList>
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
class TeacherImport
{
public:
    // A teacher column as the user sees it in the mapping.
    struct Column
    {
        QString name;    // in the schema
        QString caption; // as the record screen labels it
    };
    // The columns of a serving teacher, in stored order.
    static const QList<Column>& columns();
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

    explicit TeacherImport(csv::Table table);

    const csv::Table& table() const { return m_table; }
    // For each column of the file, the teacher column it fills, or -1.
    const QList<int>& mapping() const { return m_mapping; }
    // Maps a column of the file to a teacher column (-1: not imported). A
    // teacher column takes values from one file column only: any other
    // column mapped to it is unmapped.
    void setMapping(int fileColumn, int teacherColumn);
    // The mandatory teacher columns that no file column fills.
    QStringList unmappedMandatory() const;

    // Checks every row against the register on `connection` (numbers already
    // stored) and, when a folder is given, matches its photographs; the result
    // is in rows(), photographs() and the counts.
    void check(Connection& connection, const QString& photographFolder = {});
    const QList<Row>& rows() const { return m_rows; }
    const Photographs& photographs() const { return m_photographs; }
    int acceptedCount() const { return m_accepted; }
    int refusedCount() const { return int(m_rows.size()) - m_accepted; }

    // Reports progress while storing: rows stored so far and all to store;
    // returning false cancels.
    using Progress = std::function<bool(int done, int total)>;
    // Stores the accepted rows of the last check in one transaction. Returns
    // the number stored, or -1 when cancelled (nothing is stored). A refusal
    // by the database raises DbError and nothing is stored.
    int store(Connection& connection, const Progress& progress = {}) const;

private:
    Row checkRow(const QStringList& cells, int fileRow) const;
    void matchPhotographs(const QString& folder);

    csv::Table m_table;
    QList<int> m_mapping;
    QList<Row> m_rows;
    Photographs m_photographs;
    int m_accepted = 0;
};

} // namespace rb

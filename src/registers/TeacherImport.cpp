#include "TeacherImport.h"

#include "History.h"
#include "TeacherRules.h"
#include "data/Connection.h"
#include "data/Numbers.h"
#include "data/Utf8Bytes.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QVarLengthArray>
#include <algorithm>
#include <array>
#include <optional>

namespace rb {
namespace {

constexpr RegisterKind Target = RegisterKind::Serving;

struct ColumnNames
{
    const char* column;
    const char* caption;                // in English; shown translated (caption())
    QList<const char*> otherNames = {}; // further headings that name the column
};

// Captions as the record screen labels the boxes, in the schema's column order.
// A heading names a column in English (or by its column name) whatever the
// language the program is shown in: files keep their headings.
const ColumnNames columnNames[] = {
    //: "Duradev" is this program's word for the register of teachers (staff): the teacher's number in it.
    {"TeaNo", QT_TRANSLATE_NOOP("TeacherImport", "Duradev No"), {"Admission No", "Teacher No", "Teach: No"}},
    {"FName", QT_TRANSLATE_NOOP("TeacherImport", "Name with Initials"), {"Duradev Name"}},
    //: The full names that a teacher's initials stand for.
    {"IName", QT_TRANSLATE_NOOP("TeacherImport", "Denoted by Initials"), {"Names Denoted by Initials"}},
    {"Title", QT_TRANSLATE_NOOP("TeacherImport", "Title")},
    {"Add1", QT_TRANSLATE_NOOP("TeacherImport", "Address"), {"Address 1", "Address Line 1"}},
    {"Add2", QT_TRANSLATE_NOOP("TeacherImport", "Address line 2"), {"Address 2"}},
    {"Add3", QT_TRANSLATE_NOOP("TeacherImport", "Address line 3"), {"Address 3"}},
    {"Sex", QT_TRANSLATE_NOOP("TeacherImport", "Sex"), {"Gender"}},
    {"Religion", QT_TRANSLATE_NOOP("TeacherImport", "Religion")},
    {"Civil", QT_TRANSLATE_NOOP("TeacherImport", "Civil Status")},
    {"Ethnic", QT_TRANSLATE_NOOP("TeacherImport", "Ethnic"), {"Ethnic Group"}},
    {"DOB", QT_TRANSLATE_NOOP("TeacherImport", "Date of Birth"), {"Birth Date", "Birthday"}},
    {"TGrade", QT_TRANSLATE_NOOP("TeacherImport", "Grade"), {"Teacher Grade", "Duradev Grade"}},
    {"Phone", QT_TRANSLATE_NOOP("TeacherImport", "Phone"), {"Home Phone"}},
    {"Mobile", QT_TRANSLATE_NOOP("TeacherImport", "Mobile"), {"Mobile Phone"}},
    {"NIC", QT_TRANSLATE_NOOP("TeacherImport", "NIC"), {"NIC No"}},
    {"NName", QT_TRANSLATE_NOOP("TeacherImport", "Common Name")},
    //: Short for educational qualification.
    {"EdQ", QT_TRANSLATE_NOOP("TeacherImport", "Ed Qua"), {"Educational Qualification", "Edu Quali"}},
    //: Short for professional qualification.
    {"ProQ", QT_TRANSLATE_NOOP("TeacherImport", "Pro Qua"), {"Professional Qualification", "Prof Qualifi"}},
    {"Email", QT_TRANSLATE_NOOP("TeacherImport", "Email"), {"E-mail"}},
    //: The subject the teacher was appointed to teach.
    {"ApoSub", QT_TRANSLATE_NOOP("TeacherImport", "Appointed Sub"), {"Appointed Subject"}},
    //: The subject the teacher teaches now.
    {"PresSub", QT_TRANSLATE_NOOP("TeacherImport", "Present Sub"), {"Present Subject"}},
    {"WHName", QT_TRANSLATE_NOOP("TeacherImport", "Wife/Husband Name"), {"Spouse Name"}},
    //: The occupation of the teacher's wife or husband.
    {"WHOcc", QT_TRANSLATE_NOOP("TeacherImport", "Occupation"), {"Spouse Occupation"}},
    {"Chi1", QT_TRANSLATE_NOOP("TeacherImport", "Child 1 Name")},
    {"Chi2", QT_TRANSLATE_NOOP("TeacherImport", "Child 2 Name")},
    {"Chi3", QT_TRANSLATE_NOOP("TeacherImport", "Child 3 Name")},
    {"Chi4", QT_TRANSLATE_NOOP("TeacherImport", "Child 4 Name")},
    {"ChiPo1", QT_TRANSLATE_NOOP("TeacherImport", "Child 1 Grade/Occupation")},
    {"ChiPo2", QT_TRANSLATE_NOOP("TeacherImport", "Child 2 Grade/Occupation")},
    {"ChiPo3", QT_TRANSLATE_NOOP("TeacherImport", "Child 3 Grade/Occupation")},
    {"ChiPo4", QT_TRANSLATE_NOOP("TeacherImport", "Child 4 Grade/Occupation")},
    //: The date of the teacher's first appointment.
    {"FApoDate", QT_TRANSLATE_NOOP("TeacherImport", "First Appo Date"), {"First Appointment Date"}},
    //: The date the teacher was appointed to this school.
    {"ADTSchool",
     QT_TRANSLATE_NOOP("TeacherImport", "This School Appo Date"),
     {"Appointment Date to This School"}},
    //: The date of the teacher's yearly salary increment.
    {"SalInc", QT_TRANSLATE_NOOP("TeacherImport", "Salary Incre Date"), {"Salary Increment Date"}},
    {"PreSchool", QT_TRANSLATE_NOOP("TeacherImport", "Previous School")},
    //: The school house (team) the teacher belongs to.
    {"House", QT_TRANSLATE_NOOP("TeacherImport", "House")},
    {"Picture", QT_TRANSLATE_NOOP("TeacherImport", "Picture"), {"Photograph", "Photo"}},
    {"SalNo", QT_TRANSLATE_NOOP("TeacherImport", "Salary Sheet No"), {"Salary No"}},
};

// A heading as compared: letters and digits only, case folded.
QString comparable(const QString& heading)
{
    QString key;
    for (QChar c : heading.toCaseFolded())
        if (c.isLetterOrNumber())
            key.append(c);
    return key;
}

const QHash<QString, int>& columnsByHeading()
{
    static const QHash<QString, int> byHeading = [] {
        QHash<QString, int> map;
        for (int i = 0; i < int(std::size(columnNames)); ++i) {
            map.insert(comparable(QString::fromLatin1(columnNames[i].column)), i);
            map.insert(comparable(QString::fromLatin1(columnNames[i].caption)), i);
            for (const char* other : columnNames[i].otherNames)
                map.insert(comparable(QString::fromLatin1(other)), i);
        }
        return map;
    }();
    return byHeading;
}

constexpr qsizetype ColumnCount = qsizetype(std::size(columnNames));

// A column's caption as the user reads it.
QString caption(qsizetype column)
{
    return QCoreApplication::translate("TeacherImport", columnNames[column].caption);
}

int indexOfColumn(const char* name)
{
    const QList<schema::Column>& columns = TeacherRegister::columnsOf(Target);
    for (int i = 0; i < columns.size(); ++i)
        if (qstrcmp(columns[i].name, name) == 0)
            return i;
    qFatal("not a teacher column");
}

// Save's rules by column position, worked out once; the texts they fill in
// as UTF-8, as the rows are read.
struct RowRules
{
    struct Step
    {
        int column;
        bool fill;
        QByteArray text;
    };
    QList<Step> mandatory;
    QList<int> notGiven;
    QByteArray notGivenText;
    QList<bool> isDate;
    QList<bool> takesLineBreaks; // an address line holds several lines
    QList<int> limits;
    int pictureColumn = 0;
};

const RowRules& rowRules()
{
    static const RowRules rules = [] {
        RowRules r;
        for (const teacher_rules::MandatoryStep& step : teacher_rules::mandatorySteps(Target))
            r.mandatory.append({indexOfColumn(step.column), step.fill, QByteArray(step.text)});
        for (const QString& column : teacher_rules::notGivenFillers(Target))
            r.notGiven.append(indexOfColumn(column.toLatin1().constData()));
        r.notGivenText = teacher_rules::NotGiven.toUtf8();
        for (const schema::Column& column : TeacherRegister::columnsOf(Target)) {
            r.isDate.append(column.kind == schema::ColumnKind::Date);
            r.takesLineBreaks.append(QByteArray(column.name).startsWith("Add"));
        }
        r.limits = teacher_rules::lengthLimits(Target);
        r.pictureColumn = indexOfColumn("Picture");
        return r;
    }();
    return rules;
}

// The rows' texts are UTF-8 as they stand in the file (checked to be UTF-8
// as they are read): the checks below read them so (data/Utf8Bytes), and
// make a QString only of what a refused row shows.

// YYYY-MM-DD, as the date columns hold it.
void writeIsoDate(int year, int month, int day, std::array<char, 10>& text)
{
    text = {char('0' + year / 1000),
            char('0' + year / 100 % 10),
            char('0' + year / 10 % 10),
            char('0' + year % 10),
            '-',
            char('0' + month / 10),
            char('0' + month % 10),
            '-',
            char('0' + day / 10),
            char('0' + day % 10)};
}

// A date as spreadsheets write it year first (2024-03-01, 2024/3/1, with or
// without a time after it), written into `iso`; day-first forms are refused,
// since 03/04 could be either month. Returns the year, or nothing.
std::optional<int> readDate(QByteArrayView text, std::array<char, 10>& iso)
{
    qsizetype at = 0;
    const auto number = [&](qsizetype least, qsizetype most) -> int {
        int value = 0;
        qsizetype digits = 0;
        while (at < text.size() && digits < most && text[at] >= '0' && text[at] <= '9') {
            value = value * 10 + (text[at] - '0');
            ++at;
            ++digits;
        }
        return digits >= least ? value : -1;
    };
    const int year = number(4, 4);
    if (year < 0 || at >= text.size())
        return std::nullopt;
    const char separator = text[at++];
    if (separator != '-' && separator != '/' && separator != '.')
        return std::nullopt;
    const int month = number(1, 2);
    if (month < 0 || at >= text.size() || text[at++] != separator)
        return std::nullopt;
    const int day = number(1, 2);
    if (day < 0)
        return std::nullopt;
    if (at < text.size()) {
        static const QRegularExpression time(
            QStringLiteral("^[ T][0-9]{1,2}:[0-9]{2}(?::[0-9]{2}(?:\\.[0-9]+)?)?$"));
        if (!time.match(QString::fromUtf8(text.sliced(at))).hasMatch())
            return std::nullopt;
    }
    if (!QDate::isValid(year, month, day))
        return std::nullopt;
    writeIsoDate(year, month, day, iso);
    return year;
}

// The teacher number a text gives, or nothing: most are plain digits, read
// here; anything else is read by wholeNumberIn.
std::optional<qint64> teacherNumber(QByteArrayView text)
{
    if (text.isEmpty())
        return std::nullopt;
    if (text.size() <= 9 &&
        std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        qint64 value = 0;
        for (const char c : text)
            value = value * 10 + (c - '0');
        if (value > HighestTeacherNumber)
            return std::nullopt;
        return value;
    }
    return wholeNumberIn(QString::fromUtf8(text), LowestTeacherNumber, HighestTeacherNumber);
}

// A long text shortened for showing.
QString shown(const QString& text)
{
    return text.size() > TeacherImport::ShownOfLongValue
               ? text.left(TeacherImport::ShownOfLongValue) + QChar(0x2026)
               : text;
}

QString shown(QByteArrayView text)
{
    return shown(QString::fromUtf8(text));
}

// Years of a date outside these are typing slips in a register of teachers.
constexpr int FirstYear = 1900;
constexpr int LastYear = 2100;

// How a file was found changed: by its stamp, or by what it holds alone.
enum class Change { Stamp, Contents };

csv::Error changedFile(const QString& path, Change change = Change::Stamp)
{
    if (change == Change::Contents)
        return csv::Error(QCoreApplication::translate(
                              "TeacherImport",
                              "The file %1 has changed since it was previewed (what it holds is not "
                              "the same, though its size and the time it was last written are).")
                              .arg(path));
    return csv::Error(
        QCoreApplication::translate("TeacherImport",
                                    "The file %1 has changed since it was previewed (its size or the time "
                                    "it was last written is not the same).")
            .arg(path));
}

bool isPictureSuffix(const QString& suffix)
{
    static const QStringList suffixes = {"jpg", "jpeg", "png", "gif", "bmp"};
    return suffixes.contains(suffix.toLower());
}

} // namespace

QList<TeacherImport::Column> TeacherImport::columns()
{
    // Made at each call, so that the captions are in the language shown now.
    const QList<schema::Column>& schemaColumns = TeacherRegister::columnsOf(Target);
    if (schemaColumns.size() != ColumnCount)
        qFatal("the teacher columns and their captions differ in number");
    QList<Column> result;
    result.reserve(ColumnCount);
    for (qsizetype i = 0; i < ColumnCount; ++i)
        result.append({QString::fromLatin1(schemaColumns[i].name), caption(i)});
    return result;
}

int TeacherImport::columnForHeading(const QString& heading)
{
    return columnsByHeading().value(comparable(csv::plainText(heading)), -1);
}

// Reads the import's spreadsheet from its start, or on from a row that a
// check marked, and makes sure that the file is the one chosen. A pass
// through the whole file (`whole`) keeps a digest of the bytes it read.
class TeacherImport::Pass
{
public:
    explicit Pass(const TeacherImport& import, bool whole = false)
        : m_import(import)
    {
        // Headings after one more than a teacher has columns are only
        // counted (readHeadings refuses such a file).
        const qsizetype mostHeadings = ColumnCount + 1;
        if (import.m_path.isEmpty()) {
            m_buffer.setData(import.m_bytes);
            m_buffer.open(QIODevice::ReadOnly);
            m_reader.emplace(m_buffer, -1, csv::Reader::Digest::None, mostHeadings);
            return;
        }
        FileStamp now;
        csv::openFile(import.m_path, LargestFile, m_file, &now);
        if (!(now == import.m_stamp))
            throw changedFile(import.m_path);
        m_reader.emplace(m_file, now.size, whole ? csv::Reader::Digest::Keep : csv::Reader::Digest::None,
                         mostHeadings);
    }

    csv::Reader& reader() { return *m_reader; }

    // Reads on from where the pass is to the row that `mark` marked (earlier
    // rows are passed over); its fields are then the reader's.
    const csv::Reader& rowAt(const Mark& mark)
    {
        while (m_reader->nextRow())
            if (m_reader->rowOffset() >= mark.offset)
                break;
        if (m_reader->rowOffset() != mark.offset)
            throw changedFile(m_import.m_path);
        return *m_reader;
    }

    // Reads the file to its end and makes sure it was not written while it
    // was read; returns the digest of the bytes read (empty for a
    // spreadsheet held in memory, or a pass not through the whole file).
    QByteArray finish()
    {
        if (!m_file.isOpen())
            return {};
        const QByteArray digest = m_reader->digestToEnd();
        if (!(stampOf(m_file) == m_import.m_stamp))
            throw changedFile(m_import.m_path);
        return digest;
    }

private:
    const TeacherImport& m_import;
    QFile m_file;
    QBuffer m_buffer;
    std::optional<csv::Reader> m_reader;
};

// One row of the file checked with Save's rules: the values as they will be
// stored, or why the row will not be. Texts are UTF-8, seen where they stand
// (the reader's row, the fillers, `dates`), valid until the next row is
// read; a date column without a date holds a null view (stored as NULL).
// Kept from row to row, so that checking a row that passes makes no string.
struct TeacherImport::Checked
{
    int fileRow = 0;
    std::optional<qint64> number;
    QVarLengthArray<QByteArrayView, 48> values; // by teacher column; the number's is unused
    QVarLengthArray<std::array<char, 10>, 48> dates;
    QStringList problems;
    bool accepted() const { return problems.isEmpty(); }
};

TeacherImport TeacherImport::fromFile(const QString& path)
{
    TeacherImport import;
    QFile file;
    csv::openFile(path, LargestFile, file, &import.m_stamp);
    file.close();
    import.m_path = path;
    import.readHeadings();
    return import;
}

TeacherImport::TeacherImport(const QByteArray& bytes)
    : m_bytes(bytes)
{
    readHeadings();
}

void TeacherImport::readHeadings()
{
    Pass pass(*this);
    csv::Reader& reader = pass.reader();
    // Each teacher column takes values from one file column: a file of more
    // columns than a teacher has is no register of teachers, and would only
    // lay out a mapping box for each of them.
    if (const qsizetype most = columns().size(); reader.headingCount() > most)
        throw csv::Error(tr("The file has %1 columns, more than the %2 that can be imported (one "
                            "for each teacher column). Remove the columns that are not to be "
                            "imported and choose the file again.")
                             .arg(reader.headingCount())
                             .arg(most));
    m_headings = reader.headings();
    // Examples for the headings only: a first row of more cells makes no
    // text of the others.
    m_firstRow.clear();
    if (reader.nextRow())
        for (qsizetype i = 0; i < std::min(reader.fieldCount(), m_headings.size()); ++i)
            m_firstRow.append(shown(reader.field(i)));
    QSet<int> taken;
    for (const QString& heading : m_headings) {
        int column = columnForHeading(heading);
        if (taken.contains(column))
            column = -1; // the first heading that names a column fills it
        taken.insert(column);
        m_mapping.append(column);
    }
}

void TeacherImport::setMapping(int fileColumn, int teacherColumn)
{
    if (fileColumn < 0 || fileColumn >= m_mapping.size() || teacherColumn < -1 ||
        teacherColumn >= ColumnCount)
        return;
    if (teacherColumn >= 0)
        for (int& mapped : m_mapping)
            if (mapped == teacherColumn)
                mapped = -1;
    m_mapping[fileColumn] = teacherColumn;
}

QStringList TeacherImport::unmappedMandatory() const
{
    QStringList missing;
    for (const teacher_rules::MandatoryStep& step : teacher_rules::mandatorySteps(Target)) {
        const int column = indexOfColumn(step.column);
        if (!step.fill && !m_mapping.contains(column))
            missing.append(caption(column));
    }
    return missing;
}

void TeacherImport::checkRow(const csv::Reader& reader, int fileRow, Checked& row) const
{
    const RowRules& rules = rowRules();
    const qsizetype columnCount = ColumnCount;
    row.fileRow = fileRow;
    row.number.reset();
    row.problems.clear();
    row.values.resize(columnCount);
    row.dates.resize(columnCount);
    // A text column is never NULL: an empty text is the empty view.
    static constexpr char emptyText[] = "";
    for (QByteArrayView& value : row.values)
        value = QByteArrayView(emptyText, 0);
    const qsizetype given = std::min(m_mapping.size(), reader.fieldCount());
    for (qsizetype fileColumn = 0; fileColumn < given; ++fileColumn) {
        const int column = m_mapping[fileColumn];
        if (column < 0)
            continue;
        if (const QByteArrayView text = utf8::trimmed(csv::plainText(reader.field(fileColumn)));
            !text.isEmpty())
            row.values[column] = text;
    }

    for (const RowRules::Step& step : rules.mandatory) {
        QByteArrayView& text = row.values[step.column];
        if (!text.isEmpty())
            continue;
        if (step.fill)
            text = step.text;
        else
            row.problems.append(tr("%1 is missing").arg(caption(step.column)));
    }
    for (int column : rules.notGiven) {
        QByteArrayView& text = row.values[column];
        if (text.isEmpty())
            text = rules.notGivenText;
    }

    // A row of printable ASCII alone holds no control character.
    const bool printable = reader.printableAscii();
    for (qsizetype column = 0; column < columnCount; ++column) {
        QByteArrayView& text = row.values[column];
        if (column == 0) {
            row.number = teacherNumber(text);
            if (!text.isEmpty() && !row.number)
                row.problems.append(tr("%1 \"%2\" is not a whole number from %3 to %4")
                                        .arg(caption(column), shown(text))
                                        .arg(LowestTeacherNumber)
                                        .arg(HighestTeacherNumber));
            continue;
        }
        if (rules.isDate[column]) {
            if (text.isEmpty()) {
                text = {};
            } else if (const std::optional<int> year = readDate(text, row.dates[column])) {
                text = QByteArrayView(row.dates[column].data(), row.dates[column].size());
                if (*year < FirstYear || *year > LastYear)
                    row.problems.append(tr("%1 %2 is not within the years %3 to %4")
                                            .arg(caption(column), QString::fromLatin1(text))
                                            .arg(FirstYear)
                                            .arg(LastYear));
            } else {
                row.problems.append(tr("%1 \"%2\" cannot be read as a date (write it as YYYY-MM-DD)")
                                        .arg(caption(column), shown(text)));
                text = {};
            }
            continue;
        }
        if (const int control =
                printable ? -1 : utf8::controlCharacterIn(text, rules.takesLineBreaks[column]);
            control >= 0)
            row.problems.append(tr("%1 holds a control character (U+%2)")
                                    .arg(caption(column))
                                    .arg(QString::number(control, 16).toUpper().rightJustified(4, u'0')));
        // A character takes at least one byte: only a text of more bytes
        // than the limit can be longer.
        if (const int limit = rules.limits[column];
            limit > 0 && text.size() > limit && utf8::stringLength(text) > limit)
            row.problems.append(tr("%1 is longer than %2 characters").arg(caption(column)).arg(limit));
    }
}

// The row as the preview shows it: a long text shortened (only a refused
// row has one).
TeacherImport::Row TeacherImport::rowOf(const Checked& checked) const
{
    const RowRules& rules = rowRules();
    Row row;
    row.fileRow = checked.fileRow;
    row.problems = checked.problems;
    row.values.reserve(checked.values.size());
    row.values.append(checked.number ? QVariant(*checked.number) : QVariant());
    for (qsizetype column = 1; column < checked.values.size(); ++column) {
        const QByteArrayView value = checked.values[column];
        if (value.data() == nullptr) {
            row.values.append(QVariant());
            continue;
        }
        QString text = QString::fromUtf8(value);
        if (const int limit = rules.limits[column]; limit > 0 && text.size() > limit)
            text = shown(text);
        row.values.append(std::move(text));
    }
    return row;
}

bool TeacherImport::takenElsewhere(qint64 number) const
{
    return m_stored.contains(number) || m_fileRowsOf.contains(number);
}

void TeacherImport::check(Connection& connection, const QString& photographFolder)
{
    // A number is refused when already stored, and wherever it is in the file
    // more than once: which of the rows is the right one is not guessed.
    const TeacherRegister target(Target);
    QSet<qint64> stored;
    Statement numbers(connection,
                      QStringLiteral("SELECT \"%1\" FROM \"%2\"").arg(target.keyColumn(), target.table()));
    while (numbers.step())
        stored.insert(numbers.columnInteger(0));

    QList<Mark> marks;
    // The first row of each number, by number (they are 16-bit); the rows of
    // a number found more than once.
    QList<int> firstRowOf(HighestTeacherNumber - LowestTeacherNumber + 1, 0);
    QHash<qint64, QList<int>> fileRowsOf;
    Pass pass(*this, true);
    csv::Reader& reader = pass.reader();
    Checked row;
    for (int fileRow = 2; reader.nextRow(); ++fileRow) {
        bool blank = true;
        for (qsizetype i = 0; i < reader.fieldCount() && blank; ++i)
            blank = utf8::trimmed(reader.field(i)).isEmpty();
        if (blank)
            continue;
        checkRow(reader, fileRow, row);
        Mark mark;
        mark.offset = reader.rowOffset();
        mark.fileRow = fileRow;
        mark.accepted = row.accepted();
        if (row.number) {
            mark.hasNumber = true;
            mark.number = int(*row.number);
            int& first = firstRowOf[qsizetype(mark.number - LowestTeacherNumber)];
            if (first == 0) {
                first = fileRow;
            } else {
                QList<int>& rows = fileRowsOf[mark.number];
                if (rows.isEmpty())
                    rows.append(first);
                rows.append(fileRow);
            }
        }
        marks.append(mark);
    }
    m_digest = pass.finish();
    m_stored = std::move(stored);
    m_fileRowsOf = std::move(fileRowsOf);
    for (Mark& mark : marks)
        if (mark.hasNumber && takenElsewhere(mark.number))
            mark.accepted = false;

    m_marks = std::move(marks);
    matchPhotographs(photographFolder);
    m_accepted =
        int(std::count_if(m_marks.begin(), m_marks.end(), [](const Mark& mark) { return mark.accepted; }));
}

// What a row's check cannot tell alone: its number stored or in other rows
// of the file, and the photograph matched to it.
void TeacherImport::addFileProblems(Row& row) const
{
    if (row.values.constFirst().isNull())
        return;
    const qint64 number = row.values.constFirst().toLongLong();
    const QString numberCaption = caption(0);
    if (m_stored.contains(number))
        row.problems.append(tr("%1 %2 is already used").arg(numberCaption).arg(number));
    if (const auto sameNumber = m_fileRowsOf.constFind(number); sameNumber != m_fileRowsOf.cend()) {
        QStringList others;
        for (int other : *sameNumber)
            if (other != row.fileRow)
                others.append(QString::number(other));
        row.problems.append(tr("%1 %2 is also in row %3 of the file")
                                .arg(numberCaption)
                                .arg(number)
                                .arg(others.join(QStringLiteral(", "))));
    }
    if (row.accepted())
        if (const auto photograph = m_photographs.byNumber.constFind(number);
            photograph != m_photographs.byNumber.cend())
            row.values[indexOfColumn("Picture")] = *photograph;
}

QList<TeacherImport::Row> TeacherImport::rows(int first, int count) const
{
    QList<Row> result;
    first = std::max(first, 0);
    const int end = int(std::min<qint64>(qint64(first) + std::max(count, 0), m_marks.size()));
    if (first >= end)
        return result;
    result.reserve(end - first);
    Pass pass(*this);
    pass.reader().seek(m_marks[first].offset);
    Checked checked;
    for (int i = first; i < end; ++i) {
        const Mark& mark = m_marks[i];
        checkRow(pass.rowAt(mark), mark.fileRow, checked);
        Row row = rowOf(checked);
        addFileProblems(row);
        if (row.accepted() != mark.accepted)
            throw changedFile(m_path);
        result.append(std::move(row));
    }
    return result;
}

void TeacherImport::matchPhotographs(const QString& folder)
{
    m_photographs = {};
    if (folder.isEmpty())
        return;
    const QDir dir(folder);
    m_photographs.folder = dir.absolutePath();
    const QString inside = QFileInfo(m_photographs.folder).canonicalFilePath();

    QHash<qint64, QList<QFileInfo>> filesOf;
    for (const QFileInfo& file : dir.entryInfoList(QDir::Files, QDir::Name)) {
        // Only files that really are in the folder: a link that leads out of it is not taken.
        const bool inFolder = QFileInfo(file.canonicalFilePath()).absolutePath() == inside;
        static const QRegularExpression digits(QStringLiteral("^[0-9]{1,9}$"));
        const QString base = file.completeBaseName();
        if (!inFolder) {
            m_photographs.unmatched.append(tr("%1: not inside the folder").arg(file.fileName()));
            continue;
        }
        if (!isPictureSuffix(file.suffix()) || !digits.match(base).hasMatch()) {
            m_photographs.unmatched.append(
                tr("%1: not a picture named after a %2").arg(file.fileName(), caption(0)));
            continue;
        }
        filesOf[base.toLongLong()].append(file);
    }

    QSet<qint64> matched;
    for (const Mark& mark : m_marks) {
        if (!mark.accepted)
            continue;
        const QList<QFileInfo> files = filesOf.value(mark.number);
        if (files.size() != 1)
            continue;
        m_photographs.byNumber.insert(mark.number,
                                      QDir::toNativeSeparators(files.constFirst().absoluteFilePath()));
        matched.insert(mark.number);
    }
    QList<qint64> numbers = filesOf.keys();
    std::sort(numbers.begin(), numbers.end());
    for (qint64 number : numbers) {
        const QList<QFileInfo>& files = filesOf[number];
        if (matched.contains(number))
            continue;
        QStringList fileNames;
        for (const QFileInfo& file : files)
            fileNames.append(file.fileName());
        const QString reason =
            files.size() > 1
                ? tr("more than one photograph for %1 %2, none taken").arg(caption(0)).arg(number)
                : tr("no teacher with this %1 is imported").arg(caption(0));
        //: The files of one number, and why none of them was taken.
        m_photographs.unmatched.append(tr("%1: %2").arg(fileNames.join(QStringLiteral(", ")), reason));
    }
}

int TeacherImport::store(Connection& connection, const Progress& progress) const
{
    const int total = m_accepted;
    if (total == 0)
        return 0;
    const RowRules& rules = rowRules();
    Pass pass(*this, true);
    Checked row;
    QByteArray picture;
    qsizetype next = 0;
    const auto bindNext = [&](TeacherRow& teacher) {
        while (next < m_marks.size()) {
            const Mark& mark = m_marks[next++];
            if (!mark.accepted)
                continue;
            checkRow(pass.rowAt(mark), mark.fileRow, row);
            if (!row.accepted() || (row.number && takenElsewhere(*row.number)))
                throw changedFile(m_path);
            teacher.bindNumber(row.number);
            if (row.number) {
                if (const auto photograph = m_photographs.byNumber.constFind(*row.number);
                    photograph != m_photographs.byNumber.cend()) {
                    picture = photograph->toUtf8();
                    row.values[rules.pictureColumn] = picture;
                }
            }
            for (qsizetype column = 1; column < row.values.size(); ++column) {
                if (row.values[column].data() == nullptr)
                    teacher.bindNull(int(column));
                else
                    teacher.bindText(int(column), row.values[column]);
            }
            return true;
        }
        // The rows stored are those checked only when every byte is: a file
        // written again with its size and time put back shows only so.
        if (pass.finish() != m_digest)
            throw changedFile(m_path, Change::Contents);
        return false;
    };
    const auto report = [&](int stored) { return !progress || progress(stored, total); };
    const auto recordImport = [&] {
        History::append(connection, {history::ImportRun,
                                     {},
                                     {},
                                     {{QStringLiteral("file"), QFileInfo(m_path).fileName()},
                                      {QStringLiteral("added"), total},
                                      {QStringLiteral("refused"), refusedCount()}}});
    };
    if (!TeacherRegister::insertEach(connection, Target, int(ColumnCount), bindNext, report, recordImport))
        return -1;
    return total;
}

} // namespace rb

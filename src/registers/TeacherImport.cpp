#include "TeacherImport.h"

#include "TeacherRules.h"
#include "data/Connection.h"
#include "data/Numbers.h"

#include <QBuffer>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QVarLengthArray>
#include <algorithm>
#include <optional>

namespace rb {
namespace {

constexpr RegisterKind Target = RegisterKind::Serving;

struct ColumnNames
{
    const char* column;
    const char* caption;
    QList<const char*> otherNames = {}; // further headings that name the column
};

// Captions as the record screen labels the boxes, in the schema's column order.
const ColumnNames columnNames[] = {
    {"TeaNo", "Duradev No", {"Admission No", "Teacher No", "Teach: No"}},
    {"FName", "Name with Initials", {"Duradev Name"}},
    {"IName", "Denoted by Initials", {"Names Denoted by Initials"}},
    {"Title", "Title"},
    {"Add1", "Address", {"Address 1", "Address Line 1"}},
    {"Add2", "Address line 2", {"Address 2"}},
    {"Add3", "Address line 3", {"Address 3"}},
    {"Sex", "Sex", {"Gender"}},
    {"Religion", "Religion"},
    {"Civil", "Civil Status"},
    {"Ethnic", "Ethnic", {"Ethnic Group"}},
    {"DOB", "Date of Birth", {"Birth Date", "Birthday"}},
    {"TGrade", "Grade", {"Teacher Grade", "Duradev Grade"}},
    {"Phone", "Phone", {"Home Phone"}},
    {"Mobile", "Mobile", {"Mobile Phone"}},
    {"NIC", "NIC", {"NIC No"}},
    {"NName", "Common Name"},
    {"EdQ", "Ed Qua", {"Educational Qualification", "Edu Quali"}},
    {"ProQ", "Pro Qua", {"Professional Qualification", "Prof Qualifi"}},
    {"Email", "Email", {"E-mail"}},
    {"ApoSub", "Appointed Sub", {"Appointed Subject"}},
    {"PresSub", "Present Sub", {"Present Subject"}},
    {"WHName", "Wife/Husband Name", {"Spouse Name"}},
    {"WHOcc", "Occupation", {"Spouse Occupation"}},
    {"Chi1", "Child 1 Name"},
    {"Chi2", "Child 2 Name"},
    {"Chi3", "Child 3 Name"},
    {"Chi4", "Child 4 Name"},
    {"ChiPo1", "Child 1 Grade/Occupation"},
    {"ChiPo2", "Child 2 Grade/Occupation"},
    {"ChiPo3", "Child 3 Grade/Occupation"},
    {"ChiPo4", "Child 4 Grade/Occupation"},
    {"FApoDate", "First Appo Date", {"First Appointment Date"}},
    {"ADTSchool", "This School Appo Date", {"Appointment Date to This School"}},
    {"SalInc", "Salary Incre Date", {"Salary Increment Date"}},
    {"PreSchool", "Previous School"},
    {"House", "House"},
    {"Picture", "Picture", {"Photograph", "Photo"}},
    {"SalNo", "Salary Sheet No", {"Salary No"}},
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

int indexOfColumn(const char* name)
{
    const QList<schema::Column>& columns = TeacherRegister::columnsOf(Target);
    for (int i = 0; i < columns.size(); ++i)
        if (qstrcmp(columns[i].name, name) == 0)
            return i;
    qFatal("not a teacher column");
}

// Save's rules by column position, worked out once.
struct RowRules
{
    struct Step
    {
        int column;
        bool fill;
        QString text;
    };
    QList<Step> mandatory;
    QList<int> notGiven;
    QList<bool> isDate;
};

const RowRules& rowRules()
{
    static const RowRules rules = [] {
        RowRules r;
        for (const teacher_rules::MandatoryStep& step : teacher_rules::mandatorySteps(Target))
            r.mandatory.append({indexOfColumn(step.column), step.fill, QString::fromLatin1(step.text)});
        for (const QString& column : teacher_rules::notGivenFillers(Target))
            r.notGiven.append(indexOfColumn(column.toLatin1().constData()));
        for (const schema::Column& column : TeacherRegister::columnsOf(Target))
            r.isDate.append(column.kind == schema::ColumnKind::Date);
        return r;
    }();
    return rules;
}

// YYYY-MM-DD, as the date columns hold it.
QString isoText(int year, int month, int day)
{
    char text[11];
    const int parts[3] = {year, month, day};
    const int widths[3] = {4, 2, 2};
    int at = 0;
    for (int part = 0; part < 3; ++part) {
        if (part > 0)
            text[at++] = '-';
        for (int digit = widths[part] - 1, value = parts[part]; digit >= 0; --digit, value /= 10)
            text[at + digit] = char('0' + value % 10);
        at += widths[part];
    }
    return QString::fromLatin1(text, at);
}

// A date as spreadsheets write it year first (2024-03-01, 2024/3/1, with or
// without a time after it); day-first forms are refused, since 03/04 could be
// either month.
std::optional<QString> readDate(QStringView text)
{
    qsizetype at = 0;
    const auto number = [&](qsizetype least, qsizetype most) -> int {
        int value = 0;
        qsizetype digits = 0;
        while (at < text.size() && digits < most && text[at] >= QLatin1Char('0') &&
               text[at] <= QLatin1Char('9')) {
            value = value * 10 + (text[at].unicode() - '0');
            ++at;
            ++digits;
        }
        return digits >= least ? value : -1;
    };
    const int year = number(4, 4);
    if (year < 0 || at >= text.size())
        return std::nullopt;
    const QChar separator = text[at++];
    if (separator != QLatin1Char('-') && separator != QLatin1Char('/') && separator != QLatin1Char('.'))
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
        if (!time.match(text.sliced(at).toString()).hasMatch())
            return std::nullopt;
    }
    if (!QDate::isValid(year, month, day))
        return std::nullopt;
    return isoText(year, month, day);
}

// Most cells have no blanks around them: those are passed on as they are.
QString trimmed(QString text)
{
    if (!text.isEmpty() && (text.at(0).isSpace() || text.at(text.size() - 1).isSpace()))
        return std::move(text).trimmed();
    return text;
}

// A long text shortened for showing.
QString shown(const QString& text)
{
    return text.size() > TeacherImport::ShownOfLongValue
               ? text.left(TeacherImport::ShownOfLongValue) + QChar(0x2026)
               : text;
}

// The code of the first control character of a text (NUL, escape and the
// like), or -1.
// Line breaks are taken where `lineBreaks` is true: a spreadsheet cell holds
// an address of several lines that way.
int controlCharacterIn(const QString& text, bool lineBreaks)
{
    for (QChar c : text) {
        if (c.category() != QChar::Other_Control)
            continue;
        if (lineBreaks && (c == QLatin1Char('\n') || c == QLatin1Char('\r')))
            continue;
        return c.unicode();
    }
    return -1;
}

// Years of a date outside these are typing slips in a register of teachers.
constexpr int FirstYear = 1900;
constexpr int LastYear = 2100;

csv::Error changedFile(const QString& path)
{
    return csv::Error(QStringLiteral("The file %1 has changed since it was previewed (its size or the time "
                                     "it was last written is not the same).")
                          .arg(path));
}

bool isPictureSuffix(const QString& suffix)
{
    static const QStringList suffixes = {"jpg", "jpeg", "png", "gif", "bmp"};
    return suffixes.contains(suffix.toLower());
}

} // namespace

const QList<TeacherImport::Column>& TeacherImport::columns()
{
    static const QList<Column> list = [] {
        const QList<schema::Column>& schemaColumns = TeacherRegister::columnsOf(Target);
        if (schemaColumns.size() != qsizetype(std::size(columnNames)))
            qFatal("the teacher columns and their captions differ in number");
        QList<Column> result;
        for (qsizetype i = 0; i < schemaColumns.size(); ++i)
            result.append(
                {QString::fromLatin1(schemaColumns[i].name), QString::fromLatin1(columnNames[i].caption)});
        return result;
    }();
    return list;
}

int TeacherImport::columnForHeading(const QString& heading)
{
    return columnsByHeading().value(comparable(csv::plainText(heading)), -1);
}

// Reads the import's spreadsheet from its start, or on from a row that a
// check marked, and makes sure that the file is the one chosen.
class TeacherImport::Pass
{
public:
    explicit Pass(const TeacherImport& import)
        : m_import(import)
    {
        if (import.m_path.isEmpty()) {
            m_buffer.setData(import.m_bytes);
            m_buffer.open(QIODevice::ReadOnly);
            m_reader.emplace(m_buffer);
            return;
        }
        FileStamp now;
        csv::openFile(import.m_path, LargestFile, m_file, &now);
        if (!(now == import.m_stamp))
            throw changedFile(import.m_path);
        m_reader.emplace(m_file, now.size);
    }

    csv::Reader& reader() { return *m_reader; }

    // The cells of the row that `mark` marked, read on from where the pass
    // is (earlier rows are passed over).
    QStringList cellsAt(const Mark& mark)
    {
        while (m_reader->next(m_cells))
            if (m_reader->rowOffset() >= mark.offset)
                break;
        if (m_reader->rowOffset() != mark.offset)
            throw changedFile(m_import.m_path);
        return m_cells;
    }

    // Makes sure the file was not written while it was read.
    void finish() const
    {
        if (m_file.isOpen() && !(stampOf(m_file) == m_import.m_stamp))
            throw changedFile(m_import.m_path);
    }

private:
    const TeacherImport& m_import;
    QFile m_file;
    QBuffer m_buffer;
    std::optional<csv::Reader> m_reader;
    QStringList m_cells;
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
    m_headings = pass.reader().headings();
    m_firstRow.clear();
    if (pass.reader().next(m_firstRow))
        for (QString& cell : m_firstRow)
            cell = shown(cell);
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
        teacherColumn >= columns().size())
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
            missing.append(columns()[column].caption);
    }
    return missing;
}

TeacherImport::Row TeacherImport::checkRow(const QStringList& cells, int fileRow) const
{
    const QList<schema::Column>& schemaColumns = TeacherRegister::columnsOf(Target);
    const QList<Column>& names = columns();
    QVarLengthArray<QString, 48> texts(schemaColumns.size());
    const qsizetype given = std::min(m_mapping.size(), cells.size());
    for (qsizetype fileColumn = 0; fileColumn < given; ++fileColumn)
        if (const int column = m_mapping[fileColumn]; column >= 0)
            texts[column] = trimmed(csv::plainText(cells[fileColumn]));

    Row row;
    row.fileRow = fileRow;
    const RowRules& rules = rowRules();
    for (const RowRules::Step& step : rules.mandatory) {
        QString& text = texts[step.column];
        if (!text.isEmpty())
            continue;
        if (step.fill)
            text = step.text;
        else
            row.problems.append(QStringLiteral("%1 is missing").arg(names[step.column].caption));
    }
    for (int column : rules.notGiven) {
        QString& text = texts[column];
        if (text.isEmpty())
            text = teacher_rules::NotGiven;
    }

    const QList<int>& limits = teacher_rules::lengthLimits(Target);
    static const QList<bool> takesLineBreaks = [] {
        QList<bool> address;
        for (const schema::Column& column : TeacherRegister::columnsOf(Target))
            address.append(QByteArray(column.name).startsWith("Add"));
        return address;
    }();
    row.values.reserve(schemaColumns.size());
    for (int column = 0; column < schemaColumns.size(); ++column) {
        QString& text = texts[column];
        if (column == 0) {
            const std::optional<qint64> number =
                wholeNumberIn(text, LowestTeacherNumber, HighestTeacherNumber);
            if (!text.isEmpty() && !number)
                row.problems.append(QStringLiteral("%1 \"%2\" is not a whole number from %3 to %4")
                                        .arg(names[column].caption, shown(text))
                                        .arg(LowestTeacherNumber)
                                        .arg(HighestTeacherNumber));
            row.values.append(number ? QVariant(*number) : QVariant());
            continue;
        }
        if (rules.isDate[column]) {
            if (text.isEmpty()) {
                row.values.append(QVariant());
            } else if (std::optional<QString> date = readDate(text)) {
                const int year = date->left(4).toInt();
                if (year < FirstYear || year > LastYear)
                    row.problems.append(QStringLiteral("%1 %2 is not within the years %3 to %4")
                                            .arg(names[column].caption, *date)
                                            .arg(FirstYear)
                                            .arg(LastYear));
                row.values.append(std::move(*date));
            } else {
                row.problems.append(
                    QStringLiteral("%1 \"%2\" cannot be read as a date (write it as YYYY-MM-DD)")
                        .arg(names[column].caption, shown(text)));
                row.values.append(QVariant());
            }
            continue;
        }
        if (const int control = controlCharacterIn(text, takesLineBreaks[column]); control >= 0)
            row.problems.append(QStringLiteral("%1 holds a control character (U+%2)")
                                    .arg(names[column].caption)
                                    .arg(QString::number(control, 16).toUpper().rightJustified(4, u'0')));
        if (limits[column] > 0 && text.size() > limits[column]) {
            row.problems.append(QStringLiteral("%1 is longer than %2 characters")
                                    .arg(names[column].caption)
                                    .arg(limits[column]));
            text = shown(text); // only shown: the row is refused
        }
        row.values.append(QVariant(std::move(text)));
    }
    return row;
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
    QHash<qint64, QList<int>> fileRowsOf;
    Pass pass(*this);
    QStringList cells;
    for (int fileRow = 2; pass.reader().next(cells); ++fileRow) {
        const bool blank = std::all_of(cells.begin(), cells.end(),
                                       [](const QString& cell) { return cell.trimmed().isEmpty(); });
        if (blank)
            continue;
        const Row row = checkRow(cells, fileRow);
        Mark mark;
        mark.offset = pass.reader().rowOffset();
        mark.fileRow = fileRow;
        mark.accepted = row.accepted();
        if (const QVariant& number = row.values.constFirst(); !number.isNull()) {
            mark.hasNumber = true;
            mark.number = number.toInt();
            fileRowsOf[mark.number].append(fileRow);
        }
        marks.append(mark);
    }
    pass.finish();
    fileRowsOf.removeIf([](const auto& rows) { return rows.value().size() < 2; });
    for (Mark& mark : marks)
        if (mark.hasNumber && (stored.contains(mark.number) || fileRowsOf.contains(mark.number)))
            mark.accepted = false;

    m_marks = std::move(marks);
    m_stored = std::move(stored);
    m_fileRowsOf = std::move(fileRowsOf);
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
    const QString& numberCaption = columns().constFirst().caption;
    if (m_stored.contains(number))
        row.problems.append(QStringLiteral("%1 %2 is already used").arg(numberCaption).arg(number));
    if (const auto sameNumber = m_fileRowsOf.constFind(number); sameNumber != m_fileRowsOf.cend()) {
        QStringList others;
        for (int other : *sameNumber)
            if (other != row.fileRow)
                others.append(QString::number(other));
        row.problems.append(QStringLiteral("%1 %2 is also in row %3 of the file")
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
    for (int i = first; i < end; ++i) {
        const Mark& mark = m_marks[i];
        Row row = checkRow(pass.cellsAt(mark), mark.fileRow);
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
            m_photographs.unmatched.append(QStringLiteral("%1: not inside the folder").arg(file.fileName()));
            continue;
        }
        if (!isPictureSuffix(file.suffix()) || !digits.match(base).hasMatch()) {
            m_photographs.unmatched.append(QStringLiteral("%1: not a picture named after a %2")
                                               .arg(file.fileName(), columns()[0].caption));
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
                ? QStringLiteral("more than one photograph for %1 %2, none taken")
                      .arg(columns()[0].caption)
                      .arg(number)
                : QStringLiteral("no teacher with this %1 is imported").arg(columns()[0].caption);
        m_photographs.unmatched.append(
            QStringLiteral("%1: %2").arg(fileNames.join(QStringLiteral(", ")), reason));
    }
}

int TeacherImport::store(Connection& connection, const Progress& progress) const
{
    const int total = m_accepted;
    if (total == 0)
        return 0;
    Pass pass(*this);
    qsizetype next = 0;
    const auto nextRow = [&](QVariantList& values) {
        while (next < m_marks.size()) {
            const Mark& mark = m_marks[next++];
            if (!mark.accepted)
                continue;
            Row row = checkRow(pass.cellsAt(mark), mark.fileRow);
            addFileProblems(row);
            if (!row.accepted())
                throw changedFile(m_path);
            values = std::move(row.values);
            return true;
        }
        pass.finish();
        return false;
    };
    const auto report = [&](int stored) { return !progress || progress(stored, total); };
    if (!TeacherRegister::insertEach(connection, Target, nextRow, report))
        return -1;
    return total;
}

} // namespace rb

#include "TeacherImport.h"

#include "TeacherRules.h"
#include "data/Connection.h"
#include "data/Numbers.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QVarLengthArray>
#include <algorithm>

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

TeacherImport::TeacherImport(csv::Table table)
    : m_table(std::move(table))
{
    QSet<int> taken;
    for (const QString& heading : m_table.headings) {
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
    row.values.reserve(schemaColumns.size());
    for (int column = 0; column < schemaColumns.size(); ++column) {
        QString& text = texts[column];
        if (column == 0) {
            const std::optional<qint64> number =
                wholeNumberIn(text, LowestTeacherNumber, HighestTeacherNumber);
            if (!text.isEmpty() && !number)
                row.problems.append(QStringLiteral("%1 \"%2\" is not a whole number from %3 to %4")
                                        .arg(names[column].caption, text)
                                        .arg(LowestTeacherNumber)
                                        .arg(HighestTeacherNumber));
            row.values.append(number ? QVariant(*number) : QVariant());
            continue;
        }
        if (rules.isDate[column]) {
            if (text.isEmpty()) {
                row.values.append(QVariant());
            } else if (std::optional<QString> date = readDate(text)) {
                row.values.append(std::move(*date));
            } else {
                row.problems.append(
                    QStringLiteral("%1 \"%2\" cannot be read as a date (write it as YYYY-MM-DD)")
                        .arg(names[column].caption, text));
                row.values.append(QVariant());
            }
            continue;
        }
        if (limits[column] > 0 && text.size() > limits[column])
            row.problems.append(QStringLiteral("%1 is longer than %2 characters")
                                    .arg(names[column].caption)
                                    .arg(limits[column]));
        row.values.append(QVariant(std::move(text)));
    }
    return row;
}

void TeacherImport::check(Connection& connection, const QString& photographFolder)
{
    m_rows.clear();
    m_rows.reserve(m_table.rows.size());
    for (int i = 0; i < m_table.rows.size(); ++i) {
        const QStringList& cells = m_table.rows[i];
        const bool blank = std::all_of(cells.begin(), cells.end(),
                                       [](const QString& cell) { return cell.trimmed().isEmpty(); });
        if (!blank)
            m_rows.append(checkRow(cells, i + 2));
    }

    // A number is refused when already stored, and wherever it is in the file
    // more than once: which of the rows is the right one is not guessed.
    const TeacherRegister target(Target);
    QSet<qint64> stored;
    Statement numbers(connection,
                      QStringLiteral("SELECT \"%1\" FROM \"%2\"").arg(target.keyColumn(), target.table()));
    while (numbers.step())
        stored.insert(numbers.columnInteger(0));
    QHash<qint64, QList<int>> fileRowsOf;
    for (const Row& row : m_rows)
        if (!row.values.constFirst().isNull())
            fileRowsOf[row.values.constFirst().toLongLong()].append(row.fileRow);
    const QString& numberCaption = columns().constFirst().caption;
    for (Row& row : m_rows) {
        if (row.values.constFirst().isNull())
            continue;
        const qint64 number = row.values.constFirst().toLongLong();
        if (stored.contains(number))
            row.problems.append(QStringLiteral("%1 %2 is already used").arg(numberCaption).arg(number));
        const QList<int>& sameNumber = fileRowsOf.value(number);
        if (sameNumber.size() > 1) {
            QStringList others;
            for (int other : sameNumber)
                if (other != row.fileRow)
                    others.append(QString::number(other));
            row.problems.append(QStringLiteral("%1 %2 is also in row %3 of the file")
                                    .arg(numberCaption)
                                    .arg(number)
                                    .arg(others.join(QStringLiteral(", "))));
        }
    }

    matchPhotographs(photographFolder);
    m_accepted =
        int(std::count_if(m_rows.begin(), m_rows.end(), [](const Row& row) { return row.accepted(); }));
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

    const int pictureColumn = indexOfColumn("Picture");
    QSet<qint64> matched;
    for (Row& row : m_rows) {
        if (!row.accepted())
            continue;
        const qint64 number = row.values.constFirst().toLongLong();
        const QList<QFileInfo> files = filesOf.value(number);
        if (files.size() != 1)
            continue;
        row.values[pictureColumn] = QDir::toNativeSeparators(files.constFirst().absoluteFilePath());
        matched.insert(number);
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
    QList<QVariantList> accepted;
    accepted.reserve(m_accepted);
    for (const Row& row : m_rows)
        if (row.accepted())
            accepted.append(row.values);
    const int total = int(accepted.size());
    const auto report = [&](int stored) { return !progress || progress(stored, total); };
    if (!TeacherRegister::insertAll(connection, Target, accepted, report))
        return -1;
    return total;
}

} // namespace rb

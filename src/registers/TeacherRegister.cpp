#include "TeacherRegister.h"

#include "History.h"
#include "TeacherHistory.h"
#include "data/Connection.h"
#include "data/HistoryChain.h"
#include "data/Numbers.h"
#include "data/Schema.h"
#include "data/Transaction.h"

#include <QJsonObject>
#include <cstring>
#include <optional>
#include <stdexcept>

namespace rb {
namespace {

// Returns references to static strings, which stay valid for the whole run.
const QString& tableOf(RegisterKind kind)
{
    static const QString serving = QStringLiteral("TeBio");
    static const QString transferred = QStringLiteral("TebioTrans");
    return kind == RegisterKind::Serving ? serving : transferred;
}

QString quoted(const QString& name)
{
    // A quote mark inside the name is not doubled, so pass only the fixed table names and the
    // schema's column names.
    return QLatin1Char('"') + name + QLatin1Char('"');
}

// The search text as the LIKE pattern of the match: its own wildcards keep
// their meaning, ours go before and/or after it.
QString searchPattern(SearchMatch match, const QString& text)
{
    switch (match) {
    case SearchMatch::Equals:
        return text;
    case SearchMatch::BeginsWith:
        return text + QLatin1Char('%');
    case SearchMatch::Contains:
        // Contains leaves the switch for the return below. With the text "nim", Equals gives
        // "nim", BeginsWith "nim%" and Contains "%nim%".
        break;
    }
    return QLatin1Char('%') + text + QLatin1Char('%');
}

// What the entries of a register's teachers need of its columns, worked
// out once: their order by name (as QJsonObject keeps its keys) and each
// name as a key of compact JSON.
struct ColumnKeys
{
    std::vector<int> order;
    QList<QByteArray> keys;
};

const ColumnKeys& columnKeys(RegisterKind kind)
{
    const auto make = [](RegisterKind of) {
        ColumnKeys made;
        const QList<schema::Column>& columns = TeacherRegister::columnsOf(of);
        QJsonObject names;
        for (int column = 0; column < columns.size(); ++column) {
            names.insert(QString::fromLatin1(columns[column].name), column);
            made.keys.append('"' + QByteArray(columns[column].name) + "\":");
        }
        for (const QJsonValue& column : names)
            made.order.push_back(column.toInt());
        return made;
    };
    static const ColumnKeys serving = make(RegisterKind::Serving);
    static const ColumnKeys transferred = make(RegisterKind::Transferred);
    return kind == RegisterKind::Serving ? serving : transferred;
}

// A UTF-8 text as a JSON string, escaped as QJsonDocument escapes it.
void appendJsonString(QByteArray& out, QByteArrayView utf8)
{
    static constexpr char Hex[] = "0123456789abcdef";
    out.append('"');
    qsizetype plain = 0; // where the bytes not yet copied begin
    for (qsizetype i = 0; i < utf8.size(); ++i) {
        const uchar c = uchar(utf8[i]);
        if (c >= 0x20 && c != '"' && c != '\\')
            continue;
        out.append(utf8.sliced(plain, i - plain));
        plain = i + 1;
        out.append('\\');
        // The short escapes, and \u00XX for the other control characters.
        static constexpr char Escaped[] = "\"\\\b\f\n\r\t";
        static constexpr char Letters[] = "\"\\bfnrt";
        if (const char* at = c != 0 ? std::strchr(Escaped, c) : nullptr)
            out.append(Letters[at - Escaped]);
        else
            out.append("u00").append(Hex[c >> 4]).append(Hex[c & 0xf]);
    }
    out.append(utf8.sliced(plain));
    out.append('"');
}

// A real number as SQLite writes it into a text column.
QByteArray realText(double value)
{
    QByteArray text = QByteArray::number(value, 'g', 15);
    if (!text.contains('.') && !text.contains('e') && !text.contains('n') && !text.contains('i'))
        text.append(".0");
    return text;
}

} // namespace

TeacherRow::TeacherRow(Statement& insert, RegisterKind kind, int count)
    : m_insert(insert)
    , m_order(columnKeys(kind).order)
    , m_keys(columnKeys(kind).keys)
    , m_texts(count)
    , m_owned(count)
{
}

void TeacherRow::bindNumber(std::optional<qint64> number)
{
    if (number)
        m_insert.bindInteger(1, *number);
    else
        m_insert.bindNull(1);
}

void TeacherRow::bindText(int column, QByteArrayView utf8)
{
    m_insert.bindText(column + 1, utf8);
    // A non-null view of nothing: the empty text.
    m_texts[column] = utf8.data() ? utf8 : QByteArrayView("", 0);
}

void TeacherRow::bindNull(int column)
{
    m_insert.bindNull(column + 1);
    m_texts[column] = QByteArrayView();
}

void TeacherRow::bindValue(int column, const QVariant& value)
{
    m_insert.bind(column + 1, value);
    QByteArray& text = m_owned[column];
    // A text column holds the text of what is bound into it; a blob stays
    // its bytes, which entries give as text.
    switch (value.isNull() ? QMetaType::UnknownType : value.typeId()) {
    case QMetaType::UnknownType:
        m_texts[column] = QByteArrayView();
        return;
    case QMetaType::Double:
    case QMetaType::Float:
        text = realText(value.toDouble());
        break;
    case QMetaType::QByteArray:
        text = value.toByteArray();
        break;
    case QMetaType::QDate:
    case QMetaType::QDateTime:
        text = value.toDate().toString(Qt::ISODate).toUtf8();
        break;
    default:
        text = value.toString().toUtf8();
    }
    m_texts[column] = QByteArrayView(text.constData(), text.size());
}

QByteArray TeacherRow::details(qint64 number)
{
    m_details.clear();
    m_details.append("{\"values\":{");
    bool first = true;
    for (const int column : m_order) {
        if (column >= m_texts.size() || (column > 0 && m_texts[column].data() == nullptr))
            continue;
        if (!first)
            m_details.append(',');
        first = false;
        m_details.append(m_keys[column]);
        // The number as stored: the one given or the one the database gave.
        if (column == 0)
            m_details.append(QByteArray::number(number));
        else
            appendJsonString(m_details, m_texts[column]);
    }
    m_details.append("}}");
    return m_details;
}

QString TeacherRegister::insertStatement(RegisterKind kind, qsizetype count)
{
    const QList<schema::Column>& columns = columnsOf(kind);
    // Callers rely on this check: an empty value list is refused here, before they read its first
    // value as the teacher number.
    if (count < 1 || count > columns.size())
        throw std::invalid_argument("more values than the register has columns");
    QStringList names;
    QStringList marks;
    for (qsizetype column = 0; column < count; ++column) {
        names.append(quoted(QString::fromLatin1(columns[column].name)));
        marks.append(QStringLiteral("?"));
    }
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
        .arg(quoted(tableOf(kind)), names.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
}

TeacherRegister::TeacherRegister(RegisterKind kind)
    : m_kind(kind)
    , m_table(tableOf(kind))
    , m_keyColumn(QString::fromLatin1(TeacherRegister::columnsOf(kind).constFirst().name))
{
}

const QList<schema::Column>& TeacherRegister::columnsOf(RegisterKind kind)
{
    return kind == RegisterKind::Serving ? schema::teBioColumns() : schema::teBioTransColumns();
}

int TeacherRegister::sharedColumnCount()
{
    // Every serving column is shared, so the serving count is the shared count.
    return int(schema::teBioColumns().size());
}

Connection& TeacherRegister::connection() const
{
    if (!m_connection)
        throw std::logic_error("the register is not open");
    return *m_connection;
}

void TeacherRegister::open(Connection& connection)
{
    m_connection = &connection;
    m_search.reset();
    m_view.open(connection,
                QStringLiteral("SELECT %3 FROM %1 ORDER BY %2")
                    .arg(quoted(m_table), quoted(m_keyColumn), schema::selectList(m_table)),
                {}, UpdateTarget{m_table, m_keyColumn, true});
}

void TeacherRegister::showAll()
{
    m_search.reset();
    showSearch();
}

void TeacherRegister::requery()
{
    m_view.requery();
    if (m_search)
        filterBySearch();
}

void TeacherRegister::search(const QString& column, SearchMatch match, bool dateText, const QString& text)
{
    // Only a name from the schema's table is searched. A column without a
    // value never matches.
    if (!schema::columnNames(columns()).contains(column))
        throw std::invalid_argument("not a column of the register");
    connection(); // raises unless open
    // Set only once the column and the connection have passed their checks, so a refused call
    // keeps the former search. The pattern is kept ready made for requery() to use again.
    m_search = Search{m_view.fieldIndex(column),
                      dateText ? RecordSet::TextForm::ShortDate : RecordSet::TextForm::Stored,
                      searchPattern(match, text)};
    showSearch();
}

void TeacherRegister::showSearch()
{
    connection(); // raises unless open
    try {
        if (m_view.changedSinceRead())
            m_view.requery();
    } catch (...) {
        // An empty filter shows no rows, while clearFilter() below shows them all; swapping the
        // two would present stale rows as a result.
        m_view.setFilter({});
        throw;
    }
    if (m_search)
        filterBySearch();
    else
        m_view.clearFilter();
}

void TeacherRegister::filterBySearch()
{
    try {
        m_view.setFilter(m_view.rowsLike(m_search->column, m_search->form, m_search->pattern));
    } catch (...) {
        m_view.setFilter({});
        throw;
    }
}

// Looks only through the rows the view shows, so a teacher outside the current search gives -1
// even though stored.
int TeacherRegister::rowOfKey(const QVariant& key) const
{
    const int column = m_view.fieldIndex(m_keyColumn);
    for (int row = 0; row < m_view.recordCount(); ++row) {
        if (m_view.valueAt(row, column) == key)
            return row;
    }
    return -1;
}

std::optional<qint64> TeacherRegister::nextNumber()
{
    const QVariant highest = connection().scalar(QStringLiteral("SELECT %1 FROM %2 ORDER BY %1 DESC LIMIT 1")
                                                     .arg(quoted(m_keyColumn), quoted(m_table)));
    if (highest.isNull())
        return 1;
    // The upper bound is one below the largest number to leave room for the addition: a highest of
    // 32766 proposes 32767, while 32767 proposes nothing. The number is not reserved, so insert()
    // can still meet a duplicate.
    const std::optional<qint64> number =
        wholeNumberIn(highest.toString(), LowestTeacherNumber, HighestTeacherNumber - 1);
    if (!number)
        return std::nullopt;
    return *number + 1;
}

void TeacherRegister::insert(const QVariantList& values)
{
    Transaction transaction(connection());
    // The view takes the new row in, in number order, rather than reading
    // the whole register again.
    m_view.beginOwnWrites();
    connection().execute(insertStatement(m_kind, values.size()), values);
    const qint64 number = values.constFirst().toLongLong();
    m_view.noteInserted(number);
    History::append(connection(),
                    {history::TeacherAdded,
                     m_kind,
                     number,
                     {{QStringLiteral("values"), StoredTeacher(connection(), m_kind).values(number)}}});
    transaction.commit();
    m_view.ownWritesCommitted();
}

bool TeacherRegister::insertAll(Connection& connection, RegisterKind kind, const QList<QVariantList>& rows,
                                const std::function<bool(int stored)>& progress)
{
    if (rows.isEmpty())
        return true;
    qsizetype next = 0;
    return insertEach(
        connection, kind, int(rows.constFirst().size()),
        [&](TeacherRow& row) {
            if (next == rows.size())
                return false;
            const QVariantList& values = rows[next++];
            for (int column = 0; column < values.size(); ++column)
                row.bindValue(column, values[column]);
            return true;
        },
        progress);
}

bool TeacherRegister::insertEach(Connection& connection, RegisterKind kind, int count,
                                 const std::function<bool(TeacherRow& row)>& bindNext,
                                 const std::function<bool(int stored)>& progress,
                                 const std::function<void()>& finish)
{
    constexpr int ProgressEvery = 200; // rows between reports
    Transaction transaction(connection);
    Statement insert(connection, insertStatement(kind, count));
    TeacherRow row(insert, kind, count);
    history_chain::Writer chain(connection);
    const QString imported = QString::fromLatin1(history::TeacherImported);
    const std::optional<QString> where = registerName(kind);
    int stored = 0;
    for (;;) {
        insert.reset();
        if (!bindNext(row))
            break;
        insert.step();
        // A number left out was given by the database: the row id.
        const qint64 number = connection.lastInsertId();
        // The values as bound are the values stored: the entry says them
        // without reading the row back.
        chain.append(imported, where, number, row.details(number));
        ++stored;
        if (progress && stored % ProgressEvery == 0 && !progress(stored))
            return false;
    }
    // The last report tells the total.
    if (progress && stored % ProgressEvery != 0 && !progress(stored))
        return false;
    if (finish)
        finish();
    transaction.commit();
    return true;
}

void TeacherRegister::update(const QVariantList& values)
{
    if (values.size() > columns().size())
        throw std::invalid_argument("more values than the register has columns");
    Transaction transaction(connection());
    // The row as written stays in the view (see below), which then need not
    // be read again.
    m_view.beginOwnWrites();
    StoredTeacher stored(connection(), m_kind);
    // The update writes only while the stored row is as read, so the row as
    // read is the stored one before it, known without asking the database.
    const std::optional<QVariantList> asRead = stored.asRead(m_view);
    const QVariantList before = asRead ? *asRead : stored.row(m_view.field(0).toLongLong());
    for (int column = 0; column < values.size(); ++column)
        m_view.setField(column, values[column]);
    m_view.update();
    const qint64 number = values.isEmpty() ? m_view.field(0).toLongLong() : values.constFirst().toLongLong();
    // The row as now stored, in the view (read back with the write where the
    // database gives it so, else now), where a later edit of it finds it as read.
    std::optional<QVariantList> after = stored.asRead(m_view);
    if (!after && m_view.readCurrentAgain())
        after = stored.asRead(m_view);
    const QJsonObject changes = stored.changes(before, after ? *after : stored.row(number));
    // Nothing changed: the write is undone, as a row never changes without
    // its entry (the check that the row was as read is done).
    if (changes.isEmpty())
        return;
    History::append(connection(),
                    {history::TeacherEdited, m_kind, number, {{QStringLiteral("changes"), changes}}});
    transaction.commit();
    m_view.ownWritesCommitted();
}

void TeacherRegister::remove(const QVariant& key)
{
    Transaction transaction(connection());
    const qint64 number = key.toLongLong();
    const QJsonObject values = StoredTeacher(connection(), m_kind).values(number);
    m_view.beginOwnWrites();
    m_view.deleteByKey(key);
    History::append(connection(),
                    {history::TeacherDeleted, m_kind, number, {{QStringLiteral("values"), values}}});
    transaction.commit();
    m_view.ownWritesCommitted();
}

// The current teacher stays in this register: only the copy is written here, and removing the
// original is a separate call to remove().
void TeacherRegister::copyCurrentTo(RegisterKind target, const QVariantList& values)
{
    Transaction transaction(connection());
    // Checked before the insert, so that a row someone else has changed or deleted is not copied
    // from an outdated view.
    m_view.verifyCurrent();
    connection().execute(insertStatement(target, values.size()), values);
    // The entry itself carries the number in the target register; "fromNumber" keeps the one in
    // this register, as the two may differ.
    QJsonObject details{{QStringLiteral("from"), registerName(m_kind)},
                        {QStringLiteral("fromNumber"), m_view.field(0).toLongLong()}};
    // The target decides the kind of entry: into the transferred register the teacher left, into
    // the serving one the teacher returned. Only leaving has a date, reason and school to record.
    const bool leaving = target == RegisterKind::Transferred;
    if (leaving) {
        // The transfer columns follow the teacher's own.
        const QJsonObject stored =
            StoredTeacher(connection(), target).values(values.constFirst().toLongLong());
        details.insert(QStringLiteral("date"), stored.value(QStringLiteral("TDate")));
        details.insert(QStringLiteral("reason"), stored.value(QStringLiteral("Reason")));
        details.insert(QStringLiteral("school"), stored.value(QStringLiteral("NSchool")));
    }
    History::append(connection(), {leaving ? history::TeacherLeft : history::TeacherReturned, target,
                                   values.constFirst().toLongLong(), details});
    transaction.commit();
}

} // namespace rb

/*
 * Turns the stored history into entries the program can use, and turns filters and teachers into
 * queries on it. Writing, checking and remembering heads pass straight to history_chain; the work
 * done here is reading. Both kinds of reading go through select(), which binds the values and
 * converts each row: entries() builds one condition from a filter, while ofTeacher() runs a query
 * for each stretch of a teacher's past and follows moves and number changes backwards.
 */
#include "History.h"

#include "TeacherHistory.h"
#include "data/Connection.h"
#include "data/HistoryChain.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <algorithm>

namespace rb {
namespace {

std::optional<QString> registerName(std::optional<RegisterKind> kind)
{
    if (!kind)
        return std::nullopt;
    // The rb:: is needed: a plain registerName(*kind) would find this function first, convert the
    // kind back to an optional and call itself without end.
    return rb::registerName(*kind);
}

// A missing name equals neither register's name, so it gives no kind, just as an unknown name
// does.
std::optional<RegisterKind> registerKind(const std::optional<QString>& name)
{
    for (const RegisterKind kind : {RegisterKind::Serving, RegisterKind::Transferred})
        if (name == rb::registerName(kind))
            return kind;
    return std::nullopt;
}

HistoryEntry entryFrom(const ChainEntry& stored)
{
    HistoryEntry entry;
    entry.position = stored.position;
    entry.at = QDateTime::fromString(stored.at, Qt::ISODate);
    entry.who = stored.who;
    entry.workstation = stored.workstation;
    entry.kind = stored.kind;
    entry.registerKind = registerKind(stored.registerName);
    entry.teacher = stored.teacher;
    // Text that is not a JSON object gives an empty object, so later lookups in the details find
    // nothing instead of failing.
    entry.details = QJsonDocument::fromJson(stored.details).object();
    entry.carriedFrom = stored.carriedFrom.value_or(QString());
    entry.previous = stored.previous;
    entry.hash = stored.hash;
    return entry;
}

// `condition` and `order` go into the SQL as they are and must be text fixed in this code;
// anything from outside belongs in `values`, one for each ? and in the same order. An empty
// condition selects every entry.
QList<HistoryEntry> select(Connection& connection, const QString& condition, const QVariantList& values,
                           const QString& order = QStringLiteral("Position"))
{
    QList<HistoryEntry> list;
    Statement rows(connection,
                   QStringLiteral("SELECT %1 FROM History%2 ORDER BY %3")
                       .arg(history_chain::columnList(),
                            condition.isEmpty() ? QString() : QStringLiteral(" WHERE ") + condition, order));
    rows.bindAll(values);
    while (rows.step())
        list.append(entryFrom(history_chain::entryOf(rows)));
    return list;
}

// Entries through which a teacher came into a register: the start of that
// teacher's own history there.
bool isArrival(const QString& kind)
{
    return kind == QLatin1String(history::TeacherAdded) || kind == QLatin1String(history::TeacherImported) ||
           kind == QLatin1String(history::TeacherLeft) || kind == QLatin1String(history::TeacherReturned);
}

// The number the teacher had before an edit that changed it, if it did.
std::optional<qint64> numberBefore(const HistoryEntry& entry, RegisterKind kind)
{
    if (entry.kind != QLatin1String(history::TeacherEdited))
        return std::nullopt;
    // The number is taken to be the register's first column. Its change is stored as an array with
    // the old value first, so an array starting with 12 gives 12; an edit that left the number
    // alone has no such array and gives nothing.
    const QString key = QString::fromLatin1(TeacherRegister::columnsOf(kind).constFirst().name);
    const QJsonValue change = entry.details.value(QStringLiteral("changes")).toObject().value(key);
    if (!change.isArray())
        return std::nullopt;
    return change.toArray().at(0).toInteger();
}

} // namespace

void History::setAuthor(Connection& connection, const QString& who)
{
    connection.setHistoryAuthor(who);
}

void History::append(Connection& connection, const HistoryEvent& event)
{
    history_chain::append(connection,
                          {event.kind, registerName(event.registerKind), event.teacher, event.details});
}

QList<HistoryEntry> History::entries(Connection& connection, const HistoryFilter& filter)
{
    // The two lists grow together: each term adds as many values as it has ?, in the same order. A
    // filter with nothing set leaves both empty and so matches every entry.
    QStringList terms;
    QVariantList values;
    // At starts with the date on which the entry was written.
    if (filter.from.isValid()) {
        // ISO dates sort as text in date order, so a text comparison is enough. Both ends of the
        // range are included.
        terms.append(QStringLiteral("substr(At, 1, 10) >= ?"));
        values.append(filter.from.toString(Qt::ISODate));
    }
    if (filter.to.isValid()) {
        terms.append(QStringLiteral("substr(At, 1, 10) <= ?"));
        values.append(filter.to.toString(Qt::ISODate));
    }
    if (!filter.who.isEmpty()) {
        terms.append(QStringLiteral("Who = ?"));
        values.append(filter.who);
    }
    if (!filter.kinds.isEmpty()) {
        // One ? for each kind: three kinds give "Kind IN (?, ?, ?)".
        terms.append(
            QStringLiteral("Kind IN (%1)")
                .arg(QStringList(filter.kinds.size(), QStringLiteral("?")).join(QStringLiteral(", "))));
        for (const QString& kind : filter.kinds)
            values.append(kind);
    }
    if (filter.teacher) {
        // A number in either register or in none, as the index on
        // (Register, TeacherNo) finds it: the number alone would be sought
        // through every entry.
        terms.append(QStringLiteral("(Register IN (?, ?) OR Register IS NULL) AND TeacherNo = ?"));
        values << rb::registerName(RegisterKind::Serving) << rb::registerName(RegisterKind::Transferred)
               << *filter.teacher;
    }
    if (!filter.text.isEmpty()) {
        // Both sides are folded alike, and instr() takes % and _ in the text literally, as LIKE
        // would not. The search covers the whole stored text of the details, keys included.
        terms.append(QStringLiteral("instr(fold(Details), fold(?)) > 0"));
        values.append(filter.text);
    }
    return select(connection, terms.join(QStringLiteral(" AND ")), values);
}

QList<HistoryEntry> History::ofTeacher(Connection& connection, RegisterKind kind, qint64 number)
{
    // Walks back from the newest entry about the number in the register
    // until the teacher's arrival; a leaving or return continues in the
    // register the teacher came from, an edit of the number with the number
    // before it.
    QList<HistoryEntry> found;
    RegisterKind where = kind;
    qint64 holder = number;
    // Empty in the first round, which therefore starts at the newest entry. Later rounds see only
    // entries older than the one that led to them, so a later holder of the same number is left
    // out.
    std::optional<qint64> before;
    for (;;) {
        QString condition = QStringLiteral("Register = ? AND TeacherNo = ?");
        QVariantList values = {rb::registerName(where), holder};
        if (before) {
            condition += QStringLiteral(" AND Position < ?");
            values.append(*before);
        }
        const QList<HistoryEntry> older =
            select(connection, condition, values, QStringLiteral("Position DESC"));
        // Stays false when the entries run out, at a deletion, and at an added or imported
        // teacher, each of which ends the walk. If the newest entry about the number is a
        // deletion, the result is empty.
        bool followed = false;
        for (const HistoryEntry& entry : older) {
            // The removal of an earlier holder of the number ends the search.
            if (entry.kind == QLatin1String(history::TeacherDeleted))
                break;
            found.append(entry);
            if (isArrival(entry.kind)) {
                const QString from = entry.details.value(QStringLiteral("from")).toString();
                if (entry.kind == QLatin1String(history::TeacherLeft) ||
                    entry.kind == QLatin1String(history::TeacherReturned)) {
                    where = registerKind(from).value_or(where);
                    // Suppose the entry at position 90 is a return from the transferred register
                    // with fromNumber 12: the next round looks there for number 12 below position
                    // 90. Where the origin is missing or unreadable, the present register or
                    // number is kept.
                    holder = entry.details.value(QStringLiteral("fromNumber")).toInteger(holder);
                    before = entry.position;
                    followed = true;
                }
                break;
            }
            // The edit is found under the new number, and what came before it under the old one.
            // The register stays the same; only the number and the upper limit change.
            if (const std::optional<qint64> previousNumber = numberBefore(entry, where)) {
                holder = *previousNumber;
                before = entry.position;
                followed = true;
                break;
            }
        }
        // The walk must come to an end, because each further round lowers `before` to the position
        // of an entry already below it.
        if (!followed)
            break;
    }
    // Collected newest first; the caller gets the oldest entry first.
    std::reverse(found.begin(), found.end());
    return found;
}

HistoryHead History::head(Connection& connection)
{
    return history_chain::head(connection);
}

HistoryCheck History::verify(Connection& connection, const QList<HistoryHead>& remembered)
{
    return history_chain::verify(connection, remembered);
}

QList<HistoryHead> History::rememberedHeads(Connection& connection)
{
    return history_chain::rememberedHeads(history_chain::placeOf(connection));
}

void History::rememberHead(Connection& connection, const HistoryHead& head)
{
    history_chain::rememberHead(connection, head);
}

QString History::chainId(Connection& connection)
{
    return history_chain::chainId(connection);
}

} // namespace rb

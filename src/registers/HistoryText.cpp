/*
 * Turns stored history entries into text for people, in the language shown at the moment of the
 * call. Two tables hold the stored codes and detail names with source texts marked for
 * translation, and the lookups translate on every call, so nothing translated is cached here.
 * historyDetailsText walks an entry's JSON and sends each part to changeText, roleText or
 * valueText, the last of which calls itself for nested values. A code or name that no table holds
 * is shown as stored.
 */
#include "HistoryText.h"

#include "data/Language.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QLocale>

namespace rb {
namespace {

// Joins the members of a nested object in valueText, whatever separator the caller gave
// historyDetailsText for the top level.
const QString Separator = QStringLiteral("; ");

QString emptyText()
{
    //: A value of a history entry that was empty.
    return QCoreApplication::translate("HistoryText", "(empty)");
}

// The names of the details the program writes into entries, shown translated
// (each with what it tells, for the translator); the entries keep them as
// they are. Column names (in changes and values) and any other name stand
// as stored.
struct DetailName
{
    // Serves twice: as the key looked for in an entry's JSON and as the source text to translate,
    // so rewording it would stop the match with entries already written.
    const char* name;
    // The disambiguation of the translation, not shown to the user. Qt looks a text up by context,
    // source and disambiguation together, so a change here must reach the translation files too.
    const char* meaning;
};

// QT_TRANSLATE_NOOP3 expands to a braced pair, which fills name and meaning of one row. The keys
// "changes" and "values" have no row, as historyDetailsText lists the members of those objects
// instead.
constexpr DetailName DetailNames[] = {
    QT_TRANSLATE_NOOP3("HistoryText", "added", "history detail: teachers an import added"),
    QT_TRANSLATE_NOOP3("HistoryText", "as", "history detail: the role logged on as"),
    QT_TRANSLATE_NOOP3("HistoryText", "brokenAt",
                       "history detail: the entry at which a verified history breaks"),
    QT_TRANSLATE_NOOP3("HistoryText", "by", "history detail: who started the history"),
    QT_TRANSLATE_NOOP3("HistoryText", "carried", "history detail: entries a restore carried over"),
    QT_TRANSLATE_NOOP3("HistoryText", "chain", "history detail: the identity of a history"),
    QT_TRANSLATE_NOOP3("HistoryText", "date", "history detail: the date a teacher left"),
    QT_TRANSLATE_NOOP3("HistoryText", "failure", "history detail: why a picture copy failed"),
    QT_TRANSLATE_NOOP3("HistoryText", "file", "history detail: a file's name"),
    QT_TRANSLATE_NOOP3("HistoryText", "files", "history detail: pictures copied"),
    QT_TRANSLATE_NOOP3("HistoryText", "format", "history detail: an export's file format"),
    QT_TRANSLATE_NOOP3("HistoryText", "from",
                       "history detail: the register a teacher left or returned from, or the folder pictures "
                       "were copied from"),
    QT_TRANSLATE_NOOP3("HistoryText", "fromNumber",
                       "history detail: a teacher's number in the register left"),
    QT_TRANSLATE_NOOP3("HistoryText", "fromVersion",
                       "history detail: the schema version an upgrade started from"),
    QT_TRANSLATE_NOOP3("HistoryText", "hash", "history detail: an entry's hash"),
    QT_TRANSLATE_NOOP3("HistoryText", "head", "history detail: the newest entry of a history"),
    QT_TRANSLATE_NOOP3("HistoryText", "id", "history detail: an operator's ID"),
    QT_TRANSLATE_NOOP3("HistoryText", "list", "history detail: the list exported or printed"),
    QT_TRANSLATE_NOOP3("HistoryText", "name",
                       "history detail: an operator's name, or the name typed at a failed log on"),
    QT_TRANSLATE_NOOP3("HistoryText", "operators", "history detail: operators in the backup restored"),
    QT_TRANSLATE_NOOP3("HistoryText", "position", "history detail: an entry's position in the history"),
    QT_TRANSLATE_NOOP3("HistoryText", "printer", "history detail: the printer a list went to"),
    QT_TRANSLATE_NOOP3("HistoryText", "problem", "history detail: what a verified history was found to lack"),
    QT_TRANSLATE_NOOP3("HistoryText", "reason", "history detail: why a teacher left"),
    QT_TRANSLATE_NOOP3("HistoryText", "refused", "history detail: rows an import refused"),
    QT_TRANSLATE_NOOP3("HistoryText", "rows", "history detail: rows exported or printed"),
    QT_TRANSLATE_NOOP3("HistoryText", "school", "history detail: the school a teacher left for"),
    QT_TRANSLATE_NOOP3("HistoryText", "size", "history detail: a backup's size in bytes"),
    QT_TRANSLATE_NOOP3("HistoryText", "teachers", "history detail: serving teachers in the backup restored"),
    QT_TRANSLATE_NOOP3("HistoryText", "to", "history detail: the folder pictures were copied to"),
    QT_TRANSLATE_NOOP3("HistoryText", "transferred",
                       "history detail: transferred teachers in the backup restored"),
    QT_TRANSLATE_NOOP3("HistoryText", "whole", "history detail: whether a verified history was whole"),
};

QString detailName(const QString& key)
{
    for (const DetailName& detail : DetailNames)
        if (key == QLatin1String(detail.name))
            return QCoreApplication::translate("HistoryText", detail.name, detail.meaning);
    return key;
}

// The note an operator's or the settings' change of password records in
// place of its values.
constexpr char PasswordChanged[] = QT_TRANSLATE_NOOP("HistoryText", "password changed");

// Makes one JSON value readable, calling itself for the parts of arrays and objects, so nesting is
// flattened into one line: {"a": [1, ""]} becomes "a: 1, (empty)".
QString valueText(const QJsonValue& value)
{
    switch (value.type()) {
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        return emptyText();
    case QJsonValue::Bool:
        if (value.toBool())
            //: A yes-or-no value of a history entry.
            return QCoreApplication::translate("HistoryText", "yes");
        //: A yes-or-no value of a history entry.
        return QCoreApplication::translate("HistoryText", "no");
    case QJsonValue::Double:
        // Fifteen significant digits keep whole numbers below 10^15 in plain form and hide binary
        // rounding: a size of 1048576 stays "1048576", where six digits would give "1.04858e+06",
        // and 0.1 stays "0.1".
        return QString::number(value.toDouble(), 'g', 15);
    case QJsonValue::String:
        return value.toString().isEmpty() ? emptyText() : value.toString();
    case QJsonValue::Array: {
        QStringList parts;
        for (const QJsonValue& part : value.toArray())
            parts.append(valueText(part));
        return parts.join(QStringLiteral(", "));
    }
    case QJsonValue::Object: {
        QStringList parts;
        const QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it)
            parts.append(detailName(it.key()) + QStringLiteral(": ") + valueText(it.value()));
        return parts.join(Separator);
    }
    }
    return {};
}

// A column's change: [old, new] reads "old → new"; a note ("password
// changed") stands in the words of the language shown.
QString changeText(const QJsonValue& change)
{
    const QJsonArray sides = change.toArray();
    // Only an array of two is an old and new pair: ["", "5"] reads "(empty) → 5". An array of
    // another length falls through to valueText and is listed with commas.
    if (change.isArray() && sides.size() == 2)
        return valueText(sides[0]) + QStringLiteral(" \u2192 ") + valueText(sides[1]);
    // Must equal, letter for letter, the note Operators::change stores; a note that differs is
    // shown untranslated by the last line.
    if (change.toString() == QLatin1String(PasswordChanged))
        return QCoreApplication::translate("HistoryText", PasswordChanged);
    return valueText(change);
}

// The name a filter offers for each kind of entry.
struct KindName
{
    const char* kind;
    const char* name;
};

// The order of the rows is the order historyKindNames returns. A kind added to namespace history
// needs a row here as well: without one, historyKindName shows its raw code and historyKindNames
// leaves it out.
constexpr KindName KindNames[] = {
    {history::TeacherAdded, QT_TRANSLATE_NOOP("HistoryText", "Teacher added")},
    {history::TeacherEdited, QT_TRANSLATE_NOOP("HistoryText", "Teacher edited")},
    {history::TeacherDeleted, QT_TRANSLATE_NOOP("HistoryText", "Teacher deleted")},
    {history::TeacherLeft, QT_TRANSLATE_NOOP("HistoryText", "Teacher left the school")},
    //: A teacher who had left came back to the school.
    {history::TeacherReturned, QT_TRANSLATE_NOOP("HistoryText", "Teacher returned")},
    {history::TeacherImported, QT_TRANSLATE_NOOP("HistoryText", "Teacher imported")},
    //: Teachers added from a spreadsheet file.
    {history::ImportRun, QT_TRANSLATE_NOOP("HistoryText", "Import")},
    //: A list written to a file.
    {history::Exported, QT_TRANSLATE_NOOP("HistoryText", "Export")},
    //: A list printed.
    {history::Printed, QT_TRANSLATE_NOOP("HistoryText", "Print")},
    //: A backup of the database made.
    {history::BackupMade, QT_TRANSLATE_NOOP("HistoryText", "Backup")},
    //: The database restored from a backup.
    {history::Restored, QT_TRANSLATE_NOOP("HistoryText", "Restore")},
    {history::PicturesCopied, QT_TRANSLATE_NOOP("HistoryText", "Picture folder copied")},
    {history::LoggedOn, QT_TRANSLATE_NOOP("HistoryText", "Log on")},
    {history::LogOnFailed, QT_TRANSLATE_NOOP("HistoryText", "Failed log on")},
    {history::LoggedOff, QT_TRANSLATE_NOOP("HistoryText", "Log off")},
    {history::OperatorAdded, QT_TRANSLATE_NOOP("HistoryText", "Operator added")},
    {history::OperatorChanged, QT_TRANSLATE_NOOP("HistoryText", "Operator changed")},
    {history::OperatorDeleted, QT_TRANSLATE_NOOP("HistoryText", "Operator deleted")},
    {history::SettingsApplied, QT_TRANSLATE_NOOP("HistoryText", "Settings applied")},
    {history::SettingsReset, QT_TRANSLATE_NOOP("HistoryText", "Settings reset to default")},
    {history::PasswordHashed, QT_TRANSLATE_NOOP("HistoryText", "Password stored as a hash")},
    {history::HistoryStarted, QT_TRANSLATE_NOOP("HistoryText", "History started")},
    {history::HistoryVerified, QT_TRANSLATE_NOOP("HistoryText", "History verified")},
};

} // namespace

QList<HistoryKindName> historyKindNames()
{
    QList<HistoryKindName> names;
    names.reserve(qsizetype(std::size(KindNames)));
    for (const KindName& name : KindNames)
        names.append({name.kind, QCoreApplication::translate("HistoryText", name.name)});
    return names;
}

QString historyKindName(const QString& kind)
{
    for (const KindName& name : KindNames)
        if (kind == QLatin1String(name.kind))
            return QCoreApplication::translate("HistoryText", name.name);
    return kind;
}

QString historyRegisterName(const std::optional<RegisterKind>& kind)
{
    if (!kind)
        return {};
    // Anything but Serving is named as transferred, so a further RegisterKind would need its own
    // case before the last return.
    if (*kind == RegisterKind::Serving)
        //: The register of the teachers serving at the school.
        return QCoreApplication::translate("HistoryText", "Serving");
    //: The register of the teachers transferred away from the school.
    return QCoreApplication::translate("HistoryText", "Transferred");
}

namespace {

// The stored role is an English word whatever language was shown when the entry was written, so it
// is compared with fixed text. Any other role is returned untouched.
QString roleText(const QString& role)
{
    if (role == QLatin1String("Administrator"))
        return QCoreApplication::translate("HistoryText", "Administrator");
    if (role == QLatin1String("User"))
        return QCoreApplication::translate("HistoryText", "User");
    return role;
}

} // namespace

// Collects one part for each detail, but unpacks "changes" and "values" and drops those two names:
// {"changes": {"Phone": ["", "5"]}, "id": "k7"} gives "Phone: (empty) → 5; id: k7" where nothing
// is translated.
QString historyDetailsText(const QJsonObject& details, const QString& separator)
{
    QStringList parts;
    // QJsonObject keeps its keys sorted, so the parts come in key order and not in the order the
    // writer listed them.
    for (auto it = details.begin(); it != details.end(); ++it) {
        // The isObject test matters: a "changes" that holds something else goes to the last branch
        // and is shown as an ordinary detail, where toObject would yield an empty object and lose
        // it.
        if (it.key() == QLatin1String("changes") && it.value().isObject()) {
            const QJsonObject changes = it.value().toObject();
            for (auto change = changes.begin(); change != changes.end(); ++change)
                parts.append(change.key() + QStringLiteral(": ") + changeText(change.value()));
        } else if (it.key() == QLatin1String("values") && it.value().isObject()) {
            // Held in a named object, as changes is above, because begin and end must come from
            // the same one; two calls of toObject would give iterators of two temporaries.
            const QJsonObject values = it.value().toObject();
            for (auto value = values.begin(); value != values.end(); ++value)
                parts.append(value.key() + QStringLiteral(": ") + valueText(value.value()));
        } else if (it.key() == QLatin1String("as")) {
            // The role logged on as, stored in English: shown as the login screen names it.
            parts.append(detailName(it.key()) + QStringLiteral(": ") + roleText(it.value().toString()));
        } else {
            parts.append(detailName(it.key()) + QStringLiteral(": ") + valueText(it.value()));
        }
    }
    return parts.join(separator);
}

QString historyOffsetText(const QDateTime& at)
{
    const int offset = at.offsetFromUtc();
    // toLocalTime converts the same instant, so the comparison uses the offset this workstation
    // had at that moment and not today's. Summer time here therefore does not make an older local
    // entry look foreign.
    if (offset == at.toLocalTime().offsetFromUtc())
        return {};
    // The sign is taken off before dividing, since the remainder of a negative number is negative
    // in C++: -12600 seconds become 210 minutes, then 3 and 30, printed as " UTC-03:30".
    const int minutes = (offset < 0 ? -offset : offset) / 60;
    return QStringLiteral(" UTC%1%2:%3")
        .arg(QLatin1Char(offset < 0 ? '-' : '+'))
        .arg(minutes / 60, 2, 10, QLatin1Char('0'))
        .arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

// Date and time are read from `at` unconverted, in the offset it carries: an entry of
// 09:30:00+05:30 reads 09:30:00 on a workstation at UTC too, followed by " UTC+05:30".
QString historyTimeText(const QDateTime& at)
{
    // To the second, in the digits 0 to 9 whatever the language.
    return localDateText(at.date(), QLocale::ShortFormat) + QLatin1Char(' ') +
           at.time().toString(QStringLiteral("HH:mm:ss")) + historyOffsetText(at);
}

} // namespace rb

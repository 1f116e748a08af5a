#include "HistoryText.h"

#include <QJsonArray>
#include <QLocale>

namespace rb {
namespace {

const QString Separator = QStringLiteral("; ");

QString valueText(const QJsonValue& value)
{
    switch (value.type()) {
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        return QStringLiteral("(empty)");
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("yes") : QStringLiteral("no");
    case QJsonValue::Double:
        return QString::number(value.toDouble(), 'g', 15);
    case QJsonValue::String:
        return value.toString().isEmpty() ? QStringLiteral("(empty)") : value.toString();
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
            parts.append(it.key() + QStringLiteral(": ") + valueText(it.value()));
        return parts.join(Separator);
    }
    }
    return {};
}

// A column's change: [old, new] reads "old → new"; a note ("password
// changed") stands as it is.
QString changeText(const QJsonValue& change)
{
    const QJsonArray sides = change.toArray();
    if (change.isArray() && sides.size() == 2)
        return valueText(sides[0]) + QStringLiteral(" \u2192 ") + valueText(sides[1]);
    return valueText(change);
}

} // namespace

const QList<HistoryKindName>& historyKindNames()
{
    static const QList<HistoryKindName> names = {
        {history::TeacherAdded, QStringLiteral("Teacher added")},
        {history::TeacherEdited, QStringLiteral("Teacher edited")},
        {history::TeacherDeleted, QStringLiteral("Teacher deleted")},
        {history::TeacherLeft, QStringLiteral("Teacher left the school")},
        {history::TeacherReturned, QStringLiteral("Teacher returned")},
        {history::TeacherImported, QStringLiteral("Teacher imported")},
        {history::ImportRun, QStringLiteral("Import")},
        {history::Exported, QStringLiteral("Export")},
        {history::Printed, QStringLiteral("Print")},
        {history::BackupMade, QStringLiteral("Backup")},
        {history::Restored, QStringLiteral("Restore")},
        {history::PicturesCopied, QStringLiteral("Picture folder copied")},
        {history::LoggedOn, QStringLiteral("Log on")},
        {history::LogOnFailed, QStringLiteral("Failed log on")},
        {history::LoggedOff, QStringLiteral("Log off")},
        {history::OperatorAdded, QStringLiteral("Operator added")},
        {history::OperatorChanged, QStringLiteral("Operator changed")},
        {history::OperatorDeleted, QStringLiteral("Operator deleted")},
        {history::SettingsApplied, QStringLiteral("Settings applied")},
        {history::SettingsReset, QStringLiteral("Settings reset to default")},
        {history::PasswordHashed, QStringLiteral("Password stored as a hash")},
        {history::HistoryStarted, QStringLiteral("History started")},
        {history::HistoryVerified, QStringLiteral("History verified")},
    };
    return names;
}

QString historyKindName(const QString& kind)
{
    for (const HistoryKindName& name : historyKindNames())
        if (kind == QLatin1String(name.kind))
            return name.name;
    return kind;
}

QString historyRegisterName(const std::optional<RegisterKind>& kind)
{
    if (!kind)
        return {};
    return *kind == RegisterKind::Serving ? QStringLiteral("Serving") : QStringLiteral("Transferred");
}

QString historyDetailsText(const QJsonObject& details, const QString& separator)
{
    QStringList parts;
    for (auto it = details.begin(); it != details.end(); ++it) {
        if (it.key() == QLatin1String("changes") && it.value().isObject()) {
            const QJsonObject changes = it.value().toObject();
            for (auto change = changes.begin(); change != changes.end(); ++change)
                parts.append(change.key() + QStringLiteral(": ") + changeText(change.value()));
        } else if (it.key() == QLatin1String("values") && it.value().isObject()) {
            const QJsonObject values = it.value().toObject();
            for (auto value = values.begin(); value != values.end(); ++value)
                parts.append(value.key() + QStringLiteral(": ") + valueText(value.value()));
        } else {
            parts.append(it.key() + QStringLiteral(": ") + valueText(it.value()));
        }
    }
    return parts.join(separator);
}

QString historyOffsetText(const QDateTime& at)
{
    const int offset = at.offsetFromUtc();
    if (offset == at.toLocalTime().offsetFromUtc())
        return {};
    const int minutes = (offset < 0 ? -offset : offset) / 60;
    return QStringLiteral(" UTC%1%2:%3")
        .arg(QLatin1Char(offset < 0 ? '-' : '+'))
        .arg(minutes / 60, 2, 10, QLatin1Char('0'))
        .arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

QString historyTimeText(const QDateTime& at)
{
    // To the second, in the digits 0 to 9 whatever the language.
    return QLocale::system().toString(at.date(), QLocale::ShortFormat) + QLatin1Char(' ') +
           at.time().toString(QStringLiteral("HH:mm:ss")) + historyOffsetText(at);
}

} // namespace rb

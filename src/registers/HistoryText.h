#pragma once

#include "registers/History.h"

#include <QList>
#include <QString>

namespace rb {

// How the history screens and the printed history say what an entry is.
struct HistoryKindName
{
    const char* kind; // a code of namespace history
    QString name;     // for people: "Teacher edited"
};

// Every kind of entry, in the order a filter offers them, named in the
// language shown now.
QList<HistoryKindName> historyKindNames();
// The name of a kind for people; an unknown code as it stands.
QString historyKindName(const QString& kind);
// "Serving", "Transferred" or empty.
QString historyRegisterName(const std::optional<RegisterKind>& kind);
// What an entry records, on one line: changes as "column: old → new",
// values as "column: value", any other detail as "name: value" (the names
// the program writes translated), separated by `separator` ("; " unless
// given). Empty values are shown as "(empty)".
QString historyDetailsText(const QJsonObject& details, const QString& separator = QStringLiteral("; "));
// When, in the workstation's short date form and the time to the second, on
// the clock of the workstation that wrote the entry: followed by that
// clock's offset (see historyOffsetText) when it is not this workstation's.
QString historyTimeText(const QDateTime& at);
// " UTC+05:30": the offset of `at` when this workstation's clock stood at
// another offset at that moment; empty when it is the same.
QString historyOffsetText(const QDateTime& at);

} // namespace rb

/*
 * Records events around the registers as history entries: each recording function packs its
 * arguments into a JSON object, where it has any, and passes it to History::append with the
 * register and teacher left empty. The log on and log off functions also change the connection's
 * author, and whether that happens before or after the append decides whose name the entry
 * carries.
 */
#include "HistoryEvents.h"

#include "registers/History.h"

#include <QDir>

namespace rb::HistoryEvents {

void loggedOn(Connection& connection, const QString& role, const QString& who)
{
    // Set first, so the log on entry itself already carries the new name.
    History::setAuthor(connection, who);
    History::append(connection, {history::LoggedOn, {}, {}, {{QStringLiteral("as"), role}}});
}

void logOnFailed(Connection& connection, const QString& role, const QString& typedName)
{
    // Cleared first, so a refused attempt is not written under an earlier name; the typed name
    // stands only in the details.
    History::setAuthor(connection, {});
    History::append(
        connection,
        {history::LogOnFailed, {}, {}, {{QStringLiteral("as"), role}, {QStringLiteral("name"), typedName}}});
}

void loggedOff(Connection& connection)
{
    // Appended while the author is still set, so the log off entry names the one who is leaving.
    History::append(connection, {history::LoggedOff});
    History::setAuthor(connection, {});
}

// Only clears the author; no entry is written.
void nobodyLoggedOn(Connection& connection)
{
    History::setAuthor(connection, {});
}

void exported(Connection& connection, const QString& list, qint64 rows, const QString& file,
              const QString& format)
{
    History::append(connection, {history::Exported,
                                 {},
                                 {},
                                 {{QStringLiteral("list"), list},
                                  {QStringLiteral("rows"), rows},
                                  {QStringLiteral("file"), QDir::toNativeSeparators(file)},
                                  {QStringLiteral("format"), format}}});
}

void printed(Connection& connection, const QString& list, qint64 rows, const QString& printer)
{
    History::append(connection, {history::Printed,
                                 {},
                                 {},
                                 {{QStringLiteral("list"), list},
                                  {QStringLiteral("rows"), rows},
                                  {QStringLiteral("printer"), printer}}});
}

void picturesCopied(Connection& connection, const QString& from, const QString& to, qint64 files,
                    const QString& failure)
{
    QJsonObject details{{QStringLiteral("from"), QDir::toNativeSeparators(from)},
                        {QStringLiteral("to"), QDir::toNativeSeparators(to)},
                        {QStringLiteral("files"), files}};
    // The key is left out when there was no failure, so its presence alone marks a copy that
    // stopped early.
    if (!failure.isEmpty())
        details.insert(QStringLiteral("failure"), failure);
    History::append(connection, {history::PicturesCopied, {}, {}, details});
}

} // namespace rb::HistoryEvents

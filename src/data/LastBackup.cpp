/*
 * Turns a backup's path and moment into display texts and keeps them in the per-user settings as
 * finished text, so that a later read gives back the wording made at backup time.
 */
#include "LastBackup.h"

#include "Clock.h"
#include "UserSettings.h"

#include <QLocale>

namespace rb {
namespace {

const QString PathKey = QStringLiteral("Settings/BackupPath");
const QString DateKey = QStringLiteral("Settings/BackupDate");
const QString TimeKey = QStringLiteral("Settings/BackupTime");

} // namespace

LastBackup LastBackup::madeAt(const QString& path, const QDateTime& when)
{
    return {path, QLocale::system().toString(when.date(), QStringLiteral("dd, MMM, yyyy")),
            twelveHourTime(when.time())};
}

LastBackup readLastBackup()
{
    const QSettings store = userSettings();
    return {store.value(PathKey).toString(), store.value(DateKey).toString(),
            store.value(TimeKey).toString()};
}

bool storeLastBackup(const LastBackup& backup)
{
    QSettings store = userSettings();
    store.setValue(PathKey, backup.path);
    store.setValue(DateKey, backup.date);
    store.setValue(TimeKey, backup.time);
    // setValue() may leave the change in memory; sync() writes it out now, so that the status read
    // next tells of this write.
    store.sync();
    return store.status() == QSettings::NoError;
}

} // namespace rb

#include "LastBackup.h"

#include "Clock.h"

#include <QLocale>
#include <QSettings>

namespace rb {
namespace {

const QString PathKey = QStringLiteral("Settings/BackupPath");
const QString DateKey = QStringLiteral("Settings/BackupDate");
const QString TimeKey = QStringLiteral("Settings/BackupTime");

QSettings userStore()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Rollbook"),
                     QStringLiteral("Rollbook"));
}

} // namespace

LastBackup LastBackup::madeAt(const QString& path, const QDateTime& when)
{
    return {path, QLocale::system().toString(when.date(), QStringLiteral("dd, MMM, yyyy")),
            twelveHourTime(when.time())};
}

LastBackup readLastBackup()
{
    const QSettings store = userStore();
    return {store.value(PathKey).toString(), store.value(DateKey).toString(),
            store.value(TimeKey).toString()};
}

bool storeLastBackup(const LastBackup& backup)
{
    QSettings store = userStore();
    store.setValue(PathKey, backup.path);
    store.setValue(DateKey, backup.date);
    store.setValue(TimeKey, backup.time);
    store.sync();
    return store.status() == QSettings::NoError;
}

} // namespace rb

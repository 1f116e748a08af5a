#include "FirstStart.h"

#include "app/SetupSecretsDialog.h"
#include "ui/MessageBox.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>

namespace rb {

QString setupProgramPath()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("rollbook-setup"));
}

bool offerDatabaseSetup(const ProgramFolder& folder, const QString& setupProgram)
{
    const QString place = QDir::toNativeSeparators(folder.root());
    const auto answer = showMessage(
        nullptr,
        QCoreApplication::translate(
            "FirstStart",
            "There is no Rollbook database in \"%1\" yet.\n\n"
            "Create a new database there now? It starts with no teachers, the school's placeholder "
            "name and an administrator account.")
            .arg(place),
        {}, MsgButtons::YesNo, MsgIcon::Question);
    if (answer != QMessageBox::Yes)
        return false;

    QProcess setup;
    setup.start(setupProgram, {QStringLiteral("--folder"), folder.root(), QStringLiteral("--secrets-only")});
    const bool finished = setup.waitForFinished(-1);
    if (!finished || setup.exitStatus() != QProcess::NormalExit || setup.exitCode() != 0) {
        QString why = QString::fromLocal8Bit(setup.readAllStandardError()).trimmed();
        if (why.isEmpty())
            why = QCoreApplication::translate("FirstStart", "\"%1\" could not be run: %2")
                      .arg(setupProgram, setup.errorString());
        showMessage(
            nullptr,
            QCoreApplication::translate("FirstStart", "The database could not be created.\n\n%1").arg(why),
            {}, MsgButtons::Ok, MsgIcon::Critical);
        return false;
    }

    SetupSecrets secrets;
    const QStringList lines = QString::fromUtf8(setup.readAllStandardOutput()).split(QLatin1Char('\n'));
    const QString adminPrefix = QStringLiteral("admin-password=");
    const QString keyPrefix = QStringLiteral("database-key=");
    for (const QString& line : lines) {
        if (line.startsWith(adminPrefix))
            secrets.adminPassword = line.mid(adminPrefix.size());
        else if (line.startsWith(keyPrefix))
            secrets.databaseKey = line.mid(keyPrefix.size());
    }
    showSetupSecrets(nullptr, secrets, folder.root());
    return true;
}

} // namespace rb

/*
 * Finds and loads the media plugin on the first call of mediaBackend and keeps the result, null
 * included, for the rest of the run. A folder set through useMediaModuleFrom therefore has to be
 * given before that first call.
 */
#include "MediaModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QPluginLoader>

Q_LOGGING_CATEGORY(lcMedia, "rollbook.media")

namespace rb {
namespace {

const QString ModuleName = QStringLiteral("rollbook-media.so");

QString& moduleFolder()
{
    static QString folder;
    return folder;
}

QString moduleFile()
{
    const QDir programDir(QCoreApplication::applicationDirPath());
    QStringList candidates = {programDir.filePath(ModuleName),
                              programDir.filePath(QStringLiteral("../lib/rollbook/") + ModuleName)};
    // The named folder goes in front, so its module wins over one beside the program.
    if (!moduleFolder().isEmpty())
        candidates.prepend(QDir(moduleFolder()).filePath(ModuleName));
    for (const QString& candidate : std::as_const(candidates))
        if (QFileInfo::exists(candidate))
            return candidate;
    // With no file found, the loader still gets a path to fail on, and load logs its error.
    return candidates.first();
}

MediaBackend* load()
{
    // The loader stays loaded for the rest of the program: players made by
    // the module may live until the end.
    static QPluginLoader loader(moduleFile());
    auto* backend = qobject_cast<MediaBackend*>(loader.instance());
    if (!backend)
        qCWarning(lcMedia) << "nothing will be played:" << loader.errorString();
    return backend;
}

} // namespace

void useMediaModuleFrom(const QString& folder)
{
    moduleFolder() = folder;
}

MediaBackend* mediaBackend()
{
    static MediaBackend* const backend = load();
    return backend;
}

} // namespace rb

#include "FolderCopy.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace rb {
namespace {

// Written under a temporary name and renamed over the target, so a failed
// copy never leaves half a picture in place of a whole one.
std::optional<QString> copyOne(const QString& from, const QString& to)
{
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly))
        return source.errorString();
    QSaveFile copy(to);
    if (!copy.open(QIODevice::WriteOnly))
        return copy.errorString();
    while (!source.atEnd()) {
        const QByteArray block = source.read(1 << 16);
        if (block.isEmpty() || copy.write(block) != block.size()) {
            const QString reason = block.isEmpty() ? source.errorString() : copy.errorString();
            copy.cancelWriting();
            return reason;
        }
    }
    if (!copy.commit())
        return copy.errorString();
    return std::nullopt;
}

} // namespace

std::optional<FileCopyFailure> copyFiles(const QString& source, const QString& destination, int* copied)
{
    int count = 0;
    const auto done = [copied, &count] {
        if (copied)
            *copied = count;
    };
    const QDir from(source);
    done();
    if (!from.exists())
        return FileCopyFailure{
            {}, QStringLiteral("The folder \"%1\" does not exist.").arg(QDir::toNativeSeparators(source))};
    const QDir to(destination);
    for (const QFileInfo& file : from.entryInfoList(QDir::Files, QDir::Name)) {
        if (!to.exists() && !QDir().mkdir(to.path()))
            return FileCopyFailure{
                file.fileName(),
                QStringLiteral("The folder \"%1\" cannot be made.").arg(QDir::toNativeSeparators(to.path()))};
        if (const std::optional<QString> failure = copyOne(file.filePath(), to.filePath(file.fileName())))
            return FileCopyFailure{file.fileName(), *failure};
        ++count;
        done();
    }
    return std::nullopt;
}

} // namespace rb

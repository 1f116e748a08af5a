#include "FolderCopy.h"

#include "OwnerOnlyFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace rb {
namespace {

// Written under a temporary name and renamed over the target, so a failed
// copy never leaves half a picture in place of a whole one; owner-only, as
// every other copy of teachers' personal data the program makes. False from
// `goOn` between blocks sets `stopped`: nothing is put in place, no failure.
std::optional<QString> copyOne(const QString& from, const QString& to, const std::function<bool()>& goOn,
                               bool& stopped)
{
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly))
        return source.errorString();
    OwnerOnlyFile copy(to);
    if (!copy.open())
        return copy.errorString();
    while (!source.atEnd()) {
        const QByteArray block = source.read(1 << 16);
        if (block.isEmpty())
            return source.errorString();
        if (copy.device().write(block) != block.size())
            return copy.device().errorString();
        if (!source.atEnd() && !goOn()) {
            stopped = true;
            return std::nullopt;
        }
    }
    if (!copy.commit())
        return copy.errorString();
    return std::nullopt;
}

} // namespace

std::optional<FileCopyFailure> copyFiles(const QString& source, const QString& destination, int* copied,
                                         const FileProgress& progress)
{
    int count = 0;
    const auto done = [copied, &count] {
        if (copied)
            *copied = count;
    };
    const QDir from(source);
    done();
    if (!from.exists())
        return FileCopyFailure{{},
                               QCoreApplication::translate("FolderCopy", "The folder \"%1\" does not exist.")
                                   .arg(QDir::toNativeSeparators(source))};
    const QDir to(destination);
    const QFileInfoList files = from.entryInfoList(QDir::Files, QDir::Name);
    const int total = int(files.size());
    const auto goOn = [&] { return !progress || progress(count, total); };
    bool stopped = false;
    for (const QFileInfo& file : files) {
        if (!to.exists() && !QDir().mkdir(to.path()))
            return FileCopyFailure{file.fileName(), QCoreApplication::translate(
                                                        "FolderCopy", "The folder \"%1\" cannot be made.")
                                                        .arg(QDir::toNativeSeparators(to.path()))};
        if (const std::optional<QString> failure =
                copyOne(file.filePath(), to.filePath(file.fileName()), goOn, stopped))
            return FileCopyFailure{file.fileName(), *failure};
        if (stopped)
            break;
        ++count;
        done();
        if (!goOn())
            break;
    }
    return std::nullopt;
}

} // namespace rb

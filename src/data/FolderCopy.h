#pragma once

#include <QString>
#include <functional>
#include <optional>

namespace rb {

// The first file a folder copy could not copy, and why.
struct FileCopyFailure
{
    QString file;
    QString description;
};

// Copies every ordinary file of `source` (no sub-folders, no hidden files)
// into `destination`, by name order, each under its own name and replacing a
// file of that name. The destination folder (one level) is made before the
// first file; a source without files copies nothing and makes no folder.
// Stops at the first failure and returns it; files copied before it stay.
// A source folder that does not exist is a failure, not an empty copy.
// `copied`, when given, takes the number of files copied, also on failure.
// `progress` is told files copied whole and all files after each file and
// between the blocks of a long one; when it returns false the copy stops
// there, with no failure: the files copied whole stay, the one begun is
// removed.
using FileProgress = std::function<bool(int done, int total)>;
std::optional<FileCopyFailure> copyFiles(const QString& source, const QString& destination,
                                         int* copied = nullptr, const FileProgress& progress = {});

} // namespace rb

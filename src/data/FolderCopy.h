#pragma once

#include <QString>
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
std::optional<FileCopyFailure> copyFiles(const QString& source, const QString& destination,
                                         int* copied = nullptr);

} // namespace rb

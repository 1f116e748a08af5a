/*
 * Registers the screens' resources once and hands out their pictures, either decoded ahead on
 * worker threads or read on demand.
 */
#include "Resources.h"

#include <QImage>
#include <QtGlobal>
#include <future>
#include <map>

// Stands outside namespace rb because Q_INIT_RESOURCE cannot be used inside a namespace.
static void initScreensResource()
{
    Q_INIT_RESOURCE(screens);
}

namespace rb {
namespace {

// Pictures being decoded, by path; used on the interface thread only.
std::map<QString, std::future<QImage>>& decoding()
{
    static std::map<QString, std::future<QImage>> pictures;
    return pictures;
}

} // namespace

void initScreenResources()
{
    static const bool done = (initScreensResource(), true);
    Q_UNUSED(done);
}

void decodeAhead(const QStringList& paths)
{
    initScreenResources();
    for (const QString& path : paths)
        if (!decoding().contains(path))
            decoding().emplace(path, std::async(std::launch::async, [path] { return QImage(path); }));
}

QPixmap resourcePicture(const QString& path)
{
    const auto found = decoding().find(path);
    if (found == decoding().end())
        return QPixmap(path);
    // Waits for a decoding still running; the entry is then dropped, so a later call reads the
    // picture again.
    const QImage image = found->second.get();
    decoding().erase(found);
    return QPixmap::fromImage(image);
}

} // namespace rb

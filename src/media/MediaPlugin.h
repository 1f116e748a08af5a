#pragma once

#include "ui/MediaModule.h"

#include <QObject>

namespace rb {

// The media module's entry: players through Qt Multimedia.
class MediaPlugin : public QObject, public MediaBackend
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID RollbookMediaBackend_iid)
    Q_INTERFACES(rb::MediaBackend)

public:
    std::unique_ptr<VideoLoop> videoLoop(QWidget* area) override;
    std::unique_ptr<SoundPlayer> soundPlayer() override;
};

} // namespace rb

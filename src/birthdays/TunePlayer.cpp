#include "TunePlayer.h"

#include "ui/MediaModule.h"

#include <QFileInfo>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcTune, "rollbook.birthdays.tune")

namespace rb {

MediaTunePlayer::MediaTunePlayer(QObject* parent)
    : TunePlayer(parent)
{
}

MediaTunePlayer::~MediaTunePlayer() = default;

void MediaTunePlayer::play(const QString& file)
{
    // A tune that is not there is no fault of the day: nothing is played or said.
    if (!QFileInfo(file).isFile()) {
        qCInfo(lcTune) << "no birthday tune at" << file;
        return;
    }
    if (!m_player) {
        if (MediaBackend* media = mediaBackend())
            m_player = media->soundPlayer();
    }
    if (m_player)
        m_player->play(file);
}

void MediaTunePlayer::resume()
{
    if (m_player)
        m_player->resume();
}

void MediaTunePlayer::pause()
{
    if (m_player)
        m_player->pause();
}

void MediaTunePlayer::stop()
{
    if (m_player)
        m_player->stop();
}

} // namespace rb

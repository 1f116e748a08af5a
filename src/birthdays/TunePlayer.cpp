#include "TunePlayer.h"

#include <QAudioOutput>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QMediaPlayer>
#include <QUrl>

Q_LOGGING_CATEGORY(lcTune, "rollbook.birthdays.tune")

namespace rb {

MediaTunePlayer::MediaTunePlayer(QObject* parent)
    : TunePlayer(parent)
{
}

MediaTunePlayer::~MediaTunePlayer()
{
    if (m_player)
        m_player->stop();
}

void MediaTunePlayer::play(const QString& file)
{
    // A tune that is not there is no fault of the day: nothing is played or said.
    if (!QFileInfo(file).isFile()) {
        qCInfo(lcTune) << "no birthday tune at" << file;
        return;
    }
    if (!m_player) {
        m_player = new QMediaPlayer(this);
        // Without an audio output the player refuses to play; with one it
        // plays silently where there is no sound device.
        m_output = new QAudioOutput(this);
        m_player->setAudioOutput(m_output);
        connect(m_player, &QMediaPlayer::errorOccurred, this, [](QMediaPlayer::Error, const QString& reason) {
            qCInfo(lcTune) << "tune not played:" << reason;
        });
    }
    m_player->stop();
    m_player->setSource(QUrl::fromLocalFile(file));
    m_player->setPosition(0);
    m_player->play();
}

void MediaTunePlayer::resume()
{
    if (m_player && !m_player->source().isEmpty())
        m_player->play();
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

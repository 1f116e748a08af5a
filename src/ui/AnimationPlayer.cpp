#include "AnimationPlayer.h"

#include <QAudioOutput>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QUrl>
#include <QVideoWidget>

namespace rb {

AnimationPlayer* AnimationPlayer::create(QVideoWidget* view, QObject* owner)
{
    if (const AnimationPlayerHook* hook = AnimationPlayerHook::current())
        return hook->create(view, owner);
    return new MediaAnimationPlayer(view, owner);
}

AnimationPlayer* AnimationPlayerHook::create(QVideoWidget* view, QObject* owner) const
{
    if (m_factory)
        return m_factory(view, owner);
    return new MediaAnimationPlayer(view, owner);
}

MediaAnimationPlayer::MediaAnimationPlayer(QVideoWidget* view, QObject* owner)
    : AnimationPlayer(owner)
    , m_view(view)
{
}

MediaAnimationPlayer::~MediaAnimationPlayer()
{
    // The player goes before the video widget it draws into.
    delete m_player;
}

void MediaAnimationPlayer::play(const QString& file)
{
    if (!QFileInfo(file).isFile()) {
        stop();
        return;
    }
    if (!m_player) {
        m_player = new QMediaPlayer(this);
        // Without an audio output the player refuses to play; on a machine
        // without sound it plays silently.
        m_player->setAudioOutput(new QAudioOutput(m_player));
        m_player->setVideoOutput(m_view);
        m_player->setLoops(QMediaPlayer::Infinite);
        connect(m_player, &QMediaPlayer::playbackStateChanged, this,
                [this](QMediaPlayer::PlaybackState state) {
                    m_view->setVisible(state == QMediaPlayer::PlayingState);
                });
        // A file that cannot be played leaves the area empty, without a message.
        connect(m_player, &QMediaPlayer::errorOccurred, this, &MediaAnimationPlayer::stop,
                Qt::QueuedConnection);
    }
    m_player->setSource(QUrl::fromLocalFile(file));
    m_player->play();
}

void MediaAnimationPlayer::stop()
{
    m_view->hide();
    if (!m_player)
        return;
    m_player->stop();
    m_player->setSource(QUrl());
}

} // namespace rb

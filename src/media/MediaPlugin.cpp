#include "MediaPlugin.h"

#include <QAudioOutput>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QMediaPlayer>
#include <QPointer>
#include <QUrl>
#include <QVideoWidget>

Q_LOGGING_CATEGORY(lcMediaPlayers, "rollbook.media.players")

namespace rb {
namespace {

// Without an audio output a player refuses to play; with one it plays
// silently where there is no sound device.
QMediaPlayer* newPlayer(QObject* parent)
{
    auto* player = new QMediaPlayer(parent);
    player->setAudioOutput(new QAudioOutput(player));
    return player;
}

// The player and its video area are children of the screen's area, so they
// go with it; whichever goes first, nothing is deleted twice.
class MediaVideoLoop : public VideoLoop
{
public:
    explicit MediaVideoLoop(QWidget* area)
        : m_view(new QVideoWidget(area))
        , m_player(newPlayer(area))
    {
        m_view->setObjectName(QStringLiteral("AnimationVideo"));
        m_view->setGeometry(area->rect());
        m_view->hide();
        m_player->setVideoOutput(m_view);
        m_player->setLoops(QMediaPlayer::Infinite);
        QObject::connect(m_player, &QMediaPlayer::playbackStateChanged, m_view,
                         [view = m_view](QMediaPlayer::PlaybackState state) {
                             view->setVisible(state == QMediaPlayer::PlayingState);
                         });
        // A file that cannot be played leaves the area empty, without a message.
        QObject::connect(
            m_player, &QMediaPlayer::errorOccurred, m_view, [this] { stop(); }, Qt::QueuedConnection);
    }

    ~MediaVideoLoop() override
    {
        // The player goes before the video widget it draws into.
        delete m_player.data();
        delete m_view.data();
    }

    void play(const QString& file) override
    {
        if (!m_player || !QFileInfo(file).isFile()) {
            stop();
            return;
        }
        m_player->setSource(QUrl::fromLocalFile(file));
        m_player->play();
    }

    void stop() override
    {
        if (m_view)
            m_view->hide();
        if (!m_player)
            return;
        m_player->stop();
        m_player->setSource(QUrl());
    }

private:
    QPointer<QVideoWidget> m_view;
    QPointer<QMediaPlayer> m_player;
};

class MediaSoundPlayer : public SoundPlayer
{
public:
    MediaSoundPlayer()
        : m_player(newPlayer(nullptr))
    {
        QObject::connect(m_player.get(), &QMediaPlayer::errorOccurred,
                         [](QMediaPlayer::Error, const QString& reason) {
                             qCInfo(lcMediaPlayers) << "sound not played:" << reason;
                         });
    }

    ~MediaSoundPlayer() override { m_player->stop(); }

    void play(const QString& file) override
    {
        m_player->stop();
        m_player->setSource(QUrl::fromLocalFile(file));
        m_player->setPosition(0);
        m_player->play();
    }

    void resume() override
    {
        if (!m_player->source().isEmpty())
            m_player->play();
    }

    void pause() override { m_player->pause(); }
    void stop() override { m_player->stop(); }

private:
    std::unique_ptr<QMediaPlayer> m_player;
};

} // namespace

std::unique_ptr<VideoLoop> MediaPlugin::videoLoop(QWidget* area)
{
    return std::make_unique<MediaVideoLoop>(area);
}

std::unique_ptr<SoundPlayer> MediaPlugin::soundPlayer()
{
    return std::make_unique<MediaSoundPlayer>();
}

} // namespace rb

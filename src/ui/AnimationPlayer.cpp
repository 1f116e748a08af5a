/*
 * Chooses the player for an animation area; the real one obtains its video loop on demand and
 * forwards to it.
 */
#include "AnimationPlayer.h"

#include "MediaModule.h"

namespace rb {

AnimationPlayer* AnimationPlayer::create(QWidget* area, QObject* owner)
{
    if (const AnimationPlayerHook* hook = AnimationPlayerHook::current())
        return hook->create(area, owner);
    return new MediaAnimationPlayer(area, owner);
}

AnimationPlayer* AnimationPlayerHook::create(QWidget* area, QObject* owner) const
{
    if (m_factory)
        return m_factory(area, owner);
    return new MediaAnimationPlayer(area, owner);
}

MediaAnimationPlayer::MediaAnimationPlayer(QWidget* area, QObject* owner)
    : AnimationPlayer(owner)
    , m_area(area)
{
}

// Defined here because the header only forward-declares VideoLoop, and unique_ptr needs the
// complete type to delete it.
MediaAnimationPlayer::~MediaAnimationPlayer() = default;

void MediaAnimationPlayer::play(const QString& file)
{
    // With no backend the loop stays null, so this call plays nothing and the next one asks again.
    if (!m_loop) {
        if (MediaBackend* media = mediaBackend())
            m_loop = media->videoLoop(m_area);
    }
    if (m_loop)
        m_loop->play(file);
}

void MediaAnimationPlayer::stop()
{
    if (m_loop)
        m_loop->stop();
}

} // namespace rb

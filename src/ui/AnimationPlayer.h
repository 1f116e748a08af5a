#pragma once

#include "ScopedHook.h"

#include <QObject>
#include <QString>
#include <functional>

class QAudioOutput;
class QMediaPlayer;
class QVideoWidget;

namespace rb {

// Plays an animation over and over in a video area that shows only while it
// plays. A file that is missing or cannot be played leaves the area hidden,
// without a message and without a wait.
class AnimationPlayer : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    virtual void play(const QString& file) = 0;
    virtual void stop() = 0;

    // The player for `view`: the real one, or what the current
    // AnimationPlayerHook makes. The owner deletes it before `view`.
    static AnimationPlayer* create(QVideoWidget* view, QObject* owner);
};

// The animation through Qt Multimedia. The media framework starts on the first play.
class MediaAnimationPlayer : public AnimationPlayer
{
    Q_OBJECT

public:
    MediaAnimationPlayer(QVideoWidget* view, QObject* owner);
    ~MediaAnimationPlayer() override;

    void play(const QString& file) override;
    void stop() override;

private:
    QVideoWidget* m_view;
    QMediaPlayer* m_player = nullptr;
};

// Keeps the view hidden and plays nothing: what tests use, where the media
// framework would only cost time.
class SilentAnimationPlayer : public AnimationPlayer
{
    Q_OBJECT

public:
    using AnimationPlayer::AnimationPlayer;

    void play(const QString&) override {}
    void stop() override {}
};

// While a hook exists, AnimationPlayer::create makes players with its
// factory; a hook without one makes the real player.
class AnimationPlayerHook : public ScopedHook<AnimationPlayerHook>
{
public:
    using Factory = std::function<AnimationPlayer*(QVideoWidget* view, QObject* owner)>;
    explicit AnimationPlayerHook(Factory factory = {})
        : m_factory(std::move(factory))
    {
    }
    AnimationPlayer* create(QVideoWidget* view, QObject* owner) const;

private:
    Factory m_factory;
};

} // namespace rb

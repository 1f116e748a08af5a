#pragma once

#include "ScopedHook.h"

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

class QWidget;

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

    // The player for the animation area `area`: the real one, or what the
    // current AnimationPlayerHook makes. The owner deletes it before `area`.
    static AnimationPlayer* create(QWidget* area, QObject* owner);
};

class VideoLoop;

// The animation through the media module, loaded on the first play; until
// then the area is empty and nothing of the media framework is loaded.
class MediaAnimationPlayer : public AnimationPlayer
{
    Q_OBJECT

public:
    MediaAnimationPlayer(QWidget* area, QObject* owner);
    ~MediaAnimationPlayer() override;

    void play(const QString& file) override;
    void stop() override;

private:
    QWidget* m_area;
    std::unique_ptr<VideoLoop> m_loop;
};

// Keeps the area empty and plays nothing: what tests use, where the media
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
    using Factory = std::function<AnimationPlayer*(QWidget* area, QObject* owner)>;
    explicit AnimationPlayerHook(Factory factory = {})
        : m_factory(std::move(factory))
    {
    }
    AnimationPlayer* create(QWidget* area, QObject* owner) const;

private:
    Factory m_factory;
};

} // namespace rb

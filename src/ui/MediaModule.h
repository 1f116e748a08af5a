#pragma once

#include <QString>
#include <QtPlugin>
#include <memory>

class QWidget;

namespace rb {

// What the media module plays. Plain interfaces, so that the module shares
// no code with the program beyond these declarations.

// An animation played over and over in a video area made inside `area`,
// shown only while it plays.
class VideoLoop
{
public:
    virtual ~VideoLoop() = default;
    virtual void play(const QString& file) = 0;
    virtual void stop() = 0;
};

// A sound file played through once.
class SoundPlayer
{
public:
    virtual ~SoundPlayer() = default;
    virtual void play(const QString& file) = 0; // from the start
    virtual void resume() = 0;
    virtual void pause() = 0;
    virtual void stop() = 0;
};

class MediaBackend
{
public:
    virtual ~MediaBackend() = default;
    virtual std::unique_ptr<VideoLoop> videoLoop(QWidget* area) = 0;
    virtual std::unique_ptr<SoundPlayer> soundPlayer() = 0;
};

// The media framework and the many libraries it pulls in live in a module of
// their own (rollbook-media), loaded the first time something is played, so
// that start-up does not load them. Looked for beside the program, then in
// ../lib/rollbook. Null, said once in the log, when it cannot be loaded:
// nothing is played then.
MediaBackend* mediaBackend();

// Tests, which run from folders of their own, name the module's folder.
void useMediaModuleFrom(const QString& folder);

} // namespace rb

#define RollbookMediaBackend_iid "org.rollbook.MediaBackend/1"
Q_DECLARE_INTERFACE(rb::MediaBackend, RollbookMediaBackend_iid)

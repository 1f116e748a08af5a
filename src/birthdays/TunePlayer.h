#pragma once

#include <QObject>
#include <QString>
#include <memory>

namespace rb {

// Plays the birthday tune. The screen relies only on this: a file opened by
// name plays through once from its start, and a file that is missing or
// cannot be played gives no sound, no message and no wait.
class TunePlayer : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    virtual void play(const QString& file) = 0; // from the start
    virtual void resume() = 0;                  // the opened file, from where it stopped
    virtual void pause() = 0;
    virtual void stop() = 0; // and back to the start
};

class SoundPlayer;

// The tune through the media module. The module is loaded and the player made
// on the first play, so that a day without birthdays never loads the media
// framework. Without a sound device the tune plays silently.
class MediaTunePlayer : public TunePlayer
{
    Q_OBJECT

public:
    explicit MediaTunePlayer(QObject* parent = nullptr);
    ~MediaTunePlayer() override;

    void play(const QString& file) override;
    void resume() override;
    void pause() override;
    void stop() override;

private:
    std::unique_ptr<SoundPlayer> m_player;
};

} // namespace rb

#pragma once

#include <string>

namespace engine {

/// Names one playing of an effect. Ids are never reused, so a stale one is harmless.
using EffectId = int;
inline constexpr EffectId kNoEffect = -1;

/// One music channel and many effects. Paths are asset names; volumes run from 0 to 1.
/// An empty path plays nothing; a missing or damaged file is logged by name and plays nothing.
class Audio {
public:
    enum class State { Stopped, Playing, Paused };

    /// How one playing of an effect stands. Times are seconds; all is zero once it has stopped.
    struct Effect {
        State state = State::Stopped;
        bool loops = false;
        float volume = 0;
        float position = 0;
        float duration = 0;
    };

    virtual ~Audio() = default;

    /// Decodes an effect ahead of its first use.
    virtual void preloadEffect(const std::string& path) = 0;
    /// Starts an effect; kNoEffect when nothing was started.
    virtual EffectId playEffect(const std::string& path, bool loop = false, float volume = 1) = 0;
    virtual void stopEffect(EffectId id) = 0;
    virtual void stopAllEffects() = 0;
    virtual void setEffectPaused(EffectId id, bool paused) = 0;
    virtual void setAllEffectsPaused(bool paused) = 0;
    virtual void setEffectLoop(EffectId id, bool loop) = 0;
    /// False when the effect has stopped or the time lies outside it.
    virtual bool seekEffect(EffectId id, float seconds) = 0;
    virtual Effect effect(EffectId id) const = 0;
    State effectState(EffectId id) const { return effect(id).state; }
    /// The volume of one playing effect, under the volume of all.
    virtual void setEffectVolume(EffectId id, float volume) = 0;
    virtual void setEffectsVolume(float volume) = 0;

    /// Opens a tune ahead of its first use.
    virtual void preloadMusic(const std::string& path) = 0;
    /// Replaces the music, which is decoded as it plays.
    virtual void playMusic(const std::string& path, bool loop) = 0;
    virtual void stopMusic() = 0;
    virtual void setMusicPaused(bool paused) = 0;
    virtual State musicState() const = 0;
    virtual void setMusicVolume(float volume) = 0;

    /// Called by the host between frames: a sound device may rest while nothing sounds.
    virtual void update() {}
};

/// The audio in use: the host's, or a silent RecordingAudio while no host runs.
Audio& audio();

/// Makes `backend` the audio in use until it is replaced; null goes back to the silent one.
void setAudio(Audio* backend);

}  // namespace engine

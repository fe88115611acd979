#pragma once

#include <cstdint>
#include <mutex>
#include <span>
#include <vector>

#include "engine/audio/Audio.h"

namespace engine {

/// Adds the playing effects to a device's output. All samples are interleaved stereo at `kSampleRate`.
/// Its operations are those of `Audio`; `mixInto` may run on the device's thread meanwhile.
class EffectMixer {
public:
    static constexpr int kSampleRate = 44100;
    static constexpr int kChannels = 2;

    /// `samples` must outlive the playing. In a crowd the oldest effect makes room, sparing loops.
    EffectId play(std::span<const std::int16_t> samples, bool loop, float volume);
    void stop(EffectId id);
    void stopAll();
    void setPaused(EffectId id, bool paused);
    void setAllPaused(bool paused);
    void setLoop(EffectId id, bool loop);
    void setVolume(EffectId id, float volume);
    void setMasterVolume(float volume);
    bool seek(EffectId id, float seconds);
    Audio::Effect effect(EffectId id) const;
    /// Whether a playing effect, paused or not, reads from `samples`.
    bool plays(const std::int16_t* samples) const;
    /// Whether no effect is playing, paused or not.
    bool silent() const;

    /// Adds the next stretch of every playing effect to what `output` holds, and drops those that end.
    void mixInto(std::span<std::int16_t> output);

private:
    struct Voice {
        EffectId id = kNoEffect;
        std::span<const std::int16_t> samples;
        bool loops = false;
        float volume = 1;
        bool paused = false;
        std::size_t next = 0;
    };

    void mix(Voice& voice, std::span<std::int16_t> output) const;
    Voice* find(EffectId id);

    mutable std::mutex m_mutex;
    std::vector<Voice> m_voices;  ///< Oldest first.
    EffectId m_lastId = 0;
    float m_masterVolume = 1;
};

}  // namespace engine

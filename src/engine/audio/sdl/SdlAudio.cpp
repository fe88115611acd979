#include "engine/audio/sdl/SdlAudio.h"

#include <algorithm>
#include <array>
#include <optional>
#include <unordered_map>
#include <utility>

#include <SDL.h>
#include <SDL_mixer.h>

#include "base/Log.h"
#include "engine/files/Files.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;
constexpr int kChannels = 24;
constexpr int kAllChannels = -1;
constexpr int kForever = -1;

int level(float volume) {
    return static_cast<int>(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME);
}

class SdlAudio final : public Audio {
public:
    ~SdlAudio() override {
        if (!isOpen()) return;
        SdlAudio::stopMusic();
        SdlAudio::stopAllEffects();
        for (const auto& [path, chunk] : m_chunks) Mix_FreeChunk(chunk);
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void preloadEffect(const std::string& path) override { chunk(path); }

    EffectId playEffect(const std::string& path, bool loop, float volume) override {
        Mix_Chunk* sound = chunk(path);
        if (!sound) return kNoEffect;
        const int channel = channelToUse();
        m_voices[channel] = {++m_lastId, volume, loop};
        applyVolume(channel);
        return Mix_PlayChannel(channel, sound, loop ? kForever : 0) < 0 ? kNoEffect : m_lastId;
    }

    void stopEffect(EffectId id) override {
        if (const auto channel = channelOf(id)) Mix_HaltChannel(*channel);
    }

    void stopAllEffects() override {
        if (isOpen()) Mix_HaltChannel(kAllChannels);
    }

    void setEffectPaused(EffectId id, bool paused) override {
        if (const auto channel = channelOf(id)) (paused ? Mix_Pause : Mix_Resume)(*channel);
    }

    void setAllEffectsPaused(bool paused) override {
        if (isOpen()) (paused ? Mix_Pause : Mix_Resume)(kAllChannels);
    }

    State effectState(EffectId id) const override {
        const auto channel = channelOf(id);
        if (!channel) return State::Stopped;
        return Mix_Paused(*channel) ? State::Paused : State::Playing;
    }

    void setEffectVolume(EffectId id, float volume) override {
        const auto channel = channelOf(id);
        if (!channel) return;
        m_voices[*channel].volume = volume;
        applyVolume(*channel);
    }

    void setEffectsVolume(float volume) override {
        m_effectsVolume = volume;
        for (int channel = 0; isOpen() && channel < kChannels; ++channel) applyVolume(channel);
    }

    void playMusic(const std::string& path, bool loop) override {
        stopMusic();
        if (path.empty() || !open()) return;
        m_music = Mix_LoadMUS(files::assetPath(path).c_str());
        Mix_VolumeMusic(level(m_musicVolume));
        if (!m_music || Mix_PlayMusic(m_music, loop ? kForever : 1) < 0) {
            Log::error("cannot play the music {}: {}", path, Mix_GetError());
        }
    }

    void stopMusic() override {
        if (!m_music) return;
        Mix_HaltMusic();
        Mix_FreeMusic(std::exchange(m_music, nullptr));
    }

    void setMusicPaused(bool paused) override {
        if (m_music) (paused ? Mix_PauseMusic : Mix_ResumeMusic)();
    }

    State musicState() const override {
        if (!m_music || !Mix_PlayingMusic()) return State::Stopped;
        return Mix_PausedMusic() ? State::Paused : State::Playing;
    }

    void setMusicVolume(float volume) override {
        m_musicVolume = volume;
        if (isOpen()) Mix_VolumeMusic(level(volume));
    }

private:
    /// What was last started on a channel.
    struct Voice {
        EffectId id = kNoEffect;
        float volume = 1;
        bool loops = false;
    };

    bool isOpen() const { return m_opened.value_or(false); }

    bool open() {
        if (m_opened) return *m_opened;
        m_opened = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
                   Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) == 0;
        if (*m_opened) {
            Mix_AllocateChannels(kChannels);
        } else {
            Log::warning("there is no sound device, so there will be no sound: {}", SDL_GetError());
        }
        return *m_opened;
    }

    /// Null for a sound that cannot be had, which is tried only once.
    Mix_Chunk* chunk(const std::string& path) {
        if (path.empty() || !open()) return nullptr;
        const auto [entry, isNew] = m_chunks.try_emplace(path);
        if (isNew) {
            entry->second = Mix_LoadWAV(files::assetPath(path).c_str());
            if (!entry->second) Log::error("cannot load the sound {}: {}", path, Mix_GetError());
        }
        return entry->second;
    }

    /// A free channel, or else that of the oldest effect, sparing loops.
    int channelToUse() const {
        if (const int free = Mix_GroupAvailable(kAllChannels); free >= 0) return free;
        const auto oldest =
            std::ranges::min_element(m_voices, {}, [](const Voice& voice) { return std::pair(voice.loops, voice.id); });
        return static_cast<int>(oldest - m_voices.begin());
    }

    std::optional<int> channelOf(EffectId id) const {
        for (int channel = 0; id != kNoEffect && channel < kChannels; ++channel) {
            if (m_voices[channel].id == id && Mix_Playing(channel)) return channel;
        }
        return std::nullopt;
    }

    void applyVolume(int channel) const { Mix_Volume(channel, level(m_voices[channel].volume * m_effectsVolume)); }

    /// Unset until the device is first needed.
    std::optional<bool> m_opened;
    std::unordered_map<std::string, Mix_Chunk*> m_chunks;
    std::array<Voice, kChannels> m_voices;
    EffectId m_lastId = 0;
    Mix_Music* m_music = nullptr;
    float m_effectsVolume = 1;
    float m_musicVolume = 1;
};

}  // namespace

std::unique_ptr<Audio> createSdlAudio() {
    return std::make_unique<SdlAudio>();
}

}  // namespace engine

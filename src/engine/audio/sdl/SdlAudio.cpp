#include "engine/audio/sdl/SdlAudio.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <utility>

#include <SDL.h>
#include <SDL_mixer.h>

#include "base/Log.h"
#include "base/SharedLibrary.h"
#include "engine/audio/EffectMixer.h"
#include "engine/files/Files.h"

namespace engine {
namespace {

constexpr int kBufferSamples = 1024;
constexpr int kExactFormat = 0;
constexpr int kForever = -1;

/// The sound library is opened with the sound device, as the first sound is wanted, and not as the program starts:
/// loading it and the decoders that it needs would hold up the first picture.
struct Mixer {
    decltype(&Mix_OpenAudioDevice) openAudioDevice;
    decltype(&Mix_CloseAudio) closeAudio;
    decltype(&Mix_Quit) quit;
    decltype(&Mix_SetPostMix) setPostMix;
    decltype(&Mix_LoadWAV) loadWav;
    decltype(&Mix_FreeChunk) freeChunk;
    decltype(&Mix_LoadMUS) loadMusic;
    decltype(&Mix_FreeMusic) freeMusic;
    decltype(&Mix_PlayMusic) playMusic;
    decltype(&Mix_HaltMusic) haltMusic;
    decltype(&Mix_PauseMusic) pauseMusic;
    decltype(&Mix_ResumeMusic) resumeMusic;
    decltype(&Mix_PlayingMusic) playingMusic;
    decltype(&Mix_PausedMusic) pausedMusic;
    decltype(&Mix_VolumeMusic) volumeMusic;

    /// Null if the library is missing or lacks a function.
    static const Mixer* get() {
        static const std::optional<Mixer> library = open();
        return library ? &*library : nullptr;
    }

private:
    static std::optional<Mixer> open() {
        const std::optional<SharedLibrary> library = SharedLibrary::open("libSDL2_mixer-2.0.so.0");
        Mixer mix{};
        if (!library || !library->find(mix.openAudioDevice, "Mix_OpenAudioDevice") ||
            !library->find(mix.closeAudio, "Mix_CloseAudio") || !library->find(mix.quit, "Mix_Quit") ||
            !library->find(mix.setPostMix, "Mix_SetPostMix") || !library->find(mix.loadWav, "Mix_LoadWAV") ||
            !library->find(mix.freeChunk, "Mix_FreeChunk") || !library->find(mix.loadMusic, "Mix_LoadMUS") ||
            !library->find(mix.freeMusic, "Mix_FreeMusic") || !library->find(mix.playMusic, "Mix_PlayMusic") ||
            !library->find(mix.haltMusic, "Mix_HaltMusic") || !library->find(mix.pauseMusic, "Mix_PauseMusic") ||
            !library->find(mix.resumeMusic, "Mix_ResumeMusic") ||
            !library->find(mix.playingMusic, "Mix_PlayingMusic") ||
            !library->find(mix.pausedMusic, "Mix_PausedMusic") || !library->find(mix.volumeMusic, "Mix_VolumeMusic")) {
            return std::nullopt;
        }
        return mix;
    }
};

/// The library decodes and plays the music. It cannot seek in an effect or change its looping, so those are mixed here.
/// While nothing sounds the device rests, closed: an open one has its thread mix a buffer of silence some forty times
/// a second. Decoded effects stay while it rests; the library's tunes, which belong to the device, are opened again.
class SdlAudio final : public Audio {
public:
    SdlAudio(std::size_t keptEffectBytes, std::chrono::milliseconds restsAfter)
        : m_keptEffectBytes(keptEffectBytes), m_restsAfter(restsAfter) {}

    ~SdlAudio() override {
        if (!m_available.value_or(false)) return;
        if (m_awake) {
            m_mix->setPostMix(nullptr, nullptr);
            m_mix->haltMusic();
        }
        for (const auto& [path, effect] : m_chunks) m_mix->freeChunk(effect.chunk);
        for (const auto& [path, tune] : m_tunes) m_mix->freeMusic(tune);
        if (m_awake) {
            m_mix->closeAudio();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
        m_mix->quit();
    }

    void preloadEffect(const std::string& path) override { effectSound(path); }

    EffectId playEffect(const std::string& path, bool loop, float volume) override {
        const Mix_Chunk* sound = effectSound(path);
        return sound ? m_effects.play(samplesAt(sound->abuf, sound->alen), loop, volume) : kNoEffect;
    }

    void stopEffect(EffectId id) override { m_effects.stop(id); }
    void stopAllEffects() override { m_effects.stopAll(); }
    void setEffectPaused(EffectId id, bool paused) override { m_effects.setPaused(id, paused); }
    void setAllEffectsPaused(bool paused) override { m_effects.setAllPaused(paused); }
    void setEffectLoop(EffectId id, bool loop) override { m_effects.setLoop(id, loop); }
    bool seekEffect(EffectId id, float seconds) override { return m_effects.seek(id, seconds); }
    Effect effect(EffectId id) const override { return m_effects.effect(id); }
    void setEffectVolume(EffectId id, float volume) override { m_effects.setVolume(id, volume); }
    void setEffectsVolume(float volume) override { m_effects.setMasterVolume(volume); }

    void preloadMusic(const std::string& path) override { tune(path); }

    void playMusic(const std::string& path, bool loop) override {
        stopMusic();
        Mix_Music* tune = this->tune(path);
        if (!tune) return;
        setMusicVolume(m_musicVolume);
        if (m_mix->playMusic(tune, loop ? kForever : 1) < 0) Log::error("cannot play {}: {}", path, Mix_GetError());
    }

    void stopMusic() override {
        if (isOpen()) m_mix->haltMusic();
    }

    void setMusicPaused(bool paused) override {
        if (musicState() != State::Stopped) (paused ? m_mix->pauseMusic : m_mix->resumeMusic)();
    }

    State musicState() const override {
        if (!isOpen() || !m_mix->playingMusic()) return State::Stopped;
        return m_mix->pausedMusic() ? State::Paused : State::Playing;
    }

    void setMusicVolume(float volume) override {
        m_musicVolume = volume;
        if (isOpen()) m_mix->volumeMusic(static_cast<int>(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME));
    }

    void update() override {
        if (!m_awake) return;
        const Clock::time_point now = Clock::now();
        if (!m_effects.silent() || musicState() != State::Stopped) {
            m_lastHeard = now;
        } else if (now - m_lastHeard >= m_restsAfter) {
            rest();
        }
    }

private:
    using Clock = std::chrono::steady_clock;

    /// A decoded effect, and when it was last asked for.
    struct Decoded {
        Mix_Chunk* chunk = nullptr;
        std::uint64_t lastUse = 0;
    };

    /// Null for a sound that cannot be had, which is tried only once.
    Mix_Chunk* effectSound(const std::string& path) {
        if (path.empty() || !open()) return nullptr;
        const auto [entry, isNew] = m_chunks.try_emplace(path);
        entry->second.lastUse = ++m_uses;
        if (!isNew) return entry->second.chunk;
        Mix_Chunk* chunk = entry->second.chunk = m_mix->loadWav(files::assetPath(path).c_str());
        if (!chunk) {
            Log::error("cannot load the sound {}: {}", path, Mix_GetError());
            return nullptr;
        }
        m_effectBytes += chunk->alen;
        letGoOfEffects();
        return chunk;
    }

    /// Frees the effects played longest ago, and not playing now, until the rest fit.
    void letGoOfEffects() {
        while (m_effectBytes > m_keptEffectBytes) {
            auto oldest = m_chunks.end();
            for (auto each = m_chunks.begin(); each != m_chunks.end(); ++each) {
                const Mix_Chunk* chunk = each->second.chunk;
                if (!chunk || each->second.lastUse == m_uses ||
                    m_effects.plays(reinterpret_cast<const std::int16_t*>(chunk->abuf))) {
                    continue;
                }
                if (oldest == m_chunks.end() || each->second.lastUse < oldest->second.lastUse) oldest = each;
            }
            if (oldest == m_chunks.end()) return;
            m_effectBytes -= oldest->second.chunk->alen;
            m_mix->freeChunk(oldest->second.chunk);
            m_chunks.erase(oldest);
        }
    }

    static std::span<std::int16_t> samplesAt(Uint8* bytes, std::size_t length) {
        return {reinterpret_cast<std::int16_t*>(bytes), length / sizeof(std::int16_t)};
    }

    static void mixEffects(void* effects, Uint8* output, int length) {
        static_cast<EffectMixer*>(effects)->mixInto(samplesAt(output, length));
    }

    bool isOpen() const { return m_awake; }

    /// Whether the audio system, started, has a device that plays the mixer's format.
    static bool hasDevice() {
        SDL_AudioSpec wanted{};
        wanted.freq = EffectMixer::kSampleRate;
        wanted.format = AUDIO_S16SYS;
        wanted.channels = EffectMixer::kChannels;
        wanted.samples = kBufferSamples;
        const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
        if (device != 0) SDL_CloseAudioDevice(device);
        return device != 0;
    }

    /// Whether the device is open, opening it if it rests.
    bool open() {
        if (m_awake) return true;
        if (m_available) return *m_available && wake();
        m_available = false;
        // The library and the decoders that it loads hold some megabytes, which a machine without a sound device would
        // keep for nothing: the device is looked for first.
        const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        if (!started || !hasDevice()) {
            Log::warning("there is no sound device, so there will be no sound: {}", SDL_GetError());
        } else if (!(m_mix = Mixer::get())) {
            Log::warning("the sound library cannot be loaded, so there will be no sound");
        } else if (openDevice()) {
            m_available = true;
        } else {
            Log::warning("there is no sound device, so there will be no sound: {}", SDL_GetError());
        }
        // Left running, the audio system would go on looking for a device to come, ten times a second.
        if (started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return *m_available;
    }

    /// Opens the device with the audio system under it, which starts as it did the first time.
    bool openDevice() {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
        m_awake = m_mix->openAudioDevice(EffectMixer::kSampleRate, AUDIO_S16SYS, EffectMixer::kChannels, kBufferSamples,
                                         nullptr, kExactFormat) == 0;
        if (!m_awake) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return false;
        }
        m_mix->setPostMix(mixEffects, &m_effects);
        setMusicVolume(m_musicVolume);
        m_lastHeard = Clock::now();
        return true;
    }

    /// After a rest. A device that went away is told of once, until it comes back.
    bool wake() {
        if (openDevice()) {
            m_toldOfLoss = false;
            return true;
        }
        if (!std::exchange(m_toldOfLoss, true)) {
            Log::warning("the sound device cannot be opened again, so there is no sound for now: {}", SDL_GetError());
        }
        return false;
    }

    /// Closes the device, and the audio system whose threads would go on looking for devices.
    void rest() {
        m_mix->setPostMix(nullptr, nullptr);
        // A tune that could not be had stays known as such.
        std::erase_if(m_tunes, [&](const auto& entry) {
            if (entry.second) m_mix->freeMusic(entry.second);
            return entry.second != nullptr;
        });
        m_mix->closeAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        m_awake = false;
    }

    /// Null for a tune that cannot be had, which is tried only once.
    Mix_Music* tune(const std::string& path) {
        if (path.empty() || !open()) return nullptr;
        const auto [entry, isNew] = m_tunes.try_emplace(path);
        if (isNew) {
            entry->second = m_mix->loadMusic(files::assetPath(path).c_str());
            if (!entry->second) Log::error("cannot load the sound {}: {}", path, Mix_GetError());
        }
        return entry->second;
    }

    /// Whether there is a device and the library to play on it; unset until the device is first needed.
    std::optional<bool> m_available;
    /// Whether the device is open now.
    bool m_awake = false;
    bool m_toldOfLoss = false;
    Clock::time_point m_lastHeard;
    /// Set as the device is first needed.
    const Mixer* m_mix = nullptr;
    std::unordered_map<std::string, Decoded> m_chunks;
    std::uint64_t m_uses = 0;
    std::size_t m_effectBytes = 0;
    std::size_t m_keptEffectBytes;
    std::chrono::milliseconds m_restsAfter;
    std::unordered_map<std::string, Mix_Music*> m_tunes;
    EffectMixer m_effects;
    float m_musicVolume = 1;
};

}  // namespace

std::unique_ptr<Audio> createSdlAudio(std::size_t keptEffectBytes, std::chrono::milliseconds restsAfter) {
    return std::make_unique<SdlAudio>(keptEffectBytes, restsAfter);
}

}  // namespace engine

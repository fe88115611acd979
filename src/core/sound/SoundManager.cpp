/*
 * Plays effects and music through the audio engine, subject to two switches that the player
 * controls. The switches are read from the settings when the single instance is first requested,
 * and written back whenever one is flipped. Effects given by id are turned into file paths first,
 * and the latest instance of each path is remembered so that it can be stopped by name.
 */
#include "core/sound/SoundManager.h"

#include "base/Log.h"
#include "core/sound/SoundFiles.h"
#include "engine/audio/Audio.h"
#include "engine/files/Settings.h"

namespace {

constexpr float kEffectsVolume = 1.0F;
constexpr float kMusicVolume = 0.5F;
constexpr Sfx kPreloadedEffects[] = {Sfx::SignOut,   Sfx::RankRun, Sfx::Victory,  Sfx::Slide,
                                     Sfx::CoinCount, Sfx::Select,  Sfx::ChestOpen};

void storeSwitch(const char* name, bool on) {
    engine::Settings& settings = engine::Settings::shared();
    settings.setBool(name, on);
    // A failed flush is only logged; the switch still holds for this session.
    if (const Status flushed = settings.flush(); !flushed) Log::warning("{}", flushed.error());
}

}  // namespace

SoundManager* SoundManager::getInstance() {
    // The static is initialized once, on the first call, and Init runs inside that initialization.
    // Init must therefore not call getInstance, directly or through a helper.
    static SoundManager instance = [] {
        SoundManager manager;
        manager.Init();
        return manager;
    }();
    return &instance;
}

void SoundManager::Init() {
    engine::Settings& settings = engine::Settings::shared();
    // A switch that was never stored counts as on.
    m_musicOn = settings.getBool(s_strUserDefaultMusic, true);
    m_soundOn = settings.getBool(s_strUserDefaultSound, true);
    if (m_musicOn && m_soundOn) {
        settings.setBool(s_strUserDefaultMusic, true);
        settings.setBool(s_strUserDefaultSound, true);
    }
    engine::audio().setEffectsVolume(kEffectsVolume);
    engine::audio().setMusicVolume(kMusicVolume);
    addeffectfiles();
}

void SoundManager::addeffectfiles() {
    for (const Sfx effect : kPreloadedEffects) engine::audio().preloadEffect(soundFile(effect));
    preloadBgMusic(soundFile(Music::Christmas));
}

int SoundManager::PlayEffect(Sfx effect, bool loop) {
    return PlayEffect(soundFile(effect), loop);
}

int SoundManager::PlayEffect(const std::string& path, bool loop) {
    // The engine's failure id is passed on unchanged below, so the two constants have to be equal.
    static_assert(kNotPlayed == engine::kNoEffect);
    if (!m_canPlay || !m_soundOn) return kNotPlayed;
    // A second play of the same path overwrites the first id, so MyStopEffets then reaches only
    // the newer instance.
    return m_lastInstances[path] = engine::audio().playEffect(path, loop);
}

void SoundManager::MyStopEffets(Sfx effect) {
    MyStopEffets(soundFile(effect));
}

void SoundManager::MyStopEffets(const std::string& path) {
    const auto found = m_lastInstances.find(path);
    // A path that was never played has no entry, and nothing is stopped.
    if (found != m_lastInstances.end()) engine::audio().stopEffect(found->second);
}

void SoundManager::StopAllEffets() {
    engine::audio().stopAllEffects();
}

void SoundManager::pauseAllEffect() {
    if (m_soundOn) engine::audio().setAllEffectsPaused(true);
}

void SoundManager::resumeAllEffect() {
    if (m_soundOn) engine::audio().setAllEffectsPaused(false);
}

void SoundManager::preloadBgMusic(const std::string& path) {
    engine::audio().preloadMusic(path);
}

void SoundManager::PlayBackgroundMusic(const std::string& path, bool loop) {
    // The old tune ends even when music is switched off and no new one starts.
    StopBackgroundMusic();
    PlayBackgroundMusicNotStopOld(path, loop);
}

void SoundManager::PlayBackgroundMusicNotStopOld(const std::string& path, bool loop) {
    if (m_musicOn) engine::audio().playMusic(path, loop);
}

void SoundManager::StopBackgroundMusic() {
    engine::audio().stopMusic();
}

void SoundManager::pauseBgMusic() {
    if (m_musicOn) engine::audio().setMusicPaused(true);
}

void SoundManager::resumeBgMusic() {
    if (m_musicOn) engine::audio().setMusicPaused(false);
}

bool SoundManager::ChangeMusic() {
    m_musicOn = !m_musicOn;
    storeSwitch(s_strUserDefaultMusic, m_musicOn);
    // Switching off ends the tune, but switching on starts none; the caller has to play one.
    if (!m_musicOn) StopBackgroundMusic();
    return m_musicOn;
}

bool SoundManager::ChangeSoundAndMusic() {
    // Each switch flips from its own value, and the answer is the new state of the sound switch
    // alone.
    const bool soundOn = ChangeSound();
    ChangeMusic();
    return soundOn;
}

bool SoundManager::ChangeSound() {
    m_soundOn = !m_soundOn;
    storeSwitch(s_strUserDefaultSound, m_soundOn);
    // PlayEffect refuses only new effects, so those already sounding must be ended here.
    if (!m_soundOn) StopAllEffets();
    return m_soundOn;
}

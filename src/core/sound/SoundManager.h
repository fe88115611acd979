#pragma once

#include <map>
#include <string>

#include "core/sound/FileSounds.h"
#include "core/sound/Sfx.h"

/// The one place through which the game makes sound. It keeps the player's two switches.
class SoundManager : public FileSounds {
public:
    /// What `PlayEffect` answers when it starts nothing.
    static constexpr int kNotPlayed = -1;
    /// The keys of the switches in the engine's settings store.
    static constexpr char s_strUserDefaultMusic[] = "MusicOn";
    static constexpr char s_strUserDefaultSound[] = "SoundOn";

    /// The game's sound manager, initialised on first use.
    static SoundManager* getInstance();

    /// Reads the switches, sets the volumes and preloads.
    void Init();
    /// Preloads the music and the effects that must not stall an animation.
    void addeffectfiles();
    /// Effects are refused until this is set, which keeps the logo and loading scenes silent.
    void setCanPlay(bool canPlay) { m_canPlay = canPlay; }

    /// Starts an effect and answers its instance id, or kNotPlayed.
    int PlayEffect(Sfx effect, bool loop = false);
    int PlayEffect(const std::string& path, bool loop = false);
    /// Stops the instance last started for that file.
    void MyStopEffets(Sfx effect);
    void MyStopEffets(const std::string& path);
    /// Stops every effect.
    void StopAllEffets();
    /// Pause and resume every effect while the sound switch is on.
    void pauseAllEffect();
    void resumeAllEffect();

    /// Opens a tune ahead of its first use.
    void preloadBgMusic(const std::string& path);
    /// Stops the current music, then plays the file if the music switch is on.
    void PlayBackgroundMusic(const std::string& path, bool loop = false);
    /// Plays the file if the music switch is on; otherwise leaves the current music alone.
    void PlayBackgroundMusicNotStopOld(const std::string& path, bool loop = false);
    /// Stops the music, whatever the switch says.
    void StopBackgroundMusic();
    /// Pause and resume the music while the music switch is on.
    void pauseBgMusic();
    void resumeBgMusic();

    /// Flips and stores the music switch, stopping the music when it goes off. Answers the new state.
    bool ChangeMusic();
    /// Flips and stores the sound switch, stopping all effects when it goes off. Answers the new state.
    bool ChangeSound();
    /// Flips the sound switch and then the music switch, each on its own, as the one sound button of the settings and
    /// pause screens does; switches that stand opposed swap. Answers the new sound switch.
    bool ChangeSoundAndMusic();

    /// The switches. The setters neither store nor stop anything.
    bool getisMusicOn() const { return m_musicOn; }
    void setisMusicOn(bool on) { m_musicOn = on; }
    bool getisSoundOn() const { return m_soundOn; }
    void setisSoundOn(bool on) { m_soundOn = on; }

private:
    std::map<std::string, int> m_lastInstances;
    bool m_musicOn = false;
    bool m_soundOn = false;
    bool m_canPlay = false;
};

namespace core {

/// Plays an effect once: `core::play(Sfx::Button)`.
inline int play(Sfx effect) {
    return SoundManager::getInstance()->PlayEffect(effect);
}

}  // namespace core

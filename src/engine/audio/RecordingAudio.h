#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"

namespace engine {

/// Makes no sound and remembers what was asked for. Effects have no length: only a loop lasts.
class RecordingAudio final : public Audio {
public:
    /// The effects started since the last `clearPlayed`, oldest first.
    const std::vector<std::string>& played() const { return m_played; }
    /// How often `path` is among them.
    int timesPlayed(const std::string& path) const;
    void clearPlayed() { m_played.clear(); }
    /// The music that is playing or paused; empty when there is none.
    const std::string& music() const { return m_music; }
    /// Logs an error for each sound that is not among the assets, as a real device does.
    void setChecksFiles(bool checks) { m_checksFiles = checks; }

    void preloadEffect(const std::string& path) override { playable(path); }
    EffectId playEffect(const std::string& path, bool loop = false, float volume = 1) override;
    void stopEffect(EffectId id) override { m_loops.erase(id); }
    void stopAllEffects() override { m_loops.clear(); }
    void setEffectPaused(EffectId id, bool paused) override;
    void setAllEffectsPaused(bool paused) override;
    void setEffectLoop(EffectId id, bool loop) override;
    bool seekEffect(EffectId, float) override { return false; }
    Effect effect(EffectId id) const override { return m_loops.contains(id) ? m_loops.at(id) : Effect{}; }
    void setEffectVolume(EffectId id, float volume) override;
    void setEffectsVolume(float) override {}

    void preloadMusic(const std::string& path) override { playable(path); }
    void playMusic(const std::string& path, bool loop) override;
    void stopMusic() override { m_music.clear(); }
    void setMusicPaused(bool paused) override { m_musicPaused = paused; }
    State musicState() const override;
    void setMusicVolume(float) override {}

private:
    bool playable(const std::string& path) const;

    std::vector<std::string> m_played;
    mutable std::set<std::string, std::less<>> m_found;
    std::map<EffectId, Effect> m_loops;
    EffectId m_lastId = 0;
    std::string m_music;
    bool m_musicPaused = false;
    bool m_checksFiles = false;
};

}  // namespace engine

/*
 * Stands in for a sound device by noting each accepted request: every effect goes into the list of
 * played paths, while only loops are kept by id, to be paused, changed or stopped later.
 */
#include "engine/audio/RecordingAudio.h"

#include <algorithm>

#include "base/Log.h"
#include "engine/files/Files.h"

namespace engine {

int RecordingAudio::timesPlayed(const std::string& path) const {
    return static_cast<int>(std::ranges::count(m_played, path));
}

EffectId RecordingAudio::playEffect(const std::string& path, bool loop, float volume) {
    if (!playable(path)) return kNoEffect;
    m_played.push_back(path);
    ++m_lastId;
    // A one-shot gets an id but no entry, so asking for its state gives a default Effect.
    if (loop) m_loops[m_lastId] = {State::Playing, loop, volume};
    return m_lastId;
}

void RecordingAudio::setEffectPaused(EffectId id, bool paused) {
    if (m_loops.contains(id)) m_loops[id].state = paused ? State::Paused : State::Playing;
}

void RecordingAudio::setAllEffectsPaused(bool paused) {
    // Safe to call while iterating, as it changes existing entries and inserts none.
    for (const auto& [id, effect] : m_loops) setEffectPaused(id, paused);
}

void RecordingAudio::setEffectLoop(EffectId id, bool loop) {
    // Without a length there is no last round to finish, so a loop ends at once.
    if (!loop) stopEffect(id);
}

void RecordingAudio::setEffectVolume(EffectId id, float volume) {
    if (m_loops.contains(id)) m_loops[id].volume = volume;
}

void RecordingAudio::playMusic(const std::string& path, bool /*loop*/) {
    // A path that is refused also ends the music before it.
    m_music = playable(path) ? path : "";
    m_musicPaused = false;
}

Audio::State RecordingAudio::musicState() const {
    if (m_music.empty()) return State::Stopped;
    return m_musicPaused ? State::Paused : State::Playing;
}

bool RecordingAudio::playable(const std::string& path) const {
    if (path.empty()) return false;
    // A device keeps the sounds that it has loaded, so a file is looked for once.
    if (!m_checksFiles || m_found.contains(path)) return true;
    if (files::hasAsset(path)) return m_found.insert(path), true;
    Log::error("there is no sound {}", path);
    return false;
}

}  // namespace engine

/*
 * Steers sounds by file path on top of an audio engine that knows only instance ids. A map keeps
 * the ids started for each path, and nearly every operation goes through one lookup that first
 * drops the ended ones. Finish callbacks are driven by polling timers on the stage's overlay, one
 * for each instance.
 */
#include "core/sound/FileSounds.h"

#include <algorithm>
#include <map>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/scene/Stage.h"

using engine::audio;
using engine::EffectId;

namespace {

constexpr float kEveryTick = 0;

/// The instances of a file that have not ended, oldest first.
std::vector<EffectId>& instancesOf(const std::string& path) {
    static std::map<std::string, std::vector<EffectId>> instances;
    // The index operator creates an empty list for an unknown path, so callers can append to it or
    // loop over it without a check.
    std::vector<EffectId>& ids = instances[path];
    // Paused instances are kept, since only the stopped ones have ended.
    std::erase_if(ids, [](EffectId id) { return audio().effectState(id) == engine::Audio::State::Stopped; });
    return ids;
}

engine::Audio::Effect oldestOf(const std::string& path) {
    const std::vector<EffectId>& ids = instancesOf(path);
    return audio().effect(ids.empty() ? engine::kNoEffect : ids.front());
}

// The id in the name gives each instance its own timer, so that cancelling one leaves the others
// of the same file running.
std::string finishTimer(EffectId id) {
    return "soundFinished" + std::to_string(id);
}

void stopWatching(EffectId id) {
    engine::Stage::get().overlay().cancel(finishTimer(id));
}

}  // namespace

int FileSounds::play2d(const std::string& path, bool loop, float volume) {
    const EffectId id = audio().playEffect(path, loop, volume);
    instancesOf(path).push_back(id);
    return id;
}

void FileSounds::pause(const std::string& path) {
    for (const EffectId id : instancesOf(path)) audio().setEffectPaused(id, true);
}

void FileSounds::resume(const std::string& path) {
    for (const EffectId id : instancesOf(path)) audio().setEffectPaused(id, false);
}

void FileSounds::stop(const std::string& path) {
    for (const EffectId id : instancesOf(path)) {
        // The watch must end before the sound does; otherwise the timer would find the instance
        // stopped and report it as finished.
        stopWatching(id);
        audio().stopEffect(id);
    }
}

FileSounds::State FileSounds::getState(const std::string& path) {
    switch (oldestOf(path).state) {
        case engine::Audio::State::Playing: return State::Playing;
        case engine::Audio::State::Paused: return State::Paused;
        default: return State::None;
    }
}

void FileSounds::setLoop(const std::string& path, bool loop) {
    for (const EffectId id : instancesOf(path)) audio().setEffectLoop(id, loop);
}

bool FileSounds::isLoop(const std::string& path) {
    return oldestOf(path).loops;
}

void FileSounds::setVolume(const std::string& path, float volume) {
    for (const EffectId id : instancesOf(path)) audio().setEffectVolume(id, volume);
}

float FileSounds::getVolume(const std::string& path) {
    return oldestOf(path).volume;
}

bool FileSounds::setCurrentTime(const std::string& path, float seconds) {
    const std::vector<EffectId>& ids = instancesOf(path);
    // The empty check is needed because all_of is true for an empty list. It also ends at the
    // first failed seek, so the later instances then keep their positions.
    return !ids.empty() && std::ranges::all_of(ids, [seconds](EffectId id) { return audio().seekEffect(id, seconds); });
}

float FileSounds::getCurrentTime(const std::string& path) {
    return oldestOf(path).position;
}

float FileSounds::getDuration(const std::string& path) {
    return oldestOf(path).duration;
}

void FileSounds::setFinishCallback(const std::string& path, const FinishCallback& callback) {
    // Only instances that exist now are watched; one started later needs another call.
    for (const EffectId id : instancesOf(path)) {
        // A new callback replaces the old one, and an empty callback just removes it.
        stopWatching(id);
        if (!callback) continue;
        // Everything is captured by value, because the timer outlives this call and the caller's
        // strings.
        engine::Stage::get().overlay().every(kEveryTick, finishTimer(id), [id, path, callback] {
            if (audio().effectState(id) != engine::Audio::State::Stopped) return;
            stopWatching(id);
            callback(id, path);
        });
    }
}

/*
 * Keeps a list of voices and adds them, sample by sample, to whatever an output buffer already
 * holds. Playing appends a voice, the setters change it by id, and each mixing pass advances the
 * unpaused voices and then removes finished ones, so an id is no longer found once its effect has
 * ended. One mutex guards all this state; mix and find do not take it and rely on their caller
 * holding it.
 */
#include "engine/audio/EffectMixer.h"

#include <algorithm>

namespace engine {
namespace {

constexpr std::size_t kMaxVoices = 24;

// Counts single samples, not stereo pairs: 88200 of them last one second.
float secondsOf(std::size_t samples) {
    return static_cast<float>(samples) / (EffectMixer::kSampleRate * EffectMixer::kChannels);
}

float validVolume(float volume) {
    return std::clamp(volume, 0.f, 1.f);
}

}  // namespace

EffectId EffectMixer::play(std::span<const std::int16_t> samples, bool loop, float volume) {
    // A voice is never empty, which lets a loop in mix read index 0 right after it wraps.
    if (samples.empty()) return kNoEffect;
    const std::lock_guard lock(m_mutex);
    // False sorts before true and the first of equals wins, so this drops the oldest one-shot, or
    // the oldest loop if all 24 voices loop.
    if (m_voices.size() == kMaxVoices) m_voices.erase(std::ranges::min_element(m_voices, {}, &Voice::loops));
    m_voices.push_back({++m_lastId, samples, loop, validVolume(volume)});
    return m_lastId;
}

void EffectMixer::stop(EffectId id) {
    const std::lock_guard lock(m_mutex);
    std::erase_if(m_voices, [id](const Voice& voice) { return voice.id == id; });
}

void EffectMixer::stopAll() {
    const std::lock_guard lock(m_mutex);
    m_voices.clear();
}

void EffectMixer::setPaused(EffectId id, bool paused) {
    const std::lock_guard lock(m_mutex);
    if (Voice* voice = find(id)) voice->paused = paused;
}

void EffectMixer::setAllPaused(bool paused) {
    const std::lock_guard lock(m_mutex);
    for (Voice& voice : m_voices) voice.paused = paused;
}

void EffectMixer::setLoop(EffectId id, bool loop) {
    const std::lock_guard lock(m_mutex);
    if (Voice* voice = find(id)) voice->loops = loop;
}

void EffectMixer::setVolume(EffectId id, float volume) {
    const std::lock_guard lock(m_mutex);
    if (Voice* voice = find(id)) voice->volume = validVolume(volume);
}

void EffectMixer::setMasterVolume(float volume) {
    const std::lock_guard lock(m_mutex);
    m_masterVolume = validVolume(volume);
}

bool EffectMixer::seek(EffectId id, float seconds) {
    const std::lock_guard lock(m_mutex);
    Voice* voice = find(id);
    // Written as a negated range so that NaN is refused too.
    if (!voice || !(seconds >= 0 && seconds < secondsOf(voice->samples.size()))) return false;
    // Cutting to a whole stereo pair before multiplying by the channels keeps left and right in
    // place: 1.5 s is pair 66150, so index 132300.
    voice->next = std::min(static_cast<std::size_t>(seconds * kSampleRate) * kChannels, voice->samples.size());
    return true;
}

Audio::Effect EffectMixer::effect(EffectId id) const {
    const std::lock_guard lock(m_mutex);
    const auto voice = std::ranges::find(m_voices, id, &Voice::id);
    if (voice == m_voices.end()) return {};
    return {voice->paused ? Audio::State::Paused : Audio::State::Playing, voice->loops, voice->volume,
            secondsOf(voice->next), secondsOf(voice->samples.size())};
}

bool EffectMixer::plays(const std::int16_t* samples) const {
    const std::lock_guard lock(m_mutex);
    return std::ranges::any_of(m_voices, [samples](const Voice& voice) { return voice.samples.data() == samples; });
}

bool EffectMixer::silent() const {
    const std::lock_guard lock(m_mutex);
    return m_voices.empty();
}

void EffectMixer::mixInto(std::span<std::int16_t> output) {
    const std::lock_guard lock(m_mutex);
    for (Voice& voice : m_voices) {
        if (!voice.paused) mix(voice, output);
    }
    std::erase_if(m_voices, [](const Voice& voice) { return !voice.loops && voice.next == voice.samples.size(); });
}

void EffectMixer::mix(Voice& voice, std::span<std::int16_t> output) const {
    const float gain = voice.volume * m_masterVolume;
    for (std::int16_t& sample : output) {
        // Checked before each read, so a loop shorter than the buffer repeats within it.
        if (voice.next == voice.samples.size()) {
            if (!voice.loops) return;
            voice.next = 0;
        }
        const int sum = sample + static_cast<int>(gain * voice.samples[voice.next++]);
        // Loud sums are clipped instead of wrapping round: 30000 + 10000 becomes 32767.
        sample = static_cast<std::int16_t>(std::clamp(sum, INT16_MIN, INT16_MAX));
    }
}

EffectMixer::Voice* EffectMixer::find(EffectId id) {
    const auto voice = std::ranges::find(m_voices, id, &Voice::id);
    return voice == m_voices.end() ? nullptr : &*voice;
}

}  // namespace engine

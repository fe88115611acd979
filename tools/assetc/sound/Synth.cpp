/*
 * Renders a recipe to mono samples by adding up its notes, each a set of sines and filtered noise
 * under envelopes. The notes go into one growing buffer, then come the reverberation, the wrap or
 * the trimmed ending, and last the scaling to the wanted peak. That order matters: the room's tail
 * has to exist before it is wrapped or cut, and the scaling has to see the final samples. The
 * noise is seeded from the note, so a recipe gives the same samples on each run.
 */
#include "assetc/sound/Synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace assetc::sound {
namespace {

constexpr double kPi = std::numbers::pi;
// Below half the sample rate, 22050 Hz, where sines would fold back as false tones and the tangent
// in NoiseBand would run off to infinity.
constexpr double kHighestHz = 14000;
constexpr double kRoomSeconds = 0.7;
constexpr double kFadeSeconds = 0.02;
/// A tail this far under the peak is cut off.
constexpr float kInaudible = 0.002F;

size_t samplesIn(double seconds) {
    return static_cast<size_t>(std::lround(seconds * kSampleRate));
}

double smoothStep(double x) {
    x = std::clamp(x, 0.0, 1.0);
    return x * x * (3 - 2 * x);
}

/// Rises smoothly, then dies away like something struck, reaching exactly zero.
double envelope(double time, double attack, double decay) {
    // An attack of zero never reaches this division, since time starts at zero.
    if (time < attack) return smoothStep(time / attack);
    const double spent = (time - attack) / decay;
    // The exponential alone would stop at about 0.018; the second factor brings it to zero.
    // Halfway through the decay the level is 0.135 * 0.75, about 0.1.
    return spent >= 1 ? 0 : std::exp(-4 * spent) * (1 - spent * spent);
}

// Twelve semitones double the frequency: key 69 with a bend of 12 slides from 440 to 880 Hz within
// the glide, then stays there.
double frequencyAt(const Note& note, double time) {
    const double slide = note.instrument.bend * smoothStep(time / note.instrument.glide);
    return 440 * std::exp2((note.key - 69 + slide) / 12);
}

/// White noise through a band-pass filter whose centre may move.
class NoiseBand {
public:
    NoiseBand(std::uint32_t seed, double q) : m_state(seed * 2654435761U + 1), m_damping(1 / q) {}

    double next(double centreHz) {
        m_state = m_state * 1664525U + 1013904223U;
        const double white = m_state / 2147483648.0 - 1;
        const double g = std::tan(kPi * std::min(centreHz, kHighestHz) / kSampleRate);
        // Solves both integrators of the filter for this sample at once, so it stays stable while
        // the centre moves. The two members carry the integrator states to the next sample, so the
        // order of these updates counts.
        const double band = (m_band + g * (white - m_low)) / (1 + g * (g + m_damping));
        m_band = 2 * band - m_band;
        m_low += 2 * g * band;
        // A low or narrow band passes less of the noise; this keeps its loudness the same.
        return band * std::sqrt(m_damping / g);
    }

private:
    std::uint32_t m_state;
    double m_damping;
    double m_band = 0;
    double m_low = 0;
};

void play(const Note& note, Samples& mix) {
    const Instrument& voice = note.instrument;
    const size_t first = samplesIn(note.start);
    const size_t count = samplesIn(voice.attack + voice.decay);
    // Never shrinks the mix, so notes may come in any order and overlap; new samples start at
    // zero.
    mix.resize(std::max(mix.size(), first + count));

    NoiseBand noise(static_cast<std::uint32_t>(first) + note.key, voice.noiseQ);
    double phase = 0;
    for (size_t i = 0; i < count; ++i) {
        const double time = static_cast<double>(i) / kSampleRate;
        const double hz = frequencyAt(note, time);
        double value = 0;
        for (const Partial& partial : voice.partials) {
            const double level = envelope(time, voice.attack, voice.decay * partial.sustain);
            if (level > 0 && hz * partial.ratio < kHighestHz)
                value += partial.level * level * std::sin(phase * partial.ratio);
        }
        if (voice.noise > 0) {
            const double level = envelope(time, voice.attack, voice.decay * voice.noiseSustain);
            value += voice.noise * level * noise.next(hz * voice.noiseRatio);
        }
        mix[first + i] += static_cast<float>(value * note.gain);
        // The phase is summed up sample by sample because the pitch may slide; time multiplied by
        // the current frequency would give a wrong pitch during the slide.
        phase += 2 * kPi * hz / kSampleRate;
    }
}

/// A small soft room: damped echoes at lengths with no common factor, smeared by two all-pass filters.
void addRoom(Samples& mix, double level) {
    constexpr std::array<size_t, 6> kEchoes{1031, 1213, 1399, 1567, 1733, 1901};
    constexpr std::array<size_t, 2> kSmears{211, 463};
    constexpr float kFeedback = 0.68F;
    constexpr float kBrightness = 0.55F;
    constexpr float kSmear = 0.5F;

    // Makes space for the echoes to ring on after the last note: 0.7 seconds are 30870 samples.
    mix.resize(mix.size() + samplesIn(kRoomSeconds));
    Samples wet(mix.size());
    for (const size_t delay : kEchoes) {
        Samples line(delay);
        float damped = 0;
        for (size_t i = 0; i < mix.size(); ++i) {
            // The slot still holds what was stored one delay ago, so it must be read before it is
            // overwritten below. The feedback is under 1, so the echoes die away.
            float& slot = line[i % delay];
            damped += (slot - damped) * kBrightness;
            wet[i] += damped / kEchoes.size();
            slot = mix[i] + damped * kFeedback;
        }
    }
    for (const size_t delay : kSmears) {
        Samples line(delay);
        for (size_t i = 0; i < wet.size(); ++i) {
            float& slot = line[i % delay];
            const float in = wet[i];
            wet[i] = slot - in * kSmear;
            slot = in + wet[i] * kSmear;
        }
    }
    for (size_t i = 0; i < mix.size(); ++i) mix[i] += wet[i] * static_cast<float>(level);
}

float peakOf(const Samples& mix) {
    float peak = 0;
    for (const float sample : mix) peak = std::max(peak, std::abs(sample));
    return peak;
}

// With a length of 3, samples 3 and 4 are added to 0 and 1, and sample 6 to 0 again. A mix shorter
// than the loop is filled up with zeros. The length must not be zero.
void wrapAround(Samples& mix, size_t length) {
    for (size_t i = length; i < mix.size(); ++i) mix[i % length] += mix[i];
    mix.resize(length);
}

void endInSilence(Samples& mix) {
    const float floor = peakOf(mix) * kInaudible;
    while (!mix.empty() && std::abs(mix.back()) <= floor) mix.pop_back();
    // At most 882 samples, and never more than half of a short sound. The last sample is
    // multiplied by exactly zero.
    const size_t fade = std::min(samplesIn(kFadeSeconds), mix.size() / 2);
    for (size_t i = 0; i < fade; ++i)
        mix[mix.size() - 1 - i] *= static_cast<float>(smoothStep(static_cast<double>(i) / static_cast<double>(fade)));
}

}  // namespace

Samples render(const Recipe& recipe) {
    Samples mix;
    for (const Note& note : recipe.notes) play(note, mix);
    if (recipe.room > 0) addRoom(mix, recipe.room);
    if (recipe.loop > 0)
        wrapAround(mix, samplesIn(recipe.loop));
    else
        endInSilence(mix);

    // A silent mix is left alone, as there is no peak to divide by. At -10 dB the peak becomes
    // about 0.316.
    if (const float peak = peakOf(mix); peak > 0) {
        const auto gain = static_cast<float>(std::pow(10, recipe.peakDb / 20) / peak);
        for (float& sample : mix) sample *= gain;
    }
    return mix;
}

}  // namespace assetc::sound

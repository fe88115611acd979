#include <algorithm>
#include <cmath>
#include <complex>
#include <limits>
#include <numbers>
#include <set>
#include <span>

#include <gmock/gmock.h>
#include <vorbis/vorbisfile.h>

#include "assetc/sound/Recipes.h"
#include "assetc/sound/Synth.h"
#include "core/sound/SoundFiles.h"
#include "engine/files/Files.h"

namespace {

using assetc::sound::kSampleRate;
using assetc::sound::Samples;

constexpr int kLoopId = 56;

/// What a player hears: the built file, decoded.
Samples decode(const std::string& name) {
    OggVorbis_File file;
    if (ov_fopen(engine::files::assetPath(name).c_str(), &file) != 0) {
        ADD_FAILURE() << name << " is missing or is not Ogg Vorbis";
        return {0};
    }
    Samples samples;
    float** channels = nullptr;
    for (long count; (count = ov_read_float(&file, &channels, 4096, nullptr)) > 0;) {
        samples.insert(samples.end(), channels[0], channels[0] + count);
    }
    ov_clear(&file);
    return samples;
}

float peak(std::span<const float> samples) {
    return std::abs(std::ranges::max(samples, {}, [](float sample) { return std::abs(sample); }));
}

/// The loudest semitone in the first tenth of a second, with 69 at 440 Hz.
int pitch(const Samples& samples) {
    std::pair<double, int> loudest;
    for (int key = 48; key < 108; ++key) {
        const double turn = 2 * std::numbers::pi * 440 * std::exp2((key - 69) / 12.0) / kSampleRate;
        std::complex<double> sum;
        for (int i = 0; i < kSampleRate / 10; ++i) sum += std::polar(1.0, turn * i) * double{samples.at(i)};
        loudest = std::max(loudest, {std::abs(sum), key});
    }
    return loudest.second;
}

constexpr int kAround = kSampleRate / 200;

/// How far the sharpest step stands out from the steps within 5 ms around it, leaving out the first and last 5 ms. A
/// struck note stays under 6; a cut or a step scores in the tens.
double worstJumpWithin(std::span<const float> samples) {
    // Running sums of the squared steps, for the energy of any stretch.
    std::vector<double> energy(samples.size());
    for (std::size_t i = 1; i < samples.size(); ++i) {
        energy[i] = energy[i - 1] + std::pow(samples[i] - samples[i - 1], 2);
    }
    const double floor = 1e-4 * peak(samples);
    double worst = 0;
    for (std::size_t i = kAround + 1; i + kAround < samples.size(); ++i) {
        const double step = std::abs(samples[i] - samples[i - 1]);
        const double around = energy[i + kAround] - energy[i - kAround - 1] - step * step;
        worst = std::max(worst, step / (std::sqrt(around / (2 * kAround)) + floor));
    }
    return worst;
}

/// The same with silence before and after, so that a sound that starts or stops abruptly scores as a jump.
double worstJump(std::span<const float> samples) {
    Samples padded(kAround + 1);
    padded.insert(padded.end(), samples.begin(), samples.end());
    padded.resize(padded.size() + kAround + 1);
    return worstJumpWithin(padded);
}

constexpr double kMostJump = 10;

/// The loudness of the quietest millisecond.
double quietest(std::span<const float> samples) {
    constexpr int kMillisecond = kSampleRate / 1000;
    double least = std::numeric_limits<double>::max();
    for (std::size_t start = 0; start + kMillisecond <= samples.size(); start += kMillisecond / 4) {
        double energy = 0;
        for (const float sample : samples.subspan(start, kMillisecond)) energy += double{sample} * sample;
        least = std::min(least, std::sqrt(energy / kMillisecond));
    }
    return least;
}

/// 1 when one is the other made louder or softer; lower the more they differ.
double likeness(const Samples& a, const Samples& b) {
    double both = 0, onlyA = 0, onlyB = 0;
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) both += double{a[i]} * b[i];
    for (const float sample : a) onlyA += double{sample} * sample;
    for (const float sample : b) onlyB += double{sample} * sample;
    return std::abs(both) / std::sqrt(onlyA * onlyB);
}

/// A copy made louder or softer lasts as long as the sound it was made from, give or take its tail.
bool aboutAsLong(const Samples& a, const Samples& b) {
    return std::abs(std::ssize(a) - std::ssize(b)) * 10 < std::ssize(a) + std::ssize(b);
}

assetc::Jobs jobsFor(const std::string& sound) {
    const std::string text = "instruments: {bell: {partials: [[1, 1, 1]], noise: 0.2}}\nsounds:\n  " + sound;
    return assetc::soundJobs({{"bells", text, assetc::Where::in("bells.yaml")}});
}

TEST(Sounds, AJumpStandsOutAndAStruckNoteDoesNot) {
    Samples struck(kSampleRate / 2), cut(kSampleRate / 2);
    for (int i = kSampleRate / 10; i < kSampleRate / 2; ++i) {
        const double time = (i - kSampleRate / 10) / double{kSampleRate};
        const double tone = 0.3 * std::sin(2 * std::numbers::pi * 440 * time);
        struck[i] = static_cast<float>(tone * std::min(1.0, time / 0.003) * std::exp(-8 * time));
        // Stopped at a crest of the wave, a quarter of a period after 0.15 s.
        cut[i] = time < 0.15 + 0.25 / 440 ? struck[i] : 0.f;
    }
    EXPECT_LT(worstJump(struck), kMostJump);
    EXPECT_GT(worstJump(cut), kMostJump);
}

TEST(Sounds, EachIsItsOwnAndNoneClipsOrClicks) {
    std::set<std::string> names;
    for (const SoundFiles* table : {&my_soundsEffect, &my_soundsBg}) {
        for (const auto& [id, name] : *table) names.insert(name);
    }
    std::vector<std::pair<std::string, Samples>> heard;
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const Samples samples = decode(name);
        for (const auto& [other, earlier] : heard) {
            if (aboutAsLong(samples, earlier)) {
                EXPECT_LT(likeness(samples, earlier), 0.98) << "alike: " << other;
            }
        }
        heard.emplace_back(name, samples);
        EXPECT_THAT(peak(samples), testing::AllOf(testing::Gt(0.05), testing::Lt(0.5)));
        if (name == my_soundsEffect.at(kLoopId)) continue;
        EXPECT_LT(std::abs(samples.front()), 0.02);
        EXPECT_LT(std::abs(samples.back()), 0.002);
        EXPECT_LT(worstJump(samples), kMostJump);
    }
}

TEST(Sounds, RisingTonesRise) {
    for (const auto& [first, last] : {std::pair{58, 77}, {114, 121}}) {
        int previous = 0;
        for (int id = first; id <= last; ++id) {
            const int key = pitch(decode(my_soundsEffect.at(id)));
            EXPECT_GT(key, previous) << id;
            previous = key;
        }
    }
}

TEST(Sounds, TheRollingBallLoopsWithoutAGapOrAClick) {
    const Samples loop = decode(my_soundsEffect.at(kLoopId));
    constexpr int kEdge = kSampleRate / 200;
    EXPECT_GT(peak(std::span(loop).first(kEdge)), peak(loop) / 8);
    EXPECT_GT(peak(std::span(loop).last(kEdge)), peak(loop) / 8);

    float steepest = 0;
    for (std::size_t i = 1; i < loop.size(); ++i) steepest = std::max(steepest, std::abs(loop[i] - loop[i - 1]));
    EXPECT_LT(std::abs(loop.front() - loop.back()), steepest);

    // Played twice over, the seam must sound like any other moment of the loop: no quieter and no sharper.
    Samples seam(loop.end() - 4 * kEdge, loop.end());
    seam.insert(seam.end(), loop.begin(), loop.begin() + 4 * kEdge);
    EXPECT_GT(quietest(seam), quietest(std::span(loop).subspan(seam.size() / 2, loop.size() - seam.size())) / 2);
    EXPECT_LT(worstJumpWithin(seam), kMostJump);
}

TEST(Recipes, GiveTheSameBytesEveryTime) {
    const std::string sound = "a.ogg: {room: 0.5, parts: [{play: bell, notes: C5 - E5+G5}]}";
    EXPECT_EQ(jobsFor(sound).at(0).run().at(0).bytes, jobsFor(sound).at(0).run().at(0).bytes);
}

TEST(Recipes, AMistakeIsReportedWithItsLine) {
    const std::pair<const char*, const char*> kCases[] = {
        {"a.ogg: {parts: [{play: horn, notes: C5}]}", "unknown instrument 'horn'"},
        {"a.ogg: {parts: [{play: bell, notes: F5}]}", "'F5' is not a note"},
        {"a.ogg: {parts: [{play: bell, notes: C5, volume: 2}]}", "unknown key 'volume'"},
        {"a.ogg: {peak: -3, parts: [{play: bell, notes: C5}]}", "-3 is not from"},
        {"a.ogg: {series: 2, parts: [{play: bell, notes: C5}]}", "a series"},
        {"a.ogg: {parts: []}", "the sound has no notes"},
    };
    for (const auto& [sound, reason] : kCases) {
        EXPECT_THAT([&] { jobsFor(sound); },
                    testing::ThrowsMessage<assetc::Fault>(testing::HasSubstr(std::string("bells.yaml:3: ") + reason)));
    }
}

}  // namespace

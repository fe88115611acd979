#include <algorithm>
#include <cmath>
#include <complex>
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

assetc::Jobs jobsFor(const std::string& sound) {
    const std::string text = "instruments: {bell: {partials: [[1, 1, 1]], noise: 0.2}}\nsounds:\n  " + sound;
    return assetc::soundJobs({{"bells", text, assetc::Where::in("bells.yaml")}});
}

TEST(Sounds, EachIsItsOwnAndNoneClipsOrClicks) {
    std::set<std::string> names;
    for (const SoundFiles* table : {&my_soundsEffect, &my_soundsBg}) {
        for (const auto& [id, name] : *table) names.insert(name);
    }
    std::set<Samples> heard;
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const Samples samples = decode(name);
        EXPECT_TRUE(heard.insert(samples).second);
        EXPECT_THAT(peak(samples), testing::AllOf(testing::Gt(0.05), testing::Lt(0.5)));
        if (name == my_soundsEffect.at(kLoopId)) continue;
        EXPECT_LT(std::abs(samples.front()), 0.02);
        EXPECT_LT(std::abs(samples.back()), 0.002);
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

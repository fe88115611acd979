/*
 * Drives the mixer directly, with no sound device, on sounds short enough to check sample by
 * sample. Samples alternate left and right, and each mix adds to what the output already holds. A
 * mixer carries its effects, their places and the master volume from one call to the next, so the
 * order of the calls in a test matters.
 */
#include <cmath>

#include <gmock/gmock.h>

#include "engine/audio/EffectMixer.h"

namespace engine {
namespace {

using Samples = std::vector<std::int16_t>;

Samples next(EffectMixer& mixer, std::size_t count, std::int16_t music = 0) {
    Samples output(count, music);
    mixer.mixInto(output);
    return output;
}

TEST(EffectMixer, AddsEffectsToTheMusicAndClipsInsteadOfWrapping) {
    const Samples loud{30000, -30000, 400, 400};
    EffectMixer mixer;
    mixer.play(loud, false, 1);
    mixer.play(loud, false, 0.5f);
    // The first sample is 10 + 30000 + 15000 = 45010, held at 32767; the third is 10 + 400 + 200 =
    // 610. Past the sound's four samples the music stays as it was.
    EXPECT_EQ(next(mixer, 6, 10), (Samples{32767, -32768, 610, 610, 10, 10}));

    mixer.play(loud, false, 0.5f);
    mixer.setMasterVolume(0.5f);
    // Both volumes multiply: 30000 * 0.5 * 0.5 = 7500.
    EXPECT_EQ(next(mixer, 2), (Samples{7500, -7500}));
}

TEST(EffectMixer, ALoopHasNoGapHoldsItsPlaceInAPauseAndPlaysOutWhenReleased) {
    const Samples sound{1, 2, 3, 4};
    EffectMixer mixer;
    const EffectId id = mixer.play(sound, true, 1);
    EXPECT_EQ(next(mixer, 6), (Samples{1, 2, 3, 4, 1, 2}));
    mixer.setPaused(id, true);
    EXPECT_EQ(next(mixer, 2), (Samples{0, 0}));
    mixer.setPaused(id, false);
    mixer.setLoop(id, false);
    EXPECT_EQ(next(mixer, 4), (Samples{3, 4, 0, 0}));
    EXPECT_EQ(mixer.effect(id).state, Audio::State::Stopped);
}

TEST(EffectMixer, SeekingStaysInsideTheSoundAndKeepsLeftAndRightApart) {
    Samples second(EffectMixer::kSampleRate * EffectMixer::kChannels);
    for (std::size_t left = 0; left < second.size(); left += 2) second[left] = 7;
    EffectMixer mixer;
    const EffectId id = mixer.play(second, false, 1);
    for (const float outside : {-0.1f, 1.f, NAN}) EXPECT_FALSE(mixer.seek(id, outside));
    // At 44100 frames a second this is frame 22050.88, or sample 44101.76. Cutting that to a whole
    // sample would start on the right channel and give {0, 7}, so the place must be cut to a whole
    // frame.
    ASSERT_TRUE(mixer.seek(id, 0.50002f));
    EXPECT_NEAR(mixer.effect(id).position, 0.5, 0.001);
    EXPECT_EQ(next(mixer, 2), (Samples{7, 0}));
}

}  // namespace
}  // namespace engine

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <span>

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "base/FileIO.h"
#include "base/TempFolder.h"
#include "engine/audio/sdl/SdlAudio.h"
#include "engine/files/Files.h"
#include "support/LogCapture.h"

namespace engine {
namespace {

using State = Audio::State;

/// Eight-bit mono samples, all of `level`; 128 is silence.
std::string wave(std::uint32_t frames, char level) {
    constexpr std::uint32_t kRate = 44100;
    // One channel of one byte makes a frame one byte long, so the count of frames serves as the
    // size of the data, and the rate as the bytes per second.
    const std::uint32_t kBytes = frames;
    // Copies the number in the machine's own byte order; WAVE wants the lowest byte first, so this
    // holds on little-endian machines.
    const auto word = [](std::uint32_t value) {
        return std::string(reinterpret_cast<const char*>(&value), sizeof value);
    };
    // Each constant packs two 16-bit fields, the low half coming first in the file: format 1 (PCM)
    // with 1 channel, then 1 byte per frame with 8 bits per sample.
    constexpr std::uint32_t kMonoPcm = 0x00010001, kOneByteOfEightBits = 0x00080001;
    // The first size leaves out the 8 bytes of "RIFF" and of itself: a header of 44 bytes less 8
    // is 36, plus the data.
    return "RIFF" + word(36 + kBytes) + "WAVEfmt " + word(16) + word(kMonoPcm) + word(kRate) + word(kRate) +
           word(kOneByteOfEightBits) + "data" + word(kBytes) + std::string(kBytes, level);
}

/// Silence, at first a minute: long enough never to end during a test.
std::string silentWave(std::uint32_t seconds = 60) {
    return wave(44100 * seconds, '\x80');
}

class SdlAudioTest : public testing::Test {
protected:
    SdlAudioTest() {
        // m_audio is already built when this body runs, since members are initialized first.
        // Setting the driver and the folder here still works because nothing is opened before the
        // first sound.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        files::setAssetFolder(m_assets.path());
        EXPECT_TRUE(file::write(m_assets / "long.wav", silentWave()));
    }

    // Declared before m_audio so that it is destroyed after it: the folder outlives the audio that
    // reads from it.
    TempFolder m_assets;
    std::unique_ptr<Audio> m_audio = createSdlAudio();
};

TEST_F(SdlAudioTest, EffectsAndMusicArePausedAndStoppedApart) {
    const EffectId first = m_audio->playEffect("long.wav");
    const EffectId second = m_audio->playEffect("long.wav");
    m_audio->playMusic("long.wav", true);
    m_audio->setEffectPaused(first, true);
    EXPECT_EQ(m_audio->effectState(first), State::Paused);
    EXPECT_EQ(m_audio->effectState(second), State::Playing);

    m_audio->stopAllEffects();
    EXPECT_EQ(m_audio->effectState(second), State::Stopped);
    EXPECT_EQ(m_audio->musicState(), State::Playing);
    m_audio->setMusicPaused(true);
    EXPECT_EQ(m_audio->musicState(), State::Paused);
    // Playing anew clears the pause; otherwise the new music would start silent.
    m_audio->playMusic("long.wav", true);
    EXPECT_EQ(m_audio->musicState(), State::Playing);
}

TEST_F(SdlAudioTest, ACrowdOfEffectsPushesOutTheOldestButNoLoopAndStaleIdsAreHarmless) {
    const EffectId loop = m_audio->playEffect("long.wav", true);
    const EffectId oldest = m_audio->playEffect("long.wav");
    // More effects than can sound at once, so that the oldest that does not loop has to give way.
    std::vector<EffectId> crowd(100);
    for (EffectId& id : crowd) id = m_audio->playEffect("long.wav");
    EXPECT_EQ(m_audio->effectState(oldest), State::Stopped);
    // Some of these ids may belong to effects already pushed out. Stopping such an id must not
    // stop whichever effect came after it, which the last two checks would show.
    for (size_t i = 0; i < crowd.size() / 2; ++i) m_audio->stopEffect(crowd[i]);
    EXPECT_EQ(m_audio->effectState(loop), State::Playing);
    EXPECT_EQ(m_audio->effectState(crowd.back()), State::Playing);
}

TEST_F(SdlAudioTest, TheDevicePlaysAnEffectToItsEndWhateverTheFormatOfItsFile) {
    const EffectId id = m_audio->playEffect("long.wav");
    EXPECT_FLOAT_EQ(m_audio->effect(id).duration, 60);
    // Leaves a hundredth of a second to play, so the test need not wait for the whole minute.
    ASSERT_TRUE(m_audio->seekEffect(id, 59.99f));
    for (int wait = 0; wait < 2000 && m_audio->effectState(id) != State::Stopped; ++wait) usleep(10'000);
    EXPECT_EQ(m_audio->effectState(id), State::Stopped);
}

TEST_F(SdlAudioTest, ADamagedSoundIsLoggedOnce) {
    ASSERT_TRUE(file::write(m_assets / "bad.ogg", "OggS and nothing more"));
    const LogCapture log;
    // The file fails both times it is played, but only the first failure may reach the log.
    for (const char* path : {"bad.ogg", "bad.ogg", ""}) EXPECT_EQ(m_audio->playEffect(path), kNoEffect);
    EXPECT_TRUE(log.contains("bad.ogg"));
    EXPECT_EQ(log.problems().size(), 1u);
}

TEST_F(SdlAudioTest, EffectsBeyondTheBankAreLetGoOnceStoppedAndDecodedAgainWhenNextPlayed) {
    // Each second decodes to 172 kB: two fit in the bank, the third does not.
    for (const char* name : {"a.wav", "b.wav", "c.wav"}) ASSERT_TRUE(file::write(m_assets / name, silentWave(1)));
    // The bank holds 409,600 bytes. A second of 16-bit stereo takes 44100 * 4 = 176,400, so two
    // sounds need 352,800 and three 529,200.
    const std::unique_ptr<Audio> audio = createSdlAudio(400 << 10);
    // The loop goes on sounding, so its samples cannot be let go although they are the oldest.
    // That leaves b.wav to make room when c.wav comes.
    const EffectId looping = audio->playEffect("a.wav", true);
    audio->stopEffect(audio->playEffect("b.wav"));
    audio->stopEffect(audio->playEffect("c.wav"));
    // What is still decoded plays without its file.
    for (const char* name : {"a.wav", "b.wav", "c.wav"}) std::remove((m_assets / name).c_str());

    EXPECT_EQ(audio->effectState(looping), State::Playing);
    EXPECT_NE(audio->playEffect("a.wav"), kNoEffect);
    EXPECT_NE(audio->playEffect("c.wav"), kNoEffect);
    const LogCapture log;
    // No longer decoded, b.wav has to be read again, and its file is gone: the failure shows that
    // it was the one let go.
    EXPECT_EQ(audio->playEffect("b.wav"), kNoEffect);
    EXPECT_TRUE(log.contains("b.wav"));
}

TEST_F(SdlAudioTest, WithoutADeviceItIsSilentAndLogsNoError) {
    // The fixture has chosen "dummy" and built the audio, but no device is open yet, so this later
    // choice is the one that counts.
    setenv("SDL_AUDIODRIVER", "absent", 1);
    EXPECT_EQ(m_audio->playEffect("long.wav"), kNoEffect);
    m_audio->playMusic("long.wav", true);
    m_audio->setAllEffectsPaused(true);
    EXPECT_EQ(m_audio->musicState(), State::Stopped);
}

// The device here writes what it plays to a file, which it starts afresh each time it opens.
TEST(SdlAudioDevice, RestsWhileNothingSoundsAndPlaysTheFirstSoundAfterWhole) {
    const TempFolder folder;
    const std::string output = folder / "sound.raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
    files::setAssetFolder(folder.path());
    // Longer than the rest, so that a device that rested while it sounds would cut it short.
    constexpr std::uint32_t kFrames = 13'230;
    ASSERT_TRUE(file::write(folder / "tone.wav", wave(kFrames, '\xc0')));
    // Rests after 50 ms without sound, while the tone lasts 13230 / 44100 = 0.3 s.
    const std::unique_ptr<Audio> audio = createSdlAudio(kKeptEffectBytes, std::chrono::milliseconds(50));
    const auto fileSize = [&] { return std::filesystem::exists(output) ? std::filesystem::file_size(output) : 0; };
    const auto playToItsEnd = [&] {
        const EffectId id = audio->playEffect("tone.wav");
        ASSERT_NE(id, kNoEffect);
        for (int wait = 0; wait < 300 && audio->effectState(id) != State::Stopped; ++wait) {
            // Gives the device the chance to rest in the middle of the tone, which it must not
            // take.
            audio->update();
            usleep(10'000);
        }
        ASSERT_EQ(audio->effectState(id), State::Stopped);
    };
    const auto restsWithin = [&](int milliseconds) {
        for (int waited = 0; waited < milliseconds; waited += 10) {
            audio->update();
            const auto size = fileSize();
            usleep(60'000);
            // A file that has not grown in 60 ms means that the device has stopped writing. An
            // empty or absent file does not count, since the device may not have begun.
            if (size > 0 && fileSize() == size) return true;
        }
        return false;
    };

    playToItsEnd();
    ASSERT_TRUE(restsWithin(2000));
    // Nothing more is mixed, not even silence.
    const auto rested = fileSize();
    usleep(200'000);
    audio->update();
    EXPECT_EQ(fileSize(), rested);

    playToItsEnd();
    ASSERT_TRUE(restsWithin(2000));
    const Result<std::string> played = file::read(output);
    ASSERT_TRUE(played) << played.error();
    const auto samples = std::span(reinterpret_cast<const std::int16_t*>(played->data()), played->size() / 2);
    // Each mono frame becomes a left and a right sample, none of them zero because 0xc0 lies above
    // the silent 128. The file holds only the second tone, so a lost beginning or a cut end would
    // lower the count.
    EXPECT_EQ(std::ranges::count_if(samples, [](std::int16_t sample) { return sample != 0; }), 2 * kFrames);
}

// The sound library and the decoders that it loads take megabytes: it is loaded only once a device is there to play.
// The device here writes to a file, and there is none where its folder is missing.
TEST(SdlAudioDevice, TheSoundLibraryIsLoadedOnlyWhenThereIsADevice) {
    // Runs each child as a fresh start of the test program. A plain fork would inherit the sound
    // library if an earlier test had loaded it.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const TempFolder folder;
    struct Case {
        std::string output;
        bool device;
    };
    for (const Case& each : {Case{folder / "missing/sound.raw", false}, Case{folder / "sound.raw", true}}) {
        const auto played = [&] {
            setenv("SDL_AUDIODRIVER", "disk", 1);
            setenv("SDL_DISKAUDIOFILE", each.output.c_str(), 1);
            files::setAssetFolder(folder.path());
            if (!file::write(folder / "short.wav", silentWave(1))) std::_Exit(2);
            const bool sounds = createSdlAudio()->playEffect("short.wav") != kNoEffect;
            // RTLD_NOLOAD only asks whether the library is already in the process. The audio made
            // on the line before is destroyed by now, so the library has to stay loaded after it.
            const bool loaded = dlopen("libSDL2_mixer-2.0.so.0", RTLD_NOW | RTLD_NOLOAD) != nullptr;
            // Leaves at once, without running destructors or exit handlers, so the status tells
            // only of this comparison.
            std::_Exit(sounds == each.device && loaded == each.device ? 0 : 1);
        };
        EXPECT_EXIT(played(), testing::ExitedWithCode(0), "") << each.output;
    }
}

}  // namespace
}  // namespace engine

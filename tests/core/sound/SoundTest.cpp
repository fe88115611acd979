#include <set>

#include <gmock/gmock.h>

#include "core/sound/PuzzleSounds.h"
#include "core/sound/SoundFiles.h"
#include "core/support/CoreTest.h"
#include "engine/audio/RecordingAudio.h"
#include "engine/files/Settings.h"

namespace {

using State = engine::Audio::State;

class Sound : public CoreTest {
protected:
    Sound() { engine::setAudio(&m_audio); }
    ~Sound() override { engine::setAudio(nullptr); }

    static SoundManager& audible() {
        SoundManager::getInstance()->setCanPlay(true);
        return *SoundManager::getInstance();
    }

    engine::RecordingAudio m_audio;
};

TEST_F(Sound, NoTwoRunsOfIdsOverlap) {
    std::set<std::string> files;
    for (const auto& [id, file] : my_soundsEffect) files.insert(file);
    EXPECT_EQ(my_soundsEffect.size(), 118U);
    EXPECT_EQ(files.size(), 116U);
}

TEST_F(Sound, IsSilentUntilTheGameIsUp) {
    EXPECT_EQ(core::play(Sfx::Button), SoundManager::kNotPlayed);
    audible().PlayEffect(Sfx::Close);
    EXPECT_THAT(m_audio.played(), testing::ElementsAre("soundOgg/audio_Close.ogg"));
}

TEST_F(Sound, SwitchingOffStopsEverythingAndSurvivesARestart) {
    const int loop = audible().PlayEffect(Sfx::BallMove, true);
    audible().PlayBackgroundMusic(soundFile(Music::Christmas));
    EXPECT_FALSE(audible().ChangeSound());
    EXPECT_EQ(m_audio.effectState(loop), State::Stopped);
    EXPECT_EQ(m_audio.musicState(), State::Playing);
    EXPECT_FALSE(audible().ChangeMusic());
    EXPECT_EQ(m_audio.musicState(), State::Stopped);

    engine::Settings::shared().reload();
    SoundManager restarted;
    restarted.Init();
    restarted.setCanPlay(true);
    restarted.PlayBackgroundMusic(soundFile(Music::Christmas));
    EXPECT_EQ(restarted.PlayEffect(Sfx::Button), SoundManager::kNotPlayed);
    EXPECT_EQ(m_audio.musicState(), State::Stopped);
}

TEST_F(Sound, StoppingAFileStopsItsLatestInstanceWhicheverIdStartedIt) {
    const int first = audible().PlayEffect(Sfx::LinkUp1, true);
    const int second = audible().PlayEffect(Sfx::LinkUp2, true);
    PuzzleSounds().playEffectFlowColour(0);
    EXPECT_EQ(m_audio.effectState(first), State::Playing);
    EXPECT_EQ(m_audio.effectState(second), State::Stopped);
}

TEST_F(Sound, TonesRiseWithThePath) {
    audible();
    PuzzleSounds sounds;
    sounds.playEffectFlowColour(19);
    sounds.playEffectUnicursalConnect(20);
    for (const int length : {1, 2, 9}) sounds.playEffectLogicLink(length);
    EXPECT_THAT(m_audio.played(),
                testing::ElementsAre("gameOgg/audio_colour20.ogg", "gameOgg/audio_colour1.ogg",
                                     "gameOgg/audio_logic_link1.ogg", "gameOgg/audio_logic_link8.ogg"));
}

}  // namespace

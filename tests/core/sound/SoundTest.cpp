/*
 * Plays sounds while a recording audio stands in for the device, then checks which files were
 * asked for and what state their instances are in. The fixture installs the recorder for one test,
 * and audible() lifts the initial silence, because no effect plays before setCanPlay(true). Two
 * ways in are covered: by effect id, which obeys the player's switches, and by file path through
 * the static calls, which does not.
 */
#include <set>

#include <gmock/gmock.h>

#include "core/sound/PuzzleSounds.h"
#include "core/sound/SoundFiles.h"
#include "core/support/CoreTest.h"
#include "engine/audio/RecordingAudio.h"
#include "engine/files/Settings.h"
#include "engine/scene/Stage.h"

namespace {

using State = engine::Audio::State;

class Sound : public CoreTest {
protected:
    Sound() { engine::setAudio(&m_audio); }
    // The engine was given a bare pointer, so it is cleared before m_audio is destroyed.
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
    // Two runs of ids that met would land on the same key, and the map would fall short of 118.
    // Having fewer files than ids is fine: LinkUp1 and LinkUp2, for instance, share one.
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

    // Reloading the settings and building a second manager shows that both switches were written
    // out and not just held in memory.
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
    // The colour sound for 0 stops the file that both loops play, and only the later loop ends.
    PuzzleSounds().playEffectFlowColour(0);
    EXPECT_EQ(m_audio.effectState(first), State::Playing);
    EXPECT_EQ(m_audio.effectState(second), State::Stopped);
}

TEST_F(Sound, AFileIsSteeredInAllItsInstancesWhateverTheSwitchesSay) {
    audible().ChangeSound();
    SoundManager::play2d("a.ogg", true, 0.5F);
    const int second = SoundManager::play2d("a.ogg", true);
    SoundManager::play2d("b.ogg", true);
    EXPECT_EQ(SoundManager::getVolume("a.ogg"), 0.5F);
    SoundManager::pause("a.ogg");
    EXPECT_EQ(m_audio.effectState(second), State::Paused);
    EXPECT_EQ(SoundManager::getState("b.ogg"), FileSounds::State::Playing);

    // Stopping forgets the file altogether: afterwards it has no state, no loop and no time to
    // set.
    SoundManager::stop("a.ogg");
    EXPECT_EQ(m_audio.effectState(second), State::Stopped);
    EXPECT_EQ(SoundManager::getState("a.ogg"), FileSounds::State::None);
    EXPECT_FALSE(SoundManager::isLoop("a.ogg"));
    EXPECT_FALSE(SoundManager::setCurrentTime("a.ogg", 0));
}

TEST_F(Sound, AFileCallsBackOnceWhenItEndsButNotWhenItIsStopped) {
    std::vector<std::string> finished;
    for (const char* path : {"ends.ogg", "stopped.ogg", "plays.ogg"}) {
        // All three loop, so none ends by itself; only the file whose loop is lifted below reaches
        // its end. Several ticks then show that its callback does not repeat.
        SoundManager::play2d(path, true);
        SoundManager::setFinishCallback(path, [](int, const std::string&) { FAIL() << "this one is replaced"; });
        SoundManager::setFinishCallback(path, [&](int, const std::string& file) { finished.push_back(file); });
    }
    SoundManager::setLoop("ends.ogg", false);
    SoundManager::stop("stopped.ogg");
    for (int tick = 0; tick < 3; ++tick) engine::Stage::get().tick();
    EXPECT_THAT(finished, testing::ElementsAre("ends.ogg"));
}

TEST_F(Sound, TonesRiseWithThePath) {
    audible();
    PuzzleSounds sounds;
    // Colours count from 0 and their tones from 1 to 20: 19 plays tone 20, and 20 begins again at
    // tone 1.
    sounds.playEffectFlowColour(19);
    sounds.playEffectUnicursalConnect(20);
    // A long chain holds at the highest tone, rather than running into the sounds that follow it.
    for (const int length : {1, 2, 9, 10, 25}) sounds.playEffectLogicLink(length);
    EXPECT_THAT(m_audio.played(),
                testing::ElementsAre("gameOgg/audio_colour20.ogg", "gameOgg/audio_colour1.ogg",
                                     "gameOgg/audio_logic_link1.ogg", "gameOgg/audio_logic_link8.ogg",
                                     "gameOgg/audio_logic_link8.ogg", "gameOgg/audio_logic_link8.ogg"));
}

}  // namespace

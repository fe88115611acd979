#pragma once

#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "base/TempFolder.h"
#include "drive/driver/Driver.h"
#include "engine/scene/Input.h"
#include "engine/scene/Stage.h"

/// A test of the whole game, played by touches in a writable folder of its own. Any logged error fails it, unless a
/// `LogCapture` is listening.
class GameTest : public testing::Test {
protected:
    using Run = std::function<void(drive::Driver&)>;

    GameTest();
    ~GameTest() override;

    /// The game, started on first use with `options`.
    drive::Driver& game();

    /// Plays a whole run of the game, closed in good order, before `game()` starts. Variables set in it are not seen
    /// outside, but failed expectations are. `options.prepare` serves the first run only.
    void earlierRun(const Run& run);
    /// The same, but the process dies when `run` returns, with no chance to save.
    void earlierKilledRun(const Run& run);

    /// Has the store say that today's rewards are claimed and the holiday offers and the news are over. Without it they
    /// open, and pay, whenever a player who has passed a level comes to the home screen.
    static void skipStartPopups();

    /// The stage's touch input, for a test that moves a finger step by step.
    static engine::Input& input() { return engine::Stage::get().input(); }

    /// The line of the unfinished level that the resume file holds; empty when there is none.
    std::string resumeLine() const;

    TempFolder folder;
    drive::Options options{.dataDir = folder.path()};

private:
    std::optional<drive::Driver> m_game;
};

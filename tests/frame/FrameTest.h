#pragma once

#include "core/config/Setting.h"
#include "core/state/Messages.h"
#include "core/state/UIGlobalData.h"
#include "core/store/Keys.h"
#include "core/store/UserFileData.h"
#include "frame/InGameLayer.h"
#include "frame/TinyPuzzle.h"
#include "support/LogCapture.h"
#include "support/game/GameTest.h"

/// The real game, with the tiny puzzle as its only family and none of the popups that may follow a level.
class FrameTest : public GameTest {
protected:
    using RowChange = std::function<void(frame::PuzzleRow&)>;

    FrameTest();

    /// Brings a run to its home screen and installs the puzzle.
    static void boot(drive::Driver& run, const RowChange& change = {});
    /// Opens a level of FILL in `game()`, which is booted on first use.
    void play(int mode, int package, int index);
    void bootWith(const RowChange& change);

    /// Opens a level as the continue prompt does.
    void resume(std::string_view gameName, int package, int index);
    static void step(drive::Driver& run);
    /// Solves the level by taps and waits for the panel's next button.
    void win();
    /// Wins, and goes on to whatever comes next.
    void winAndGoOn();
    /// Marks the levels before `count` of a package of FILL as passed.
    static void pass(int mode, int package, int count);

    static TinyPuzzle* tiny();
    static game_ui::UIGlobalData& global() { return game_ui::globalData(); }
    /// Expects the play screen to be gone, with nothing left of it.
    void expectLeft();

private:
    bool m_booted = false;
};

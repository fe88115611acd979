#pragma once

#include "frame/IGameBase.h"
#include "frame/PuzzleTable.h"

/// The smallest family: each tap on the board and each hint is a step, and three steps solve the level.
class TinyPuzzle : public IGameBase {
public:
    static constexpr int kSteps = 3;
    /// The one level id without a record.
    static constexpr int kMissingLevel = 13;

    /// What the puzzles of this process did, and how the next hint goes.
    struct Script {
        int replays = 0;
        int hintsShownAfresh = 0;
        int stepsPerHint = 1;
        std::optional<int> hintAnswer;
    };
    static Script script;

    /// Makes this puzzle the only one, in the games FILL and UNROLL. `change` may alter each row.
    static void install(const std::function<void(frame::PuzzleRow&)>& change = {});

    TinyPuzzle();
    Status start() override;

    int showHint() override;
    void hint() override { ++script.hintsShownAfresh; }
    void replay() override { ++script.replays; }
    void saveLastStr() override;
    void initLastByStr() override;
    void setBgColor(Color color) override { background = color; }

    using IGameBase::m_hideSkipBtFunc;
    using IGameBase::m_hitFunc;
    using IGameBase::m_replayActionFunc1;
    using IGameBase::m_showBtnActionFunc;

    int steps = 0;
    int themeChanges = 0;
    std::optional<Color> background;

protected:
    void onEnter() override { initTutorial(); }
    void tutorial() override;
    void refreshSkin() override { ++themeChanges; }
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

private:
    void advance(int by);
};

#pragma once

#include <optional>
#include <string>

#include "games/sliding/rules/Sokoban.h"
#include "games/sliding/sokoban/SokobanView.h"
#include "games/sliding/view/BoughtHintCore.h"

namespace frame {
class UndoTab;
}  // namespace frame

/// The screen of Sokoban: swipes walk the hero, who pushes crates onto goals. Its hint plays a whole solution: the
/// stored one from the level's start, or the solver's from where the player stands.
class SokobanLayer : public sliding::BoughtHintCore {
public:
    SokobanLayer();
    ~SokobanLayer() override;

    /// Swipes from the middle of the board; while the tutorial runs, its steps, the undo button's included.
    std::vector<frame::ProbeStroke> solvingStrokes() const override;
    /// "cell/N" is the middle of cell N, row by row from the bottom left; "hero", "box/N" and "undo" as named.
    std::optional<Vec2> whereIs(std::string_view thing) const override;
    /// "hint" is 1 once the hint is bought, "home" counts the crates on goals, "solving" is 1 while the solver runs,
    /// "goalUnderHero" is 1 while the hero stands on a goal and "wallCorner" counts the wall's corner pieces.
    int marksShown(std::string_view kind) const override;

    const sliding::Sokoban& game() const { return *m_game; }

protected:
    void refreshSkin() override;
    void tutorial() override;
    void update(float seconds) override;

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

    Status load() override;
    void build() override;
    void show() override;
    bool solved() const override { return m_game->solved(); }
    bool undo() override;
    std::string resumeText() const override { return m_game->resumeText(m_level); }
    Status restoreResume(std::string_view text) override { return m_game->restore(text, m_level); }
    bool boardBuilt() const override { return m_board != nullptr; }
    void startHint() override;
    void onHintBought() override;
    void endMove() override;
    void celebrate() override;

private:
    enum class HintPhase { None, Pausing, Solving, Replaying, Done };

    void step(sliding::Direction direction);
    void pressUndo();
    bool undoButtonHolds(Vec2 point) const;

    void solverAnswered(bool solved, std::string letters);
    void fallBack();
    void playMoves(std::string letters);
    void playNextMove();
    void endHint(bool stuck);
    void followInterruption();

    bool tutorialAllows(std::string_view step);
    void advanceTutorial();
    std::string tutorialStep() const;
    Vec2 swipeFrom() const;

    std::optional<sliding::Sokoban> m_game;
    std::vector<std::string> m_tutorialSteps;
    sokoban::SokobanBoard* m_board = nullptr;
    frame::UndoTab* m_undoButton = nullptr;

    std::optional<Vec2> m_swipeStart;

    HintPhase m_phase = HintPhase::None;
    std::string m_replay;
    std::size_t m_replayAt = 0;
};

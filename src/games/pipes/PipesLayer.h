#pragma once

#include <optional>
#include <vector>

#include "frame/IGameBase.h"
#include "games/pipes/rules/Puzzle.h"

class PipesItem;

namespace engine {
class Sprite;
}

/// The screen of Pipes: tap a cell to turn its pieces until water of the right colour reaches every sink. It turns
/// taps into moves of a pipes::Puzzle, and lets the water run each time a turn ends.
class PipesLayer : public IGameBase {
public:
    PipesLayer();

    /// Fails, and logs why, when the level is missing or does not parse.
    bool init() override;

    /// Sets the next third of the pieces, or the rest with the third hint.
    int showHint() override;
    void runRollBack() override;
    void saveLastStr() override;
    void initLastByStr() override;

    const pipes::Puzzle& puzzle() const { return *m_puzzle; }
    /// The middle of a cell, in this node's space.
    Vec2 centreOf(int cell) const;
    /// The cell under a point of this node's space, if any.
    std::optional<int> cellAt(Vec2 point) const;
    /// Whether pieces are turning, during which taps and hints wait.
    bool isTurning() const { return m_turning; }
    const std::vector<PipesItem*>& items() const { return m_items; }

protected:
    void onEnter() override;
    void refreshSkin() override;
    void tutorial() override;
    bool onTouchBegan(const engine::Touch& touch) override;

private:
    void buildBoard();
    void buildLegend();
    void showWood();
    /// Turns these pieces on the screen to where the puzzle has them, then lets the water run.
    void turn(const std::vector<int>& pieces);
    /// Runs the water, shows what it reached, warns and saves.
    void flood();
    void showVerdict(const pipes::Flood& flood);
    void showMismatches(const std::vector<int>& sinks);
    void showMessage(engine::Node* message);
    void fadeMessage(engine::Node* message);
    /// Draws attention to the hint button once, when a message shows and no warning is open.
    void nudge();
    void markHinted();
    void rememberHints() const;
    void showUseHint();

    std::optional<pipes::Level> m_board;
    std::optional<pipes::Puzzle> m_puzzle;
    float m_cellSize = 0;
    Vec2 m_origin;
    bool m_built = false;
    bool m_turning = false;
    bool m_playerActed = false;
    bool m_skipFirstSave = true;
    bool m_triedOther = false;
    bool m_nudgeArmed = true;
    bool m_unfilledArmed = true;
    bool m_badLinkArmed = true;
    int m_matchedPairs = 0;
    bool m_showsLegend = false;

    std::vector<PipesItem*> m_items;
    std::vector<engine::Sprite*> m_cells;
    std::vector<engine::Node*> m_marks;
    engine::Node* m_frame = nullptr;
    engine::Node* m_ground = nullptr;
    engine::Node* m_wood = nullptr;
    engine::Node* m_legend = nullptr;
    engine::Node* m_unfilled = nullptr;
    engine::Node* m_badLink = nullptr;
};

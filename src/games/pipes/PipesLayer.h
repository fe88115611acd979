#pragma once

#include <optional>
#include <vector>

#include "frame/PuzzleCore.h"
#include "frame/rules/BoardGrid.h"
#include "frame/skin/WoodGround.h"
#include "games/pipes/rules/Puzzle.h"

class PipesItem;

namespace engine {
class Sprite;
}

/// The screen of Pipes: tap a cell to turn its pieces until water of the right colour reaches every sink. It turns
/// taps into moves of a pipes::Puzzle, and lets the water run each time a turn ends.
///
/// The probe names each cell "cell/N" and counts the marks "hint" (cells set by a hint), "mismatch", "legend" and
/// "wood".
class PipesLayer : public frame::PuzzleCore {
public:
    PipesLayer();

    std::vector<frame::ProbeStroke> solvingStrokes() const override;
    std::optional<Vec2> whereIs(std::string_view thing) const override;
    int marksShown(std::string_view kind) const override;

    const pipes::Puzzle& puzzle() const { return *m_puzzle; }
    /// The middle of a cell, in this node's space.
    Vec2 centreOf(int cell) const;
    /// The cell under a point of this node's space, if any.
    std::optional<int> cellAt(Vec2 point) const;

protected:
    Status load() override;
    void build() override;
    void show() override;
    bool solved() const override { return m_shownSolved; }
    std::optional<int> nextHint() const override { return m_puzzle->nextHint(); }
    void layHint(int hint) override;
    std::vector<int> hints() const override;
    bool undo() override { return m_puzzle->runRollBack().has_value(); }
    std::string position() const override { return m_puzzle->savePosition(); }
    Status restore(std::string_view text) override;
    void endMove() override;
    bool isMoving() const override { return m_turning; }
    void hinted() override { m_playerActed = true; }
    void celebrate() override;

    void refreshSkin() override;
    void tutorial() override;
    bool onTouchBegan(const engine::Touch& touch) override;

private:
    frame::BoardGrid grid() const;
    void buildBoard();
    void buildLegend();
    void buildMessages();
    void showWood();
    /// The water runs when the pieces stand where the puzzle has them: shows what it reached, warns, and notes a solve.
    void flood();
    void showVerdict(const pipes::Flood& flood);
    void warnLater(pipes::Verdict verdict);
    void showMismatches(const std::vector<int>& sinks);
    void showMessage(engine::Node* message);
    void fadeMessage(engine::Node* message);
    /// Draws attention to the hint button once, when a message shows and no warning is open.
    void nudge();
    void paintCells();

    std::optional<pipes::Level> m_board;
    std::optional<pipes::Puzzle> m_puzzle;
    float m_cellSize = 0;
    Vec2 m_origin;
    bool m_turning = false;
    bool m_playerActed = false;
    bool m_shownSolved = false;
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
    frame::WoodGround m_wood;
    engine::Node* m_legend = nullptr;
    engine::Node* m_unfilled = nullptr;
    engine::Node* m_badLink = nullptr;
};

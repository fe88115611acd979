#pragma once

#include <optional>

#include "frame/PuzzleCore.h"
#include "games/regions/rules/Chains.h"
#include "games/regions/view/ChainBoardView.h"

/// The number chain screen: straight arms are dragged from the numbers until each counts its cells and every cell is
/// covered. It turns touches into moves of regions::Chains and has a regions::ChainBoardView show them.
class ShikakuLayer_Logic : public frame::PuzzleCore {
public:
    ShikakuLayer_Logic();

    /// The pull back that a lesson waits for, then one stroke from its number over each arm that is drawn otherwise
    /// than in the answer, which takes it away, and one from the number along each arm of the answer not yet drawn.
    /// Each stroke's part is its answer group.
    std::vector<frame::ProbeStroke> solvingStrokes() const override;
    /// "cell/N" is the middle of cell N, counted row by row from the bottom left.
    std::optional<Vec2> whereIs(std::string_view thing) const override;
    /// "hint" counts the numbers that hints have drawn, "met" the numbers whose count is met.
    int marksShown(std::string_view kind) const override;

    /// Ends a lesson for good, skipped or done, and frees the board from its gates.
    void closeTutorial() override;

    const regions::Chains& chains() const { return *m_chains; }
    Vec2 centreOf(int cell) const { return m_geometry->centreOf(cell); }

protected:
    void refreshSkin() override;
    void tutorial() override;

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

    Status load() override;
    void build() override;
    void show() override;
    bool solved() const override { return m_chains->solved(); }
    std::optional<int> nextHint() const override;
    void layHint(int hint) override;
    std::vector<int> hints() const override { return m_chains->hints(); }
    bool undo() override { return false; }
    std::string position() const override;
    Status restore(std::string_view text) override;
    void endMove() override;
    bool isMoving() const override { return m_chains->current().has_value(); }
    void celebrate() override;

private:
    void lessonLifted(int number);

    std::optional<regions::ChainLevel> m_board;
    std::optional<regions::Chains> m_chains;
    std::optional<regions::ChainGeometry> m_geometry;
    std::optional<regions::ChainLesson> m_lesson;
    regions::ChainBoardView* m_view = nullptr;
};

#pragma once

#include "games/connect/view/BoardView.h"

namespace flow {

/// Columns of flat-topped hexagons in the middle of the screen.
class HexagonView : public BoardView {
public:
    HexagonView(const Puzzle& puzzle, Size screen) : BoardView(puzzle, screen, metricsFor(puzzle.board().columns())) {}

    /// A touch begins anywhere in a cell's rectangle, but moves only into the circle inside it, so that brushing a
    /// corner draws nothing. Where rectangles overlap, the nearest centre wins.
    std::optional<Target> targetAt(Vec2 point, TouchPhase phase) const override;
    Vec2 centreOf(Target target) const override;

protected:
    void buildGround() override;
    void paintGround() override;
    engine::Ref<engine::Sprite> createPiece(Piece piece, NodeId node) const override;

private:
    static Metrics metricsFor(int columns);

    engine::Node* m_lip = nullptr;
};

}  // namespace flow

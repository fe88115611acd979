#pragma once

#include "games/connect/view/BoardView.h"

namespace engine {
class NineSlice;
}

namespace flow {

/// A square grid on a card in the middle of the screen, with its bridges if it has any.
class GridView : public BoardView {
public:
    GridView(const Puzzle& puzzle, Size screen) : GridView(puzzle, screen, 0) {}

    /// The border cells reach one cell beyond the grid, so that a finger may stray.
    std::optional<Target> targetAt(Vec2 point, TouchPhase phase) const override;
    Vec2 centreOf(Target target) const override;

protected:
    /// Leaves room for a ring of `margin` cells round the grid.
    GridView(const Puzzle& puzzle, Size screen, int margin);

    void buildGround() override;
    void paintGround() override;
    engine::Ref<engine::Sprite> createPiece(Piece piece, NodeId node) const override;
    void showCrossings() override;

    Rect grid() const;

private:
    /// The stretch of path that runs over a bridge.
    struct Cover {
        NodeId half;
        engine::Sprite* shadow;
        engine::Sprite* band;
    };

    static Metrics metricsFor(int cellsAcross);
    void addBridge(NodeId half);

    engine::NineSlice* m_pBg = nullptr;
    engine::Sprite* m_wood = nullptr;
    std::vector<Cover> m_covers;
};

}  // namespace flow

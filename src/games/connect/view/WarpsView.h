#pragma once

#include <array>

#include "games/connect/view/GridView.h"

namespace flow {

/// A grid inside a ring of warp cells, through which paths leave and come back.
class WarpsView : public GridView {
public:
    WarpsView(const Puzzle& puzzle, Size screen) : GridView(puzzle, screen, 1) {}

    std::optional<Target> targetAt(Vec2 point, TouchPhase phase) const override;
    Vec2 centreOf(Target target) const override;

protected:
    void buildGround() override;
    void paintGround() override;
    void addLines(NodeId from, NodeId to, std::vector<Line>& lines) const override;
    void showCrossings() override;

private:
    /// What a warp cell shows of a path through it.
    struct Crossing {
        FloorTile floor;
        engine::Sprite* bar;
    };

    void addWarpCell(int index);

    std::vector<Crossing> m_crossings;         ///< By warp cell.
    std::array<engine::Sprite*, 4> m_masks{};  ///< By side.
};

}  // namespace flow

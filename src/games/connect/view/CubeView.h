#pragma once

#include "games/connect/view/BoardView.h"

namespace flow {

/// Three faces of a cube, seen from above one corner.
class CubeView : public BoardView {
public:
    CubeView(const Puzzle& puzzle, Size screen) : BoardView(puzzle, screen, metricsFor(puzzle.board().columns())) {}

    std::optional<Target> targetAt(Vec2 point, TouchPhase phase) const override;
    Vec2 centreOf(Target target) const override;

protected:
    void buildGround() override;
    void paintGround() override;
    engine::Ref<engine::Sprite> createPiece(Piece piece, NodeId node) const override;

    /// A step to another face bends in the middle of the edge between them.
    void addLines(NodeId from, NodeId to, std::vector<Line>& lines) const override;

private:
    struct Tile {
        Flow3dDir face;
        engine::Sprite* outline;
        engine::Sprite* surface;
    };

    static Metrics metricsFor(int size);

    /// Maps a face's columns and rows to the screen.
    Affine planeOf(Flow3dDir face) const;

    /// A picture on a cell, `scale` times its own size divided by the cells along an edge.
    engine::Ref<engine::Sprite> spriteOn(NodeId node, const char* picture, float scale) const;

    std::vector<Tile> m_tiles;
};

}  // namespace flow

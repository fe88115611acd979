#pragma once

#include <optional>
#include <vector>

#include "frame/PuzzleCore.h"
#include "games/splat/rules/Puzzle.h"

class TiltedView;

namespace engine {
class ColorRect;
class Particles;
class Sprite;
}  // namespace engine

/// The screen of the paint maze: a swipe rolls the ball until a wall stops it, and the ball paints every cell that it
/// crosses; the level is done when no floor is left bare. The board lies tilted away from the player. It turns swipes
/// into rolls of a splat::Puzzle and keeps no position to resume. A hint takes over: it wipes the paint, puts the ball
/// back and rolls the stored answer to the end.
///
/// The probe names "cell/N" and "ball", and counts the marks "hint" (1 while the hint plays), "paint" (bands of paint
/// on the board) and "painted" (cells painted).
class SplatLayer : public frame::PuzzleCore {
public:
    SplatLayer();

    std::vector<frame::ProbeStroke> solvingStrokes() const override;
    std::optional<Vec2> whereIs(std::string_view thing) const override;
    int marksShown(std::string_view kind) const override;
    Rect pictureArea() const override;
    void setBgColor(Color color) override;

    const splat::Puzzle& puzzle() const { return *m_puzzle; }
    /// Where a cell's middle shows on the screen, in this node's space.
    Vec2 shownCentreOf(int cell) const;
    /// A swipe that way, in this node's space.
    std::vector<Vec2> swipe(splat::Direction way) const;

protected:
    Status load() override;
    void build() override;
    void show() override {}
    bool solved() const override { return m_puzzle->solved(); }
    std::optional<int> nextHint() const override;
    void layHint(int hint) override;
    std::vector<int> hints() const override { return {}; }
    bool undo() override { return false; }
    std::string position() const override { return {}; }
    Status restore(std::string_view /*text*/) override { return {}; }
    void endMove() override { arrive(); }
    bool isMoving() const override { return m_rolling; }
    void celebrate() override;

    void tutorial() override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

private:
    void placeCamera();
    void buildBoard();
    Vec2 flatCentreOf(int cell) const;
    /// The flat corner of a cell, which may lie in the ring around the board.
    Vec2 flatCornerOf(int row, int column) const;
    void addCell(int group, const char* picture, Vec2 corner, Size size = {});
    void roll(splat::Direction way);
    void animate(const splat::Roll& roll, int from);
    /// Puts everything where the last roll ends.
    void arrive();
    void squash(splat::Direction way);
    /// Stops the ball's own actions and stands it whole on a point, anchored at its middle.
    void settleBall(Vec2 centre);
    void rollNextHint();
    void showTip();

    std::optional<splat::Level> m_board;
    std::optional<splat::Puzzle> m_puzzle;
    float m_cellSide = 0;
    Vec2 m_flatOrigin;
    Vec2 m_touchStart;

    bool m_rolling = false;
    bool m_hinting = false;
    int m_hintRolls = 0;
    bool m_triedOther = false;

    TiltedView* m_view = nullptr;
    engine::ColorRect* m_ground = nullptr;
    Color m_groundColour = Color::rgb(124, 124, 124);
    engine::Sprite* m_ball = nullptr;
    engine::Sprite* m_tail = nullptr;
    engine::Particles* m_flecks = nullptr;
    std::vector<engine::Sprite*> m_bands;
    engine::Sprite* m_band = nullptr;
    Vec2 m_bandGrown{1, 1};
    splat::Direction m_lastWay = splat::Direction::Up;
};

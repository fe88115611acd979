#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/scene/Node.h"
#include "games/weave/rules/Layout.h"
#include "games/weave/rules/Puzzle.h"
#include "games/weave/view/RopeDrawing.h"

namespace engine {
class Canvas;
class Sprite;
}  // namespace engine

namespace weave {

/// A rope held by the finger: the line, and where it is bent.
struct Bend {
    int line = -1;
    Vec2 at{};
};

/// Draws a rope level from its puzzle: the board, the preview of the figure, the ropes, their pegs and what a drag
/// shows. It decides nothing.
class BoardView : public engine::Node {
public:
    BoardView(const Puzzle& puzzle, const Layout& layout);

    void onEnter() override;

    /// Draws the ropes as the puzzle has them, each straight.
    void showPuzzle();
    /// The finger takes these lines: circles grow at their ends.
    void lift(const std::vector<int>& lines);
    /// Bends the held lines, moves the markers and shows the peg under the finger and the marks of a conflict.
    void bend(const std::vector<Bend>& bends, const std::vector<Vec2>& markers, std::optional<Vec2> highlight,
              const std::vector<GridSpot>& marks);
    /// The finger lets go: the circles, markers and marks go.
    void letGo();
    /// The held lines swing back from their bends and lie straight after a second; then `done`.
    void swingBack(const std::vector<Bend>& bends, std::function<void()> done);
    /// Stops a swing at once.
    void settle();
    /// Rings spread twice from the pegs at which a rope has just caught.
    void showCatches(const std::vector<Peg>& pegs);
    /// Rings spread once from the ends of the line, to point at it.
    void beckon(int line);
    void refreshSkin();

private:
    void build();
    /// Whether all beneath the ropes is kept as one picture, as it is while a rope is held.
    void keepGroundStill(bool still);
    void drawRopes();
    void placePegs();
    void drawPreview();
    void paintFixed();
    RopeLook lookOf(int rope) const;
    engine::Canvas& canvasOf(int rope) const;
    void addCircles(int line);
    /// A ring in the rope's colour that spreads and fades from the point, so many times.
    void flash(Vec2 at, int rope, int times);

    const Puzzle& m_puzzle;
    const Layout& m_layout;
    bool m_built = false;
    std::vector<Bend> m_bends;

    engine::Sprite* m_boardFrame = nullptr;
    engine::Sprite* m_boardGround = nullptr;
    engine::Sprite* m_previewFrame = nullptr;
    engine::Sprite* m_previewGround = nullptr;
    engine::Canvas* m_preview = nullptr;
    std::vector<engine::Sprite*> m_holes;
    std::vector<engine::Sprite*> m_previewDots;
    /// One for each rope, so that the answering one lies above the other.
    engine::Canvas* m_ropes[2] = {};
    engine::Canvas* m_swing = nullptr;
    engine::Node* m_pegs = nullptr;
    engine::Node* m_marks = nullptr;
    engine::Node* m_circles = nullptr;
    engine::Node* m_flashes = nullptr;
    std::vector<engine::Sprite*> m_markers;
    engine::Sprite* m_highlight = nullptr;
};

}  // namespace weave

#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"
#include "games/connect/rules/Puzzle.h"
#include "games/connect/view/FlowItem.h"

namespace engine {
class Canvas;
}

namespace flow {

/// The picture of a puzzle, and where its cells lie on the screen. It draws everything from the puzzle's paths and
/// decides no rule. A subclass gives the geometry and the ground of one kind of board.
class BoardView : public engine::Node {
public:
    enum class TouchPhase { Began, Moved };

    bool init();

    /// What a finger at a point is on.
    virtual std::optional<Target> targetAt(Vec2 point, TouchPhase phase) const = 0;
    virtual Vec2 centreOf(Target target) const = 0;

    /// Brings the picture up to date with the puzzle.
    void showPuzzle();

    /// Takes the circle in the colour being drawn to a point. It comes and goes with the stroke.
    void moveFinger(Vec2 point);

    /// Has every empty node blink under a question mark, until cleared.
    void showMarks();
    void clearMarks();

    /// Repaints the ground after a change of theme. Tiles that lie on it keep their look.
    void refreshSkin();

protected:
    enum Layer { kGround, kFloor, kMarks, kShadows, kDots, kPaths, kOverPaths, kBadges, kFinger };
    enum class Piece { Floor, Mark, Dot };

    /// Sizes in design units.
    struct Metrics {
        Size cell;
        float dotWidth = 0;  ///< Of the part of a dot that a star may cover.
        float pathRadius = 0;
        float shadowDrop = 0;
    };

    /// A stretch of path between two points.
    struct Line {
        Vec2 from;
        Vec2 to;
    };

    BoardView(const Puzzle& puzzle, Size screen, Metrics metrics);

    /// Adds what lies there before anything is drawn.
    virtual void buildGround() = 0;
    virtual void paintGround() {}

    /// A sprite in the place and shape of a cell.
    virtual engine::Ref<engine::Sprite> createPiece(Piece piece, NodeId node) const = 0;

    /// Adds the lines that show one step of a path: from centre to centre, unless overridden.
    virtual void addLines(NodeId from, NodeId to, std::vector<Line>& lines) const;

    /// Shows whatever else follows the paths.
    virtual void showCrossings() {}

    /// Adds a node that takes the colour and opacity of a skin row in every theme.
    void addThemed(const engine::Ref<engine::Node>& node, std::string_view row, Layer layer = kGround);

    const Board& board() const { return m_puzzle.board(); }
    const Paths& paths() const { return m_puzzle.paths(); }
    Color colorAt(NodeId node) const;
    /// An empty cell as it shows on the board.
    Color emptyCell() const { return m_grounds[1]; }

    const Metrics m_metrics;

private:
    FlowItem addDot(NodeId node);
    void drawPath(Colour colour);
    void showDots(Colour colour);

    /// Tints the floor under every path but the one being drawn.
    void addDiban();

    const Puzzle& m_puzzle;
    std::vector<std::pair<engine::Node*, std::string_view>> m_themed;
    std::vector<FloorTile> m_vecDiban;  ///< By node.
    std::vector<FlowItem> m_vecItems;   ///< Two for each colour.
    engine::Canvas* m_shadows = nullptr;
    engine::Canvas* m_lines = nullptr;
    engine::Node* m_marks = nullptr;
    engine::Node* m_questions = nullptr;  ///< Apart from their marks, so that no bridge hides them.
    engine::Sprite* m_pTouchCircle = nullptr;
    bool m_fingerShown = false;
    std::array<Color, 2> m_grounds;  ///< The board and a cell, which every dot and path keeps clear of.
};

}  // namespace flow

#pragma once

#include <optional>
#include <string_view>

#include "frame/PuzzleCore.h"
#include "games/connect/rules/Puzzle.h"
#include "games/connect/rules/Tutorial.h"

namespace flow {
class BoardView;
class UnfilledWarning;
struct Variant;
}  // namespace flow

/// The screen of Connect: join each pair of dots and use every cell. It turns touches into moves of a flow::Puzzle
/// and has a flow::BoardView show the result. By itself it plays the square board.
class FlowLayer : public frame::PuzzleCore {
public:
    explicit FlowLayer(flow::BoardKind kind = flow::BoardKind::Square);
    ~FlowLayer() override;

    void closeTutorial() override;

    /// Each path of the answer that is not drawn, in the order of the lessons, as a player would draw it.
    std::vector<frame::ProbeStroke> solvingStrokes() const override;
    /// "cell/N" is a node, "warp/N" a warp cell.
    std::optional<Vec2> whereIs(std::string_view thing) const override;
    /// "hint" counts stars, "unfilled" the marks on empty cells, "warp" the bars of paths through warp cells and "wood"
    /// the grounds of wood.
    int marksShown(std::string_view kind) const override;

    const flow::Puzzle& puzzle() const { return *m_puzzle; }

protected:
    void refreshSkin() override;
    void tutorial() override;

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

    Status load() override;
    void build() override;
    void show() override;
    bool solved() const override { return m_puzzle->paths().solved(); }
    std::optional<int> nextHint() const override { return m_puzzle->nextHint(); }
    void layHint(int hint) override { m_puzzle->layHint(hint); }
    std::vector<int> hints() const override { return m_puzzle->hints(); }
    bool undo() override { return m_puzzle->runRollBack(); }
    std::string position() const override { return m_puzzle->save(); }
    Status restore(std::string_view text) override { return m_puzzle->restore(text); }
    void endMove() override { endStroke(); }
    void hinted() override;
    void celebrate() override;

private:
    /// False, with the refusal sound and the lesson shown again, for a touch where the lesson does not begin.
    bool tutorialAllowsStart(flow::Target touched);
    /// The one line of text that goes with a lesson.
    std::string_view lessonLine(const flow::Lesson& lesson) const;
    /// Tells the player that a stroke was not the lesson, and shows the lesson again.
    void refuseStroke();
    void endStroke();
    void play(flow::Tone tone) const;
    Vec2 worldOf(flow::Target target) const;

    const flow::Variant& m_variant;
    std::optional<flow::Puzzle> m_puzzle;
    std::optional<flow::Tutorial> m_tutorial;  ///< While it runs.
    flow::BoardView* m_view = nullptr;
    flow::UnfilledWarning* m_warning = nullptr;
};

/// Two paths may cross on a bridge, and neither can turn there.
class FlowLayer_Bridge : public FlowLayer {
public:
    FlowLayer_Bridge() : FlowLayer(flow::BoardKind::Bridge) {}
};

/// Every cell has six neighbours.
class FlowLayer_Hexagon : public FlowLayer {
public:
    FlowLayer_Hexagon() : FlowLayer(flow::BoardKind::Hexagon) {}
};

/// Paths run over three faces of a cube.
class FlowLayer_3d : public FlowLayer {
public:
    FlowLayer_3d() : FlowLayer(flow::BoardKind::Cube) {}
};

/// A path may leave the board on one side and come back on the other.
class FlowLayer_Warps : public FlowLayer {
public:
    FlowLayer_Warps() : FlowLayer(flow::BoardKind::Warps) {}
};

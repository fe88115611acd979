#pragma once

#include <optional>

#include "frame/IGameBase.h"
#include "games/connect/rules/Puzzle.h"
#include "games/connect/rules/Tutorial.h"

namespace flow {
class BoardView;
class UnfilledWarning;
struct Variant;
}  // namespace flow

/// The screen of Connect: join each pair of dots and use every cell. It turns touches into moves of a flow::Puzzle
/// and has a flow::BoardView show the result. By itself it plays the square board.
class FlowLayer : public IGameBase {
public:
    explicit FlowLayer(flow::BoardKind kind = flow::BoardKind::Square);
    ~FlowLayer() override;

    /// Fails, and logs why, when the level is missing or does not parse.
    bool init() override;

    /// Lays and locks the first path of the answer that is not drawn.
    int showHint() override;
    void runRollBack() override;
    void saveLastStr() override;
    void initLastByStr() override;
    void closeTutorial() override;

    const flow::Puzzle& puzzle() const { return *m_puzzle; }
    /// There from the moment the screen is in the scene.
    const flow::BoardView& view() const { return *m_view; }

protected:
    void onEnter() override;
    void refreshSkin() override;
    void tutorial() override;

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

private:
    /// Lays again the hints that were bought before a replay.
    void showUseHint();
    bool tutorialAllowsStart(flow::Target touched) const;
    void endStroke();
    void checkSuccess();
    void play(flow::Tone tone) const;

    const flow::Variant& m_variant;
    const bool m_teaches;  ///< This is a tutorial's level, whether or not that has been skipped.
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

#pragma once

#include <optional>
#include <vector>

#include "frame/PuzzleCore.h"
#include "games/weave/rules/Layout.h"
#include "games/weave/rules/Puzzle.h"

namespace frame {
class UndoTab;
}

namespace weave {
class BoardView;
struct Bend;
}  // namespace weave

/// The rope game: pull a segment of the rope over a peg until the rope matches the figure above the board. It turns
/// touches into moves of a weave::Puzzle and has a weave::BoardView show them. By itself it plays one rope.
///
/// Its hint restarts the level and guides through the answer; the guidance is the puzzle's, so it is saved with the
/// position and goes on after a restart.
///
/// The probe names "peg/ID" (a grid point by id), "segment/I" (the middle of the I-th segment) and "undo", and counts
/// the marks "crossing" and "peg".
class WeaveLayer : public frame::PuzzleCore {
public:
    explicit WeaveLayer(weave::Variant variant = weave::Variant::Plain);

    void closeTutorial() override;

    std::vector<frame::ProbeStroke> solvingStrokes() const override;
    std::optional<Vec2> whereIs(std::string_view thing) const override;
    int marksShown(std::string_view kind) const override;
    /// The board and its frame, without the preview above it.
    Rect pictureArea() const override;

    const weave::Puzzle& puzzle() const { return *m_puzzle; }
    const weave::Layout& layout() const { return *m_layout; }
    /// Where the undo button shows, in this node's space.
    Vec2 undoButtonCentre() const;
    /// Where a touch lies near no segment, so that a double tap there changes ropes.
    Vec2 clearSpot() const { return {m_layout->boardCenter().x - 340, m_layout->previewCenter().y}; }

protected:
    void update(float seconds) override;
    void refreshSkin() override;
    void tutorial() override;

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;

    Status load() override;
    void build() override;
    void show() override;
    bool solved() const override { return m_puzzle->solved(); }
    std::optional<int> nextHint() const override;
    void layHint(int hint) override;
    std::vector<int> hints() const override;
    /// Ends a drag first, unchanged.
    bool undo() override;
    std::string position() const override { return m_puzzle->resume(); }
    Status restore(std::string_view text) override { return m_puzzle->restore(text); }
    void endMove() override;
    void celebrate() override;

private:
    void addUndoButton();
    /// Whether a second touch within the window changes the answering rope; it is then not taken.
    bool tapSwitches();
    void switchRope();
    std::vector<weave::Bend> bendsAt(Vec2 point) const;
    std::vector<int> heldLines() const;
    /// Lets the held rope swing back, unchanged.
    void swingBack(Vec2 from);
    /// Shows the hand for the guided step, for a lesson or a hint.
    void guide();
    /// The line above the board says that a rope catches on a peg that it passes.
    void tellOfCatching();
    /// A touch on the mirror rope, which only follows: the player's rope that it mirrors is pointed at, and a tip
    /// says so.
    void pointToTheMovingRope(Vec2 point);

    const weave::Variant m_variant;
    std::optional<weave::Puzzle> m_puzzle;
    std::optional<weave::Layout> m_layout;
    weave::BoardView* m_view = nullptr;
    frame::UndoTab* m_undoButton = nullptr;

    /// Off while a released rope swings back.
    bool m_ready = true;
    int m_held = -1;
    int m_hover = -1;
    Vec2 m_fingerAt{};

    /// A second touch before the clock wraps switches ropes; the clock runs from the start and no touch resets it.
    float m_tapClock = 0;
    bool m_tapped = false;
};

/// A second rope mirrors the first across the middle row.
class WeaveLayer_Mirror : public WeaveLayer {
public:
    WeaveLayer_Mirror() : WeaveLayer(weave::Variant::Mirror) {}
};

/// Two ropes; a double tap changes the one that answers.
class WeaveLayer_Two : public WeaveLayer {
public:
    WeaveLayer_Two() : WeaveLayer(weave::Variant::Two) {}
};

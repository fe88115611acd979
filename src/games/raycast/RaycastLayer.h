#pragma once

#include <optional>
#include <vector>

#include "base/Carry.h"
#include "frame/PuzzleCore.h"
#include "frame/skin/WoodGround.h"
#include "games/raycast/rules/Puzzle.h"

class RaycastBg;
class RaycastCircle;
class RaycastItem;

namespace engine {
class ClipStencil;
class Label;
class Sprite;
}  // namespace engine

/// The screen of the laser game: drag blocks between cells until the rays touch every target. It turns drags into
/// moves of a raycast::Puzzle, and draws the rays that raycast::trace finds.
///
/// The probe names "cell/N" and "block/N", and counts the marks "hint" (stars), "lit" (targets), "preview" (cells
/// under a dragged block), "lesson" (the cell that the lesson asks for), "note" and "wood".
class RaycastLayer : public frame::PuzzleCore {
public:
    RaycastLayer();

    std::vector<frame::ProbeStroke> solvingStrokes() const override;
    std::optional<Vec2> whereIs(std::string_view thing) const override;
    int marksShown(std::string_view kind) const override;

    const raycast::Puzzle& puzzle() const { return *m_puzzle; }
    /// The middle of a cell, in this node's space.
    Vec2 centreOf(int cell) const;
    /// The cell under a point of this node's space, if it is one of the board.
    std::optional<int> cellAt(Vec2 point) const;
    /// Where a finger that took a block by its middle lets go to drop it on a cell.
    Vec2 dropPointFor(int cell) const;

protected:
    Status load() override;
    void build() override;
    void show() override;
    bool solved() const override { return m_puzzle->solved(); }
    std::optional<int> nextHint() const override;
    void layHint(int hint) override;
    std::vector<int> hints() const override;
    bool undo() override { return false; }
    std::string position() const override { return m_puzzle->savePosition(); }
    Status restore(std::string_view text) override { return m_puzzle->restorePosition(text); }
    void endMove() override;
    bool isMoving() const override { return m_held.has_value(); }
    void celebrate() override;

    void refreshSkin() override;
    void tutorial() override;
    void closeTutorial() override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;

private:
    void buildBoard();
    void buildNote();
    /// Lays the note and its card under the board's ground, or under the wood's frame.
    void placeNoteUnderBoard();
    void showWood();
    void drawRays(const raycast::Trace& traced);
    void addHalo(const raycast::Halo& halo);
    void showStars();
    void showPreview(std::optional<int> cell);
    /// The lesson's cell blinks, but not while a block is carried: then only the cell that it would land in is lit.
    void markLessonCell(bool shown);
    /// Takes the dragged block away from the finger; it has not moved.
    void letGo();
    /// The block stays on its cell, and its picture that the finger carried glides back to it.
    void sendBackCarried(int block);
    Vec2 toBoard(raycast::Point point) const { return m_origin + Vec2(point.x, point.y); }

    std::optional<raycast::Level> m_board;
    std::optional<raycast::Puzzle> m_puzzle;
    Vec2 m_origin;
    std::optional<int> m_held;
    /// How the picture of the held block follows the finger.
    std::optional<Carry> m_carry;
    std::optional<int> m_tutorialCell;
    int m_litCount = 0;
    bool m_triedOther = false;

    engine::Node* m_ground = nullptr;
    frame::WoodGround m_wood;
    engine::ClipStencil* m_rayClip = nullptr;
    engine::Node* m_rays = nullptr;
    engine::Node* m_stars = nullptr;
    engine::Node* m_note = nullptr;
    engine::Label* m_noteWords = nullptr;
    engine::Sprite* m_dragImage = nullptr;
    std::vector<RaycastBg*> m_cells;
    std::vector<RaycastItem*> m_blocks;
    std::vector<RaycastCircle*> m_targets;
};

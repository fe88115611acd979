#pragma once

#include <optional>
#include <vector>

#include "frame/PuzzleCore.h"
#include "frame/skin/WoodGround.h"
#include "games/box/rules/Puzzle.h"

class BoxItem;

namespace engine {
class Canvas;
class Label;
class Sprite;
}  // namespace engine

/// The box game: swipe a box to swap it with its neighbour, or sideways into a gap; boxes fall, and runs of three
/// of a kind vanish, until none is left within the allowance of moves. It turns swipes into moves of a box::Puzzle
/// and plays each move's cascade, beat by beat, from what the rules say happened.
///
/// Its lessons and its hint are one guided replay of the answer from the start; the guidance is the puzzle's, so a
/// hint's replay is saved with the position and goes on after a continue.
///
/// The probe names "cell/N" (the middle of a cell) and "box/N" (the box standing in cell N), and counts the marks
/// "box", "highlight" (the squares of the guided step), "noMoves" and "wood".
class BoxLayer : public frame::PuzzleCore {
public:
    BoxLayer();

    void closeTutorial() override;

    std::vector<frame::ProbeStroke> solvingStrokes() const override;
    std::optional<Vec2> whereIs(std::string_view thing) const override;
    int marksShown(std::string_view kind) const override;
    Rect pictureArea() const override;
    /// The solved grid is empty: the picture shows the level as it started.
    engine::Node& pictureSource() override;

    const box::Puzzle& puzzle() const { return *m_puzzle; }
    /// The bottom-left corner of a cell, in this node's space. Rows overlap by 7.5.
    Vec2 cornerOf(int cell) const;
    Vec2 centreOf(int cell) const;
    /// The box that a touch at the point meets: where rows overlap, the lower row is in front.
    std::optional<int> boxAt(Vec2 point) const;

protected:
    Status load() override;
    void build() override;
    void show() override;
    bool solved() const override { return m_puzzle->solved() && !m_playing; }
    std::optional<int> nextHint() const override;
    void layHint(int hint) override;
    std::vector<int> hints() const override;
    bool undo() override { return false; }
    std::string position() const override { return m_puzzle->resume(); }
    Status restore(std::string_view text) override { return m_puzzle->restore(text); }
    void endMove() override { m_touchedBox = -1; }
    bool isMoving() const override { return m_playing; }
    void celebrate() override;

    void refreshSkin() override;
    void tutorial() override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

private:
    void buildLabels();
    void buildBoxes();
    /// A box of the board at its cell, on `parent`.
    BoxItem* addBox(engine::Node& parent, const box::Board& board, std::size_t box) const;
    void drawLines(engine::Canvas& lines) const;
    Rect woodArea() const;
    void showWood();
    void showCounter();
    /// Plays the beats of a cascade from `phase` on, then lets touches in again.
    void playPhase(const box::Cascade& cascade, std::size_t phase);
    void endCascade();
    void burst(int kind, int cell);
    /// Shows the guided step with the hand and the two squares.
    void guide();
    void warnIfLost();

    std::optional<box::Puzzle> m_puzzle;
    Vec2 m_origin;
    /// By place in the board's list; null once the box has gone.
    std::vector<BoxItem*> m_boxes;
    bool m_playing = false;
    bool m_warned = false;
    bool m_triedOther = false;
    /// The box that the finger came down on, by place in the list, and where.
    int m_touchedBox = -1;
    /// Whether the touched box has leaned where it may not go in this touch.
    bool m_leaned = false;
    Vec2 m_touchStart;

    engine::Canvas* m_lines = nullptr;
    engine::Label* m_counter = nullptr;
    engine::Label* m_turn = nullptr;
    engine::Label* m_noMoves = nullptr;
    frame::WoodGround m_wood;
    /// The start of the level, drawn for the picture once the board is clear.
    engine::Ref<engine::Node> m_startPicture;
    engine::Sprite* m_highlights[2] = {nullptr, nullptr};
};

#pragma once

#include "engine/graphics/Label.h"
#include "engine/graphics/Sprite.h"
#include "games/sudoku/rules/Puzzle.h"

/// How a cell stands out from the board.
enum class CellHighlight { Plain, Selected, Around, Hint };

/// What one cell shows; the screen works it out from the rules.
struct CellLook {
    int number = 0;
    sudoku::NumberState state = sudoku::NumberState::Empty;
    bool given = false;
    CellHighlight highlight = CellHighlight::Plain;
};

/// One cell of the board: a node as large as the cell, its bottom left corner on the cell's, with its ground and its
/// number in the colours of the skin rows. Under the wood skin it is a wooden tile with a carved number.
class SudokuItem : public engine::Node {
public:
    explicit SudokuItem(float side);
    bool init();

    void show(const CellLook& look);
    const CellLook& look() const { return m_look; }
    /// Rereads the skin rows and switches to or from wood.
    void refreshSkin();

private:
    float m_side;
    CellLook m_look;
    bool m_wood = false;
    engine::Sprite* m_ground = nullptr;
    engine::Sprite* m_overlay = nullptr;
    engine::Label* m_carving = nullptr;
    engine::Label* m_number = nullptr;
};

/// One of the nine number keys: a node `side` square, its bottom left corner on its place. Under the wood skin it is a
/// smaller wooden tile that grows while pressed.
class SudokuTouchItem : public engine::Node {
public:
    SudokuTouchItem(int digit, float side);
    bool init();

    int digit() const { return m_digit; }
    void setPressed(bool pressed);
    bool isPressed() const { return m_pressed; }
    void refreshSkin();
    /// The side of the square that the key stands in, which is smaller under the wood skin.
    float side() const { return m_wood ? m_side * kWoodShare : m_side; }
    /// Whether a point of the parent's space is on the key: on its circle, or on the wooden tile within the square
    /// it was turned from.
    bool holds(Vec2 point) const;
    /// The middle of the key, turned with it, in the parent's space.
    Vec2 centre() const { return transform().apply(Vec2(side() / 2)); }

    /// A wooden tile is narrower than the step of 110 between the scattered tiles, so that turned by up to five
    /// degrees each still stands apart from its neighbours.
    static constexpr float kWoodShare = 96.0f / 184;
    /// The round key's circle, with its lip, as a share of its square's side. The keys' squares overlap, their circles
    /// do not.
    static constexpr float kRoundShare = 68.0f / 184;

private:
    int m_digit;
    float m_side;
    bool m_pressed = false;
    bool m_wood = false;
    engine::Sprite* m_ground = nullptr;
    engine::Label* m_carving = nullptr;
    engine::Label* m_number = nullptr;
};

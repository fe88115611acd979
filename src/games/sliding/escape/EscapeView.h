#pragma once

#include <vector>

#include "engine/graphics/Sprite.h"
#include "games/sliding/rules/Escape.h"

namespace escape {

/// Where the board lies: a square of 805 in the middle, whose cells are a whole number of units.
struct BoardGeometry {
    Vec2 origin;
    float cell = 0;
    int side = 0;

    Vec2 corner(int row, int column) const { return origin + Vec2(column, row) * cell; }
    Vec2 cornerOf(const sliding::Block& block) const { return corner(block.row, block.column); }
    Size sizeOf(const sliding::Block& block) const {
        return block.horizontal ? Size{cell * block.length, cell} : Size{cell, cell * block.length};
    }
    Vec2 centreOf(const sliding::Block& block) const {
        const Size size = sizeOf(block);
        return cornerOf(block) + Vec2(size.width / 2, size.height / 2);
    }
};

BoardGeometry geometryOf(int side, Size visible);

/// One block: its body, and on the key its circles, on the others two end arrows; and the arrows of a hint.
class UnblockItem : public engine::Node {
public:
    UnblockItem(const sliding::Block& block, float cell);

    /// Points the way that a hint wants the block to slide, again and again.
    void showHintUI(bool forward);
    void hideHintUI();
    void refreshSkin();

    const engine::Sprite& body() const { return *m_body; }
    /// The end arrows of an ordinary block, or the circles of the key.
    const std::vector<engine::Sprite*>& ends() const { return m_ends; }
    /// The skin row of the body's picture; none for a block of a length that has no picture.
    const char* bodyRow() const;

private:
    sliding::Block m_block;
    float m_cell;
    engine::Sprite* m_body = nullptr;
    std::vector<engine::Sprite*> m_ends;
    engine::Sprite* m_arrowBack = nullptr;
    engine::Sprite* m_arrowForward = nullptr;
};

/// The board: its ground, frame and exit, the blocks, and the markers of a hint's target.
class EscapeBoard : public engine::Node {
public:
    EscapeBoard(const sliding::Escape& game, BoardGeometry geometry);

    /// Puts every block on its cell, or glides it there.
    void show(bool animated);
    /// Moves one block off its cell along its line, by a distance that the rules allow.
    void drag(int block, float offset);
    /// The key leaves under the right-hand strip; then `done`.
    void leave(std::function<void()> done);
    /// Frames the place where a block must come to rest, or hides the markers.
    void markTarget(const sliding::Block* block);
    UnblockItem& item(int block) { return *m_items[block]; }
    const UnblockItem& item(int block) const { return *m_items[block]; }
    void refreshSkin();

    const BoardGeometry& geometry() const { return m_geometry; }

private:
    const sliding::Escape& m_game;
    BoardGeometry m_geometry;
    std::vector<UnblockItem*> m_items;
    std::vector<std::pair<engine::Node*, const char*>> m_painted;
    engine::Sprite* m_markLow = nullptr;
    engine::Sprite* m_markHigh = nullptr;
};

}  // namespace escape

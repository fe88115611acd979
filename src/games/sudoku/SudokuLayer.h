#pragma once

#include <optional>
#include <vector>

#include "frame/PuzzleCore.h"
#include "frame/rules/BoardGrid.h"
#include "games/sudoku/rules/Puzzle.h"

class SudokuItem;
class SudokuTouchItem;

namespace engine {
class Canvas;
class Sprite;
}  // namespace engine

/// The screen of sudoku: tap a cell to select it and a key to write its number. It turns taps into moves of a
/// sudoku::Puzzle and shows conflicts, the selected cell's row, column and block, and the blocks that hints filled.
///
/// The probe names "cell/N" (0 to 80, from the bottom left) and "key/N" (1 to 9), and counts the marks "hint" (cells
/// that hints filled), "conflict" (numbers that repeat), "selected" and "wood" (the pieces of the wood board).
class SudokuLayer : public frame::PuzzleCore {
public:
    SudokuLayer();

    std::vector<frame::ProbeStroke> solvingStrokes() const override;
    std::optional<Vec2> whereIs(std::string_view thing) const override;
    int marksShown(std::string_view kind) const override;
    Rect pictureArea() const override;

    const sudoku::Puzzle& puzzle() const { return *m_puzzle; }
    /// The middle of a cell and of a key, in this node's space.
    Vec2 centreOf(int cell) const;
    Vec2 keyCentre(int digit) const;

protected:
    Status load() override;
    void build() override;
    void show() override;
    bool solved() const override { return m_puzzle->solved(); }
    std::optional<int> nextHint() const override { return m_puzzle->nextHint(); }
    void layHint(int block) override { m_puzzle->layBlock(block); }
    std::vector<int> hints() const override { return m_puzzle->hintedBlocks(); }
    bool undo() override { return false; }
    std::string position() const override;
    Status restore(std::string_view text) override;
    void endMove() override;
    void celebrate() override;

    void refreshSkin() override;
    void tutorial() override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

private:
    void placeBoard();
    frame::BoardGrid grid() const;
    std::optional<int> cellAt(Vec2 point) const;
    SudokuTouchItem* keyAt(Vec2 point) const;
    void tapCell(int cell);
    /// Whether the cell is one of the lesson's whose number is not yet written; they may come in either order.
    bool lessonWants(int cell) const;
    /// The lesson's cell that the hand shows: the one selected, else the first left.
    std::optional<int> lessonCell() const;
    void pressKey(SudokuTouchItem& key);
    void drawLines();
    void showWood();
    void placeKeys();
    void showTip(const char* key);

    std::optional<sudoku::Level> m_board;
    std::optional<sudoku::Puzzle> m_puzzle;
    float m_scale = 1;
    float m_boardSide = 0;
    float m_keySide = 0;
    float m_cellSide = 0;
    float m_keysBottom = 0;
    Vec2 m_origin;
    SudokuTouchItem* m_pressed = nullptr;

    std::vector<SudokuItem*> m_cells;
    std::vector<SudokuTouchItem*> m_keys;
    engine::Node* m_frame = nullptr;
    engine::Canvas* m_thinLines = nullptr;
    engine::Canvas* m_thickLines = nullptr;
    std::vector<engine::Sprite*> m_wood;
};

/*
 * Remembers a level id and a cell size for each puzzle family in one array indexed by the enum.
 * The general accessors take a family, and the named ones forward to them with the family filled
 * in, so both routes read and write the same entry. A setter overwrites what was there, and
 * nothing here clears an entry again. Level and size are independent: setting a new level leaves
 * the previous cell size in place until a screen sets its own.
 */
#pragma once

#include <array>

#include "base/Geometry.h"

/// The puzzles that share one level number and cell size; the variants of a puzzle are one family.
enum class PuzzleFamily {
    // The enumerators carry no explicit values, so their position is their array index: Unroll is
    // 0, Flow 1, Block 2. Reordering them moves the entries consistently within a build, but would
    // change the meaning of a number saved elsewhere.
    Unroll,
    Flow,
    Block,
    Unblock,
    Tangram,
    Pipes,
    Bridge,
    Shikaku,
    Hue,
    Fill,
    Sokoban,
    Sudoku,
    Unicursal,
    Box,
    Raycast,
    Weave,
    Folding,
    // The last real family, at index 17, which makes Count 18. Count sizes the array below and the
    // one in FamilySlots, so a new family goes before it and both arrays grow by themselves.
    Splat,
    Count
};

/// For each family, the level that its next screen will show and the cell size that its screen laid out.
class PuzzleLevels {
public:
    /// The level id within the family's level table.
    int level(PuzzleFamily family) const { return m_families[index(family)].level; }
    // Stores the id unchecked. The caller must know that it exists in the family's table, and
    // since entries start at 0, an unset level cannot be told from level id 0.
    void setLevel(PuzzleFamily family, int id) { m_families[index(family)].level = id; }
    /// The size of one cell, in design units.
    Size itemSize(PuzzleFamily family) const { return m_families[index(family)].itemSize; }
    // One size serves all variants of a family, so the last screen to lay out its cells decides
    // what later readers get.
    void setItemSize(PuzzleFamily family, Size size) { m_families[index(family)].itemSize = size; }

    // The same, by name.
    int getUnrollLevel() const { return level(PuzzleFamily::Unroll); }
    // Equivalent to setLevel with the family given: after setUnrollLevel(12),
    // level(PuzzleFamily::Unroll) answers 12.
    void setUnrollLevel(int id) { setLevel(PuzzleFamily::Unroll, id); }
    Size getUnRollItemSize() const { return itemSize(PuzzleFamily::Unroll); }
    // The size accessors of this family are spelled UnRoll, while its level accessors are spelled
    // Unroll.
    void setUnRollItemSize(Size size) { setItemSize(PuzzleFamily::Unroll, size); }
    int getFlowLevel() const { return level(PuzzleFamily::Flow); }
    void setFlowLevel(int id) { setLevel(PuzzleFamily::Flow, id); }
    Size getFlowItemSize() const { return itemSize(PuzzleFamily::Flow); }
    void setFlowItemSize(Size size) { setItemSize(PuzzleFamily::Flow, size); }
    int getBlockLevel() const { return level(PuzzleFamily::Block); }
    void setBlockLevel(int id) { setLevel(PuzzleFamily::Block, id); }
    Size getBlockItemSize() const { return itemSize(PuzzleFamily::Block); }
    void setBlockItemSize(Size size) { setItemSize(PuzzleFamily::Block, size); }
    int getUnblockLevel() const { return level(PuzzleFamily::Unblock); }
    void setUnblockLevel(int id) { setLevel(PuzzleFamily::Unblock, id); }
    Size getUnblockItemSize() const { return itemSize(PuzzleFamily::Unblock); }
    void setUnblockItemSize(Size size) { setItemSize(PuzzleFamily::Unblock, size); }
    int getTangramLevel() const { return level(PuzzleFamily::Tangram); }
    void setTangramLevel(int id) { setLevel(PuzzleFamily::Tangram, id); }
    Size getTangramItemSize() const { return itemSize(PuzzleFamily::Tangram); }
    void setTangramItemSize(Size size) { setItemSize(PuzzleFamily::Tangram, size); }
    int getPipesLevel() const { return level(PuzzleFamily::Pipes); }
    void setPipesLevel(int id) { setLevel(PuzzleFamily::Pipes, id); }
    Size getPipesItemSize() const { return itemSize(PuzzleFamily::Pipes); }
    void setPipesItemSize(Size size) { setItemSize(PuzzleFamily::Pipes, size); }
    int getBridgeLevel() const { return level(PuzzleFamily::Bridge); }
    void setBridgeLevel(int id) { setLevel(PuzzleFamily::Bridge, id); }
    // For Bridge and Shikaku the named size accessors leave out "Item", but they reach the same
    // cell size as the others.
    Size getBridgeSize() const { return itemSize(PuzzleFamily::Bridge); }
    void setBridgeSize(Size size) { setItemSize(PuzzleFamily::Bridge, size); }
    int getShikakuLevel() const { return level(PuzzleFamily::Shikaku); }
    void setShikakuLevel(int id) { setLevel(PuzzleFamily::Shikaku, id); }
    Size getShikakuSize() const { return itemSize(PuzzleFamily::Shikaku); }
    void setShikakuSize(Size size) { setItemSize(PuzzleFamily::Shikaku, size); }
    int getHueLevel() const { return level(PuzzleFamily::Hue); }
    void setHueLevel(int id) { setLevel(PuzzleFamily::Hue, id); }
    Size getHueItemSize() const { return itemSize(PuzzleFamily::Hue); }
    void setHueItemSize(Size size) { setItemSize(PuzzleFamily::Hue, size); }
    int getFillLevel() const { return level(PuzzleFamily::Fill); }
    void setFillLevel(int id) { setLevel(PuzzleFamily::Fill, id); }
    Size getFillItemSize() const { return itemSize(PuzzleFamily::Fill); }
    void setFillItemSize(Size size) { setItemSize(PuzzleFamily::Fill, size); }
    int getSokobanLevel() const { return level(PuzzleFamily::Sokoban); }
    void setSokobanLevel(int id) { setLevel(PuzzleFamily::Sokoban, id); }
    Size getSokobanItemSize() const { return itemSize(PuzzleFamily::Sokoban); }
    void setSokobanItemSize(Size size) { setItemSize(PuzzleFamily::Sokoban, size); }
    int getSudokuLevel() const { return level(PuzzleFamily::Sudoku); }
    void setSudokuLevel(int id) { setLevel(PuzzleFamily::Sudoku, id); }
    Size getSudokuItemSize() const { return itemSize(PuzzleFamily::Sudoku); }
    void setSudokuItemSize(Size size) { setItemSize(PuzzleFamily::Sudoku, size); }
    int getUnicursalLevel() const { return level(PuzzleFamily::Unicursal); }
    void setUnicursalLevel(int id) { setLevel(PuzzleFamily::Unicursal, id); }
    Size getUnicursalItemSize() const { return itemSize(PuzzleFamily::Unicursal); }
    void setUnicursalItemSize(Size size) { setItemSize(PuzzleFamily::Unicursal, size); }
    int getBoxLevel() const { return level(PuzzleFamily::Box); }
    void setBoxLevel(int id) { setLevel(PuzzleFamily::Box, id); }
    Size getBoxItemSize() const { return itemSize(PuzzleFamily::Box); }
    void setBoxItemSize(Size size) { setItemSize(PuzzleFamily::Box, size); }
    int getRaycastLevel() const { return level(PuzzleFamily::Raycast); }
    void setRaycastLevel(int id) { setLevel(PuzzleFamily::Raycast, id); }
    Size getRaycastItemSize() const { return itemSize(PuzzleFamily::Raycast); }
    void setRaycastItemSize(Size size) { setItemSize(PuzzleFamily::Raycast, size); }
    int getWeaveLevel() const { return level(PuzzleFamily::Weave); }
    void setWeaveLevel(int id) { setLevel(PuzzleFamily::Weave, id); }
    Size getWeaveItemSize() const { return itemSize(PuzzleFamily::Weave); }
    void setWeaveItemSize(Size size) { setItemSize(PuzzleFamily::Weave, size); }
    int getFoldingLevel() const { return level(PuzzleFamily::Folding); }
    // Folding and Splat have named accessors for the level only. Their cell sizes still have
    // entries, reached through itemSize and setItemSize.
    void setFoldingLevel(int id) { setLevel(PuzzleFamily::Folding, id); }
    int getSplatLevel() const { return level(PuzzleFamily::Splat); }
    void setSplatLevel(int id) { setLevel(PuzzleFamily::Splat, id); }

private:
    // The initialisers matter: the array is declared without one of its own, so they are what
    // makes a fresh entry start at level 0 with a default Size.
    struct Family {
        int level = 0;
        Size itemSize{};
    };

    // Does no range check, and neither does the array's operator[]. Passing Count would give 18,
    // one past the last entry, so only real families may be used.
    static constexpr std::size_t index(PuzzleFamily family) { return static_cast<std::size_t>(family); }

    // The size is cast directly instead of calling index(), because a constexpr member function
    // cannot be used in a constant expression here, before the class is complete.
    std::array<Family, static_cast<std::size_t>(PuzzleFamily::Count)> m_families;
};

#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Random.h"
#include "base/Result.h"

namespace hue {

struct Rgb {
    int red = 0;
    int green = 0;
    int blue = 0;

    bool operator==(const Rgb&) const = default;
};

/// The three texts of a level row.
struct LevelRow {
    std::string_view size;     ///< Columns "x" rows.
    std::string_view corners;  ///< Bottom left, bottom right, top right, top left: red^green^blue each, "|" between.
    std::string_view fixedTiles;
};

/// A rectangle of tiles whose colours blend from four corners, so that each tile has one home.
struct Level {
    int columns = 0;
    int rows = 0;
    std::array<Rgb, 4> corners;
    /// By tile, row by row from the bottom.
    std::vector<Rgb> colours;
    std::vector<bool> fixed;
    /// The tiles that move, in order.
    std::vector<int> movable;

    /// Fails with the reason when the row does not describe a board with two tiles or more to move.
    static Result<Level> parse(const LevelRow& row);

    int tileCount() const { return columns * rows; }
    int row(int tile) const { return tile / columns; }
    int column(int tile) const { return tile % columns; }
};

/// The colours of a board from its corners, blended row by row and then column by column in single precision.
std::vector<Rgb> blend(int columns, int rows, const std::array<Rgb, 4>& corners);

/// A board in play: each movable tile rests on the home of some movable tile, and a drop swaps two of them.
class Puzzle {
public:
    /// Every tile at home. The level must outlive the puzzle.
    explicit Puzzle(const Level& level);

    const Level& level() const { return *m_level; }
    /// The home on which a tile rests.
    int cellOf(int tile) const { return m_cells[tile]; }
    /// The tile that rests on a home.
    int tileOn(int cell) const { return m_tiles[cell]; }
    bool isHome(int tile) const { return m_cells[tile] == tile; }
    bool isLocked(int tile) const { return m_locked[tile]; }
    bool solved() const;

    /// Deals the movable tiles over their homes so that at least one is away.
    void shuffle(Random& random);
    /// Whether a tile may be picked up: it moves and no hint has set it.
    bool canLift(int tile) const;
    /// Swaps the dragged tile with the tile on a cell. False, and nothing changes, when either cannot move.
    bool swap(int tile, int cell);
    /// Takes back the last swap, if no hint has set either tile since.
    bool runRollBack();

    /// The lowest row with a movable tile away from home.
    std::optional<int> nextHint() const;
    /// Brings home and locks every movable tile of the row; the finished rows below stay free.
    void layHint(int row);
    /// Lays a hint bought before the board was dealt again: every movable tile of the rows from 0 to `row` comes
    /// home and locks, since the rows below it were finished when it was bought.
    void layHintAgain(int row);
    /// The rows given as hints, in order.
    const std::vector<int>& hints() const { return m_hints; }

    /// The tile that the lesson drags, and the one that it drops it on.
    std::optional<std::pair<int, int>> lesson() const;
    /// Whether a lesson takes the swap of two tiles: one that brings either of them home, so that it is a step of an
    /// answer, in whatever order the player takes the steps.
    bool lessonTakes(int tile, int other) const;

    /// The home on which each tile rests, "^" between them, and -1 for a tile that a hint has set; then the rows
    /// given as hints, so that they come back locked and starred.
    std::string savePosition() const;
    /// Reads a saved position all or nothing: each movable tile on a different movable home, fixed ones at home,
    /// every movable tile of a hinted row set, and not already solved.
    Status restorePosition(std::string_view text);

private:
    void place(int tile, int cell);
    /// Brings home and locks the movable tiles of the rows from `lowest` to `row`, and notes `row` as given.
    void layRows(int lowest, int row);

    const Level* m_level;
    std::vector<int> m_cells;
    std::vector<int> m_tiles;
    std::vector<bool> m_locked;
    std::vector<int> m_hints;
    std::vector<std::pair<int, int>> m_swaps;
};

}  // namespace hue

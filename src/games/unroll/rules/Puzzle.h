#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "games/unroll/rules/Level.h"

namespace unroll {

/// One slide: the tile in `cell` moves one cell towards `towards`.
struct Move {
    int cell = 0;
    Side towards = Side::None;

    bool operator==(const Move&) const = default;
};

/// One tile that the ball rolls over: where it comes in and where it goes out. The begin cap has no way in, and the
/// end cap's way out is the way the ball travels on into it.
struct Roll {
    int cell = 0;
    Side in = Side::None;
    Side out = Side::None;
};

/// How far the ball gets along the track from the begin cap.
struct Walk {
    std::vector<Roll> rolls;
    bool home = false;
};

/// The lesson of level 0: two slides.
inline constexpr Move kLessonMoves[] = {{9, Side::Left}, {5, Side::Down}};

/// A board in play. The tiles keep their order; one slides at a time into an empty cell beside it.
class Puzzle {
public:
    /// The level must outlive the puzzle.
    explicit Puzzle(const Level& level);

    const Level& level() const { return *m_level; }
    int cellOf(int tile) const { return m_cells[tile]; }
    /// The tile in a cell, or -1.
    int tileAt(int cell) const { return m_tiles[cell]; }
    /// The kind in a cell now, kind::kEmpty where there is no tile.
    int kindAt(int cell) const;

    /// Whether the tile in `cell` may slide that way: it moves, and the cell there is on the board and empty.
    bool canMove(Move move) const;
    /// Slides it and remembers the slide. False, and nothing changes, when it may not.
    bool move(Move move);
    /// Slides back the last slide. False when there is none.
    bool undo();

    /// Follows the track from the begin cap as far as the tiles let the ball roll.
    Walk walk() const;
    bool solved() const { return walk().home; }

    /// The one hint shows the whole track until the next slide.
    std::optional<int> nextHint() const;
    void layHint(int hint);
    bool hintShown() const { return m_hintShown; }

    /// The row and column of each tile, "^" between them.
    std::string savePosition() const;
    /// Reads a saved position all or nothing: a cell on the board for each tile, one tile a cell, and the fixed tiles
    /// and caps where they started. It comes back without the slides that led to it and without the hint.
    Status restorePosition(std::string_view text);

    /// Places the tiles at once, for a search. `cells` holds one cell for each tile.
    void place(std::span<const int> cells);

private:
    const Level* m_level;
    std::vector<int> m_cells;
    std::vector<int> m_tiles;
    std::vector<Move> m_slides;
    bool m_hintShown = false;
};

/// What a search for slides stops at.
enum class Aim {
    /// Any board that carries the ball home.
    Home,
    /// The board that lays the level's own track.
    Track,
};

/// Slides that bring the board to what it aims at, steered towards the level's own track: the fewest for that track,
/// and no more than the fewest for any other as far as the search can tell. It gives up after `mostPositions`
/// positions. Empty when it is there already.
std::optional<std::vector<Move>> findSlides(const Puzzle& from, int mostPositions = 1'000'000, Aim aim = Aim::Home);

/// Slides home found in haste, as a player might: not the fewest, but found far sooner on a large board.
std::optional<std::vector<Move>> findSomeSlides(const Puzzle& from, int mostPositions = 1'000'000, Aim aim = Aim::Home);

}  // namespace unroll

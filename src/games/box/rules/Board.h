#pragma once

#include <optional>
#include <string>
#include <vector>

#include "games/box/rules/Level.h"

namespace box {

enum class Direction { Up, Down, Left, Right };

/// The cell next to `cell` that way, or -1 past the edge.
int neighbour(int columns, int rows, int cell, Direction direction);
/// The way from a cell to its neighbour `to`.
Direction directionOf(int columns, int from, int to);

/// A move that a swipe makes: the box in `from` swaps with the box in `to`, or slides into it when it is empty.
struct Move {
    int from = 0;
    int to = 0;
    bool swap = false;

    bool operator==(const Move&) const = default;
};

/// One box going from one cell to another.
struct Motion {
    int box = 0;  ///< Its place in the level's list.
    int from = 0;
    int to = 0;
};

/// What happens at one beat of a cascade, for the view to play in turn.
struct Phase {
    enum class Kind { Swap, Slide, Fall, Clear };
    Kind kind = Kind::Fall;
    std::vector<Motion> motions;
    /// For a clear: the boxes that vanish, in the order they go, and their cells.
    std::vector<Motion> cleared;
};

/// All that one move sets off: the move, then falls and clears until no run stands.
struct Cascade {
    std::vector<Phase> phases;
    int clears = 0;
};

/// The boxes on the board. Each keeps its place in the level's list, which decides between runs of one kind.
class Board {
public:
    struct Piece {
        int cell = -1;
        int kind = 0;
        bool alive = true;
    };

    Board() = default;
    Board(int columns, int rows, const std::vector<Box>& boxes);

    int columns() const { return m_columns; }
    int rows() const { return m_rows; }
    const std::vector<Piece>& pieces() const { return m_pieces; }
    /// The box in the cell, or -1.
    int at(int cell) const { return m_grid[cell]; }
    int kindAt(int cell) const { return m_grid[cell] < 0 ? 0 : m_pieces[m_grid[cell]].kind; }
    int count() const { return m_count; }
    bool empty() const { return m_count == 0; }

    /// The move that a swipe on the box in `cell` makes, if any: a swap with the neighbour that way, or a slide
    /// sideways into an empty cell. Boxes never go up or down into a gap.
    std::optional<Move> moveFor(int cell, Direction direction) const;
    /// Every move that changes the board, each once.
    std::vector<Move> moves() const;
    /// Plays the move and everything that follows it. A move that does not fit the board changes nothing.
    Cascade play(const Move& move);
    /// Lets floating boxes fall and clears runs until nothing changes, as after a move.
    void settle(Cascade& cascade);

    /// Whether some kind has one or two boxes left, which can never clear.
    bool stranded() const;
    /// The boxes left, as they would be listed in a level: by place in the list, and in their cells now.
    std::vector<Box> boxes() const;
    /// Kinds by cell, "." for a gap, for comparing and hashing.
    std::string picture() const;

private:
    void put(int box, int cell);
    bool fall(Cascade& cascade);
    bool clear(Cascade& cascade);

    int m_columns = 0;
    int m_rows = 0;
    int m_count = 0;
    std::vector<int> m_grid;
    std::vector<Piece> m_pieces;
};

}  // namespace box

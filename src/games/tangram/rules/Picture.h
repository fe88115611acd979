#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Result.h"

// The picture and rectangle boards: an N x N square of cells whose pieces are made of triangles with their corners on
// the cell corners. Pieces move by whole cells and never turn, so every test here is exact on whole numbers.

namespace tangram {

inline constexpr int kMostPieces = 16;    ///< The size of the colour palette.
inline constexpr int kFixedFigure = 100;  ///< A figure number from which a piece is fixed on the rectangle board.

/// A corner of the cells: column from the left, row from the bottom.
struct Corner {
    int column = 0;
    int row = 0;

    bool operator==(const Corner&) const = default;
};

using Triangle = std::array<Corner, 3>;

/// Twice the signed area of the triangle abc: positive when it turns anticlockwise.
long long turn(Corner a, Corner b, Corner c);

/// Whether the insides of two triangles share some area. Triangles that meet along an edge or at a corner do not.
bool overlap(const Triangle& a, const Triangle& b);

struct Piece {
    std::vector<Triangle> shape;  ///< Relative to the lower left corner of its bounding box.
    Corner home;                  ///< Where that corner stands in the picture.
    int width = 0;                ///< In cells.
    int height = 0;
    int figure = 0;  ///< The pattern it shows.
    bool fixed = false;
};

enum class Board {
    Picture,
    Rectangles,  ///< Pieces of figure 100 or more, or without a figure, stand fixed at home.
};

struct Level {
    int size = 0;
    std::vector<Piece> pieces;  ///< Movable pieces first.
    std::vector<int> tray;      ///< The movable pieces in the order of their tray places; also the tutorial's order.

    int movable() const { return static_cast<int>(tray.size()); }

    /// Reads a level row: the size, the pieces' triangle groups, the triangles' lattice corners, the tray order and
    /// the figures. Fails with the reason when the pieces do not tile the board exactly or the texts disagree.
    static Result<Level> parse(Board board, int size, std::string_view pieces, std::string_view triangles,
                               std::string_view tray, std::string_view figures);
};

/// Where a piece is.
enum class State {
    Tray,
    Placed,
    Hinted,  ///< At home and locked there by a hint.
    Fixed,   ///< At home from the start.
};

struct Place {
    State state = State::Tray;
    Corner at;  ///< The lower left corner of its bounding box, on the board; unused in the tray.

    bool operator==(const Place&) const = default;
};

/// What became of a drop.
enum class Drop {
    Placed,
    Overlap,   ///< It would cover part of another piece, so it went back to the tray.
    OffBoard,  ///< Dropped too far outside the board; back to the tray.
    Refused,   ///< A fixed or hinted piece, or a solved level.
};

/// A picture being put back together.
class Puzzle {
public:
    explicit Puzzle(Level level);

    const Level& level() const { return m_level; }
    int size() const { return m_level.size; }
    const Place& place(int piece) const { return m_places[piece]; }
    bool inTray(int piece) const { return m_places[piece].state == State::Tray; }
    bool solved() const { return m_solved; }

    /// Whether a finger may take the piece now.
    bool canPick(int piece) const;

    /// The slot that a drop with the piece's lower left corner at (column, row), in cells, would take: the nearest
    /// that keeps it on the board, lower on a tie. None when it hangs out by more than `margin` cells on a side.
    std::optional<Corner> slotFor(int piece, float column, float row, float margin) const;

    /// Drops the piece there, as the player lets go of it.
    Drop drop(int piece, float column, float row, float margin);
    /// Puts the piece on the slot, or back in the tray when it would overlap another piece.
    Drop put(int piece, Corner at);
    /// Sends a loose piece back to the tray.
    void toTray(int piece);

    /// Whether the piece would cover part of another piece on the board if it stood at `at`.
    bool overlapsAny(int piece, Corner at) const;

    /// Whether the piece stands where an answer puts a piece of its shape: at its own home, or at the home of another
    /// piece of the same shape that is not there itself. A lesson takes a piece laid so, in any order.
    bool standsAsInAnAnswer(int piece) const;
    /// Where a lesson shows the piece going: its home, or when another piece of its shape stands there, the home of
    /// a piece of its shape that is still free.
    Corner answerPlaceOf(int piece) const;

    /// The movable pieces that a hint may put home: not hinted and not standing at home.
    std::vector<int> hintable() const;
    /// Puts the piece home and locks it; every piece in its way goes back to the tray. False when it cannot be hinted.
    bool layHint(int piece);

    /// The resume payload after the level id: one number a movable piece, −1 in the tray, −2 hinted, else its slot.
    std::string position() const;
    /// Puts a saved payload on the board, whole, or fails with the reason and changes nothing.
    Status restore(std::string_view payload);

private:
    bool fits(int piece, Corner at) const;
    bool overlaps(int piece, Corner at, int other, Corner otherAt) const;
    void updateSolved();

    Level m_level;
    std::vector<Place> m_places;
    bool m_solved = false;
};

}  // namespace tangram

#pragma once

#include <optional>
#include <vector>

#include "games/folding/rules/Level.h"

namespace folding {

enum class Fold { Right = 1, Left = 2, Up = 3, Down = 4 };

inline constexpr Fold kFolds[] = {Fold::Right, Fold::Left, Fold::Up, Fold::Down};

/// A piece as its bounding box on the board and the cells of the box that it covers.
struct Shape {
    int left = 0;
    int bottom = 0;
    int width = 1;
    int height = 1;
    /// By row from the bottom of the box, then column.
    std::vector<bool> filled{true};

    bool at(int row, int column) const { return filled[static_cast<std::size_t>(row * width + column)]; }
    /// The board cells under it.
    std::vector<int> cells(int columns) const;
    /// The shape grown by its mirror image across the edge on that side.
    Shape folded(Fold fold) const;
    /// The board cells that the mirror image covers, which may lie off the board: then -1.
    std::vector<int> mirror(Fold fold, int columns, int rows) const;
    bool operator==(const Shape&) const = default;
};

/// The shape of a listed piece.
Shape shapeOf(const std::vector<int>& cells, int columns);

/// A fold that the rules have taken: the piece, the shape before it, and the cells that its mirror covers.
struct Folding {
    int piece = 0;
    Fold fold = Fold::Right;
    Shape before;
    std::vector<int> cells;
};

/// The board in play. A fold covers its cells the moment it is taken, so no other fold may take them while it
/// turns over.
class Puzzle {
public:
    explicit Puzzle(Level level);

    const Level& level() const { return m_level; }
    const std::vector<Shape>& pieces() const { return m_pieces; }
    bool covered(int cell) const { return m_covered[cell]; }
    /// The piece that covers the cell, or -1.
    int ownerOf(int cell) const { return m_owner[cell]; }
    bool solved() const { return (m_level.board() & ~m_coveredCells).none(); }

    /// Whether the piece may fold that way now: its mirror lands on free board cells.
    bool canFold(int piece, Fold fold) const;
    /// Takes the fold, or gives none when it is refused.
    std::optional<Folding> fold(int piece, Fold fold);

private:
    Level m_level;
    std::vector<Shape> m_pieces;
    std::vector<bool> m_covered;
    std::vector<int> m_owner;
    Cells m_coveredCells;
};

/// A shape that a piece can come to, and the folds that make it from its start.
struct Reach {
    Shape shape;
    Cells cells;
    std::vector<Fold> folds;
};

/// Every shape that the piece can fold into on the board's cells, keeping off the other pieces' starting cells;
/// the first is its start. Each with the fewest folds.
std::vector<Reach> reachable(const Level& level, int piece);

/// The covers of the board by one reachable shape of each piece, counted up to `most`.
int countCovers(const Level& level, int most = 2);

/// The folds that grow each piece into its region, piece by piece; none when a piece cannot.
std::optional<std::vector<std::pair<int, Fold>>> answerFolds(const Level& level);

/// The folds that grow the piece from where it is now into exactly `target`, keeping inside it; none when it cannot.
std::optional<std::vector<Fold>> foldsInto(const Puzzle& puzzle, int piece, const Cells& target);

/// The steps of the first level's lesson: fold right, then down.
inline constexpr Fold kLessonFolds[] = {Fold::Right, Fold::Down};

}  // namespace folding

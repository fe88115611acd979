#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/Result.h"

class Random;

/// The pieces of the two block games: shapes, their turns and the colours of their squares.
namespace minigames::blocks {

/// A colour type, 0 to 12: the colour game's squares use 0 to 3, the other game's 4 to 12.
using ColorType = int;
/// No square; also the colour type of a board cell that was built or emptied.
inline constexpr ColorType kNoSquare = 4;
inline constexpr int kColorTypes = 13;

struct Rgb {
    int r = 0, g = 0, b = 0;
};
/// The colour of each colour type.
Rgb colorOf(ColorType type);

/// A polyomino in its bounding box, rows from the top, with a colour type for each square.
struct Piece {
    /// The key of its table: a type id of the plain game (1001 to 3002, or 4001 for the T) or a shape of the colour
    /// game (1001 to 7003).
    int type = 0;
    // The plain game's description.
    int family = 0;
    int dir = 0;
    int size = 0;
    int colorNumber = 0;
    // The colour game's quarter turns, 0 to 3.
    int rotation = 0;
    /// `kSquareless` where the box has no square.
    std::vector<std::vector<ColorType>> squares;

    static constexpr ColorType kSquareless = -1;

    int rows() const { return static_cast<int>(squares.size()); }
    int cols() const { return squares.empty() ? 0 : static_cast<int>(squares.front().size()); }
    bool has(int row, int col) const { return squares[row][col] != kSquareless; }
    int squareCount() const;
};

// The plain game.

/// One row of its table of piece types.
struct PlainType {
    int family = 0;
    int weight = 0;
    int size = 0;
    int colorNumber = 0;
};
/// The nine types by id, with weights adding up to 305. The T (family 4) is made only on request.
const std::map<int, PlainType>& plainTypes();

/// A plain piece of that family, direction and size, in the colour type `colorNumber` - 1. Fails for a shape that
/// does not exist.
Result<Piece> plainPiece(int family, int dir, int size, int colorNumber);

// The colour game.

struct ColorShape {
    int weight = 0;
    /// Offered only once the best score is at least this.
    int unlockScore = 0;
    std::vector<std::vector<bool>> shape;
};
/// The 32 shapes by type; weights add up to 49 at a best of 0 and 83 from 800.
const std::map<int, ColorShape>& colorShapes();

/// The shape turned by quarter turns clockwise; any other count gives nothing.
std::vector<std::vector<bool>> rotated(const std::vector<std::vector<bool>>& shape, int quarterTurns);

/// A colour piece of that type turned `rotation` times (never the single square), with squares coloured by the
/// neighbour rules. `avoid` is `kNoSquare` for free colours, or the colour that a revive removed.
Piece colorPiece(int type, int rotation, ColorType avoid, Random& random);
/// A colour piece with given colours: the text of `colorText`, "1" to "4" for a square, "0" at a hole.
Result<Piece> colorPiece(int type, int rotation, std::string_view colorText);
/// The colour text of a colour piece, row by row.
std::string colorText(const Piece& piece);

}  // namespace minigames::blocks

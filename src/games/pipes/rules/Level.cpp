/*
 * Turns the three number texts of a level row into a board of pieces, and refuses a row whose
 * stored answer does not solve it. Parsing checks the side, reads the lists, then adds the cells
 * in ascending order, since pieces and cell kinds are appended as they come. After that it
 * collects the pieces that turn and plays the answer through a Puzzle, so a Level that parse()
 * returns has a working answer.
 */
#include "games/pipes/rules/Level.h"

#include "base/GridCells.h"
#include "base/NumberList.h"
#include "games/pipes/rules/Puzzle.h"

namespace pipes {
namespace {

constexpr int kSmallestSide = 2;
constexpr int kLargestSide = 12;
constexpr int kCrossingCode = 3;
constexpr int kDoubleElbowCode = 7;

// The openings at rotation 0, from which every other rotation is derived. An elbow is Down | Right
// = 6, and one quarter turn makes it 12, which is Down | Left.
Openings unturned(Shape shape) {
    switch (shape) {
        case Shape::Elbow: return Down | Right;
        case Shape::Straight: return Up | Down;
        case Shape::Tee: return Down | Left | Right;
        case Shape::Source:
        case Shape::Sink: return Down;
    }
    return 0;
}

/// The piece that a code other than an empty, crossing or double-elbow cell makes.
Result<Piece> pieceOf(int code) {
    Piece piece;
    // These codes equal the values of their Shape, so the cast below depends on the numbering of
    // that enum.
    if (code == 1 || code == 2 || code == 4) {
        piece.shape = static_cast<Shape>(code);
        return piece;
    }
    // The tens give the shape and the units the colour: 52 is a source of colour 2, and 64 a sink
    // that wants the mix of 1 and 2. A source takes primaries only, so 54 fails.
    const int colour = code % 10;
    if (code / 10 == 5 && colour >= 1 && colour <= 3) {
        piece.shape = Shape::Source;
    } else if (code / 10 == 6 && colour >= 1 && colour <= kMixOf13) {
        piece.shape = Shape::Sink;
    } else {
        return fail("the code {} is unknown", code);
    }
    piece.colour = colour;
    return piece;
}

Status readRotation(int value, int& rotation) {
    if (value < 0 || value > 7) return fail("the rotation {} is out of range", value);
    // Values of 4 to 7 fold onto the same quarter turns, so 6 becomes 2.
    rotation = value & 3;
    return {};
}

// Must be called once for each cell in ascending order, because `cells` grows by appending while
// `piecesOf` is indexed by `cell`. A failure can leave the level partly filled, so the caller has
// to drop it.
Status addCell(Level& level, int cell, int code, int start, int answer) {
    if (code == 0) {
        level.cells.push_back(CellKind::Empty);
        return {};
    }
    const auto add = [&](Piece piece, CellKind kind, int offset) -> Status {
        piece.cell = cell;
        piece.kind = kind;
        if (const Status read = readRotation(start, piece.start); !read) return read;
        if (const Status read = readRotation(answer, piece.answer); !read) return read;
        // The offset goes onto start and answer alike, so the two halves of a cell stay the same
        // distance apart in both. A start of 3 with offset 2 gives 5 & 3 = 1.
        piece.start = (piece.start + offset) & 3;
        piece.answer = (piece.answer + offset) & 3;
        if (!piece.turns() && piece.start != piece.answer) return fail("the fixed piece in cell {} turns", cell);
        // The size before the append is the index that the piece is about to get.
        level.piecesOf[cell].push_back(static_cast<int>(level.pieces.size()));
        level.pieces.push_back(piece);
        return {};
    };
    Status added;
    if (code == kCrossingCode) {
        level.cells.push_back(CellKind::Crossing);
        Piece straight{.shape = Shape::Straight};
        // One quarter turn lays the first straight across Left and Right, while the second stands
        // Up and Down, so the halves never share a side.
        added = add(straight, CellKind::Crossing, 1);
        if (added) added = add(straight, CellKind::Crossing, 0);
    } else if (code == kDoubleElbowCode) {
        level.cells.push_back(CellKind::DoubleElbow);
        Piece elbow{.shape = Shape::Elbow};
        // Two quarter turns give the first elbow Up | Left, the sides that the second leaves free.
        added = add(elbow, CellKind::DoubleElbow, 2);
        if (added) added = add(elbow, CellKind::DoubleElbow, 0);
    } else {
        level.cells.push_back(CellKind::Single);
        const auto piece = pieceOf(code);
        if (!piece) return piece.failure();
        added = add(*piece, CellKind::Single, 0);
    }
    return added;
}

}  // namespace

int shownColour(int primaries) {
    switch (primaries) {
        case 0: return kNoColour;
        case 1 << 1: return 1;
        case 1 << 2: return 2;
        case 1 << 3: return 3;
        case (1 << 1) | (1 << 2): return kMixOf12;
        case (1 << 2) | (1 << 3): return kMixOf23;
        case (1 << 1) | (1 << 3): return kMixOf13;
        default: return kAllPrimaries;
    }
}

Openings Piece::openings(int rotation) const {
    return turned(unturned(shape), rotation);
}

int Level::neighbour(int cell, Side towards) const {
    return cellToward(side, side, cell, towards);
}

Result<Level> Level::parse(const LevelRow& row) {
    if (row.side < kSmallestSide || row.side > kLargestSide) return fail("the side {} is out of range", row.side);
    Level level;
    level.side = row.side;
    const int count = level.cellCount();
    const auto answers = readCellNumbers(row.answers, count, "answer rotations");
    if (!answers) return answers.failure();
    const auto codes = readCellNumbers(row.codes, count, "codes");
    if (!codes) return codes.failure();
    const auto starts = readCellNumbers(row.starts, count, "start rotations");
    if (!starts) return starts.failure();

    // addCell() indexes this by cell, so it needs its full size first.
    level.piecesOf.resize(count);
    for (int cell = 0; cell < count; ++cell) {
        if (const Status added = addCell(level, cell, (*codes)[cell], (*starts)[cell], (*answers)[cell]); !added) {
            return added.failure();
        }
    }
    bool hasSource = false;
    bool hasSink = false;
    for (int piece = 0; piece < std::ssize(level.pieces); ++piece) {
        const Shape shape = level.pieces[piece].shape;
        hasSource = hasSource || shape == Shape::Source;
        hasSink = hasSink || shape == Shape::Sink;
        if (level.pieces[piece].turns()) level.turnable.push_back(piece);
    }
    // Without this check a board with no sink would count every sink as matched in flood().
    if (!hasSource || !hasSink) return fail("the board needs a source and a sink");

    Puzzle answer(level);
    answer.showAnswer();
    if (!answer.flood().solved()) return fail("the answer does not solve the board");
    return level;
}

}  // namespace pipes

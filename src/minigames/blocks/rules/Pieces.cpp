/*
 * Builds the pieces of both block games as boxes of colour types, with -1 at a hole. Plain pieces
 * are computed from family, direction and size and have one colour throughout; colour pieces come
 * from a table of drawn shapes, are turned, and then get a colour for each square. Those colours
 * are either drawn by neighbour rules, drawn around a colour to avoid, or read from a save text,
 * which `colorText` writes in the same order. Both tables are built on first use and then only
 * read, and their ascending key order decides how a weighted draw walks through them.
 */
#include "minigames/blocks/rules/Pieces.h"

#include <algorithm>
#include <array>

#include "base/Random.h"

namespace minigames::blocks {
namespace {

// Indexed by colour type. Some types share a colour, such as 3 and 5 or 0 and 9, so a type can't
// be found again from its `Rgb`.
constexpr std::array<Rgb, kColorTypes> kColors = {{{227, 119, 99},
                                                   {146, 217, 103},
                                                   {80, 201, 220},
                                                   {104, 102, 209},
                                                   {226, 104, 188},
                                                   {104, 102, 209},
                                                   {80, 201, 220},
                                                   {186, 122, 238},
                                                   {146, 217, 103},
                                                   {227, 119, 99},
                                                   {80, 189, 162},
                                                   {93, 155, 233},
                                                   {169, 146, 255}}};

using Shape = std::vector<std::vector<bool>>;

/// "11/01" as rows of squares.
Shape shapeOf(std::string_view rows) {
    // Starts with one open row, and each slash opens the next. Rows must be equally long, because
    // later code takes the width from the first.
    Shape shape(1);
    for (const char c : rows) {
        if (c == '/') {
            shape.emplace_back();
        } else {
            shape.back().push_back(c == '1');
        }
    }
    return shape;
}

// Relies on `plainPiece` for its ranges: `dir` indexes the T table without a check here. An
// unknown family leaves the shape empty.
Shape plainShape(int family, int dir, int n) {
    Shape shape;
    const auto grid = [&](int rows, int cols) { shape.assign(rows, std::vector<bool>(cols, false)); };
    switch (family) {
        case 1:
            // An odd direction lies across, an even one stands upright.
            grid(dir % 2 == 1 ? 1 : n, dir % 2 == 1 ? n : 1);
            for (auto& row : shape) std::fill(row.begin(), row.end(), true);
            break;
        case 2:
            grid(n, n);
            for (auto& row : shape) std::fill(row.begin(), row.end(), true);
            break;
        case 3:
            // One full edge row and one full edge column that share a corner: top right for
            // direction 1, then bottom right, bottom left and top left. Size 2 in direction 1
            // gives "11/01", size 3 has five squares.
            grid(n, n);
            for (int i = 0; i < n; ++i) {
                const bool top = dir == 1 || dir == 4;
                const bool right = dir == 1 || dir == 2;
                shape[top ? 0 : n - 1][i] = true;
                shape[i][right ? n - 1 : 0] = true;
            }
            break;
        case 4: {
            static const std::array<const char*, 4> kT = {"010/111", "10/11/10", "111/010", "01/11/01"};
            shape = shapeOf(kT[dir - 1]);
            break;
        }
        default: break;
    }
    return shape;
}

/// Whether colour `c` may stand at (row, col) of a box whose earlier squares are coloured as `colors` says.
bool allowed(const std::vector<std::vector<ColorType>>& colors, const std::vector<ColorType>& row, ColorType c) {
    // `colors` holds only finished rows and `row` the squares before this one, so their sizes are
    // the position being coloured.
    const int i = static_cast<int>(colors.size());
    const int j = static_cast<int>(row.size());
    if (i == 0) return true;
    const auto above = [&](int up, int col) {
        // Outside the box the answer is -1, which equals no drawn colour, so edges need no case of
        // their own.
        if (i - up < 0 || col < 0 || col >= static_cast<int>(colors[i - up].size())) return Piece::kSquareless;
        return colors[i - up][col];
    };
    // A colour that differs from the square above passes at once. If it matches, the two form a
    // pair, and the last line refuses a third neighbour to it: with 2 both above and above left,
    // another 2 would join three cells.
    if (above(1, j) != c) return true;
    const bool left = j >= 1 && row[j - 1] == c;
    return !(left || above(1, j - 1) == c || above(1, j + 1) == c || above(2, j) == c);
}

// Draws until a colour passes. The second place of a row must differ from the first, and a later
// one must not continue two equal ones. That rules out one colour and `allowed` at most the one
// above, so at least two of the four remain. The number of draws varies, which moves the generator
// on for all later pieces.
ColorType freeColor(const std::vector<std::vector<ColorType>>& colors, const std::vector<ColorType>& row,
                    Random& random) {
    const auto draw = [&] { return static_cast<ColorType>(random.next() % 4); };
    for (;;) {
        ColorType c = draw();
        const int j = static_cast<int>(row.size());
        if (j == 1) {
            while (c == row[0]) c = draw();
        } else if (j >= 2 && row[j - 1] == row[j - 2]) {
            while (c == row[j - 1]) c = draw();
        }
        if (allowed(colors, row, c)) return c;
    }
}

// Colours the three shapes that a revive deals. The two squares of 2001 may match each other, but
// those of 3001 must also differ from the one before in the same row. Avoiding 2, its first square
// takes 0, 1 or 3; after a 0, the next takes 1 or 3.
ColorType avoidingColor(int type, const std::vector<ColorType>& row, ColorType avoid, Random& random) {
    const auto draw = [&] { return static_cast<ColorType>(random.next() % 4); };
    if (type == 1001 || type == 2001) {
        ColorType c = draw();
        while (c == avoid) c = draw();
        return c;
    }
    if (type == 3001) {
        // At the start of a row `avoid` stands in, which adds no further limit. A hole before the
        // square is -1 and matches no draw.
        const ColorType last = row.empty() ? avoid : row.back();
        ColorType c = draw();
        while (c == avoid || c == last) c = draw();
        return c;
    }
    return avoid;
}

}  // namespace

Rgb colorOf(ColorType type) {
    // Types out of range, the -1 of a hole included, give black.
    return type >= 0 && type < kColorTypes ? kColors[type] : Rgb{};
}

int Piece::squareCount() const {
    int count = 0;
    for (const auto& row : squares)
        count += static_cast<int>(std::count_if(row.begin(), row.end(), [](ColorType c) { return c != kSquareless; }));
    return count;
}

const std::map<int, PlainType>& plainTypes() {
    // Each row is family, weight, size and colour number. Each type has its own colour number, 5
    // to 13, which lets a restored piece be checked against its row.
    static const std::map<int, PlainType> kTypes = {
        {1001, {1, 20, 1, 5}},  {1002, {1, 50, 2, 6}},  {1003, {1, 60, 3, 7}},
        {1004, {1, 50, 4, 8}},  {1005, {1, 20, 5, 9}},  {2001, {2, 30, 2, 10}},
        {2002, {2, 10, 3, 11}}, {3001, {3, 40, 2, 12}}, {3002, {3, 25, 3, 13}},
    };
    return kTypes;
}

// Checks ranges only, so it also builds pieces that the table lacks, such as family 3 at size 5. A
// caller that needs a dealt type has to compare with `plainTypes`.
Result<Piece> plainPiece(int family, int dir, int size, int colorNumber) {
    if (family < 1 || family > 4 || dir < 1 || dir > 4 || size < 1 || size > 5) {
        return fail("no piece of family {}, direction {} and size {}", family, dir, size);
    }
    if (colorNumber < 1 || colorNumber > kColorTypes) return fail("no colour number {}", colorNumber);
    // The T is always three long, whatever valid size was asked for.
    const int n = family == 4 ? 3 : size;
    const Shape shape = plainShape(family, dir, n);
    Piece piece{.family = family, .dir = dir, .size = n, .colorNumber = colorNumber};
    // Gives the table's id: bars count from size 1, so size 3 is 1003, while families 2 and 3
    // count from size 2, so a square of size 2 is 2001.
    piece.type = family * 1000 + (family == 4 ? 1 : n - (family == 1 ? 0 : 1));
    for (const auto& row : shape) {
        auto& squares = piece.squares.emplace_back();
        for (const bool square : row) squares.push_back(square ? colorNumber - 1 : Piece::kSquareless);
    }
    return piece;
}

const std::map<int, ColorShape>& colorShapes() {
    static const std::map<int, ColorShape> kShapes = [] {
        // Type, weight, the best score that opens it, and the shape before any turn. A new row
        // changes the total weight and so which shape a given draw picks.
        const struct {
            int type, weight, unlock;
            const char* shape;
        } rows[] = {
            {1001, 10, 0, "1"},
            {2001, 10, 0, "11"},
            {3001, 7, 0, "11/01"},
            {3002, 8, 0, "111"},
            {4001, 2, 0, "11/11"},
            {4002, 4, 0, "1111"},
            {4003, 4, 0, "100/111"},
            {4004, 4, 0, "111/100"},
            {4005, 4, 200, "010/111"},
            {4006, 2, 200, "011/110"},
            {4007, 2, 200, "110/011"},
            {5001, 2, 200, "11111"},
            {5002, 2, 200, "0001/1111"},
            {5003, 2, 200, "1111/0001"},
            {5004, 2, 200, "0010/1111"},
            {5005, 2, 200, "1111/0010"},
            {5006, 1, 300, "001/111/100"},
            {5007, 1, 300, "100/111/001"},
            {5008, 1, 400, "101/111"},
            {5009, 1, 700, "111/010/010"},
            {5010, 1, 400, "111/011"},
            {5011, 1, 400, "011/111"},
            {5012, 1, 600, "110/011/001"},
            {5013, 1, 500, "0011/1110"},
            {5014, 1, 500, "010/111/001"},
            {5015, 1, 500, "001/111/010"},
            {6001, 1, 700, "110/011/110"},
            {6002, 1, 800, "111/011/001"},
            {6003, 1, 600, "11/11/11"},
            {7001, 1, 600, "1111/0001/0001/0001"},
            {7002, 1, 700, "111/001/111"},
            {7003, 1, 800, "111/010/111"},
        };
        std::map<int, ColorShape> shapes;
        for (const auto& row : rows) shapes[row.type] = {row.weight, row.unlock, shapeOf(row.shape)};
        return shapes;
    }();
    return kShapes;
}

// Each target cell looks up its source. One turn reads the columns from the bottom up: "100/111"
// becomes "11/10/10", two turns give "111/001" and three "01/01/11". Odd turns swap rows and
// columns.
std::vector<std::vector<bool>> rotated(const std::vector<std::vector<bool>>& shape, int quarterTurns) {
    const int rows = static_cast<int>(shape.size());
    const int cols = rows ? static_cast<int>(shape[0].size()) : 0;
    Shape turned;
    switch (quarterTurns) {
        case 1:
            turned.assign(cols, std::vector<bool>(rows));
            for (int i = 0; i < cols; ++i)
                for (int k = 0; k < rows; ++k) turned[i][k] = shape[rows - 1 - k][i];
            break;
        case 2:
            turned.assign(rows, std::vector<bool>(cols));
            for (int i = 0; i < rows; ++i)
                for (int k = 0; k < cols; ++k) turned[i][k] = shape[rows - 1 - i][cols - 1 - k];
            break;
        case 3:
            turned.assign(cols, std::vector<bool>(rows));
            for (int i = 0; i < cols; ++i)
                for (int k = 0; k < rows; ++k) turned[i][k] = shape[k][cols - 1 - i];
            break;
        default: break;
    }
    return turned;
}

namespace {

// Rotation 0 is answered here because `rotated` gives nothing for it. An unknown type makes `at`
// throw, so callers must pass a key of the table.
Shape turnedShape(int type, int rotation) {
    const Shape& shape = colorShapes().at(type).shape;
    return type == 1001 || rotation == 0 ? shape : rotated(shape, rotation);
}

}  // namespace

// Colours the squares in reading order, since each draw depends on those above and to the left.
// The finished rows in `piece.squares` serve as the earlier rows for the next one. A hole uses no
// draw.
Piece colorPiece(int type, int rotation, ColorType avoid, Random& random) {
    Piece piece{.type = type, .rotation = rotation};
    for (const auto& row : turnedShape(type, rotation)) {
        std::vector<ColorType> colors;
        for (const bool square : row) {
            if (!square) {
                colors.push_back(Piece::kSquareless);
            } else if (avoid == kNoSquare) {
                // Holes compare as no colour, so the rule sees only squares.
                std::vector<ColorType> seen;
                // `kNoSquare` is 4 and draws are 0 to 3, so a hole never counts as a matching
                // neighbour.
                for (const ColorType c : colors) seen.push_back(c == Piece::kSquareless ? kNoSquare : c);
                std::vector<std::vector<ColorType>> above;
                for (const auto& earlier : piece.squares) {
                    auto& copy = above.emplace_back();
                    for (const ColorType c : earlier) copy.push_back(c == Piece::kSquareless ? kNoSquare : c);
                }
                colors.push_back(freeColor(above, seen, random));
            } else {
                colors.push_back(avoidingColor(type, colors, avoid, random));
            }
        }
        piece.squares.push_back(std::move(colors));
    }
    return piece;
}

// Type and rotation are tested first, because a bad type would throw in `turnedShape` and a bad
// rotation could leave no first row to measure. The colours are taken as given, without the
// neighbour rules.
Result<Piece> colorPiece(int type, int rotation, std::string_view text) {
    if (!colorShapes().contains(type)) return fail("no colour piece of type {}", type);
    if (rotation < 0 || rotation > 3) return fail("no rotation {}", rotation);
    const Shape shape = turnedShape(type, rotation);
    const std::size_t cols = shape[0].size();
    if (text.size() != shape.size() * cols) return fail("{} colours for a box of {}", text.size(), shape.size() * cols);
    Piece piece{.type = type, .rotation = rotation};
    for (std::size_t i = 0; i < shape.size(); ++i) {
        auto& colors = piece.squares.emplace_back();
        for (std::size_t j = 0; j < cols; ++j) {
            // The text has one character for each cell of the box, holes included. For 3001
            // unturned, "1203" puts colours 0 and 1 on top, a hole and then colour 2 below.
            const char c = text[i * cols + j];
            if (!shape[i][j]) {
                if (c != '0') return fail("a colour at a hole of the box");
                colors.push_back(Piece::kSquareless);
            } else if (c >= '1' && c <= '4') {
                colors.push_back(c - '1');
            } else {
                return fail("a square without a colour");
            }
        }
    }
    return piece;
}

// Writes the turned box, so the text can be read back only together with the same type and
// rotation. One character for each cell is enough because colour pieces use types 0 to 3.
std::string colorText(const Piece& piece) {
    std::string text;
    for (const auto& row : piece.squares) {
        for (const ColorType c : row) text += c == Piece::kSquareless ? '0' : static_cast<char>('1' + c);
    }
    return text;
}

}  // namespace minigames::blocks

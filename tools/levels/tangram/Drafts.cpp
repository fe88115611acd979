/*
 * Draws random boards and writes each as a row of text columns. One kind grows pieces from half
 * cells on a lattice with random diagonals; the other splits a square into rectangles and fixes
 * pieces until a single cover remains. Both gather their pieces in a Cut, movable ones first,
 * which is then numbered and joined into the row. A draft that breaks a rule yields nothing
 * instead of being repaired, so callers must expect an empty result.
 */
#include "levels/tangram/Drafts.h"

#include <algorithm>
#include <numeric>

#include "base/NumberList.h"
#include "games/tangram/rules/Picture.h"
#include "levels/tangram/Covers.h"

namespace levels::tangram {
namespace {

using ::tangram::Corner;
using ::tangram::Triangle;

// Counting stops here, so two choices that both leave 300 covers or more look equal.
constexpr int kMostCoversTried = 300;

struct Cut {
    // Movable pieces must come first, since the tray and the figures are numbered from fixedFrom.
    std::vector<std::vector<Triangle>> pieces;
    int fixedFrom = 0;  ///< Pieces from here on stand fixed.
};

int latticeIndex(Corner corner, int size) {
    // A board of size 4 has five corners to a row, so column 1, row 2 is 2 * 5 + 1 = 11.
    return corner.row * (size + 1) + corner.column;
}

/// The two halves of a cell, split along its rising diagonal or its falling one.
std::array<Triangle, 2> halves(int column, int row, bool rising) {
    const Corner ll{column, row}, lr{column + 1, row}, ur{column + 1, row + 1}, ul{column, row + 1};
    if (rising) return {Triangle{ll, lr, ur}, Triangle{ll, ur, ul}};
    return {Triangle{ll, lr, ul}, Triangle{lr, ur, ul}};
}

Row rowOf(const Cut& cut, int size, Random& random) {
    std::vector<Numbers> pieceGroups;
    std::vector<Numbers> triangleGroups;
    for (const auto& piece : cut.pieces) {
        Numbers group;
        for (const Triangle& triangle : piece) {
            // Triangles are numbered in the order of the pieces: if the first piece has three, it
            // owns 0, 1 and 2, and the next piece starts at 3.
            group.push_back(static_cast<int>(triangleGroups.size()));
            triangleGroups.push_back(
                {latticeIndex(triangle[0], size), latticeIndex(triangle[1], size), latticeIndex(triangle[2], size)});
        }
        pieceGroups.push_back(group);
    }
    // Only movable pieces go in the tray.
    Numbers tray(cut.fixedFrom);
    std::iota(tray.begin(), tray.end(), 0);
    random.shuffle(tray);
    // Shuffling all 16 before cutting the list gives up to 16 movable pieces different figures.
    Numbers figures(16);
    std::iota(figures.begin(), figures.end(), 0);
    random.shuffle(figures);
    figures.resize(cut.fixedFrom);
    for (std::size_t piece = cut.fixedFrom; piece < cut.pieces.size(); ++piece)
        figures.push_back(::tangram::kFixedFigure);
    return {std::to_string(size), joinNumberGroups(pieceGroups), joinNumberGroups(triangleGroups), joinNumbers(tray),
            joinNumbers(figures)};
}

bool shareAnEdge(const Triangle& a, const Triangle& b) {
    int shared = 0;
    for (const Corner c : a) shared += static_cast<int>(std::ranges::count(b, c));
    // Two common corners make a common edge; one alone is a mere touch at a point.
    return shared == 2;
}

}  // namespace

std::optional<Row> drawPicture(const PictureRecipe& recipe, Random& random) {
    const int n = recipe.size;
    std::vector<Triangle> triangles;
    for (int row = 0; row < n; ++row) {
        std::vector<bool> rising(n);
        for (int column = 0; column < n; ++column) {
            // The right half takes the opposite diagonal of its mirror column, which is already
            // set because columns run from the left. With n = 5, column 3 follows 1 and column 4
            // follows 0, while the middle column 2 stays random.
            rising[column] = recipe.mirrored && column >= (n + 1) / 2 ? !rising[n - 1 - column] : random.chance(0.5f);
        }
        for (int column = 0; column < n; ++column) {
            for (const Triangle& half : halves(column, row, rising[column])) triangles.push_back(half);
        }
    }
    const int count = std::ssize(triangles);
    std::vector<std::vector<int>> neighbours(count);
    for (int a = 0; a < count; ++a) {
        for (int b = a + 1; b < count; ++b) {
            if (shareAnEdge(triangles[a], triangles[b])) {
                neighbours[a].push_back(b);
                neighbours[b].push_back(a);
            }
        }
    }
    const int pieces = random.between(recipe.pieces.least, recipe.pieces.most);
    // Seeds far apart: each next one is the triangle farthest, by steps, from those chosen.
    std::vector<int> owner(count, -1);
    // Steps to the nearest seed so far. The start value count is larger than any real distance, so
    // the first seed reaches every triangle.
    std::vector<int> steps(count, count);
    std::vector<std::vector<int>> members(pieces);
    for (int piece = 0; piece < pieces; ++piece) {
        int seed = random.below(count);
        if (piece > 0) {
            const int farthest = *std::ranges::max_element(steps);
            std::vector<int> choices;
            for (int t = 0; t < count; ++t) {
                if (steps[t] == farthest && owner[t] < 0) choices.push_back(t);
            }
            // Happens when every triangle is a seed already, that is, with more pieces than
            // triangles.
            if (choices.empty()) return std::nullopt;
            seed = random.pick(choices);
        }
        owner[seed] = piece;
        members[piece].push_back(seed);
        std::vector<int> queue{seed};
        steps[seed] = 0;
        for (std::size_t head = 0; head < queue.size(); ++head) {
            for (const int next : neighbours[queue[head]]) {
                // Only triangles that are nearer to the new seed than to the earlier ones are
                // updated, so steps keeps the minimum over all seeds.
                if (steps[next] > steps[queue[head]] + 1) {
                    steps[next] = steps[queue[head]] + 1;
                    queue.push_back(next);
                }
            }
        }
    }
    // The smallest piece that can grow takes a free neighbour, until none is left.
    for (int left = count - pieces; left > 0; --left) {
        std::vector<std::pair<int, int>> options;  // piece, triangle
        std::size_t least = static_cast<std::size_t>(count);
        for (int piece = 0; piece < pieces; ++piece) {
            std::vector<int> free;
            for (const int t : members[piece]) {
                for (const int next : neighbours[t]) {
                    // A free triangle that borders the piece on two sides is listed twice and so
                    // has two chances.
                    if (owner[next] < 0) free.push_back(next);
                }
            }
            if (free.empty()) continue;
            // A smaller piece throws out the options gathered so far; pieces of equal size each
            // add one, and one of them is picked below.
            if (members[piece].size() < least) {
                least = members[piece].size();
                options.clear();
            }
            if (members[piece].size() == least) options.emplace_back(piece, random.pick(free));
        }
        if (options.empty()) return std::nullopt;
        const auto [piece, t] = random.pick(options);
        owner[t] = piece;
        members[piece].push_back(t);
    }
    Cut cut;
    // Piece numbers no longer follow the order in which the seeds were chosen.
    random.shuffle(members);
    for (const auto& piece : members) {
        // A seed whose neighbours were all taken before it could grow is still a single half cell,
        // which is not allowed.
        if (piece.size() < 2) return std::nullopt;
        std::vector<Triangle> shape;
        for (const int t : piece) shape.push_back(triangles[t]);
        cut.pieces.push_back(std::move(shape));
    }
    cut.fixedFrom = pieces;
    return rowOf(cut, n, random);
}

std::optional<Row> drawRectangles(const RectangleRecipe& recipe, Random& random) {
    struct Box {
        int column, row, width, height;
        int area() const { return width * height; }
    };
    const int n = recipe.size;
    const int pieces = random.between(recipe.pieces.least, recipe.pieces.most);
    std::vector<Box> boxes{{0, 0, n, n}};
    int singles = 0;
    // Each successful split adds one box. Refused splits use up tries too, so a recipe that cannot
    // be met ends after a bounded number of rounds.
    for (int tries = 0; std::ssize(boxes) < pieces; ++tries) {
        if (tries > 200) return std::nullopt;
        int chosen = 0;
        if (random.chance(0.7f)) {
            for (int b = 1; b < std::ssize(boxes); ++b) {
                if (boxes[b].area() > boxes[chosen].area()) chosen = b;
            }
        } else {
            chosen = random.below(static_cast<int>(boxes.size()));
        }
        const Box box = boxes[chosen];
        // A box one cell high can only be split across its width, and one cell wide only by
        // height. A single cell gets length 1 and is passed over below.
        const bool across = box.width >= 2 && (box.height < 2 || random.chance(0.5f));
        const int length = across ? box.width : box.height;
        if (length < 2) continue;
        // At least one cell stays on each side: a box 5 wide at column 0, cut at 2, becomes 2 wide
        // at column 0 and 3 wide at column 2.
        const int at = random.between(1, length - 1);
        Box first = box;
        Box second = box;
        if (across) {
            first.width = at;
            second.column += at;
            second.width -= at;
        } else {
            first.height = at;
            second.row += at;
            second.height -= at;
        }
        const int newSingles = (first.area() == 1) + (second.area() == 1);
        // Splitting a box of two cells makes two singles at once and is always refused. A single
        // is never split again, so the running total stays right.
        if (singles + newSingles > 1) continue;
        singles += newSingles;
        boxes[chosen] = first;
        boxes.push_back(second);
    }
    random.shuffle(boxes);

    const auto cutOf = [&](const std::vector<bool>& fixed) {
        Cut cut;
        // The first pass takes the movable boxes and the second the fixed ones, which gives the
        // order that Cut needs. The flags go by index, so boxes must keep its order from here on.
        for (const bool wanted : {false, true}) {
            for (std::size_t b = 0; b < boxes.size(); ++b) {
                if (fixed[b] != wanted) continue;
                std::vector<Triangle> shape;
                for (int row = boxes[b].row; row < boxes[b].row + boxes[b].height; ++row) {
                    for (int column = boxes[b].column; column < boxes[b].column + boxes[b].width; ++column) {
                        for (const Triangle& half : halves(column, row, true)) shape.push_back(half);
                    }
                }
                cut.pieces.push_back(std::move(shape));
            }
            if (!wanted) cut.fixedFrom = static_cast<int>(cut.pieces.size());
        }
        return cut;
    };
    const auto coversOf = [&](const std::vector<bool>& fixed) {
        // Trials get their own generator, so that their number does not shift the caller's random
        // sequence. Tray order and figures do not affect the count.
        Random unused(0);
        const Row row = rowOf(cutOf(fixed), n, unused);
        const auto level = ::tangram::Level::parse(::tangram::Board::Rectangles, n, row[1], row[2], row[3], row[4]);
        // Zero marks a row that does not parse. It ends the loop below, and the final check then
        // drops the draft.
        return level ? countCovers(*level, kMostCoversTried) : 0;
    };
    std::vector<bool> fixed(boxes.size(), false);
    int fixedCount = 0;
    int covers = coversOf(fixed);
    // Greedy: each free box is fixed on trial and released, then the one that leaves the fewest
    // covers stays fixed, the earliest on a tie. With all boxes fixed no choice remains, so while
    // covers is above 1 there is still a free box to take.
    while (covers > 1) {
        if (fixedCount == recipe.fixed.most) return std::nullopt;
        int best = -1;
        int bestCovers = 0;
        for (std::size_t b = 0; b < boxes.size(); ++b) {
            if (fixed[b]) continue;
            fixed[b] = true;
            const int left = coversOf(fixed);
            fixed[b] = false;
            if (best < 0 || left < bestCovers) {
                best = static_cast<int>(b);
                bestCovers = left;
            }
        }
        fixed[best] = true;
        ++fixedCount;
        covers = bestCovers;
    }
    // A cut that is unique with fewer fixed pieces than the recipe asks for is dropped as well.
    if (fixedCount < recipe.fixed.least || covers != 1) return std::nullopt;
    return rowOf(cutOf(fixed), n, random);
}

}  // namespace levels::tangram

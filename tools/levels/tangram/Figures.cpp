/*
 * Draws tangram figures from seven pieces and checks finished figure levels. A draft joins the
 * pieces corner to corner, rejects overlaps and holes, centres the silhouette and lays the pieces
 * out below it in other turns. The result is written as a row and parsed back, so the last checks
 * see the rounded values that the row keeps. The other functions work on a parsed level: they
 * measure how many corners lie inside, give a key that ignores turning and mirroring, and play the
 * level through. Level units and design units differ by kClassicScale, and each test depends on
 * using the right one.
 */
#include "levels/tangram/Figures.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "base/NumberList.h"

namespace levels::tangram {
namespace {

using ::tangram::Classic;
using ::tangram::ClassicLevel;
using ::tangram::kClassicScale;
using ::tangram::Kind;
using ::tangram::Outline;

constexpr float kLeg = 40;  // a small triangle's leg, level units
constexpr float kRoot2 = 1.41421356f;
constexpr float kSample = 2;          // level units between the samples that look for holes
constexpr float kCornerSpacing = 12;  // two snap windows of 15 design units
constexpr float kSnapWindow = 15;     // design units

struct Laid {
    Kind kind;
    Size size;  // level units
    int turn = 0;
    Vec2 centre{0, 0};  // level units

    // Level units, for shared edges, holes and the extent of the figure.
    Outline outline() const { return ::tangram::outlineOf(kind, size, turn, centre); }
    // Design units, for the overlap test and the start layout.
    Outline design() const { return ::tangram::outlineOf(kind, size * kClassicScale, turn, centre * kClassicScale); }
};

// The number of turns after which the shape looks the same again. Trying turns below it meets each
// look once.
int period(Kind kind) {
    return kind == Kind::Square ? 2 : (kind == Kind::Triangle ? 8 : 4);
}

// Twice the signed area of the triangle a, b, c. Divided by the length from a to b it is the
// distance of c from that line, which is why callers scale their tolerances by the length.
float cross(Vec2 a, Vec2 b, Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

/// Inside or on the convex outline, to a thousandth.
bool covers(const Outline& outline, Vec2 p) {
    // Works for either winding: a point is outside only if it lies clearly on the left of one edge
    // and clearly on the right of another.
    bool positive = false;
    bool negative = false;
    for (std::size_t k = 0; k < outline.size(); ++k) {
        const float side = cross(outline[k], outline[(k + 1) % outline.size()], p);
        const float length = glm::length(outline[(k + 1) % outline.size()] - outline[k]);
        if (side > 1e-3f * length) positive = true;
        if (side < -1e-3f * length) negative = true;
    }
    return !(positive && negative);
}

// The counterpart of covers with the tolerance turned round: a point within a thousandth of an
// edge line sets both flags and counts as out. Pieces that merely share an edge therefore do not
// both claim a sample on it.
bool strictlyIn(const Outline& outline, Vec2 p) {
    bool positive = false;
    bool negative = false;
    for (std::size_t k = 0; k < outline.size(); ++k) {
        const float side = cross(outline[k], outline[(k + 1) % outline.size()], p);
        const float length = glm::length(outline[(k + 1) % outline.size()] - outline[k]);
        if (side >= -1e-3f * length) positive = true;
        if (side <= 1e-3f * length) negative = true;
    }
    return !(positive && negative);
}

/// How long the two outlines run along each other.
float sharedLength(const Outline& a, const Outline& b) {
    float total = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const Vec2 a1 = a[i];
        const Vec2 a2 = a[(i + 1) % a.size()];
        const Vec2 along = glm::normalize(a2 - a1);
        const float length = glm::length(a2 - a1);
        for (std::size_t j = 0; j < b.size(); ++j) {
            const Vec2 b1 = b[j];
            const Vec2 b2 = b[(j + 1) % b.size()];
            // Only edges on the same line count, to a hundredth of a unit.
            if (std::abs(cross(a1, a2, b1)) > 1e-2f * length || std::abs(cross(a1, a2, b2)) > 1e-2f * length) continue;
            const float s = glm::dot(b1 - a1, along);
            const float t = glm::dot(b2 - a1, along);
            // The ends of b's edge are projected on a's edge and clipped to it, in either
            // direction. With length 40, s = 60 and t = 20 the common part is min(40, 60) - max(0,
            // 20) = 20; a negative result means the edges lie apart and adds nothing.
            total += std::max(0.f, std::min(length, std::max(s, t)) - std::max(0.f, std::min(s, t)));
        }
    }
    return total;
}

struct Box {
    // Starts inside out, so that the first point sets both corners.
    Vec2 low{1e9f, 1e9f};
    Vec2 high{-1e9f, -1e9f};

    void add(Vec2 p) {
        low = glm::min(low, p);
        high = glm::max(high, p);
    }
};

Box boxOf(const std::vector<Outline>& outlines) {
    Box box;
    for (const Outline& outline : outlines) {
        for (const Vec2& p : outline) box.add(p);
    }
    return box;
}

/// Whether the pieces overlap or leave a hole, by samples.
bool overlapsOrHasHoles(const std::vector<Outline>& outlines) {
    const Box box = boxOf(outlines);
    // The three extra columns leave at least one empty column on each side of the figure, and the
    // rows do the same. The outside is thus connected all the way round.
    const int columns = static_cast<int>((box.high.x - box.low.x) / kSample) + 3;
    const int rows = static_cast<int>((box.high.y - box.low.y) / kSample) + 3;
    std::vector<char> state(columns * rows, 0);  // 0 empty, 1 covered, 2 outside
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // The uneven offsets keep samples off edges that run along whole coordinates.
            const Vec2 p = box.low + Vec2{(column - 1) * kSample + 0.37f, (row - 1) * kSample + 0.41f};
            int inside = 0;
            bool covered = false;
            for (const Outline& outline : outlines) {
                inside += strictlyIn(outline, p) ? 1 : 0;
                covered = covered || covers(outline, p);
            }
            if (inside > 1) return true;
            state[row * columns + column] = covered ? 1 : 0;
        }
    }
    // Cell 0 lies in the empty margin, so the fill starts outside the figure.
    std::vector<int> queue{0};
    state[0] = 2;
    for (std::size_t head = 0; head < queue.size(); ++head) {
        const int cell = queue[head];
        const int row = cell / columns;
        const int column = cell % columns;
        // Only four neighbours: an empty spot that meets the outside just diagonally counts as a
        // hole.
        const int next[4][2] = {{row + 1, column}, {row - 1, column}, {row, column + 1}, {row, column - 1}};
        for (const auto& [r, c] : next) {
            if (r < 0 || c < 0 || r >= rows || c >= columns || state[r * columns + c] != 0) continue;
            state[r * columns + c] = 2;
            queue.push_back(r * columns + c);
        }
    }
    // What is still 0 was not reached from outside, so it is enclosed.
    return std::ranges::count(state, 0) > 0;
}

std::vector<Laid> sevenPieces(Random& random) {
    // The medium triangle's leg equals the long side of a small one, about 56.57, so that the
    // pieces can meet along whole edges.
    const float medium = kLeg * kRoot2;
    const float slant = kLeg / kRoot2;  // the parallelogram's height
    std::vector<Laid> pieces{
        {Kind::Triangle, {2 * kLeg, 2 * kLeg}},
        {Kind::Triangle, {2 * kLeg, 2 * kLeg}},
        {Kind::Triangle, {medium, medium}},
        {Kind::Square, {kLeg, kLeg}},
        {Kind::Triangle, {kLeg, kLeg}},
        {Kind::Triangle, {kLeg, kLeg}},
        {random.chance(0.5f) ? Kind::Parallelogram : Kind::MirroredParallelogram, {2 * slant, slant}},
    };
    // The order here is both the order of laying and the piece numbers in the row.
    random.shuffle(pieces);
    return pieces;
}

std::string numbers(const std::vector<float>& values) {
    std::string text;
    for (const float value : values) text += fmt::format("{}{:.4f}", text.empty() ? "" : "^", value);
    return text;
}

}  // namespace

std::optional<Row> drawFigure(Random& random) {
    std::vector<Laid> pieces = sevenPieces(random);
    // The first piece stays at the origin, and all others are placed relative to it.
    pieces[0].turn = random.below(period(pieces[0].kind));
    for (std::size_t next = 1; next < pieces.size(); ++next) {
        std::vector<Laid> options;
        Laid piece = pieces[next];
        for (int turn = 0; turn < period(piece.kind); ++turn) {
            piece.turn = turn;
            piece.centre = {0, 0};
            // Outlined about the origin, so each corner is also its offset from the centre.
            // Subtracting it from a laid corner gives the centre that makes the two corners meet.
            const Outline own = piece.outline();
            for (std::size_t laid = 0; laid < next; ++laid) {
                for (const Vec2& corner : pieces[laid].outline()) {
                    for (const Vec2& mine : own) {
                        Laid moved = piece;
                        moved.centre = corner - mine;
                        const Outline outline = moved.outline();
                        const Outline design = moved.design();
                        bool fits = true;
                        float touching = 0;
                        for (std::size_t other = 0; other < next && fits; ++other) {
                            fits = !::tangram::overlap(design, pieces[other].design());
                            touching = std::max(touching, sharedLength(outline, pieces[other].outline()));
                        }
                        // A corner touch is not enough: the piece must run along one laid piece
                        // for at least half a small leg, 20 units. A placement that joins several
                        // corner pairs is listed once for each, so it has more chances.
                        if (fits && touching >= kLeg / 2) options.push_back(moved);
                    }
                }
            }
        }
        if (options.empty()) return std::nullopt;
        pieces[next] = random.pick(options);
    }
    std::vector<Outline> outlines;
    for (const Laid& piece : pieces) outlines.push_back(piece.outline());
    // The tests above compare pieces two at a time and cannot see a gap that several of them
    // enclose.
    if (overlapsOrHasHoles(outlines)) return std::nullopt;
    const Box box = boxOf(outlines);
    const Vec2 extent = box.high - box.low;
    if (extent.x > kFigureWidth || extent.y > kFigureHeight) return std::nullopt;
    // Centred in the silhouette's area.
    const Vec2 shift = Vec2{(kFigureWidth - extent.x) / 2, kFigureBottom + (kFigureHeight - extent.y) / 2} - box.low;
    for (Laid& piece : pieces) piece.centre += shift;

    // The start layout: rows from the left below the silhouette, each piece turned away from its answer.
    std::vector<Laid> start = pieces;
    const float left = 60;
    const float right = 1020;
    const float gap = 40;
    float x = left;
    float y = 340;
    float rowTop = y;
    std::vector<int> order(start.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
    random.shuffle(order);
    for (const int i : order) {
        Laid& piece = start[i];
        // The extra turn runs from 1 to one less than the period, so the piece never starts with
        // the look of its answer. A square, with period 2, always gets exactly one.
        piece.turn = (pieces[i].turn + random.between(1, period(piece.kind) - 1)) % ::tangram::kTurns;
        piece.centre = {0, 0};
        Box own;
        for (const Vec2& p : piece.design()) own.add(p);
        const Vec2 size = own.high - own.low;
        // A new row starts above the highest piece laid so far, not just above the last one, so
        // rows cannot run into each other.
        if (x + size.x > right) {
            x = left;
            y = rowTop + gap;
        }
        // The outline lies around the origin, so taking away its low corner puts the lower left of
        // its box at x, y.
        const Vec2 screen = Vec2{x, y} - own.low;                  // design units at a screen 1080 wide
        piece.centre = (screen - Vec2{100, 325}) / kClassicScale;  // as the row keeps it
        x += size.x + gap;
        rowTop = std::max(rowTop, y + size.y);
    }
    // The highest start piece must stay a gap below the silhouette's area, or the draft is
    // dropped.
    if (rowTop > 300 + kFigureBottom * kClassicScale - gap) return std::nullopt;

    std::vector<float> sx, sy, widths, heights, turns, bx, by, bt;
    std::string kinds;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        sx.push_back(pieces[i].centre.x);
        sy.push_back(pieces[i].centre.y);
        widths.push_back(pieces[i].size.width);
        heights.push_back(pieces[i].size.height);
        turns.push_back(static_cast<float>(pieces[i].turn));
        bx.push_back(start[i].centre.x);
        by.push_back(start[i].centre.y);
        bt.push_back(static_cast<float>(start[i].turn));
        kinds += fmt::format("{}{}", i ? "^" : "", static_cast<int>(pieces[i].kind));
    }
    const auto whole = [](const std::vector<float>& values) {
        std::string text;
        for (const float value : values) text += fmt::format("{}{}", text.empty() ? "" : "^", static_cast<int>(value));
        return text;
    };
    // The columns must stand in the order in which classicOf hands them to the parser.
    Row row{"figure",         numbers(sx),  numbers(sy), kinds,       numbers(widths),
            numbers(heights), whole(turns), numbers(bx), numbers(by), whole(bt)};
    const auto level = classicOf(row);
    if (!level) return std::nullopt;
    // Corners nearer than two snap windows would let a piece snap to the wrong one.
    Classic board(*level);
    std::vector<Vec2> corners;
    for (const auto& target : board.targets()) {
        for (const Vec2& p : target.outline) {
            // Pieces that meet share corners, which may differ slightly after rounding. Points
            // within half a design unit count as one, or each joint would fail the spacing test
            // below.
            if (std::ranges::none_of(corners, [&](Vec2 q) { return glm::length(p - q) < 0.5f; })) corners.push_back(p);
        }
    }
    for (std::size_t a = 0; a < corners.size(); ++a) {
        for (std::size_t b = a + 1; b < corners.size(); ++b) {
            const Vec2 d = glm::abs(corners[a] - corners[b]);
            // Both axes must be close to reject: corners 14 level units apart in x pass even at
            // the same height.
            if (d.x < kCornerSpacing * kClassicScale && d.y < kCornerSpacing * kClassicScale) return std::nullopt;
        }
    }
    return row;
}

Result<ClassicLevel> classicOf(const Row& row) {
    // Checked first, because the call below reads columns 0 to 9.
    if (row.size() != 10) return fail("{} columns", row.size());
    return ClassicLevel::parse(row[0], row[1], row[2], row[3], row[4], row[5], row[6], row[7], row[8], row[9]);
}

// Returns two numbers: the corners that lie wholly inside the silhouette, then all distinct
// corners.
std::vector<int> hiddenCorners(const ClassicLevel& level) {
    Classic board(level);
    std::vector<Outline> outlines;
    for (const auto& target : board.targets()) outlines.push_back(target.outline);
    std::vector<Vec2> corners;
    for (const Outline& outline : outlines) {
        for (const Vec2& p : outline) {
            if (std::ranges::none_of(corners, [&](Vec2 q) { return glm::length(p - q) < 0.5f; })) corners.push_back(p);
        }
    }
    int hidden = 0;
    for (const Vec2& corner : corners) {
        bool inner = true;
        for (int k = 0; k < 16 && inner; ++k) {
            // Sixteen probes stand on a small circle round the corner, an eighth of pi apart. The
            // 0.1 turns them off the directions in which edges at multiples of 45 degrees would
            // run.
            const float angle = static_cast<float>(k) * 3.14159265f / 8 + 0.1f;
            const Vec2 probe = corner + 3.f * Vec2{std::cos(angle), std::sin(angle)};
            // Different pieces may cover different probes. One bare probe shows that the corner
            // lies on the edge of the silhouette and ends the loop.
            inner = std::ranges::any_of(outlines, [&](const Outline& outline) { return covers(outline, probe); });
        }
        hidden += inner ? 1 : 0;
    }
    return {hidden, static_cast<int>(corners.size())};
}

// Builds a text for each of the eight quarter turns and mirror images and keeps the smallest, so
// figures that differ only in that way or in position get the same key. Only corner points count,
// not the pieces they belong to.
std::string figureIdentity(const ClassicLevel& level) {
    Classic board(level);
    std::vector<Vec2> corners;
    for (const auto& target : board.targets()) {
        for (const Vec2& p : target.outline) corners.push_back(p / kClassicScale);
    }
    std::string least;
    for (int turn = 0; turn < 8; ++turn) {
        std::vector<std::pair<int, int>> points;
        for (Vec2 p : corners) {
            // Turns 0 to 3 are plain quarter turns and 4 to 7 the same ones mirrored: turn 5 is
            // one quarter turn, then a flip in x.
            for (int q = 0; q < turn % 4; ++q) p = {-p.y, p.x};
            if (turn >= 4) p.x = -p.x;
            points.emplace_back(static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y)));
        }
        const auto low = *std::ranges::min_element(points);
        // The smallest pair has the lowest x, but its y need not be the lowest, so that is sought
        // on its own.
        int lowY = points[0].second;
        for (const auto& p : points) lowY = std::min(lowY, p.second);
        for (auto& p : points) p = {p.first - low.first, p.second - lowY};
        // Sorting and dropping repeats makes the text independent of piece order and of how many
        // pieces meet at a corner.
        std::ranges::sort(points);
        points.erase(std::unique(points.begin(), points.end()), points.end());
        std::string text;
        for (const auto& [x, y] : points) text += fmt::format("{},{};", x, y);
        if (least.empty() || text < least) least = text;
    }
    return least;
}

// First checks the start layout, then plays the level twice: once by taps and drops, once by
// hints. The first rule that does not hold is returned as the failure.
Status proveFigure(const ClassicLevel& level) {
    Classic board(level);
    if (board.solved()) return fail("it is solved at the start");
    for (int piece = 0; piece < board.pieces(); ++piece) {
        const Outline start = board.outline(piece);
        for (const Vec2& p : start) {
            const Vec2 screen = p + ::tangram::kSilhouetteOrigin;
            if (screen.x < 0 || screen.x > 1080 || screen.y < 320) return fail("piece {} starts off the screen", piece);
        }
        for (const auto& target : board.targets()) {
            if (::tangram::overlap(start, target.outline)) return fail("piece {} starts on the silhouette", piece);
        }
        // Each pair is tested once, from the lower number.
        for (int other = piece + 1; other < board.pieces(); ++other) {
            if (::tangram::overlap(start, board.outline(other)))
                return fail("pieces {} and {} start on each other", piece, other);
        }
    }
    for (int piece = 0; piece < board.pieces(); ++piece) {
        const auto& shape = level.shapes[piece];
        // Compares how the piece looks, not the bare turn number, so a symmetric piece may stop
        // early. The limit on taps keeps a turn that cannot be reached from looping for ever.
        for (int taps = 0; !::tangram::showsTurn(shape.kind, board.pose(piece).turn, shape.solution.turn); ++taps) {
            if (taps == ::tangram::kTurns) return fail("taps never turn piece {} right", piece);
            board.tap(piece);
        }
        // Tested after the piece is turned but before it is moved, so a level that counts as
        // solved with a piece still away from home fails.
        if (board.solved()) return fail("it is solved before piece {} is placed", piece);
        // A drop about 1.9 level units off home, so that the snap has work to do.
        const Vec2 drop = shape.solution.centre + Vec2{1.5f, -1.2f};
        const auto snapped = board.snap(piece, drop, kSnapWindow);
        // Snapping somewhere is not enough: it must land within half a design unit of home, not at
        // a neighbouring corner. Pieces placed earlier are already settled by then.
        if (!snapped || glm::length(*snapped - shape.solution.centre) * kClassicScale > 0.5f) {
            return fail("piece {} does not snap home", piece);
        }
        board.moveTo(piece, *snapped);
        board.settle(piece);
    }
    if (!board.solved()) return fail("every piece at home does not solve it");
    // A fresh board, since the first one is solved by now.
    Classic hinted(level);
    while (!hinted.solved()) {
        const auto left = hinted.hintable();
        // An unsolved board must offer a hint at each step.
        if (left.empty()) return fail("the hints stop before it is solved");
        hinted.layHint(left.front());
    }
    return {};
}

}  // namespace levels::tangram

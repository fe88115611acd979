/*
 * Holds the geometry and rules of the classic tangram: it parses a level, turns, moves and snaps
 * pieces, and decides when the silhouette is filled. Poses are kept in level units; outlineAt
 * scales them by kClassicScale into corners in design units, on which containment and overlap are
 * tested. The constructor seeds targets and snap points from the solution, and settle adds to both
 * as pieces come to lie well in the silhouette. A drop takes two steps, moveTo and then settle,
 * since moveTo leaves the solved state as it was.
 */
#include "games/tangram/rules/Classic.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "base/NumberList.h"

namespace tangram {
namespace {

constexpr float kHalfRoot2 = 0.70710677f;
constexpr float kFlat = 10;   // differences and turn values up to this count as none
constexpr float kOnLine = 2;  // a point this near a segment lies on it
constexpr float kProbe = 5;   // edge probes stand this far in from the corners
constexpr float kSamePoint = 0.5f;
/// A saved centre this near a start place, in level units, was left there: saved numbers read back as written.
constexpr float kSamePlace = 1e-3f;

float flattened(float value) {
    return std::abs(value) <= kFlat ? 0.f : value;
}

int sign(float value) {
    return value > 0 ? 1 : (value < 0 ? -1 : 0);
}

bool near(Vec2 a, Vec2 b) {
    return std::abs(a.x - b.x) <= kSamePoint && std::abs(a.y - b.y) <= kSamePoint;
}

bool between(float value, float a, float b, float widen) {
    return value >= std::min(a, b) - widen && value <= std::max(a, b) + widen;
}

// For a slanted segment this tests only the box around it, widened by kOnLine, so the caller must
// already know that p is on the line; inQuadrilateral asks only when the turn value is zero.
// Upright and level segments get no slack at their ends: on (0, 0) to (0, 100), the point (1, 50)
// counts and (1, 101) does not.
bool onSegment(Vec2 a, Vec2 b, Vec2 p) {
    if (std::abs(a.x - b.x) <= kOnLine && std::abs(p.x - a.x) <= kOnLine) return between(p.y, a.y, b.y, 0);
    if (std::abs(a.y - b.y) <= kOnLine && std::abs(p.y - a.y) <= kOnLine) return between(p.x, a.x, b.x, 0);
    return between(p.x, a.x, b.x, kOnLine) && between(p.y, a.y, b.y, kOnLine);
}

// Seen from t[0], a point inside lies on opposite sides of the lines to t[1] and t[2], so equal
// non-zero signs rule it out at once. The side from t[1] to t[2] then decides. Borders count as
// inside, and the corners may run either way round, because signs are only compared with each
// other.
bool inTriangle(const Outline& t, Vec2 p) {
    const int s1 = sign(turnValue(t[0], t[1], p));
    const int s3 = sign(turnValue(t[0], t[2], p));
    if (s1 != 0 && s1 == s3) return false;
    if (s1 == 0 && s3 == 0) return true;
    const int s2 = sign(turnValue(t[1], t[2], p));
    if (s2 == 0) return true;
    // On the line through t[0] and t[1] the first sign says nothing, so s3 stands in for it;
    // inside, it is the opposite of s2.
    if (s1 == 0) return !(s2 != 0 && s2 == s3);
    return s2 == s1;
}

// Needs a convex outline whose corners follow each other round it, in either direction. Points on
// the border count as inside.
bool inQuadrilateral(const Outline& q, Vec2 p) {
    const float e[4] = {turnValue(q[0], q[1], p), turnValue(q[1], q[2], p), turnValue(q[2], q[3], p),
                        turnValue(q[3], q[0], p)};
    for (int k = 0; k < 4; ++k) {
        if (e[k] == 0 && onSegment(q[k], q[(k + 1) % 4], p)) return true;
    }
    // These pairs are neighbouring sides. When both read zero, p is at their common corner within
    // the tolerance, even if onSegment refused it for lying slightly past the end.
    if ((e[3] == 0 || e[1] == 0) && (e[2] == 0 || e[0] == 0)) return true;
    // Inside, the signs agree, so a negative product of neighbours means outside. On side 0 drawn
    // out beyond q[1], e[0] is zero and drops out, but e[1] and e[2] still disagree.
    return !(e[3] * e[2] < 0 || e[0] * e[3] < 0 || e[2] * e[1] < 0 || e[1] * e[0] < 0);
}

int pointsInside(const Outline& points, const Outline& shape) {
    return static_cast<int>(std::ranges::count_if(points, [&](Vec2 p) { return contains(shape, p); }));
}

// A list longer than count passes, and parse reads just its first count values; a short or
// unreadable one fails with the column's name in the message.
Result<std::vector<float>> realsOf(std::string_view text, std::size_t count, const char* what) {
    auto values = parseReals(text);
    if (!values) return fail("{}: {}", what, values.error());
    if (values->size() < count) return fail("{} lists {} of {} pieces", what, values->size(), count);
    return values;
}

}  // namespace

// Each turn goes clockwise when y points up: a triangle's right angle is at the lower left at turn
// 0, at the left at 1 and at the upper left at 2. Its centre is the middle of the longest side,
// which stays put as it turns. Corners must follow each other round the shape, since overlap and
// the edge probes join each one to the next.
Outline outlineOf(Kind kind, Size size, int turn, Vec2 c) {
    const float w = kind == Kind::Parallelogram || kind == Kind::MirroredParallelogram ? size.width * 1.5f : size.width;
    // Half the diagonal of a square of side w, as m is half its side. With w = 100, corners lie 50
    // off on both axes when straight, and 70.7 off on one axis after an eighth.
    const float k = w * kHalfRoot2;
    const float m = w / 2;
    const float x = c.x;
    const float y = c.y;
    // The remainder of a negative number is negative in C++, so kTurns is added before the second
    // remainder; with eight turns, -1 becomes 7.
    const int r = ((turn % kTurns) + kTurns) % kTurns;
    switch (kind) {
        case Kind::Square:
            if (r % 2 == 0) return {{x - m, y - m}, {x - m, y + m}, {x + m, y + m}, {x + m, y - m}};
            return {{x - k, y}, {x, y + k}, {x + k, y}, {x, y - k}};
        case Kind::Triangle: {
            const float hw = w / 2;
            const float hh = size.height / 2;
            switch (r) {
                case 0: return {{x - hw, y - hh}, {x - hw, y + hh}, {x + hw, y - hh}};
                case 1: return {{x - k, y}, {x, y + k}, {x, y - k}};
                case 2: return {{x - hw, y - hh}, {x - hw, y + hh}, {x + hw, y + hh}};
                case 3: return {{x - k, y}, {x, y + k}, {x + k, y}};
                case 4: return {{x - hw, y + hh}, {x + hw, y + hh}, {x + hw, y - hh}};
                case 5: return {{x, y + k}, {x + k, y}, {x, y - k}};
                case 6: return {{x - hw, y - hh}, {x + hw, y + hh}, {x + hw, y - hh}};
                default: return {{x - k, y}, {x + k, y}, {x, y - k}};
            }
        }
        case Kind::Parallelogram:
        case Kind::MirroredParallelogram: {
            // The corners follow from the height alone. With h = 100 at turn 0, the lower side
            // runs from x - 150 to x + 50 and the upper from x - 50 to x + 150, so the long sides
            // measure 200.
            const float h = size.height;
            const float g = h * kHalfRoot2;
            const float G = 2 * g;
            const bool mirrored = kind == Kind::MirroredParallelogram;
            // Half a turn brings a parallelogram onto itself, so turns 4 to 7 reuse the outlines
            // of 0 to 3.
            switch (r % 4) {
                case 0:
                    if (mirrored)
                        return {{x - h / 2, y - h / 2},
                                {x - 1.5f * h, y + h / 2},
                                {x + h / 2, y + h / 2},
                                {x + 1.5f * h, y - h / 2}};
                    return {{x - 1.5f * h, y - h / 2},
                            {x - h / 2, y + h / 2},
                            {x + 1.5f * h, y + h / 2},
                            {x + h / 2, y - h / 2}};
                case 1:
                    if (mirrored) return {{x - g, y}, {x - g, y + G}, {x + g, y}, {x + g, y - G}};
                    return {{x - G, y + g}, {x, y + g}, {x + G, y - g}, {x, y - g}};
                case 2:
                    if (mirrored)
                        return {{x - h / 2, y - 1.5f * h},
                                {x - h / 2, y + h / 2},
                                {x + h / 2, y + 1.5f * h},
                                {x + h / 2, y - h / 2}};
                    return {{x - h / 2, y - h / 2},
                            {x - h / 2, y + 1.5f * h},
                            {x + h / 2, y + h / 2},
                            {x + h / 2, y - 1.5f * h}};
                default:
                    if (mirrored) return {{x - G, y - g}, {x, y + g}, {x + G, y + g}, {x, y - g}};
                    return {{x - g, y}, {x + g, y + G}, {x + g, y}, {x - g, y - G}};
            }
        }
    }
    return {};
}

// The cross product of the steps a to b and b to c: positive when c lies to the left of the line,
// negative to the right, zero on it. Small differences are flattened first, which gives the tests
// their tolerance. For a = (0, 0) and b = (100, 0), c = (50, 8) yields 0, while c = (50, 12)
// yields 1200.
float turnValue(Vec2 a, Vec2 b, Vec2 c) {
    const float dx1 = flattened(b.x - a.x);
    const float dy1 = flattened(b.y - a.y);
    const float dx2 = flattened(c.x - b.x);
    const float dy2 = flattened(c.y - b.y);
    return flattened(dx1 * dy2 - dy1 * dx2);
}

bool contains(const Outline& outline, Vec2 point) {
    if (outline.size() == 3) return inTriangle(outline, point);
    if (outline.size() == 4) return inQuadrilateral(outline, point);
    return false;
}

// Pieces that share a side have two corners on each other's border, and these count as inside, so
// only a third corner proves an overlap. Two squares of side 100 placed side by side pass, even
// when one is pushed 8 units into the other, because turnValue flattens that difference.
bool overlap(const Outline& a, const Outline& b) {
    if (pointsInside(a, b) > 2 || pointsInside(b, a) > 2) return true;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const Vec2 a1 = a[i];
        const Vec2 a2 = a[(i + 1) % a.size()];
        for (std::size_t j = 0; j < b.size(); ++j) {
            const Vec2 b1 = b[j];
            const Vec2 b2 = b[(j + 1) % b.size()];
            // Sides cross when each has the other's ends strictly on opposite sides. An end that
            // touches gives zero and so no crossing.
            if (turnValue(a1, a2, b1) * turnValue(a1, a2, b2) < 0 &&
                turnValue(b1, b2, a1) * turnValue(b1, b2, a2) < 0) {
                return true;
            }
        }
    }
    return false;
}

// Corners alone can lie in the silhouette while the side between them leaves it, so points just
// inside both ends are tested too. The side from (0, 0) to (100, 0) gives (5, 0) and (95, 0).
std::pair<Vec2, Vec2> edgeProbes(Vec2 b, Vec2 c) {
    Vec2 step;
    if (std::abs(b.y - c.y) <= kOnLine) {
        step = {c.x > b.x ? kProbe : -kProbe, 0};
    } else if (std::abs(b.x - c.x) <= kOnLine) {
        step = {0, c.y > b.y ? kProbe : -kProbe};
    } else {
        // The step is kProbe along x, with y following the slope: from (0, 0) to (100, 100) it is
        // (5, 5). The branch above has taken the upright sides, so the divisor is more than
        // kOnLine.
        step = (c - b) * kProbe / std::abs(c.x - b.x);
    }
    return {b + step, c - step};
}

// Only the piece's own turn is reduced. The solution turn must already be below 2 for a square and
// below 4 for a parallelogram, which parse makes sure of.
bool showsTurn(Kind kind, int turn, int solutionTurn) {
    switch (kind) {
        case Kind::Square: return turn % 2 == solutionTurn;
        case Kind::Triangle: return turn == solutionTurn;
        default: return turn % 4 == solutionTurn;
    }
}

Result<ClassicLevel> ClassicLevel::parse(std::string_view name, std::string_view solvedX, std::string_view solvedY,
                                         std::string_view kinds, std::string_view widths, std::string_view heights,
                                         std::string_view solvedTurns, std::string_view startX, std::string_view startY,
                                         std::string_view startTurns) {
    const auto kindList = parseNumbers(kinds);
    if (!kindList) return fail("kinds: {}", kindList.error());
    // The list of kinds sets the number of pieces; the other columns must supply at least as many
    // values.
    const std::size_t n = kindList->size();
    if (n == 0) return fail("there are no pieces");
    if (n > 16) return fail("{} pieces, more than 16", n);
    const auto sx = realsOf(solvedX, n, "solvedX");
    if (!sx) return sx.failure();
    const auto sy = realsOf(solvedY, n, "solvedY");
    if (!sy) return sy.failure();
    const auto ws = realsOf(widths, n, "widths");
    if (!ws) return ws.failure();
    const auto hs = realsOf(heights, n, "heights");
    if (!hs) return hs.failure();
    const auto st = realsOf(solvedTurns, n, "solvedRotations");
    if (!st) return st.failure();
    const auto bx = realsOf(startX, n, "startX");
    if (!bx) return bx.failure();
    const auto by = realsOf(startY, n, "startY");
    if (!by) return by.failure();
    const auto bt = realsOf(startTurns, n, "startRotations");
    if (!bt) return bt.failure();

    ClassicLevel level;
    level.name = std::string(name);
    for (std::size_t i = 0; i < n; ++i) {
        const int kind = (*kindList)[i];
        if (kind < 1 || kind > 4) return fail("piece {} has the kind {}", i, kind);
        const int solutionTurn = static_cast<int>((*st)[i]);
        const int startTurn = static_cast<int>((*bt)[i]);
        if (solutionTurn < 0 || solutionTurn >= kTurns || static_cast<float>(solutionTurn) != (*st)[i]) {
            return fail("piece {} has the solution turn {}", i, (*st)[i]);
        }
        if (startTurn < 0 || startTurn >= kTurns) return fail("piece {} has the start turn {}", i, (*bt)[i]);
        if ((*ws)[i] <= 0 || (*hs)[i] <= 0) return fail("piece {} has no size", i);
        // Start places are listed from an origin of their own. The offset between the origins is
        // in design units, so it is divided by the scale before it moves them into the
        // silhouette's level units.
        level.shapes.push_back(
            {static_cast<Kind>(kind),
             {(*ws)[i], (*hs)[i]},
             {{(*sx)[i], (*sy)[i]}, solutionTurn},
             {Vec2{(*bx)[i], (*by)[i]} + (kStartOrigin - kSilhouetteOrigin) / kClassicScale, startTurn}});
        // Keeps the place from the table, as raiseStarts and moveStarts change start; restore
        // needs both to recognise a piece saved at the old place.
        level.shapes.back().levelStart = level.shapes.back().start.centre;
    }
    // A square answers only to its turn modulo 2, a parallelogram to its turn modulo 4.
    for (std::size_t i = 0; i < n; ++i) {
        const Shape& shape = level.shapes[i];
        // Testing the turn against itself finds values outside the reduced range: a square with
        // solution turn 3 shows 3 % 2 = 1 and is refused.
        if (!showsTurn(shape.kind, shape.solution.turn, shape.solution.turn)) {
            return fail("piece {} can never show its solution turn {}", i, shape.solution.turn);
        }
    }
    Classic board(level);
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = i + 1; j < n; ++j) {
            if (overlap(board.targets()[i].outline, board.targets()[j].outline)) {
                return fail("pieces {} and {} overlap in the solution", i, j);
            }
        }
    }
    // A level whose own solution fails the success test could never be won, not even by hints.
    for (int piece = 0; piece < board.pieces(); ++piece) board.layHint(piece);
    if (!board.solved()) return fail("the solution does not pass the success test");
    return level;
}

// The first pieces() targets are the solution's places in the order of the pieces. parse and
// restore index them that way, so later targets may only be appended.
Classic::Classic(ClassicLevel level) : m_level(std::move(level)) {
    for (int i = 0; i < std::ssize(m_level.shapes); ++i) {
        const Shape& shape = m_level.shapes[i];
        Outline outline = outlineAt(i, shape.solution);
        m_targets.push_back({shape.solution.centre * kClassicScale, shape.solution.turn, outline});
        for (const Vec2& corner : outline) addSnapPoint(corner);
        m_poses.push_back(shape.start);
        m_hinted.push_back(false);
    }
    updateSolved();
}

// Moves the start places by a distance in design units. Pieces still at their start go along;
// moved ones stay. The exact comparison works because an untouched pose is a copy of its start,
// and it must be made before the start changes.
void Classic::raiseStarts(float by) {
    for (int piece = 0; piece < pieces(); ++piece) {
        Pose& start = m_level.shapes[piece].start;
        const bool atStart = m_poses[piece].centre == start.centre;
        start.centre.y += by / kClassicScale;
        if (atStart) m_poses[piece].centre = start.centre;
    }
}

// Takes centres in design units, one for each piece by index. Surplus entries are ignored, and
// pieces without an entry keep their start. As in raiseStarts, only pieces at their start follow.
void Classic::moveStarts(const std::vector<Vec2>& centres) {
    for (int piece = 0; piece < pieces() && piece < std::ssize(centres); ++piece) {
        Pose& start = m_level.shapes[piece].start;
        const bool atStart = m_poses[piece].centre == start.centre;
        start.centre = centres[piece] / kClassicScale;
        if (atStart) m_poses[piece].centre = start.centre;
    }
}

// The distance from the centre to the farthest corner, in design units: the radius of the circle
// that holds the piece. A square of side 100 gives about 70.7 at either of its two outlines.
float Classic::reach(int piece) const {
    const Pose& pose = m_poses[piece];
    float reach = 0;
    for (const Vec2& corner : outlineAt(piece, pose)) {
        reach = std::max(reach, glm::distance(corner, pose.centre * kClassicScale));
    }
    return reach;
}

Outline Classic::outlineAt(int piece, Pose pose) const {
    const Shape& shape = m_level.shapes[piece];
    return outlineOf(shape.kind, shape.size * kClassicScale, pose.turn, pose.centre * kClassicScale);
}

Outline Classic::outline(int piece) const {
    return outlineAt(piece, m_poses[piece]);
}

void Classic::addSnapPoint(Vec2 point) {
    if (std::ranges::none_of(m_snapPoints, [&](Vec2 kept) { return near(kept, point); })) m_snapPoints.push_back(point);
}

bool Classic::tap(int piece) {
    if (!canPick(piece)) return false;
    m_poses[piece].turn = (m_poses[piece].turn + 1) % kTurns;
    // A turn can put the last piece in its place; it records no snap points, which only a drop does.
    updateSolved();
    return true;
}

// Tries the piece at the given centre with its present turn and changes no state. The window is in
// design units and applies to x and y separately; the centre passed in and the one returned are in
// level units. Without a snap point in the window of some corner the result is empty.
std::optional<Vec2> Classic::snap(int piece, Vec2 centre, float window) const {
    const Outline corners = outlineAt(piece, {centre, m_poses[piece].turn});
    std::optional<std::pair<int, Vec2>> held;
    for (int t = 0; t < std::ssize(corners); ++t) {
        const Vec2 p = corners[t];
        for (const Vec2& q : m_snapPoints) {
            if (std::abs(q.x - p.x) > window || std::abs(q.y - p.y) > window) continue;
            const auto distance = [&](Vec2 b) { return std::abs(p.x - b.x) + std::abs(p.y - b.y); };
            if (!held || distance(q) > distance(held->second)) held = {t, q};
        }
    }
    if (!held) return std::nullopt;
    const Vec2 shift = held->second - corners[held->first];
    return centre + shift / kClassicScale;
}

// Does not refresh the solved state or learn snap points, so a finished move has to be followed by
// settle.
bool Classic::moveTo(int piece, Vec2 centre) {
    if (!canPick(piece)) return false;
    m_poses[piece].centre = centre;
    return true;
}

bool Classic::inSilhouette(Vec2 point) const {
    return std::ranges::any_of(m_targets, [&](const Target& target) { return contains(target.outline, point); });
}

// Strict about its neighbours: the piece must have its corners in the silhouette and overlap no
// other piece, wherever that one lies. The sides are not probed here; settle does that before it
// adds a target.
bool Classic::pieceInPlace(int piece) const {
    const Outline own = outline(piece);
    if (!std::ranges::all_of(own, [&](Vec2 p) { return inSilhouette(p); })) return false;
    for (int other = 0; other < pieces(); ++other) {
        if (other != piece && overlap(own, outline(other))) return false;
    }
    return true;
}

// Learns from a piece that lies well, so that others can snap to its corners even where the
// solution has none. An index out of range teaches nothing but still refreshes the solved state.
void Classic::settle(int piece) {
    if (piece >= 0 && piece < pieces() && pieceInPlace(piece)) {
        const Outline own = outline(piece);
        for (const Vec2& corner : own) addSnapPoint(corner);
        const Vec2 centre = m_poses[piece].centre * kClassicScale;
        // Keeps repeated drops on one place from adding it again. The turn must match exactly, so
        // a square at turn 2 over a target at turn 0 counts as new.
        const bool known = std::ranges::any_of(m_targets, [&](const Target& target) {
            return near(target.centre, centre) && target.turn == m_poses[piece].turn;
        });
        bool probesIn = true;
        for (std::size_t k = 0; k < own.size() && probesIn; ++k) {
            const auto [from, to] = edgeProbes(own[k], own[(k + 1) % own.size()]);
            probesIn = inSilhouette(from) && inSilhouette(to);
        }
        if (!known && probesIn) m_targets.push_back({centre, m_poses[piece].turn, own});
    }
    updateSolved();
}

// Compares no piece with its own solution pose, so equal pieces may swap and other arrangements
// win. The pieces are the very shapes that make up the silhouette; if they lie inside it without
// overlapping, they fill it.
void Classic::updateSolved() {
    std::vector<Outline> outlines;
    for (int piece = 0; piece < pieces(); ++piece) outlines.push_back(outline(piece));
    for (const Outline& own : outlines) {
        for (std::size_t k = 0; k < own.size(); ++k) {
            const Vec2 b = own[k];
            const auto [from, to] = edgeProbes(b, own[(k + 1) % own.size()]);
            if (!inSilhouette(b) || !inSilhouette(from) || !inSilhouette(to)) {
                m_solved = false;
                return;
            }
        }
    }
    for (std::size_t i = 0; i < outlines.size(); ++i) {
        for (std::size_t j = i + 1; j < outlines.size(); ++j) {
            if (overlap(outlines[i], outlines[j])) {
                m_solved = false;
                return;
            }
        }
    }
    m_solved = true;
}

// Pieces that the player has put in place are still listed, as only a laid hint takes one off.
std::vector<int> Classic::hintable() const {
    std::vector<int> list;
    if (m_solved) return list;
    for (int piece = 0; piece < pieces(); ++piece) {
        if (!m_hinted[piece]) list.push_back(piece);
    }
    return list;
}

// Puts the piece in its solution pose and clears room for it. No settle is needed, because the
// constructor already made this place a target and its corners snap points.
bool Classic::layHint(int piece) {
    if (piece < 0 || piece >= pieces() || !canPick(piece)) return false;
    m_poses[piece] = m_level.shapes[piece].solution;
    m_hinted[piece] = true;
    const Outline own = outline(piece);
    for (int other = 0; other < pieces(); ++other) {
        // Hinted pieces stand in their solution places, which parse has found free of overlaps. A
        // loose piece in the way goes back to its start but keeps its turn.
        if (other == piece || m_hinted[other]) continue;
        if (overlap(own, outline(other))) m_poses[other].centre = m_level.shapes[other].start.centre;
    }
    updateSolved();
    return true;
}

// Writes four fields for each piece, joined by '^': centre x, centre y, turn and hint mark. A
// hinted piece at (12.5, 40) with turn 3 becomes 12.5^40^3^1.
std::string Classic::position() const {
    std::string text;
    for (int piece = 0; piece < pieces(); ++piece) {
        const Pose& pose = m_poses[piece];
        if (piece > 0) text += '^';
        text += fmt::format("{}^{}^{}^{}", pose.centre.x, pose.centre.y, pose.turn, m_hinted[piece] ? 1 : 0);
    }
    return text;
}

Status Classic::restore(std::string_view payload) {
    const auto values = parseReals(payload);
    if (!values) return values.failure();
    if (std::ssize(*values) != 4 * pieces()) return fail("{} numbers for {} pieces", values->size(), pieces());
    // The work is done on a fresh board, so a failure at any later step leaves the present game
    // untouched. The copy of the level carries the start places as they are laid out now, so the
    // tray should be laid out before this call.
    Classic restored(m_level);
    for (int piece = 0; piece < pieces(); ++piece) {
        const float* v = values->data() + 4 * piece;
        const int turn = static_cast<int>(v[2]);
        if (turn < 0 || turn >= kTurns || static_cast<float>(turn) != v[2])
            return fail("piece {} has the turn {}", piece, v[2]);
        if (v[3] != 0 && v[3] != 1) return fail("piece {} has the hint mark {}", piece, v[3]);
        const Pose pose{{v[0], v[1]}, turn};
        // A hinted piece must match the solution's turn and lie within kSamePoint of its centre in
        // design units; the mark is then set directly, as layHint would send overlapping pieces
        // back.
        if (v[3] == 1) {
            const Pose& solution = m_level.shapes[piece].solution;
            if (!near(pose.centre * kClassicScale, solution.centre * kClassicScale) || pose.turn != solution.turn) {
                return fail("hinted piece {} is away from its place", piece);
            }
            restored.m_hinted[piece] = true;
        }
        restored.m_poses[piece] = pose;
    }
    // A line saved while the tray was the level's own left its loose pieces at the level's start places, raised
    // alike when a banner raised the tray; such a piece takes its place in the tray as it is now laid out. The pieces
    // on the figure, and those anywhere else, stay where they were left.
    float figureBottom = std::numeric_limits<float>::max();
    // The lowest edge of the figure, from the solution's own targets.
    for (int piece = 0; piece < pieces(); ++piece) {
        for (const Vec2& p : m_targets[piece].outline) figureBottom = std::min(figureBottom, p.y);
    }
    for (int piece = 0; piece < pieces(); ++piece) {
        const Shape& shape = m_level.shapes[piece];
        const Vec2 saved = restored.m_poses[piece].centre;
        // If the start places were never moved, there is no new place to send a piece to.
        const bool laidOutAnew = shape.start.centre != shape.levelStart;
        // A banner only raises the tray, so x must match the table's start while y may be anywhere
        // above it.
        const bool atLevelStart =
            std::abs(saved.x - shape.levelStart.x) < kSamePlace && saved.y > shape.levelStart.y - kSamePlace;
        const Outline own = restored.outline(piece);
        const bool inTray = std::ranges::all_of(own, [&](Vec2 p) { return p.y < figureBottom; });
        if (laidOutAnew && atLevelStart && inTray && !restored.m_hinted[piece]) {
            restored.m_poses[piece].centre = shape.start.centre;
        }
    }
    // The silhouette learns the places of the pieces that lie well in it, as it did when they were put there.
    for (int piece = 0; piece < pieces(); ++piece) restored.settle(piece);
    // A finished position is refused, so a restored game always has something left to play.
    if (restored.m_solved) return fail("the level is solved");
    *this = std::move(restored);
    return {};
}

}  // namespace tangram

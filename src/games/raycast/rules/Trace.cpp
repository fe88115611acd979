/*
 * Follows the laser rays over a board and tells which targets they light. Each emitter adds a
 * diagonal segment that runs to the border of the playing area. The segments form a work list:
 * following one finds the nearest block in its way, cuts the segment there and lets the block's
 * kind add new ones. A record of the ways each block has already started keeps loops finite. When
 * the list is used up, every target is tested against all segments. Positions come from the given
 * cells, not from the level's starting blocks.
 */
#include "games/raycast/rules/Trace.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>

namespace raycast {
namespace {

constexpr double kCell = Level::kCell;
/// Inner segments start this far outside a face, so that they show against it.
constexpr double kOverlap = 2.5;

/// The playing area, on whose border every ray that meets nothing ends.
struct Area {
    // For a board of a single cell these are -50, 175, -150 and 275.
    double left, right, bottom, top;
};

Area areaOf(const Level& level) {
    return {-Level::kMarginX, level.width() + Level::kMarginX, -Level::kMarginY, level.height() + Level::kMarginY};
}

// Rays run at 45 degrees, so x and y change by the same amount and the nearer border decides. From
// (62.5, 130) in that one-cell area, a ray going left and up has 112.5 to the left border and 145
// to the top, so it ends at (-50, 242.5). The start must lie inside the area.
Point endOf(const Area& area, Point from, Direction direction) {
    const auto [x, y] = from;
    switch (direction) {
        case kLeftUp:
            return x - area.left >= area.top - y ? Point{x - (area.top - y), area.top}
                                                 : Point{area.left, y + (x - area.left)};
        case kRightUp:
            return area.top - y >= area.right - x ? Point{area.right, y + (area.right - x)}
                                                  : Point{x + (area.top - y), area.top};
        case kLeftDown:
            return x - area.left >= y - area.bottom ? Point{x - (y - area.bottom), area.bottom}
                                                    : Point{area.left, y - (x - area.left)};
        case kRightDown:
            return area.right - x >= y - area.bottom ? Point{x + (y - area.bottom), area.bottom}
                                                     : Point{area.right, y - (area.right - x)};
        default: return from;
    }
}

/// A reflect or transparency block sends a ray on this way.
Direction bounced(Direction direction, Face face) {
    switch (direction) {
        case kLeftUp: return face == kRightFace ? kRightUp : kLeftDown;
        case kRightUp: return face == kBottom ? kRightDown : kLeftUp;
        case kLeftDown: return face == kTop ? kLeftUp : kRightDown;
        case kRightDown: return face == kTop ? kRightUp : kLeftDown;
        default: return direction;
    }
}

// Both ends count, so a ray through the very corner of a block still hits it.
bool within(double low, double value, double high) {
    return low <= value && value <= high;
}

Point operator+(Point a, Point b) {
    return {a.x + b.x, a.y + b.y};
}

Point operator-(Point a, Point b) {
    return {a.x - b.x, a.y - b.y};
}

// Serves a single tracing: run() moves the result out at its end. It keeps references to the level
// and the cells, which must outlive it.
class Tracer {
public:
    Tracer(const Level& level, const std::vector<int>& cells)
        : m_level(level), m_cells(cells), m_area(areaOf(level)), m_started(cells.size()) {}

    Trace run() {
        for (const Emitter& emitter : m_level.emitters) {
            const Point start = m_level.edgePoint(emitter.cell, emitter.side);
            add(start, emitter.direction, 0);
            m_trace.halos.push_back({start, kNoFace});
        }
        // The list grows while it is walked; the lists of started rays end every loop.
        for (std::size_t next = 0; next < m_trace.segments.size(); ++next) follow(next);
        // Must wait until all segments are followed, because until then a segment may still reach
        // past the block that stops it.
        light();
        return std::move(m_trace);
    }

private:
    void add(Point start, Direction direction, int depth) {
        m_trace.segments.push_back({start, endOf(m_area, start, direction), direction, depth});
    }

    void addInner(Point start, Point end, Direction direction, int depth) {
        m_trace.segments.push_back({start, end, direction, depth});
    }

    /// A block starts each way on at most once in a tracing.
    bool startOnce(int block, int first, Direction direction) {
        // The first number is the face for blocks that bounce and the inner way for those that
        // carry the ray across. A block has one kind, so the two uses never mix in one set.
        return m_started[block].insert({first, direction}).second;
    }

    void follow(std::size_t index) {
        const RayLineParam segment = m_trace.segments[index];
        // Segments inside a block are already complete. They share the list only to be drawn and
        // tested against targets.
        if (segment.direction < kLeftUp) return;
        std::optional<std::pair<Point, Face>> nearest;
        int met = -1;
        double distance = 0;
        for (int block = 0; block < std::ssize(m_cells); ++block) {
            const auto hit = hitOf(segment.start, segment.direction, m_level.corner(m_cells[block]));
            if (!hit) continue;
            // The sum of both offsets is enough to rank hits. On equal distance the block with the
            // lower index keeps the ray.
            const double away = std::abs(hit->first.x - segment.start.x) + std::abs(hit->first.y - segment.start.y);
            if (nearest && away >= distance) continue;
            nearest = hit;
            met = block;
            distance = away;
        }
        if (!nearest) return;
        const auto [point, face] = *nearest;
        // Has to be stored through the index, as the segment above is a copy.
        m_trace.segments[index].end = point;
        meet(met, point, face, segment.direction, segment.depth + 1);
    }

    void meet(int block, Point point, Face face, Direction direction, int depth) {
        switch (m_level.blocks[block].kind) {
            case Kind::Reflect:
            case Kind::Transparency: {
                const Direction away = bounced(direction, face);
                // A face and an outgoing way together fix the incoming one, so this single check
                // also covers the ray that a transparency block lets through.
                if (!startOnce(block, face, away)) return;
                add(point, away, depth);
                m_trace.halos.push_back({point, face});
                // The ray goes on from the point of the hit. It does not meet the same block
                // again, because hitOf() asks for a start strictly outside the face.
                if (m_level.blocks[block].kind == Kind::Transparency) add(point, direction, depth);
                return;
            }
            // The ray ends at the face, with neither a halo nor a new segment.
            case Kind::Black: return;
            case Kind::Refraction: return refract(block, point, face, direction, depth);
            case Kind::Transfer: return transfer(block, point, face, direction, depth);
        }
    }

    /// Across the block at right angles to the face, and on from the opposite face.
    void refract(int block, Point point, Face face, Direction direction, int depth) {
        const Point step = face == kBottom      ? Point{0, kCell}
                           : face == kTop       ? Point{0, -kCell}
                           : face == kRightFace ? Point{-kCell, 0}
                                                : Point{kCell, 0};
        const Point overlap{step.x / kCell * kOverlap, step.y / kCell * kOverlap};
        const Direction inside = innerDirection(face);
        // For a block with its corner at (0, 0) entered from below at (62.5, 0), the inner segment
        // runs from (62.5, -2.5) to (62.5, 127.5), and the ray goes on from (62.5, 125) on its old
        // diagonal.
        addInner(point - overlap, point + step + overlap, inside, depth);
        // Checked after the inner segment is added, so a repeated entry still shows the crossing
        // but does not start the same ray again.
        if (!startOnce(block, inside, direction)) return;
        add(point + step, direction, depth);
    }

    /// Into the block, and out of the other transfer block from the face opposite, on the same way.
    void transfer(int block, Point point, Face face, Direction direction, int depth) {
        int partner = -1;
        for (int other = 0; other < std::ssize(m_cells); ++other) {
            // With two transfer blocks each finds the other. With more, the last one in the
            // level's order that is not this block is taken.
            if (other != block && m_level.blocks[other].kind == Kind::Transfer) partner = other;
        }
        if (partner < 0) return;
        const Point corner = m_level.corner(m_cells[partner]);
        const Point centre = corner + Point{kCell / 2, kCell / 2};
        const Point unit = face == kBottom      ? Point{0, 1}
                           : face == kTop       ? Point{0, -1}
                           : face == kRightFace ? Point{-1, 0}
                                                : Point{1, 0};
        const Point overlap{unit.x * kOverlap, unit.y * kOverlap};
        const Point half{unit.x * kCell / 2, unit.y * kCell / 2};
        // Entering one block from below leaves the other at its top: with the partner's corner at
        // (135, 0), its centre is (197.5, 62.5) and the exit is (197.5, 125).
        const Point exit = centre + half;
        const Direction inside = innerDirection(face);
        addInner(point - overlap, point + half + overlap, inside, depth);
        addInner(centre - overlap, exit + overlap, inside, depth);
        // Recorded on the partner, since that is the block from which the ray goes on.
        if (!startOnce(partner, inside, direction)) return;
        add(exit, direction, depth);
    }

    static Direction innerDirection(Face face) {
        return face == kBottom ? kUp : face == kTop ? kDown : face == kRightFace ? kLeft : kRight;
    }

    // Adds one flag for each target, in the level's order. Segments inside blocks count as well as
    // those between them.
    void light() {
        for (const Target& target : m_level.targets) {
            const Point centre = m_level.edgePoint(target.cell, target.side);
            m_trace.lit.push_back(std::ranges::any_of(m_trace.segments, [&](const RayLineParam& segment) {
                return touchesCircle(segment.start, segment.end, centre, Level::kTargetRadius);
            }));
        }
    }

    const Level& m_level;
    const std::vector<int>& m_cells;
    Area m_area;
    std::vector<std::set<std::pair<int, int>>> m_started;
    Trace m_trace;
};

}  // namespace

int Trace::litCount() const {
    return static_cast<int>(std::ranges::count(lit, true));
}

// The true crossing decides whether the ray hits, but the point returned is the middle of the
// face. From (197.5, -5) going left and up, a block with its corner at (135, 0) is crossed at x =
// 192.5, and the result is (197.5, 0). This keeps rays on face middles however often they turn.
// When a ray passes exactly through a corner, the face tested first wins.
std::optional<std::pair<Point, Face>> hitOf(Point start, Direction direction, Point corner) {
    const auto [a, b] = start;
    const auto [f, g] = corner;
    const double w = kCell;
    const double h = kCell;
    const Point bottom{f + w / 2, g};
    const Point top{f + w / 2, g + h};
    const Point left{f, g + h / 2};
    const Point right{f + w, g + h / 2};
    switch (direction) {
        case kLeftUp:
            if (g > b && within(f, a - (g - b), f + w)) return std::pair{bottom, kBottom};
            if (f + w < a && within(g, b + (a - f - w), g + h)) return std::pair{right, kRightFace};
            return std::nullopt;
        case kRightUp:
            if (g > b && within(f, a + (g - b), f + w)) return std::pair{bottom, kBottom};
            if (f > a && within(g, b + (f - a), g + h)) return std::pair{left, kLeftFace};
            return std::nullopt;
        case kLeftDown:
            if (f + w < a && within(g, b - (a - f - w), g + h)) return std::pair{right, kRightFace};
            if (g + h < b && within(f, a - (b - g - h), f + w)) return std::pair{top, kTop};
            return std::nullopt;
        case kRightDown:
            if (f > a && within(g, b - (f - a), g + h)) return std::pair{left, kLeftFace};
            if (g + h < b && within(f, a + (b - g - h), f + w)) return std::pair{top, kTop};
            return std::nullopt;
        default: return std::nullopt;
    }
}

bool touchesCircle(Point a, Point b, Point c, double r) {
    const auto inSquare = [&](Point p) { return within(c.x - r, p.x, c.x + r) && within(c.y - r, p.y, c.y + r); };
    // An end counts anywhere in the square around the circle, so near its corners it may lie a
    // little farther off than the radius.
    if (inSquare(a) || inSquare(b)) return true;
    double lineA = 0, lineB = 0, lineK = 0;
    if (a.x == b.x) {
        lineA = 1;
        lineK = -a.x;
    } else if (a.y == b.y) {
        lineB = 1;
        lineK = -a.y;
    } else {
        lineA = a.y - b.y;
        lineB = b.x - a.x;
        lineK = a.x * b.y - a.y * b.x;
    }
    const double d = lineA * c.x + lineB * c.y + lineK;
    // Compares squares, which needs neither a root nor a division. For a segment from (0, 0) to
    // (100, 0) and a centre at (50, 10), d is 10, and 100 is below the squared radius of about
    // 244, so the line is close enough.
    if (d * d > (lineA * lineA + lineB * lineB) * r * r) return false;
    const double towardsB = (c.x - a.x) * (b.x - a.x) + (c.y - a.y) * (b.y - a.y);
    const double towardsA = (c.x - b.x) * (a.x - b.x) + (c.y - b.y) * (a.y - b.y);
    // Being near the endless line is not enough: the centre must also lie between the ends. With
    // the centre at (130, 10) instead, the second product is -3000 and the segment misses. A
    // segment of no length gives zero and can only touch through the square test.
    return towardsB > 0 && towardsA > 0;
}

// Wants one valid cell for each block, in the order of the level's blocks; the tracer does not
// check them.
Trace trace(const Level& level, const std::vector<int>& blockCells) {
    return Tracer(level, blockCells).run();
}

}  // namespace raycast

#include "levels/weave/Corners.h"

#include <map>
#include <numeric>
#include <set>

namespace levels::rope {
namespace {

using namespace weave;

}  // namespace

std::vector<int> cornersOf(const std::vector<Span>& figure, int size, bool oneRope) {
    // The figure as steps between neighbouring grid points of each line, with the directions that leave each point.
    std::map<int, std::set<std::pair<int, int>>> directions;
    for (const auto& [a, b] : figure) {
        const GridPoint from = pointOf(a, size);
        const GridPoint to = pointOf(b, size);
        const int steps = std::gcd(to.x - from.x, to.y - from.y);
        const GridPoint step{(to.x - from.x) / steps, (to.y - from.y) / steps};
        for (int i = 0; i < steps; ++i) {
            const GridPoint here{from.x + i * step.x, from.y + i * step.y};
            const GridPoint next{here.x + step.x, here.y + step.y};
            directions[idOf(here, size)].insert({step.x, step.y});
            directions[idOf(next, size)].insert({-step.x, -step.y});
        }
    }
    std::vector<int> corners;
    for (const auto& [id, ways] : directions) {
        bool paired = true;
        for (const auto& [dx, dy] : ways) paired = paired && ways.contains({-dx, -dy});
        // One rope cannot pass a point twice, since its segments never cross: it needs a peg where lines cross.
        if (!paired || (oneRope && ways.size() > 2)) corners.push_back(id);
    }
    return corners;
}

std::vector<int> missingCorners(const Level& level, const Position& position) {
    std::set<int> pegged;
    for (const Peg& peg : position.pegs) pegged.insert(peg.id);
    std::vector<int> missing;
    for (const int corner : cornersOf(level.figure(), level.size, level.variant == Variant::Plain)) {
        if (pegged.contains(corner)) continue;
        if (level.variant == Variant::Mirror) {
            const int twin = reflected(corner, level.size);
            if (pegged.contains(twin) || (twin < corner && contains(missing, twin))) continue;
        }
        missing.push_back(corner);
    }
    return missing;
}

}  // namespace levels::rope

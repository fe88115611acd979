/*
 * Reduces a figure to a text that its copies share, by writing out every turned and mirrored view
 * in a normal form and keeping the least.
 */
#include "levels/shared/Figure.h"

#include <algorithm>
#include <climits>

#include <fmt/core.h>

namespace levels {
namespace {

// One quarter or sixth turn about the origin: on the square lattice (2, 1) becomes (-1, 2).
Point turned(Lattice lattice, Point point) {
    return {-point.y, lattice == Lattice::Square ? point.x : point.x + point.y};
}

}  // namespace

void Figure::add(int role, std::vector<Point> points) {
    m_groups.push_back({role, std::move(points)});
}

std::string Figure::identity() const {
    const int turns = m_lattice == Lattice::Square ? 4 : 6;
    std::vector<Group> view = m_groups;
    std::vector<Group> least = normalised(view);
    // Each step changes the view left by the last. On the square lattice steps 1 to 3 turn, step 4
    // mirrors and steps 5 to 7 turn again, which makes eight views with the first.
    for (int step = 1; step < 2 * turns; ++step) {
        const bool mirror = step == turns;
        for (Group& group : view) {
            for (Point& point : group.points) point = mirror ? Point{point.y, point.x} : turned(m_lattice, point);
        }
        least = std::min(least, normalised(view));
    }

    std::string text;
    for (const Group& group : least) {
        text += fmt::format("|{}:", group.role);
        for (const Point point : group.points) text += fmt::format("{},{} ", point.x, point.y);
    }
    return text;
}

// Moves the least point, by x and then y, to (0, 0), then sorts, so neither position nor order of
// adding remains.
std::vector<Figure::Group> Figure::normalised(std::vector<Group> groups) {
    Point origin{INT_MAX, INT_MAX};
    for (const Group& group : groups) {
        for (const Point point : group.points) origin = std::min(origin, point);
    }
    for (Group& group : groups) {
        for (Point& point : group.points) point = {point.x - origin.x, point.y - origin.y};
        std::ranges::sort(group.points);
    }
    std::ranges::sort(groups);
    return groups;
}

}  // namespace levels

#pragma once

#include <compare>
#include <string>
#include <vector>

namespace levels {

/// The grid on which a figure's points lie, which decides how it can be turned.
enum class Lattice {
    Square,     ///< Quarter turns.
    Hexagonal,  ///< Sixth turns; the axes are 60 degrees apart. It serves hexagons, triangles and isometric cubes.
};

struct Point {
    int x = 0;
    int y = 0;

    auto operator<=>(const Point&) const = default;
};

/// A level as groups of points, for finding copies: a piece, a pair of dots, the outline of the board.
class Figure {
public:
    explicit Figure(Lattice lattice) : m_lattice(lattice) {}

    /// Groups of one role can swap places, as colours do. The order of points does not matter.
    void add(int role, std::vector<Point> points);

    /// The same text for every figure that is this one moved, turned, mirrored or recoloured.
    std::string identity() const;

private:
    struct Group {
        int role = 0;
        std::vector<Point> points;

        auto operator<=>(const Group&) const = default;
    };

    static std::vector<Group> normalised(std::vector<Group> groups);

    Lattice m_lattice;
    std::vector<Group> m_groups;
};

}  // namespace levels

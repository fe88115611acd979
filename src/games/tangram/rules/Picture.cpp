/*
 * Turns the texts of a level into a checked tiling of a square board, then plays it on whole-cell
 * slots. Parsing proves what play leans on: homes cover the board without overlap, movable pieces
 * come first, and the tray lists each of them once. A drop runs through slotFor and put, which
 * ends in updateSolved; a hint skips put and clears its own space. They share one list of places,
 * which position writes out and restore rebuilds.
 */
#include "games/tangram/rules/Picture.h"

#include <algorithm>
#include <cmath>

#include "base/NumberList.h"

namespace tangram {
namespace {

Corner moved(Corner corner, Corner by) {
    return {corner.column + by.column, corner.row + by.row};
}

Triangle moved(const Triangle& triangle, Corner by) {
    return {moved(triangle[0], by), moved(triangle[1], by), moved(triangle[2], by)};
}

/// Whether some edge of `a` has all of `b` on its outer side, edge included.
bool separatedByAnEdgeOf(const Triangle& a, const Triangle& b) {
    for (int i = 0; i < 3; ++i) {
        const Corner p = a[i];
        const Corner q = a[(i + 1) % 3];
        // The third corner shows which side of pq is the inside, so the test works for either
        // corner order. With p (0,0), q (2,0) and third corner (0,2), inner is 4; a corner of b at
        // (1,-1) gives -2 * 4 = -8 and lies outside. A flat triangle would give 0 and seem apart
        // from everything, but parse refuses those.
        const long long inner = turn(p, q, a[(i + 2) % 3]);
        const bool allOutside = std::ranges::all_of(b, [&](Corner c) { return turn(p, q, c) * inner <= 0; });
        if (allOutside) return true;
    }
    return false;
}

/// The nearest whole number from 0 to `most`, the lower on a tie.
int nearest(float value, int most) {
    // Taking off a half before rounding up sends ties down: 2.5 becomes 2, while 2.6 becomes 3.
    return std::clamp(static_cast<int>(std::ceil(value - 0.5f)), 0, most);
}

}  // namespace

// Half a cell gives 1, as (0,0), (1,0), (0,1) does; the opposite order gives -1, and three corners
// on one line give 0.
long long turn(Corner a, Corner b, Corner c) {
    return static_cast<long long>(b.column - a.column) * (c.row - a.row) -
           static_cast<long long>(b.row - a.row) * (c.column - a.column);
}

bool overlap(const Triangle& a, const Triangle& b) {
    // Two convex shapes have disjoint insides exactly when a line along an edge of one keeps them apart.
    return !separatedByAnEdgeOf(a, b) && !separatedByAnEdgeOf(b, a);
}

Result<Level> Level::parse(Board board, int size, std::string_view pieces, std::string_view triangles,
                           std::string_view tray, std::string_view figures) {
    if (size < 2 || size > 10) return fail("the size {} is not from 2 to 10", size);
    const auto groups = parseNumberGroups(pieces);
    if (!groups) return fail("pieces: {}", groups.error());
    const auto corners = parseNumberGroups(triangles);
    if (!corners) return fail("triangles: {}", corners.error());
    const auto order = parseNumbers(tray);
    if (!order) return fail("tray: {}", order.error());
    const auto values = parseNumbers(figures);
    if (!values) return fail("figures: {}", values.error());
    if (groups->empty()) return fail("there are no pieces");
    const auto fields = splitFields(pieces, '|');
    for (std::size_t index = 0; index < fields.size(); ++index) {
        if (fields[index].find_first_not_of('^') == std::string_view::npos) return fail("piece {} is empty", index);
    }
    if (groups->size() > kMostPieces) return fail("{} pieces, more than {}", groups->size(), kMostPieces);

    const int points = (size + 1) * (size + 1);
    std::vector<Triangle> lattice;
    for (const Numbers& group : *corners) {
        if (group.size() != 3) return fail("a triangle has {} corners", group.size());
        Triangle triangle;
        for (int k = 0; k < 3; ++k) {
            if (group[k] < 0 || group[k] >= points) return fail("corner {} is off the lattice", group[k]);
            // Lattice points are numbered along rows of size + 1: on a board of 4, point 13 is
            // column 13 % 5 = 3, row 13 / 5 = 2.
            triangle[k] = {group[k] % (size + 1), group[k] / (size + 1)};
        }
        if (turn(triangle[0], triangle[1], triangle[2]) == 0) return fail("triangle {} is flat", lattice.size());
        lattice.push_back(triangle);
    }

    Level level;
    level.size = size;
    long long area = 0;
    for (std::size_t index = 0; index < groups->size(); ++index) {
        const Numbers& group = (*groups)[index];
        if (group.empty()) return fail("piece {} is empty", index);
        Piece piece;
        Corner low{size, size};
        Corner high{0, 0};
        for (const int t : group) {
            if (t < 0 || t >= std::ssize(lattice))
                return fail("piece {} names triangle {}, which is not there", index, t);
            for (const Corner c : lattice[t]) {
                low = {std::min(low.column, c.column), std::min(low.row, c.row)};
                high = {std::max(high.column, c.column), std::max(high.row, c.row)};
            }
            piece.shape.push_back(lattice[t]);
            // The absolute value is needed because triangles may run either way round; a board of
            // 4 must add up to 32.
            area += std::llabs(turn(lattice[t][0], lattice[t][1], lattice[t][2]));
        }
        // Equal pieces can now be found by comparing shapes, wherever they sit. A piece spanning
        // columns 2 to 4 and rows 1 to 3 gets home (2,1), width 2 and height 2.
        for (Triangle& triangle : piece.shape) triangle = moved(triangle, {-low.column, -low.row});
        piece.home = low;
        piece.width = high.column - low.column;
        piece.height = high.row - low.row;
        // Only the rectangle board accepts a list of figures that ends early: the pieces past its
        // end come out fixed.
        if (index < values->size()) {
            piece.figure = (*values)[index];
        } else if (board == Board::Rectangles) {
            piece.figure = kFixedFigure;
        } else {
            return fail("piece {} has no figure", index);
        }
        if (piece.figure < 0) return fail("piece {} has the figure {}", index, piece.figure);
        piece.fixed = board == Board::Rectangles && piece.figure >= kFixedFigure;
        // Movable pieces must hold the indices from 0 to movable() - 1, because hintable, layHint,
        // position and restore loop over just that range.
        if (!piece.fixed && !level.pieces.empty() && level.pieces.back().fixed) {
            return fail("movable piece {} comes after a fixed one", index);
        }
        level.pieces.push_back(std::move(piece));
    }
    if (values->size() > level.pieces.size())
        return fail("{} figures for {} pieces", values->size(), level.pieces.size());
    if (area != 2LL * size * size) return fail("the pieces cover {} half cells of {}", area, 2LL * size * size);

    // With the area right, no overlap at home means no gap either.
    for (std::size_t a = 0; a < level.pieces.size(); ++a) {
        for (std::size_t b = a + 1; b < level.pieces.size(); ++b) {
            for (const Triangle& ta : level.pieces[a].shape) {
                for (const Triangle& tb : level.pieces[b].shape) {
                    if (overlap(moved(ta, level.pieces[a].home), moved(tb, level.pieces[b].home))) {
                        return fail("pieces {} and {} overlap at home", a, b);
                    }
                }
            }
        }
        const Piece& piece = level.pieces[a];
        for (std::size_t i = 0; i < piece.shape.size(); ++i) {
            for (std::size_t j = i + 1; j < piece.shape.size(); ++j) {
                if (overlap(piece.shape[i], piece.shape[j])) return fail("piece {} overlaps itself", a);
            }
        }
    }

    const int movable =
        static_cast<int>(std::ranges::count_if(level.pieces, [](const Piece& piece) { return !piece.fixed; }));
    if (movable == 0) return fail("no piece can move");
    // Entries are in range and never repeat, so a matching count means that each movable piece is
    // listed exactly once. Level::movable() is the length of this list and relies on that.
    std::vector<bool> seen(movable, false);
    for (const int piece : *order) {
        if (piece < 0 || piece >= movable) return fail("the tray names piece {}, which cannot go there", piece);
        if (seen[piece]) return fail("the tray names piece {} twice", piece);
        seen[piece] = true;
    }
    if (std::ssize(*order) != movable) return fail("the tray holds {} of {} movable pieces", order->size(), movable);
    level.tray = *order;
    return level;
}

// Expects a level that parse accepted. Movable pieces start in the tray, and as there is at least
// one, the puzzle starts unsolved.
Puzzle::Puzzle(Level level) : m_level(std::move(level)) {
    for (const Piece& piece : m_level.pieces) {
        m_places.push_back(piece.fixed ? Place{State::Fixed, piece.home} : Place{});
    }
}

// The range test comes before the lookup, so any index may be passed. A solved level refuses every
// piece, which also stops put, toTray and layHint.
bool Puzzle::canPick(int piece) const {
    if (m_solved || piece < 0 || piece >= std::ssize(m_places)) return false;
    const State state = m_places[piece].state;
    return state == State::Tray || state == State::Placed;
}

bool Puzzle::fits(int piece, Corner at) const {
    const Piece& shape = m_level.pieces[piece];
    return at.column >= 0 && at.row >= 0 && at.column + shape.width <= size() && at.row + shape.height <= size();
}

// The margin decides only whether there is a slot. With size 4, a piece 2 wide and a margin of
// 0.5, column 2.4 reaches 2.4 + 2 - 0.5 = 3.9 and gives 2, while 2.6 reaches 4.1 and gives none.
std::optional<Corner> Puzzle::slotFor(int piece, float column, float row, float margin) const {
    const Piece& shape = m_level.pieces[piece];
    const float n = static_cast<float>(size());
    if (column + margin < 0 || column + shape.width - margin > n || row + margin < 0 ||
        row + shape.height - margin > n) {
        return std::nullopt;
    }
    return Corner{nearest(column, size() - shape.width), nearest(row, size() - shape.height)};
}

bool Puzzle::overlaps(int piece, Corner at, int other, Corner otherAt) const {
    for (const Triangle& a : m_level.pieces[piece].shape) {
        for (const Triangle& b : m_level.pieces[other].shape) {
            if (overlap(moved(a, at), moved(b, otherAt))) return true;
        }
    }
    return false;
}

// Skips the piece itself, so one already on the board can be set down across its own old place.
bool Puzzle::overlapsAny(int piece, Corner at) const {
    for (int other = 0; other < std::ssize(m_places); ++other) {
        if (other == piece || m_places[other].state == State::Tray) continue;
        if (overlaps(piece, at, other, m_places[other].at)) return true;
    }
    return false;
}

Drop Puzzle::drop(int piece, float column, float row, float margin) {
    if (!canPick(piece)) return Drop::Refused;
    const auto slot = slotFor(piece, column, row, margin);
    if (!slot) {
        toTray(piece);
        return Drop::OffBoard;
    }
    return put(piece, *slot);
}

// A failed attempt sends the piece to the tray, not back to the slot it came from. Storing the
// place only after both tests keeps pieces inside the board and apart, on which updateSolved
// depends.
Drop Puzzle::put(int piece, Corner at) {
    if (!canPick(piece)) return Drop::Refused;
    if (!fits(piece, at)) {
        toTray(piece);
        return Drop::OffBoard;
    }
    if (overlapsAny(piece, at)) {
        toTray(piece);
        return Drop::Overlap;
    }
    m_places[piece] = {State::Placed, at};
    updateSolved();
    return Drop::Placed;
}

void Puzzle::toTray(int piece) {
    if (canPick(piece)) m_places[piece] = {};
}

// Shapes are equal when they list the same triangles in the same order. Equal shapes never share a
// home, as they would overlap there, so at most one piece matches the place: this one or a twin.
bool Puzzle::standsAsInAnAnswer(int piece) const {
    const Place& place = m_places[piece];
    if (place.state != State::Placed) return false;
    const std::vector<Piece>& pieces = m_level.pieces;
    for (int other = 0; other < std::ssize(pieces); ++other) {
        if (pieces[other].home != place.at || pieces[other].shape != pieces[piece].shape) continue;
        if (other == piece) return true;
        const Place& there = m_places[other];
        if (!(there.state == State::Placed && there.at == pieces[other].home)) return true;
    }
    return false;
}

Corner Puzzle::answerPlaceOf(int piece) const {
    const std::vector<Piece>& pieces = m_level.pieces;
    const auto taken = [&](Corner home) {
        for (int other = 0; other < std::ssize(pieces); ++other) {
            const Place& there = m_places[other];
            if (other != piece && there.state == State::Placed && there.at == home &&
                pieces[other].shape == pieces[piece].shape)
                return true;
        }
        return false;
    };
    // Its own home comes first, then those of its twins in level order. If piece 5 was placed on
    // the home of its twin 2, asking for 2 gives the home of 5, provided no other twin was placed
    // there.
    if (!taken(pieces[piece].home)) return pieces[piece].home;
    for (const Piece& other : pieces) {
        if (other.shape == pieces[piece].shape && !taken(other.home)) return other.home;
    }
    return pieces[piece].home;
}

std::vector<int> Puzzle::hintable() const {
    std::vector<int> pieces;
    if (m_solved) return pieces;
    for (int piece = 0; piece < m_level.movable(); ++piece) {
        const Place& place = m_places[piece];
        const bool home = place.state == State::Placed && place.at == m_level.pieces[piece].home;
        if (canPick(piece) && !home) pieces.push_back(piece);
    }
    return pieces;
}

bool Puzzle::layHint(int piece) {
    if (!canPick(piece)) return false;
    const Corner home = m_level.pieces[piece].home;
    // Only placed pieces have to yield below: hinted and fixed ones stand at their own homes, and
    // parse has shown that homes do not overlap.
    m_places[piece] = {State::Hinted, home};
    for (int other = 0; other < m_level.movable(); ++other) {
        if (other == piece || m_places[other].state != State::Placed) continue;
        if (overlaps(piece, home, other, m_places[other].at)) m_places[other] = {};
    }
    updateSolved();
    return true;
}

// An empty tray is enough, with no look at homes: the pieces' areas add up to the board, and
// pieces on it neither overlap nor stick out, so they must fill it. Other arrangements than the
// level's own count too.
void Puzzle::updateSolved() {
    m_solved = std::ranges::none_of(m_places, [](const Place& place) { return place.state == State::Tray; });
}

// On a board of 4, column 2 of row 1 is written as 1 * 4 + 2 = 6. Fixed pieces are left out, as
// the constructor puts them home.
std::string Puzzle::position() const {
    Numbers values;
    for (int piece = 0; piece < m_level.movable(); ++piece) {
        const Place& place = m_places[piece];
        switch (place.state) {
            case State::Tray: values.push_back(-1); break;
            case State::Hinted: values.push_back(-2); break;
            default: values.push_back(place.at.row * size() + place.at.column); break;
        }
    }
    return joinNumbers(values);
}

Status Puzzle::restore(std::string_view payload) {
    const auto values = parseNumbers(payload);
    if (!values) return values.failure();
    if (std::ssize(*values) != m_level.movable()) {
        return fail("{} places for {} pieces", values->size(), m_level.movable());
    }
    // Works on a second puzzle, so a failure below leaves this one as it was.
    Puzzle restored(m_level);
    for (int piece = 0; piece < m_level.movable(); ++piece) {
        const int value = (*values)[piece];
        if (value == -1) continue;
        if (value == -2) {
            restored.m_places[piece] = {State::Hinted, m_level.pieces[piece].home};
            continue;
        }
        // Any negative number but the two marks handled above is an error. On a board of 4, slot 6
        // reads back as column 6 % 4 = 2, row 6 / 4 = 1.
        if (value < 0 || value >= size() * size()) return fail("piece {} stands on {}, off the board", piece, value);
        const Corner at{value % size(), value / size()};
        if (!restored.fits(piece, at)) return fail("piece {} sticks out of the board", piece);
        restored.m_places[piece] = {State::Placed, at};
    }
    // Saved places do not pass through put, so every pair on the board is tested here, fixed and
    // hinted pieces included.
    for (int a = 0; a < std::ssize(restored.m_places); ++a) {
        for (int b = a + 1; b < std::ssize(restored.m_places); ++b) {
            const Place& pa = restored.m_places[a];
            const Place& pb = restored.m_places[b];
            if (pa.state == State::Tray || pb.state == State::Tray) continue;
            if (restored.overlaps(a, pa.at, b, pb.at)) return fail("pieces {} and {} overlap", a, b);
        }
    }
    restored.updateSolved();
    if (restored.m_solved) return fail("every piece is placed");
    *this = std::move(restored);
    return {};
}

}  // namespace tangram

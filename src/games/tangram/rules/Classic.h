#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Geometry.h"
#include "base/Result.h"

// Classic tangram: squares, right triangles and parallelograms that turn by eighths and snap corner to corner onto a
// silhouette. Poses are kept in level units; the outline tests work in design units, 2.5 to a level unit, with
// tolerances of a few units that let corners meet although 45-degree edges are not whole numbers.

namespace tangram {

inline constexpr float kClassicScale = 2.5f;  ///< Design units to a level unit.
inline constexpr int kTurns = 8;
/// Where the silhouette's level origin shows on a screen 1080 wide, and where the start layout's does.
inline constexpr Vec2 kSilhouetteOrigin{90, 300};
inline constexpr Vec2 kStartOrigin{100, 325};

enum class Kind { Square = 1, Triangle = 2, Parallelogram = 3, MirroredParallelogram = 4 };

using Outline = std::vector<Vec2>;

/// The outline of a shape of the given size (design units, parallelograms not yet widened) turned by `turn` eighths
/// clockwise about its centre, in the order that runs once around it.
Outline outlineOf(Kind kind, Size size, int turn, Vec2 centre);

/// The turn value of three points: differences and the product of at most 10 count as 0.
float turnValue(Vec2 a, Vec2 b, Vec2 c);
/// Whether the point lies inside or on the outline (three or four points).
bool contains(const Outline& outline, Vec2 point);
/// Whether two outlines overlap; sharing an edge or a corner is no overlap.
bool overlap(const Outline& a, const Outline& b);
/// The two points 5 units in from the ends of the edge bc.
std::pair<Vec2, Vec2> edgeProbes(Vec2 b, Vec2 c);

struct Pose {
    Vec2 centre{0, 0};  ///< Level units, from the silhouette's origin.
    int turn = 0;

    bool operator==(const Pose&) const = default;
};

struct Shape {
    Kind kind = Kind::Square;
    Size size;  ///< Level units, as given: parallelograms are half as wide again on the board.
    Pose solution;
    Pose start;
    /// The start place that the level gives, before the tray is laid out (level units).
    Vec2 levelStart{0, 0};
};

struct ClassicLevel {
    std::string name;
    std::vector<Shape> shapes;

    /// Reads the per-piece lists of a row; start places are kept from the silhouette's origin like the solution. Fails
    /// with the reason on short lists, a kind outside 1 to 4, a turn outside 0 to 7, a size that is not positive or a
    /// solution whose pieces overlap.
    static Result<ClassicLevel> parse(std::string_view name, std::string_view solvedX, std::string_view solvedY,
                                      std::string_view kinds, std::string_view widths, std::string_view heights,
                                      std::string_view solvedTurns, std::string_view startX, std::string_view startY,
                                      std::string_view startTurns);
};

/// A place in the silhouette.
struct Target {
    Vec2 centre;  ///< Design units.
    int turn = 0;
    Outline outline;
};

/// Whether the turn counts as the solution's: a square repeats every quarter turn, a parallelogram every half.
bool showsTurn(Kind kind, int turn, int solutionTurn);

/// The silhouette being filled.
class Classic {
public:
    explicit Classic(ClassicLevel level);

    const ClassicLevel& level() const { return m_level; }
    int pieces() const { return static_cast<int>(m_poses.size()); }
    const Pose& pose(int piece) const { return m_poses[piece]; }
    bool hinted(int piece) const { return m_hinted[piece]; }
    bool solved() const { return m_solved; }
    bool canPick(int piece) const { return piece >= 0 && piece < pieces() && !m_solved && !m_hinted[piece]; }

    /// The piece's outline in design units around the level's origin.
    Outline outline(int piece) const;
    Outline outlineAt(int piece, Pose pose) const;
    /// The silhouette's pieces in design units, the solution's first, for drawing and for the success test.
    const std::vector<Target>& targets() const { return m_targets; }

    /// Turns a piece by an eighth clockwise and tests whether that solved the level.
    bool tap(int piece);
    /// Where the piece at that centre (level units) snaps: a corner of it within `window` design units of a corner
    /// of the silhouette, the farthest such pair. None when no corner is near.
    std::optional<Vec2> snap(int piece, Vec2 centre, float window) const;
    /// Moves the piece; no test follows.
    bool moveTo(int piece, Vec2 centre);
    /// Notes the piece where it stands, when it lies in the silhouette without overlap: its corners join the snap
    /// points and its place joins the silhouette. Then tests the level.
    void settle(int piece);

    std::vector<int> hintable() const;
    /// Puts the piece in its solution pose and locks it; pieces in its way go back to their start, keeping their turn.
    bool layHint(int piece);
    /// Moves the start layout up by that many design units, and with it every piece that still stands at its start.
    void raiseStarts(float by);
    /// Puts the start of each piece at that centre (design units), and with it every piece that still stands at its
    /// start; the turns stay.
    void moveStarts(const std::vector<Vec2>& centres);
    /// How far the piece reaches from its centre, whichever way it is turned: the radius of the circle that it sweeps
    /// (design units).
    float reach(int piece) const;

    /// The resume payload after the level id: x, y, turn and 1 if hinted, a piece.
    std::string position() const;
    Status restore(std::string_view payload);

private:
    bool inSilhouette(Vec2 point) const;
    bool pieceInPlace(int piece) const;
    void updateSolved();
    void addSnapPoint(Vec2 point);

    ClassicLevel m_level;
    std::vector<Pose> m_poses;
    std::vector<bool> m_hinted;
    std::vector<Target> m_targets;
    std::vector<Vec2> m_snapPoints;
    bool m_solved = false;
};

}  // namespace tangram

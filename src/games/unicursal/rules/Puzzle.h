#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Geometry.h"
#include "games/unicursal/rules/Level.h"

namespace unicursal {

/// Where the stroke stands and what is left of each line.
struct Stroke {
    /// The cell the stroke stands on, or -1 before it has started.
    int current = -1;
    /// The cell it started from, or -1.
    int start = -1;
    std::vector<int> passes;
    std::vector<bool> reversed;

    bool operator==(const Stroke&) const = default;
};

/// What one connection did besides using a pass of `line`.
struct Connection {
    int line = 0;
    /// The portal the stroke came out of, when it went into the other one.
    std::optional<int> portalExit;
    /// The reversible line that the switch it reached turned round.
    std::optional<int> turnedLine;
};

/// Who leads the stroke: the player alone, or the answer, point by point.
enum class Guide { None, Hint, Lesson };

/// A one-stroke board in play. The stroke starts on any point and goes on along lines to neighbouring points; a line
/// takes it only while it has passes left and, if one-way, in its direction.
class Puzzle {
public:
    /// The level must outlive the puzzle.
    explicit Puzzle(const Level& level);

    const Level& level() const { return *m_level; }
    const Stroke& stroke() const { return m_stroke; }
    bool started() const { return m_stroke.current >= 0; }
    bool solved() const;
    /// Whether a line may be travelled now from `from` to its other end.
    bool allows(int line, int from) const;

    /// Whether the stroke has started and no line left lets it go on, while the board is not solved: a dead end.
    bool stuck() const;
    /// Whether the stroke could go to the cell by a line, but the answer, which leads it, goes elsewhere.
    bool ledElsewhere(int cell) const;

    /// Starts the stroke on a point. False when it has started, or the answer leads elsewhere.
    bool start(int cell);
    /// Draws the stroke on to a neighbouring point, if a line between them allows it and the answer, when it leads,
    /// goes there.
    std::optional<Connection> connect(int cell);
    /// Takes back the last start or connection. False in a guided stroke or with nothing to take back.
    bool undo();

    /// The hint: the board starts afresh and the answer leads it from now on.
    void startHint();
    Guide guide() const { return m_guide; }
    /// For the lesson, which the answer leads from the start.
    void follow(Guide guide) { m_guide = guide; }
    /// How many points of the answer a guided stroke has reached.
    int step() const { return m_step; }
    /// The cell that the answer leads to next, when it leads and has not ended.
    std::optional<int> expected() const;

    /// Where the stroke stands, the start and current flags, the passes, the reversed flags and the arrows' turns,
    /// with "|" between the groups; the stroke's end is given at the current point of a board `visible` in size.
    std::string savePosition(Size visible = {1080, 1920}) const;
    /// Reads a saved position all or nothing: the stroke on a point or not started, flags that agree with it, passes
    /// within each line's and unused lines when it has not started, and only reversible lines reversed. It comes
    /// back unguided, with nothing to undo.
    Status restorePosition(std::string_view text);

    /// The turn of a line's arrow in degrees clockwise, for a picture whose arrow points left.
    double arrowTurn(int line) const;

private:
    const Level* m_level;
    Stroke m_stroke;
    std::vector<Stroke> m_undo;
    Guide m_guide = Guide::None;
    int m_step = 0;
};

/// The centre of a cell on a board of that visible size: points 75 wide, 30 apart.
Vec2 designCentre(const Level& level, int cell, Size visible);

/// The cells to touch, one after another, that finish the stroke from where it stands. None when no way is found
/// within `mostSteps` tries.
std::optional<std::vector<int>> finishStroke(const Puzzle& from, int mostSteps = 2'000'000);

/// How many different strokes draw the level from its start, up to `most`, and how hard they were to count.
struct Count {
    int strokes = 0;
    long long steps = 0;
    bool complete = true;
};
Count countStrokes(const Level& level, int most, long long mostSteps);

}  // namespace unicursal

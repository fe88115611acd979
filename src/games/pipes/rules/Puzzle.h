#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "games/pipes/rules/Level.h"

namespace pipes {

/// What the board shows after the water has run.
enum class Verdict {
    Solved,
    /// Every sink has its colour, yet some pipe is dry.
    Unfilled,
    /// Every pipe carries water, yet some sink is fed a wrong colour or none.
    BadLink,
    /// Anything else, such as an opening that meets nothing.
    Open,
};

struct Flood {
    /// For each piece, the colour it shows. Sources and sinks show their own; a pipe that carries all three primaries
    /// shows kAllPrimaries and cycles through them.
    std::vector<int> colours;
    /// For each piece, the colour that a sink beside it compares: as shown, but for a pipe that carries all three
    /// primaries, the mix of the two that reached it first.
    std::vector<int> compared;
    /// The pipes joined to a sink that show its colour, counted over the sinks.
    int matchedPairs = 0;
    Verdict verdict = Verdict::Open;
    /// The sinks that a wrong colour or a closed side meets, when the verdict is BadLink.
    std::vector<int> mismatched;

    bool solved() const { return verdict == Verdict::Solved; }
};

/// The order in which hints set the pieces, and how many hints have been given.
struct HintRecord {
    std::vector<int> order;  ///< Places in `Level::turnable`.
    int count = 0;           ///< Hints given, 0 to 3.
};

/// A pipes board in play. A tap turns the pieces of a cell a quarter turn clockwise; the water runs afresh each time
/// the screen asks for a flood.
class Puzzle {
public:
    static constexpr int kMostHints = 3;

    /// The level must outlive the puzzle. Every piece starts at its start rotation.
    explicit Puzzle(const Level& level);

    const Level& level() const { return *m_level; }
    int rotation(int piece) const { return m_rotations[piece]; }
    Openings openings(int piece) const { return m_level->pieces[piece].openings(m_rotations[piece]); }
    bool isLocked(int piece) const { return m_locked[piece]; }
    bool isCellLocked(int cell) const;

    /// Where the water runs now, and what that makes of the board.
    Flood flood() const;

    /// Whether a tap on the cell is taken: there is a piece and no hint has fixed it. Sources and sinks take taps
    /// but do not turn.
    bool canTap(int cell) const;
    /// Turns the cell's pieces and remembers the tap. False, and nothing changes, when the tap is not taken.
    bool tap(int cell);
    /// Turns back the cell of the last tap. False when there is none.
    std::optional<int> runRollBack();

    /// Takes an order for the hints: a permutation of the places in `Level::turnable`. Anything else is ignored.
    void drawHintOrder(std::vector<int> order);
    const HintRecord& hints() const { return m_hints; }
    /// The id of the next hint, 0 to 2: the first two set a third of the hint order each, the third all that is left.
    /// None with fewer than three pieces to set, or after the third.
    std::optional<int> nextHint() const;
    /// Sets and locks the pieces of the hint `id`, and answers which it turned. Any id but the next changes nothing.
    /// A piece of a crossing or a double elbow sets every piece of that kind.
    std::vector<int> layHint(int id);

    /// The cell that the tutorial asks to tap at this step, if any.
    std::optional<int> tutorialCell(int step) const;
    /// Whether a tap on the cell is one that the lesson's answer still wants: a cell of its steps whose pieces are
    /// not yet turned as the answer has them. Its steps may be taken in any order.
    bool lessonWants(int cell) const;
    /// The cell of the first step, in the lesson's order, that is still wanted.
    std::optional<int> lessonCell() const;

    /// Every piece at its answer rotation, for checking a level.
    void showAnswer();
    /// Turns one piece at once, for searching a level's answers.
    void setRotation(int piece, int rotation) { m_rotations[piece] = rotation & 3; }

    /// The rotation of each piece, "^" between them; once a hint has been given, then the count of hints and the hint
    /// order, so that the pieces that they set come back set and locked, and the next hint is the one that was next.
    std::string savePosition() const;
    /// Reads a saved position all or nothing: a rotation 0 to 3 for each piece, fixed pieces unturned, the pieces of
    /// a cell turned together, the pieces of its hints as they set them, and not already solved. A position without
    /// hints keeps the hint order drawn.
    Status restorePosition(std::string_view text);

private:
    bool isMismatched(int sink, const std::vector<int>& colours) const;
    void fix(int place, std::vector<int>& turned);

    const Level* m_level;
    std::vector<int> m_rotations;
    std::vector<bool> m_locked;
    std::vector<int> m_taps;
    HintRecord m_hints;
};

}  // namespace pipes

#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Result.h"
#include "games/weave/rules/Geometry.h"
#include "games/weave/rules/Level.h"

namespace weave {

/// Whether the list holds the value.
template <class List, class Value>
bool contains(const List& list, const Value& value) {
    return std::ranges::find(list, value) != std::ranges::end(list);
}

/// A grid point that a rope passes through.
struct Peg {
    int id = 0;
    int rope = 0;

    bool operator==(const Peg&) const = default;
};

/// A straight piece of a rope, first end first.
struct Segment {
    int a = 0;
    int b = 0;
    int rope = 0;

    Span span() const { return {a, b}; }
    bool joins(int x, int y) const { return (a == x && b == y) || (a == y && b == x); }
    bool operator==(const Segment&) const = default;
};

/// The ropes on the board, in the order in which their pegs and segments came. Picking ties, splits and undo follow
/// this order.
struct Position {
    std::vector<Peg> pegs;
    std::vector<Segment> lines;

    bool operator==(const Position&) const = default;
};

/// Why a drop was not applied.
enum class Refusal {
    None,
    Solved,
    NotPickable,  ///< Of the other rope, without a mirror twin, or not the guided step's.
    OffBoard,
    OwnEnd,
    Crossing,  ///< Across its own rope, or folded back over itself.
    OffStep,   ///< A guided drop on another peg than the step's.
};

/// A level in play: its ropes, the answering one, the undo stack and the guided steps of a tutorial or a hint.
class Puzzle {
public:
    explicit Puzzle(Level level);

    const Level& level() const { return m_level; }
    int size() const { return m_level.size; }
    const Position& position() const { return m_position; }
    /// The rope that the player moves; in a mirror level always the first.
    int activeRope() const { return m_active; }
    bool solved() const { return m_solved; }

    /// The index in the lines of the segment x–y of a rope, or −1.
    int lineOf(int x, int y, int rope) const;
    /// The mirror rope's segment that reflects the line, or −1.
    int twinOf(int line) const;

    /// Whether a finger may take this line now.
    bool canPick(int line) const;
    /// The marks that show why holding the line over the peg would be refused: where it crosses its own rope, or
    /// where it folds back. Only the moved rope is tested.
    std::vector<GridSpot> marks(int line, int peg) const;
    /// Pulls the line over the peg: two segments in its place, a split of a segment that now passes a peg, and the
    /// success test. A refused drop changes nothing.
    Refusal drop(int line, int peg);
    /// The pegs at which the last applied drop split a segment of their rope: where a rope caught on a peg that it
    /// passed. Empty when it split none, and after an undo.
    const std::vector<Peg>& caught() const { return m_caught; }

    /// Whether a second touch may change the answering rope now.
    bool canSwitch() const;
    bool switchRope();

    bool canUndo() const;
    /// Back to the position before the last applied drop; the answering rope stays.
    bool undo();

    // Guidance: the tutorial of a first level, or a hint, which restarts the level and guides to its end.

    /// Guides from here; for the first level's tutorial.
    void startTutorial();
    /// Restarts the level and guides through all of its steps.
    bool startHint();
    /// Ends the guidance; a hint stays noted.
    void endGuidance();
    bool guided() const { return m_guided; }
    bool hinted() const { return m_hinted; }
    /// How far the guidance is in the answering rope's steps.
    int guideIndex() const { return m_guideIndex; }
    /// The step to show now, if any.
    std::optional<Step> guideStep() const;
    /// In a two-rope level, the first rope's steps are done and the player is to switch.
    bool awaitingSwitch() const;
    /// Whether the guidance has moved on to the second rope.
    bool secondPhase() const { return m_secondPhase; }

    /// Whether the position is to be saved: not while a tutorial guides, and not once solved.
    bool savable() const { return !m_solved && (!m_guided || m_hinted); }
    /// The resume payload after the level id.
    std::string resume() const;
    /// Puts a saved payload on the board, whole, or fails with the reason and changes nothing.
    Status restore(std::string_view payload);

private:
    void build();
    void addPeg(int id, int rope);
    void addLine(int a, int b, int rope);
    void removeLine(int a, int b, int rope);
    /// Splits the first segment of a rope (any rope when −1) that passes one of its own pegs at a whole ratio, and
    /// notes the peg.
    void splitAtPeg(int rope);
    void removeSameLines(int rope);
    bool figureCovered() const;
    std::vector<Span> spansOf(int rope) const;

    Level m_level;
    Position m_position;
    std::vector<Position> m_undo;
    std::vector<Peg> m_caught;
    int m_active = 0;
    bool m_solved = false;
    bool m_guided = false;
    bool m_hinted = false;
    bool m_secondPhase = false;
    int m_guideIndex = 0;
};

/// Plays the level's steps from its start, as the guidance would, and says where they fail or that they do not solve.
Status replaySteps(const Level& level);

/// Whether the level's answer has a rope catch on a peg that it passes, so that a segment splits there.
bool answerCatches(const Level& level);

}  // namespace weave

namespace weave {

/// What is left of the level's answer from a position: undo so often, then take these steps, each of its rope.
struct Plan {
    int undos = 0;
    struct Move {
        int rope = 0;
        Step step;
    };
    std::vector<Move> moves;
};

/// The way along the answer from here, if undoing the moves that left it leads back to it.
std::optional<Plan> planAnswer(const Puzzle& puzzle);

}  // namespace weave

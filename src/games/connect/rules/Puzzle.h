#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "games/connect/rules/Level.h"
#include "games/connect/rules/Stroke.h"

namespace flow {

/// The sound that a move asks for.
enum class Tone { None, Cancel, Joined };

/// A level being played: strokes, undo, hints and the resume text.
class Puzzle {
public:
    explicit Puzzle(Level level);
    Puzzle(const Puzzle&) = delete;
    Puzzle& operator=(const Puzzle&) = delete;

    const Level& level() const { return m_level; }
    const Board& board() const { return m_level.board; }
    const Paths& paths() const { return m_paths; }

    /// The colour under the finger; kNoColour between strokes.
    Colour drawingColour() const { return m_stroke ? m_stroke->colour() : kNoColour; }
    bool isDrawing() const { return m_stroke.has_value(); }

    /// Whether a touch would start a stroke: the only finger, on a dot or a path that is not locked.
    bool canStart(Target touched) const;

    /// Starts a stroke, if it can.
    Tone touchDown(Target touched);

    /// Moves the finger of the stroke.
    void moveTo(Target target);

    /// Ends the stroke. Paths that it has cut stay cut.
    Tone lift();

    /// Takes back the last stroke, but nothing from before a lock. False when there is none.
    bool runRollBack();

    /// The first path of the answer that is not drawn yet, by its index.
    std::optional<int> nextHint() const;

    /// Lays and locks a path of the answer. False for an index that the answer lacks.
    bool layHint(int index);

    /// Whether a path of the answer is drawn, by colour: its cells in another order count as well.
    bool isDrawn(const Path& answer) const;

    /// The indices of the answer's paths that hints have laid.
    const std::vector<int>& hints() const { return m_hints; }

    /// Fixes drawn nodes, or frees them again.
    void setLocked(std::span<const NodeId> nodes, bool locked);

    /// Drops what is drawn after a node.
    void clearNext(NodeId node) { m_paths.clearNext(node); }

    /// The drawn paths as "0^1^2|24^19|", ordered by the dots where they begin.
    std::string save() const;

    /// Replaces the drawn paths by saved ones; hints stay. Changes nothing when any piece could not have been drawn.
    Status restore(std::string_view text);

private:
    bool wipesAudibly(NodeId node) const;
    void layLocked(const Path& path);

    Level m_level;
    BoardRules m_rules;
    Paths m_paths;
    std::optional<Stroke> m_stroke;
    std::vector<Paths> m_vecRollBack;  ///< The position before each stroke, newest last.
    std::vector<int> m_hints;
};

}  // namespace flow

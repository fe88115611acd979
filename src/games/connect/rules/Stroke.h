#pragma once

#include <optional>
#include <vector>

#include "games/connect/rules/BoardRules.h"
#include "games/connect/rules/Gesture.h"
#include "games/connect/rules/Paths.h"

namespace flow {

/// One finger drawing one colour, from touching down to lifting.
///
/// Running into another path cuts it. The cut is provisional: backing off brings that path back whole.
class Stroke {
public:
    /// The dot or drawn node that a touch takes up, or kNoNode when there is none or it is locked.
    static NodeId startFor(const Board& board, const Paths& paths, Target touched);

    /// Starts afresh from a dot, or goes on from a drawn node and drops what followed it. Needs a startFor.
    Stroke(const Board& board, Paths& paths, Target touched);

    Colour colour() const { return m_colour; }
    bool restsOnWarpCell() const { return m_warpCell.has_value(); }

    /// Follows the finger as far as the rules allow.
    void moveTo(Target target);

    /// Joins the pair if the path ends next to its partner dot.
    void addFinally();

private:
    NodeId head() const { return m_paths.of(m_colour).back(); }
    bool isOwn(NodeId node) const;
    bool isOtherPath(NodeId node) const;

    /// One step into a neighbouring cell, forwards or back.
    void enter(NodeId cell);
    void checkAround(NodeId node);
    void goRoundCorner(NodeId cell);
    void useFindPath(NodeId cell);

    /// From a border cell onto its warp cell, and from a warp cell onto its border cell.
    void checkAroundByWarps(int warpCell);
    void checkAroundByWarpsOther(NodeId cell);
    bool crossWarp(NodeId node);

    /// Cuts another colour's path at a node and remembers how it was.
    void saveHuige(NodeId node);

    /// Brings back, newest first, the cut paths that this one has left alone again.
    void checkIfCanHuige();

    const Board& m_board;
    Paths& m_paths;
    BoardRules m_rules;
    Colour m_colour = kNoColour;
    std::optional<int> m_warpCell;  ///< The finger rests here while the path ends on the far side.
    std::vector<Path> m_vecHuige;   ///< The cut paths as they were, newest last.
};

}  // namespace flow

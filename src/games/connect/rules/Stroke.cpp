/*
 * Turns what the finger is on into changes to one colour's path. moveTo picks the way of travel (a
 * warp, a neighbouring cell, a corner or a searched route), and checkAround then judges a single
 * node: it backs off, refuses, cuts or extends. The path's end is read afresh from the shared
 * Paths, so after a refused step the next one is judged from the same place. Paths that are cut go
 * on a stack and are laid again as the stroke backs off them.
 */
#include "games/connect/rules/Stroke.h"

#include <algorithm>
#include <cstdlib>

#include "games/connect/rules/FindPath.h"

namespace flow {

NodeId Stroke::startFor(const Board& board, const Paths& paths, Target touched) {
    // Of a bridge the horizontal half lies on top, and has the higher number.
    const auto [lower, upper] = std::minmax({touched.node, board.cell(touched.node).otherHalf});
    for (const NodeId node : {upper, lower}) {
        if (node != kNoNode && !paths.isEmpty(node) && !paths.isLocked(node)) return node;
    }
    return kNoNode;
}

Stroke::Stroke(const Board& board, Paths& paths, Target touched)
    : m_board(board), m_paths(paths), m_rules(rulesOf(board.kind())), m_warpCell(touched.warpCell) {
    const NodeId start = startFor(board, paths, touched);
    m_colour = paths.colourAt(start);
    if (paths.isDot(start)) {
        paths.lay({start});
        return;
    }
    paths.clearNext(start);
    const NodeId otherHalf = board.cell(start).otherHalf;
    if (otherHalf != kNoNode && !paths.isLocked(otherHalf)) paths.clearNext(otherHalf);
}

void Stroke::moveTo(Target target) {
    // The path already ends on the far side here, so nearness to its end says nothing about the
    // finger; only leaving for a plain cell counts.
    if (restsOnWarpCell()) {
        if (!target.warpCell) checkAroundByWarpsOther(target.node);
    } else if (target.warpCell) {
        checkAroundByWarps(*target.warpCell);
    } else if (m_board.ifRectAround(head(), target.node)) {
        enter(target.node);
    } else {
        if (m_rules.diagonal != Diagonal::Ignored) goRoundCorner(target.node);
        if (m_rules.routeSearch) useFindPath(target.node);
    }
}

void Stroke::addFinally() {
    if (!m_rules.autoJoin || restsOnWarpCell() || m_paths.isJoined(m_colour)) return;
    const NodeId end = head();
    for (const NodeId next : m_board.cell(end).neighbours) {
        // A dot has its colour before a path reaches it, so a node of this colour off the path is
        // the partner.
        const bool isPartner = m_paths.colourAt(next) == m_colour && !m_paths.isOnPath(next);
        if (isPartner && !m_board.isWarp(end, next)) m_paths.extend(m_colour, next);
    }
}

bool Stroke::isOwn(NodeId node) const {
    return m_paths.colourAt(node) == m_colour && m_paths.isOnPath(node);
}

bool Stroke::isOtherPath(NodeId node) const {
    return !m_paths.isEmpty(node) && !m_paths.isDot(node) && m_paths.colourAt(node) != m_colour;
}

void Stroke::enter(NodeId cell) {
    checkAround(m_board.halfEnteredFrom(head(), cell));
}

void Stroke::checkAround(NodeId node) {
    // A path never crosses itself: coming back to its own bridge backs off to it.
    const NodeId otherHalf = m_board.cell(node).otherHalf;
    if (otherHalf != kNoNode && isOwn(otherHalf)) node = otherHalf;

    // The lock is tested first, so that not even its own path backs off to a locked node. Backing
    // off is tested before the joined pair, because a joined path must still be able to retreat.
    if (m_paths.isLocked(node)) return;
    if (isOwn(node)) {
        m_paths.clearNext(node);
        checkIfCanHuige();
        return;
    }
    if (m_paths.isJoined(m_colour) || !m_board.linked(head(), node)) return;
    if (m_paths.isDot(node) && m_paths.colourAt(node) != m_colour) return;
    if (isOtherPath(node)) saveHuige(node);
    m_paths.extend(m_colour, node);
}

void Stroke::goRoundCorner(NodeId cell) {
    const Cell& from = m_board.cell(head());
    const int rise = m_board.cell(cell).row - from.row;
    const int run = m_board.cell(cell).column - from.column;
    if (std::abs(rise) != 1 || std::abs(run) != 1) return;

    // Reads the head anew, so the second call goes on from the corner. From row 2, column 2 to row
    // 3, column 3, LowerRowFirst goes by row 2, column 3, and the other order by row 3, column 2.
    // If the first corner refuses the step, the second call names the opposite one.
    const auto ahead = [&](bool vertical) {
        const Cell& end = m_board.cell(head());
        return vertical ? m_board.at(end.row + rise, end.column) : m_board.at(end.row, end.column + run);
    };
    bool vertical = m_rules.diagonal == Diagonal::LowerRowFirst ? rise < 0 : rise > 0 || run > 0;
    if (m_paths.isDot(ahead(vertical))) vertical = !vertical;
    if (m_paths.isDot(ahead(vertical))) return;
    checkAround(ahead(vertical));
    enter(ahead(!vertical));
}

void Stroke::useFindPath(NodeId cell) {
    if (m_paths.isJoined(m_colour) || m_board.ifRectAround(head(), cell)) return;
    if (isOwn(cell)) {
        m_paths.clearNext(cell);  // Unlike backing off, a jump back restores no cut path.
        return;
    }
    for (const NodeId node : findPathItem(m_board, m_paths, head(), cell)) checkAround(node);
}

void Stroke::checkAroundByWarps(int warpCell) {
    const WarpCell& warp = m_board.warpCells()[warpCell];
    // Set only once the path has reached the far side. A move that merely cuts a path there leaves
    // it unset, so the next move tries again.
    if (warp.near == head() && !m_paths.isJoined(m_colour) && crossWarp(warp.far)) m_warpCell = warpCell;
}

void Stroke::checkAroundByWarpsOther(NodeId cell) {
    if (cell == m_board.warpCells()[*m_warpCell].near && crossWarp(cell)) m_warpCell.reset();
}

bool Stroke::crossWarp(NodeId node) {
    // A path on the far side is cut by one move of the finger and crossed by the next.
    if (isOtherPath(node) && !m_paths.isLocked(node)) {
        saveHuige(node);
    } else {
        checkAround(node);
    }
    return head() == node;
}

void Stroke::saveHuige(NodeId node) {
    // Of a path cut twice in a row, the first record is the fuller one.
    const Colour colour = m_paths.colourAt(node);
    const bool cutAgain = !m_vecHuige.empty() && m_paths.colourAt(m_vecHuige.back().front()) == colour;
    if (!cutAgain) m_vecHuige.push_back(m_paths.of(colour));
    m_paths.cutAt(node);
}

void Stroke::checkIfCanHuige() {
    const auto covered = [this](NodeId node) { return m_paths.colourAt(node) == m_colour; };
    // Stops at the newest record that this colour still covers, even if older ones are clear.
    // After cuts of red, blue and red again, the shorter red is laid first and the fuller one
    // last, so the fuller one stands.
    while (!m_vecHuige.empty() && std::ranges::none_of(m_vecHuige.back(), covered)) {
        m_paths.lay(m_vecHuige.back());
        m_vecHuige.pop_back();
    }
}

}  // namespace flow

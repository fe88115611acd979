/*
 * Runs one level in play: touches become strokes, strokes change the paths, and the result of each
 * is reported as a tone. A stroke begins with touchDown, takes moveTo calls and ends with lift; a
 * hint or a restore drops it midway. Earlier positions are stacked for undo where the board allows
 * that, and a change of locks empties the stack. Hints compare the position with the level's
 * answer.
 */
#include "games/connect/rules/Puzzle.h"

#include <algorithm>

#include "base/NumberList.h"

namespace flow {
namespace {

/// A node of the board, and a warp cell that it has.
bool onBoard(const Board& board, Target target) {
    // The index is tested here so that later code can look up the warp cell with it.
    const bool warpOn = !target.warpCell || (*target.warpCell >= 0 && *target.warpCell < std::ssize(board.warpCells()));
    return target.node >= 0 && target.node < board.nodeCount() && warpOn;
}

}  // namespace

// m_paths is made from m_level, and members are initialised in the order of their declaration, so
// m_level has to be declared before it.
Puzzle::Puzzle(Level level) : m_level(std::move(level)), m_rules(rulesOf(board().kind())), m_paths(m_level.blank()) {}

bool Puzzle::canStart(Target touched) const {
    return !isDrawing() && onBoard(board(), touched) && Stroke::startFor(board(), m_paths, touched) != kNoNode;
}

Tone Puzzle::touchDown(Target touched) {
    if (!canStart(touched)) return Tone::None;
    // The tone is judged on the position before the stroke gets hold of the paths.
    const bool audible = m_rules.tones && !touched.warpCell && wipesAudibly(touched.node);
    if (m_rules.undo) m_vecRollBack.push_back(m_paths);
    m_stroke.emplace(board(), m_paths, touched);
    return audible ? Tone::Cancel : Tone::None;
}

bool Puzzle::wipesAudibly(NodeId node) const {
    if (!m_paths.isDot(node)) return false;
    const Path& path = m_paths.of(m_paths.colourAt(node));
    // A lone dot, or two dots joined directly, has no cells between to wipe and stays silent. On
    // bridge boards a longer path also stays silent when touched at its first dot, but sounds at
    // the other.
    const bool hasBody = path.size() > 1 && !m_paths.isDot(path[1]);
    return hasBody && (m_rules.cancelToneAtStart || node != path.front());
}

void Puzzle::moveTo(Target target) {
    if (m_stroke && onBoard(board(), target)) m_stroke->moveTo(target);
}

Tone Puzzle::lift() {
    if (!m_stroke) return Tone::None;
    // The stroke is finished before the pair is tested, and its colour is read before the reset
    // destroys it.
    m_stroke->addFinally();
    const bool audible = m_rules.tones && !m_stroke->restsOnWarpCell() && m_paths.isJoined(m_stroke->colour());
    m_stroke.reset();
    return audible ? Tone::Joined : Tone::None;
}

bool Puzzle::runRollBack() {
    if (isDrawing() || m_vecRollBack.empty()) return false;
    m_paths = std::move(m_vecRollBack.back());
    m_vecRollBack.pop_back();
    return true;
}

std::optional<int> Puzzle::nextHint() const {
    for (int index = 0; index < std::ssize(m_level.answer); ++index) {
        if (!isDrawn(m_level.answer[index])) return index;
    }
    return std::nullopt;
}

bool Puzzle::isDrawn(const Path& answer) const {
    // Steps that touch a bridge are not compared, as either half may carry the path there. In 3,
    // 8, 9 with a bridge at 8, neither step is. Only colours count, so the direction of drawing
    // does not matter.
    const auto colourChanges = [this](NodeId a, NodeId b) {
        return !board().isBridge(a) && !board().isBridge(b) && m_paths.colourAt(a) != m_paths.colourAt(b);
    };
    return m_paths.isJoined(m_paths.colourAt(answer.front())) &&
           std::ranges::adjacent_find(answer, colourChanges) == answer.end();
}

bool Puzzle::layHint(int index) {
    if (index < 0 || index >= std::ssize(m_level.answer)) return false;
    // The stroke works on the paths that are about to change, so it is dropped first.
    m_stroke.reset();
    layLocked(m_level.answer[index]);
    m_hints.push_back(index);
    return true;
}

void Puzzle::layLocked(const Path& path) {
    m_paths.lay(path);
    setLocked(path, true);
}

void Puzzle::setLocked(std::span<const NodeId> nodes, bool locked) {
    m_paths.setLocked(nodes, locked);
    // The stacked positions hold the old locks, and undoing to one would bring them back.
    m_vecRollBack.clear();
}

std::string Puzzle::save() const {
    std::string text;
    for (NodeId node = 0; node < board().nodeCount(); ++node) {
        if (!m_paths.isDot(node)) continue;
        const Path& path = m_paths.of(m_paths.colourAt(node));
        // Both dots of a pair come past here, but only the one where the path begins writes it, so
        // each path is saved once and in its own direction.
        if (path.size() > 1 && path.front() == node) text += joinNumbers(path) + '|';
    }
    return text;
}

Status Puzzle::restore(std::string_view text) {
    const auto pieces = parseNumberGroups(text);
    if (!pieces) return pieces.failure();
    Paths saved = m_level.blank();
    for (const Path& piece : *pieces) {
        // Such a piece holds no step, and an empty one would make addChecked fail.
        if (piece.size() < 2) continue;
        if (const auto added = saved.addChecked(board(), piece); !added) return added.failure();
    }

    m_stroke.reset();
    m_vecRollBack.clear();
    m_paths = std::move(saved);
    // The saved text has no locks, so the hints given so far are laid again, cutting saved paths
    // in their way. Up to the first reset above, a failure leaves the game as it was.
    for (const int hint : m_hints) layLocked(m_level.answer[hint]);
    return {};
}

}  // namespace flow

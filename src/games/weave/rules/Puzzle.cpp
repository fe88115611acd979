/*
 * Plays one rope level: a drop swaps the held segment for two that run over a peg, lets pegs on
 * the way catch the rope, and then tests the figure. Guidance, for the tutorial or a hint, narrows
 * play to the level's own steps and is counted by an index into the answering rope's list. The
 * position can be written as text and read back, which for a hint means replaying its steps. The
 * functions at the end run the level's answer through Puzzle objects of their own, so they judge
 * it by the same rules as the player's moves.
 */
#include "games/weave/rules/Puzzle.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <numeric>

#include "base/NumberList.h"

namespace weave {

Puzzle::Puzzle(Level level) : m_level(std::move(level)) {
    build();
}

// Resets the position, the caught pegs, the undo list and the solved flag, but not the answering
// rope or the guidance; startHint sets those itself. Segments that share an end add its peg only
// once.
void Puzzle::build() {
    m_position = {};
    m_caught.clear();
    m_undo.clear();
    m_solved = false;
    for (int rope = 0; rope < m_level.ropeCount(); ++rope) {
        for (const auto& [a, b] : m_level.starts[rope]) {
            addPeg(a, rope);
            addPeg(b, rope);
            addLine(a, b, rope);
        }
    }
}

// The index holds only until the lines next change, since erasing a line shifts the ones after it.
int Puzzle::lineOf(int x, int y, int rope) const {
    const auto& lines = m_position.lines;
    const auto found =
        std::ranges::find_if(lines, [&](const Segment& line) { return line.rope == rope && line.joins(x, y); });
    return found == lines.end() ? -1 : static_cast<int>(found - lines.begin());
}

// Gives −1 outside a mirror level, for an index out of range and for a segment of the mirror rope
// itself, so only the player's rope has twins.
int Puzzle::twinOf(int line) const {
    if (m_level.variant != Variant::Mirror || line < 0 || line >= std::ssize(m_position.lines)) return -1;
    const Segment& held = m_position.lines[line];
    if (held.rope != 0) return -1;
    return lineOf(reflected(held.a, size()), reflected(held.b, size()), 1);
}

bool Puzzle::canPick(int line) const {
    if (m_solved || line < 0 || line >= std::ssize(m_position.lines)) return false;
    const Segment& held = m_position.lines[line];
    if (held.rope != m_active) return false;
    // Without its twin the segment could not be moved on both sides, so it is not offered at all.
    if (m_level.variant == Variant::Mirror && twinOf(line) < 0) return false;
    if (!m_guided) return true;
    const auto step = guideStep();
    // Under guidance only the segment of the current step can be picked, and none once the steps
    // have run out.
    return step && lineOf(step->a, step->b, m_active) == line;
}

// Needs a valid line index, which drop makes sure of through canPick. An empty list means that the
// peg is allowed.
std::vector<GridSpot> Puzzle::marks(int line, int peg) const {
    const Segment& held = m_position.lines[line];
    const GridPoint a = pointOf(held.a, size());
    const GridPoint b = pointOf(held.b, size());
    const GridPoint p = pointOf(peg, size());
    if (orientation(p, a, b) == 0) {
        // On the line of the segment: only beyond an end does the rope fold back over itself.
        if (const auto folded = foldBack(a, b, p)) return {*folded};
        // A peg between the ends is fine: on a board of 5, pulling 0–4 over 2 only divides it into
        // 2–0 and 2–4.
        return {};
    }
    std::vector<GridSpot> found;
    for (int other = 0; other < std::ssize(m_position.lines); ++other) {
        const Segment& line2 = m_position.lines[other];
        // The held segment is about to go, so it cannot block its own move. Ropes do not block
        // each other either; only segments of the same rope count.
        if (other == line || line2.rope != held.rope) continue;
        const GridPoint c = pointOf(line2.a, size());
        const GridPoint d = pointOf(line2.b, size());
        for (const GridPoint end : {a, b}) {
            // Neighbours that meet the held segment at a or b raise no mark for that shared end,
            // only when they cross the new segment or run along it.
            if (const auto spot = conflict(p, end, c, d)) found.push_back(*spot);
        }
    }
    return found;
}

// Each refusal returns before anything is changed. After them come the snapshot for undo, the new
// segments, the catching of pegs and the test of the figure, in that order.
Refusal Puzzle::drop(int line, int peg) {
    if (m_solved) return Refusal::Solved;
    if (!canPick(line)) return Refusal::NotPickable;
    if (!onBoard(peg, size())) return Refusal::OffBoard;
    // A copy, not a reference: the lines are added to and erased from below, which would leave a
    // reference dangling.
    const Segment held = m_position.lines[line];
    if (peg == held.a || peg == held.b) return Refusal::OwnEnd;
    if (!marks(line, peg).empty()) return Refusal::Crossing;
    // canPick has already found a current step, so guideStep has a value here.
    if (m_guided && guideStep()->peg != peg) return Refusal::OffStep;

    if (m_guided) ++m_guideIndex;
    m_caught.clear();
    // Found and copied before any line changes, because the new segments and the removal would
    // upset its index. In a mirror level canPick has made sure that it exists.
    const int twin = twinOf(line);
    const Segment twinLine = twin >= 0 ? m_position.lines[twin] : Segment{};
    // The snapshot must be taken before the first change, or undo would bring back a half-made
    // move.
    m_undo.push_back(m_position);

    // On a board of 3, pulling 0–2 over 4 adds 4–0 and 4–2 and then takes 0–2 away. The peg of a
    // pulled rope stays in the list even when later moves leave no segment at it, so it can still
    // catch the rope.
    addPeg(peg, held.rope);
    addLine(peg, held.a, held.rope);
    addLine(peg, held.b, held.rope);
    removeLine(held.a, held.b, held.rope);
    if (m_level.variant == Variant::Mirror) {
        // The twin goes over the reflection of the player's peg.
        const int mirrored = reflected(peg, size());
        addPeg(mirrored, 1);
        addLine(mirrored, twinLine.a, 1);
        addLine(mirrored, twinLine.b, 1);
        removeLine(twinLine.a, twinLine.b, 1);
        // Each rope gets its own pass, as one call splits at most one segment; a single call for
        // both would leave the other rope uncaught.
        splitAtPeg(0);
        splitAtPeg(1);
        removeSameLines(0);
    } else {
        splitAtPeg(-1);
        removeSameLines(-1);
    }
    m_solved = figureCovered();
    return Refusal::None;
}

void Puzzle::addPeg(int id, int rope) {
    if (!contains(m_position.pegs, Peg{id, rope})) m_position.pegs.push_back({id, rope});
}

// Leaves out a segment from a point to itself and one that the rope already has, so pulling onto
// an existing segment merges with it.
void Puzzle::addLine(int a, int b, int rope) {
    if (a != b && lineOf(a, b, rope) < 0) m_position.lines.push_back({a, b, rope});
}

void Puzzle::removeLine(int a, int b, int rope) {
    std::erase_if(m_position.lines, [&](const Segment& line) { return line.rope == rope && line.joins(a, b); });
}

// Splits the first segment that has a peg of its own rope lying on it, records that peg as caught
// and stops. A negative rope looks at all ropes, still for a single split.
void Puzzle::splitAtPeg(int rope) {
    const auto lines = m_position.lines;
    const auto pegs = m_position.pegs;
    for (const Segment& line : lines) {
        if (rope >= 0 && line.rope != rope) continue;
        for (const Peg& peg : pegs) {
            const int c = peg.id;
            if (peg.rope != line.rope || c == line.a || c == line.b) continue;
            if (orientation(pointOf(line.a, size()), pointOf(line.b, size()), pointOf(c, size())) != 0) continue;
            // Ids rise or fall steadily along a straight line of the grid, so an id between the
            // two end ids is a point between the ends.
            if (c <= std::min(line.a, line.b) || c >= std::max(line.a, line.b)) continue;
            const int d1 = std::abs(line.a - c);
            const int d2 = std::abs(line.b - c);
            const int shorter = std::min(d1, d2);
            // The peg catches only where the longer part is a whole multiple of the shorter. On a
            // board of 6, the segment 0–5 is caught at 1 (parts 1 and 4) but not at 2 (parts 2 and
            // 3). The shorter part is never 0, as the ends were ruled out above.
            if (d1 % shorter != d2 % shorter) continue;
            removeLine(line.a, line.b, line.rope);
            addLine(c, line.a, line.rope);
            addLine(c, line.b, line.rope);
            m_caught.push_back(peg);
            return;
        }
    }
}

void Puzzle::removeSameLines(int rope) {
    auto& lines = m_position.lines;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Runs from the back, so that erasing j does not skip a line; the earlier of two equal
        // segments stays.
        for (std::size_t j = lines.size() - 1; j > i; --j) {
            const bool considered = rope < 0 || lines[j].rope == rope;
            if (considered && lines[j].rope == lines[i].rope && lines[j].joins(lines[i].a, lines[i].b)) {
                lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(j));
            }
        }
    }
}

std::vector<Span> Puzzle::spansOf(int rope) const {
    std::vector<Span> spans;
    for (const Segment& line : m_position.lines) {
        if (rope < 0 || line.rope == rope) spans.push_back(line.span());
    }
    return spans;
}

bool Puzzle::figureCovered() const {
    // The mirror rope's spans come after the player's, as both lists are read one after the other.
    std::vector<Span> spans = spansOf(0);
    if (m_level.variant == Variant::Mirror) {
        const auto mirrored = spansOf(1);
        spans.insert(spans.end(), mirrored.begin(), mirrored.end());
    } else {
        spans = spansOf(-1);
    }
    // The test goes both ways: a rope that covers the whole figure but also has a piece outside it
    // does not solve the level. The ropes count together, so it does not matter which one covers
    // what.
    return coverEachOther(spans, m_level.figure(), size());
}

bool Puzzle::canSwitch() const {
    if (m_level.variant != Variant::Two || m_solved) return false;
    // Under guidance the switch opens only when the first rope's steps are done, and as it asks
    // for rope 0, there is no switching back.
    return !m_guided || awaitingSwitch();
}

bool Puzzle::switchRope() {
    if (!canSwitch()) return false;
    if (m_guided) {
        // The index counts within the answering rope's own list, so it starts again for the second
        // rope.
        m_guideIndex = 0;
        m_secondPhase = true;
    }
    m_active = 1 - m_active;
    return true;
}

bool Puzzle::canUndo() const {
    return !m_solved && !m_guided && !m_undo.empty();
}

// Brings back the last position but not the answering rope, so it may take back a move of the rope
// that is not answering now.
bool Puzzle::undo() {
    if (!canUndo()) return false;
    m_caught.clear();
    m_position = std::move(m_undo.back());
    m_undo.pop_back();
    return true;
}

// Does not rebuild the ropes, so the steps fit only a puzzle that still stands at its start.
void Puzzle::startTutorial() {
    m_guided = true;
    m_guideIndex = 0;
}

bool Puzzle::startHint() {
    if (m_guided || m_solved) return false;
    // The answer begins with the first rope at the starting position, so a hint gives up the
    // player's moves and their undo list. The rope is set too, because build leaves it alone.
    m_active = 0;
    build();
    m_guided = true;
    m_hinted = true;
    m_guideIndex = 0;
    return true;
}

// The position stays, and so do the snapshots of guided moves, which undo can take back from now
// on.
void Puzzle::endGuidance() {
    m_guided = false;
}

std::optional<Step> Puzzle::guideStep() const {
    if (!m_guided) return std::nullopt;
    const auto& steps = m_level.steps[m_active];
    if (m_guideIndex >= std::ssize(steps)) return std::nullopt;
    return steps[m_guideIndex];
}

bool Puzzle::awaitingSwitch() const {
    return m_guided && m_level.variant == Variant::Two && m_active == 0 && m_guideIndex == std::ssize(m_level.steps[0]);
}

// The payloads after the level id. A plain rope lists its pegs and then its segments' ends in pairs; a mirror level
// lists the segments of both ropes; a two-rope level starts with the answering rope. A paid hint adds the step that
// it guides to, so that the guidance goes on after a restart.

namespace {

// The segments 0–4 and 4–8 give 0, 4, 4, 8; order and direction are kept, and restore relies on
// both.
Numbers flatEnds(const Position& position, int rope) {
    Numbers ends;
    for (const Segment& line : position.lines) {
        if (line.rope == rope) ends.insert(ends.end(), {line.a, line.b});
    }
    return ends;
}

// Keeps empty pieces, so "a||b" gives three and an empty text gives one. The list is therefore
// never empty, and a missing piece shows up in the count or when it is parsed.
std::vector<std::string_view> piecesOf(std::string_view text) {
    std::vector<std::string_view> pieces;
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('|', start), text.size());
        pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

/// The segments of one rope from ends in pairs, each joining two different points of the board, none twice.
Result<std::vector<Span>> spansFrom(std::string_view text, int size) {
    const auto numbers = parseNumbers(text);
    if (!numbers) return numbers.failure();
    if (numbers->empty()) return fail("a rope has no segments");
    if (numbers->size() % 2 != 0) return fail("the ends of \"{}\" are not in pairs", text);
    std::vector<Span> spans;
    for (std::size_t i = 0; i < numbers->size(); i += 2) {
        const Span span{(*numbers)[i], (*numbers)[i + 1]};
        if (!onBoard(span.first, size) || !onBoard(span.second, size)) return fail("an end is off the board");
        if (span.first == span.second) return fail("a segment joins {} to itself", span.first);
        for (const Span& other : spans) {
            if (other == span || other == Span{span.second, span.first}) {
                return fail("the segment {}^{} is there twice", span.first, span.second);
            }
        }
        spans.push_back(span);
    }
    return spans;
}

}  // namespace

std::string Puzzle::resume() const {
    std::vector<std::string> pieces;
    switch (m_level.variant) {
        case Variant::Plain: {
            // Only a plain level stores its pegs, so pegs without a segment survive there. For the
            // other variants restore makes the pegs again from the ends of the segments.
            Numbers pegs;
            for (const Peg& peg : m_position.pegs) pegs.push_back(peg.id);
            pieces = {joinNumbers(pegs), joinNumbers(flatEnds(m_position, 0))};
            break;
        }
        case Variant::Mirror:
            pieces = {joinNumbers(flatEnds(m_position, 0)), joinNumbers(flatEnds(m_position, 1))};
            break;
        case Variant::Two:
            pieces = {std::to_string(m_active), joinNumbers(flatEnds(m_position, 0)),
                      joinNumbers(flatEnds(m_position, 1))};
            break;
    }
    // Only a hint is written down, not the tutorial. The extra piece at the end is how restore
    // tells a guided position from a free one.
    if (m_guided && m_hinted) pieces.push_back(std::to_string(m_guideIndex));
    std::string text = pieces.front();
    for (std::size_t i = 1; i < pieces.size(); ++i) text += "|" + pieces[i];
    return text;
}

// Reads everything into a separate puzzle and copies it over only after the last check, so a
// payload that fails leaves this one as it was.
Status Puzzle::restore(std::string_view payload) {
    if (m_guided && !m_hinted) return fail("the tutorial is under way");
    if (m_solved) return fail("the level is solved");
    const std::vector<std::string_view> pieces = piecesOf(payload);
    const std::size_t ropePieces = m_level.variant == Variant::Two ? 3 : 2;
    if (pieces.size() != ropePieces && pieces.size() != ropePieces + 1) {
        return fail("{} pieces where {} belong", pieces.size(), ropePieces);
    }

    Puzzle restored(m_level);
    // The constructor has laid out the starting ropes; they must go before the stored ones are
    // filled in.
    restored.m_position = {};
    std::size_t next = 0;
    Numbers pegIds;
    if (m_level.variant == Variant::Plain) {
        const auto pegs = parseNumbers(pieces[next++]);
        if (!pegs) return pegs.failure();
        for (std::size_t i = 0; i < pegs->size(); ++i) {
            if (!onBoard((*pegs)[i], size())) return fail("the peg {} is off the board", (*pegs)[i]);
            // Searches only the pegs before this one, so finding the id there means that it is a
            // repeat.
            if (std::find(pegs->begin(), pegs->begin() + static_cast<std::ptrdiff_t>(i), (*pegs)[i]) !=
                pegs->begin() + static_cast<std::ptrdiff_t>(i)) {
                return fail("the peg {} is there twice", (*pegs)[i]);
            }
        }
        pegIds = *pegs;
    }
    if (m_level.variant == Variant::Two) {
        const auto active = parseNumber(pieces[next++]);
        if (!active || (*active != 0 && *active != 1)) return fail("the answering rope is not 0 or 1");
        restored.m_active = *active;
    }
    std::array<std::vector<Span>, 2> ropes;
    for (int rope = 0; rope < m_level.ropeCount(); ++rope) {
        auto spans = spansFrom(pieces[next++], size());
        if (!spans) return spans.failure();
        ropes[rope] = *std::move(spans);
    }

    if (m_level.variant == Variant::Plain) {
        for (const int id : pegIds) restored.m_position.pegs.push_back({id, 0});
        for (const auto& [a, b] : ropes[0]) {
            // Both ends must be in the stored peg list, while a peg without any segment is
            // accepted.
            if (!contains(pegIds, a) || !contains(pegIds, b)) {
                return fail("the segment {}^{} ends beside every peg", a, b);
            }
            restored.m_position.lines.push_back({a, b, 0});
        }
    } else {
        if (m_level.variant == Variant::Mirror) {
            if (ropes[1].size() != ropes[0].size()) return fail("the mirror rope is no reflection");
            // Compared index by index and end by end: on a board of 3, the pair 0–1 must stand
            // opposite 6–7, not 7–6.
            for (std::size_t i = 0; i < ropes[0].size(); ++i) {
                const Span mirrored{reflected(ropes[0][i].first, size()), reflected(ropes[0][i].second, size())};
                if (ropes[1][i] != mirrored) return fail("the mirror rope is no reflection");
            }
        }
        for (int rope = 0; rope < 2; ++rope) {
            for (const auto& [a, b] : ropes[rope]) {
                restored.addPeg(a, rope);
                restored.addPeg(b, rope);
                restored.addLine(a, b, rope);
            }
        }
    }

    if (pieces.size() > ropePieces) {
        // The guidance of a paid hint: the rope must be where the level's steps lead to.
        const auto step = parseNumber(pieces.back());
        const int active = restored.m_active;
        const int count = static_cast<int>(m_level.steps[active].size());
        const bool within =
            step && *step >= 0 && (*step < count || (*step == count && m_level.variant == Variant::Two && active == 0));
        // With three steps for the first rope of a two-rope level, 0 to 3 are accepted while it
        // answers, 3 meaning that the switch is due. In all other cases the index must point at a
        // step still to be done.
        if (!within) return fail("the hint's step is beyond its list");
        Puzzle guided(m_level);
        guided.startHint();
        // Plays the finished rope's steps in full and switches, then plays the answering rope's
        // steps up to the stored index. A step whose segment is missing gives line −1, which drop
        // refuses.
        for (int rope = 0; rope <= active; ++rope) {
            const int done = rope < active ? static_cast<int>(m_level.steps[rope].size()) : *step;
            for (int i = 0; i < done; ++i) {
                const Step s = m_level.steps[rope][i];
                if (guided.drop(guided.lineOf(s.a, s.b, rope), s.peg) != Refusal::None) {
                    return fail("the hint's steps do not lead there");
                }
            }
            if (rope < active && !guided.switchRope()) return fail("the hint's steps do not lead there");
        }
        // Order and direction must match as well; they do for a text from resume, since the same
        // moves build the same list.
        if (guided.spansOf(0) != restored.spansOf(0) || guided.spansOf(1) != restored.spansOf(1)) {
            return fail("the rope is not where the hint's steps lead");
        }
        m_position = restored.m_position;
        m_caught.clear();
        m_active = guided.m_active;
        m_guided = true;
        m_hinted = true;
        m_secondPhase = guided.m_secondPhase;
        m_guideIndex = guided.m_guideIndex;
        m_undo.clear();
        return {};
    }
    m_position = restored.m_position;
    m_caught.clear();
    m_active = restored.m_active;
    // The text does not say whether the level is solved, so it is worked out again from the
    // position.
    m_solved = figureCovered();
    return {};
}

// Proves that the level's steps, played in order under the tutorial's rules, solve it with the
// last step and not before.
Status replaySteps(const Level& level) {
    std::vector<Span> start = level.starts[0];
    start.insert(start.end(), level.starts[1].begin(), level.starts[1].end());
    if (coverEachOther(start, level.figure(), level.size)) return fail("the start solves it");
    Puzzle puzzle(level);
    puzzle.startTutorial();
    for (int rope = 0; rope < level.ropeCount(); ++rope) {
        if (rope == 1 && level.variant == Variant::Mirror) break;
        // A two-rope level may be solved by its first rope alone; then no switch is tried, as a
        // solved puzzle would refuse it.
        if (rope == 1 && level.steps[1].empty()) break;
        if (rope == 1 && !puzzle.switchRope()) return fail("the ropes cannot be switched after the first's steps");
        for (const Step& step : level.steps[rope]) {
            if (puzzle.solved()) return fail("an earlier step solves it");
            // Looked up before the drop so that a missing segment gets a reason of its own instead
            // of a bare refusal.
            const int line = puzzle.lineOf(step.a, step.b, rope);
            if (line < 0) return fail("no segment {}^{} for the step to {}", step.a, step.b, step.peg);
            const Refusal refusal = puzzle.drop(line, step.peg);
            if (refusal != Refusal::None) {
                return fail("the step {}^{}^{} is refused ({})", step.a, step.b, step.peg, static_cast<int>(refusal));
            }
        }
    }
    if (!puzzle.solved()) return fail("the steps do not solve it");
    return {};
}

// Tells whether some step of the answer makes a peg catch the rope. The list is read after each
// drop because the next one clears it. A refused step ends the search with false.
bool answerCatches(const Level& level) {
    Puzzle puzzle(level);
    puzzle.startTutorial();
    for (int rope = 0; rope < level.ropeCount(); ++rope) {
        if (rope == 1 && (level.variant == Variant::Mirror || !puzzle.switchRope())) break;
        for (const Step& step : level.steps[rope]) {
            if (puzzle.drop(puzzle.lineOf(step.a, step.b, rope), step.peg) != Refusal::None) return false;
            if (!puzzle.caught().empty()) return true;
        }
    }
    return false;
}

}  // namespace weave

namespace weave {
namespace {

/// The segments of each rope, whichever way round and in whatever order.
std::vector<std::array<int, 3>> figureOf(const Position& position) {
    std::vector<std::array<int, 3>> segments;
    for (const Segment& line : position.lines) {
        // The smaller id goes first and the list is sorted, so equal figures compare equal however
        // they were pulled. The rope is part of the entry, so the same segment on another rope is
        // a different position.
        segments.push_back({line.rope, std::min(line.a, line.b), std::max(line.a, line.b)});
    }
    std::ranges::sort(segments);
    return segments;
}

}  // namespace

// Finds how many moves to take back, and which steps of the answer then remain, to get from the
// player's position to the solution.
std::optional<Plan> planAnswer(const Puzzle& puzzle) {
    const Level& level = puzzle.level();
    std::vector<Plan::Move> answer;
    for (int rope = 0; rope < level.ropeCount(); ++rope) {
        for (const Step& step : level.steps[rope]) answer.push_back({rope, step});
    }
    // The positions along the answer, from the start.
    std::vector<std::vector<std::array<int, 3>>> along;
    Puzzle replay(level);
    along.push_back(figureOf(replay.position()));
    for (const Plan::Move& move : answer) {
        // The replay runs without guidance, so it may switch ropes whenever the next move belongs
        // to the other one.
        if (replay.activeRope() != move.rope) replay.switchRope();
        replay.drop(replay.lineOf(move.step.a, move.step.b, move.rope), move.step.peg);
        // Entry k is the position after k moves, so there is one more entry than there are moves.
        along.push_back(figureOf(replay.position()));
    }
    // Works on a copy, so that the undos tried here do not touch the player's puzzle.
    Puzzle back = puzzle;
    for (int undos = 0;; ++undos) {
        const auto here = figureOf(back.position());
        // Searches from the end of the answer, so the match leaves the fewest moves to do. With an
        // answer of three steps, a player who made the first and then a wrong move matches nothing
        // at first; after one undo entry 1 fits, and the plan is one undo and the last two steps.
        for (std::size_t done = along.size(); done-- > 0;) {
            if (along[done] == here)
                return Plan{undos, {answer.begin() + static_cast<std::ptrdiff_t>(done), answer.end()}};
        }
        // Nothing left to take back, or a puzzle that is solved or under guidance, ends the search
        // without a plan.
        if (!back.undo()) return std::nullopt;
    }
}

}  // namespace weave

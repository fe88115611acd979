/*
 * Runs the number chains screen on top of PuzzleCore. load makes the board, then the chains and
 * geometry from it, and build adds the lesson, if there is one, before the view. A touch becomes
 * press, drag and lift on m_chains, and the outcome of each goes to the view, the sounds and the
 * lesson. While a lesson runs, its gates limit the chains; closeTutorial lifts them.
 * solvingStrokes plans on a copy, so the chains on screen stay untouched.
 */
#include "games/regions/ShikakuLayer_Logic.h"

#include <algorithm>

#include "core/data/LevelTables.h"
#include "core/state/RuntimeParam.h"
#include "engine/graphics/Label.h"
#include "frame/TutorialHand.h"
#include "game_ui/common/Dressing.h"

using namespace regions;

namespace {

constexpr float kHandStepSeconds = 0.25f;

// Goes by the level number alone, because the base's constructor needs the answer before load has
// read a board.
bool isLesson(int level) {
    return level == 0 || level == 1;
}

}  // namespace

ShikakuLayer_Logic::ShikakuLayer_Logic()
    : PuzzleCore({.gameName = "Shikaku_Logic", .table = "ShikakuData_Logic", .resumeSeparator = '|'},
                 runtime().getShikakuLevel(), isLesson(runtime().getShikakuLevel())) {}

Status ShikakuLayer_Logic::load() {
    const auto record = findLevel(g_mapShikakuData_Logic, m_level);
    if (!record) return record.failure();
    auto level = ChainLevel::parse({record->size, record->values, record->cells, record->arms});
    if (!level) return level.failure();
    m_board.emplace(*std::move(level));
    m_chains.emplace(*m_board);
    m_geometry.emplace(m_board->grid, m_visibleSize);
    m_gridSize1 = m_board->grid.rows;
    m_gridSize2 = m_board->grid.columns;
    runtime().setShikakuSize({m_geometry->cell, m_geometry->cell});
    return {};
}

void ShikakuLayer_Logic::build() {
    // The lesson is made from the board, so it has to wait until load is done.
    if (m_ifTutorial) m_lesson = ChainLesson::of(*m_board, m_level);
    if (m_lesson) {
        // Lesson and gates are set up before the view is made, so the view starts from the
        // lesson's opening position.
        m_lesson->begin(*m_chains);
        m_lesson->guard(*m_chains);
    } else if (m_ifTutorial) {
        // A lesson level whose board yields no lesson is played as an ordinary one.
        closeTutorial();
    }
    m_view = addChild(engine::make<ChainBoardView>(*m_chains, *m_geometry));
    if (m_level == 0 && m_lesson) addAnalyticsByTutorial("Start");
}

void ShikakuLayer_Logic::show() {
    if (m_view) m_view->showChains();
}

void ShikakuLayer_Logic::refreshSkin() {
    if (m_view) m_view->refreshSkin();
}

bool ShikakuLayer_Logic::onTouchBegan(const engine::Touch& touch) {
    const auto cell = m_geometry->cellAt(touch.position);
    if (!cell) return false;
    if (!m_chains->press(*cell)) {
        if (m_lesson && !m_lesson->over()) {
            // Only the arm drawing lesson reports the wrong touch, but both kinds refuse it
            // visibly.
            if (m_lesson->kind() == ChainLesson::Kind::DrawArms) addAnalyticsByTutorial("Try_To_Move_Other");
            refuseLessonMove();
        }
        return false;
    }
    if (m_lesson && m_lesson->kind() == ChainLesson::Kind::PullBack && m_pTutorialHand) m_pTutorialHand->stop();
    // The pressed cell may be part of an arm, so the number it belongs to is looked up for the
    // view.
    const int number = m_chains->ownerOf(*cell);
    m_view->press(number);
    m_view->follow(touch.position, number);
    show();
    return true;
}

void ShikakuLayer_Logic::onTouchMoved(const engine::Touch& touch) {
    if (!m_chains->current()) return;
    m_view->follow(touch.position, m_chains->ownerOf(*m_chains->current()));
    // Column and row are worked out separately instead of through cellAt, so this method drops no
    // move for lying off the board.
    const ChainStep step = m_chains->drag(m_geometry->columnAt(touch.position.x), m_geometry->rowAt(touch.position.y));
    switch (step.kind) {
        // Nothing changed, so there is no need to redraw.
        case ChainStep::Kind::None: return;
        case ChainStep::Kind::Linked: runtime().playEffectLogicLink(step.shade); break;
        case ChainStep::Kind::PulledBack:
            runtime().playEffectLogicCancel();
            // The lesson hears of the pull back during the drag, and lessonLifted judges the
            // stroke once the finger is up.
            if (m_lesson) m_lesson->pulledBack(step.cell);
            break;
        case ChainStep::Kind::Removed: break;
    }
    show();
}

void ShikakuLayer_Logic::onTouchEnded(const engine::Touch& /*touch*/) {
    const std::optional<int> last = m_chains->current();
    if (!last) return;
    // The number is read before lift, which ends the move that current() tells of.
    const int number = m_chains->ownerOf(*last);
    const bool met = m_chains->lift();
    if (met) runtime().playEffectLogicComlete();
    m_view->release(number, met);
    m_view->follow(std::nullopt);
    // Comes before moved, so that a lesson finished by this stroke is already closed when the move
    // is recorded.
    if (m_lesson) lessonLifted(number);
    moved();
}

// Ends a drag from outside without a sound, the view's release or the lesson's judgement. With no
// drag under way it does nothing.
void ShikakuLayer_Logic::endMove() {
    if (!m_chains->current()) return;
    m_chains->lift();
    m_view->follow(std::nullopt);
}

void ShikakuLayer_Logic::lessonLifted(int number) {
    // Kept from before lifted, which can move the lesson on; the comparison below shows whether it
    // did.
    const int step = m_lesson->step();
    if (!m_lesson->lifted(*m_chains, number)) {
        addAnalyticsByTutorial("Move_Step_But_Error");
        refuseLessonMove();
    }
    // A lesson that is over lets hints and the resume file work as on any other level.
    if (m_lesson->over()) return closeTutorial();
    // A pull back lesson always starts the hand again, since the press stopped it. While drawing
    // arms, the hand starts anew only when the step has changed.
    if (m_lesson->step() != step || m_lesson->kind() == ChainLesson::Kind::PullBack) tutorial();
}

void ShikakuLayer_Logic::closeTutorial() {
    // After this m_lesson is empty, so callers must not use it again; lessonLifted returns at once
    // for that reason.
    m_lesson.reset();
    if (m_chains) m_chains->setGates({}, {});
    PuzzleCore::closeTutorial();
}

void ShikakuLayer_Logic::celebrate() {
    if (m_pTutorialHand) m_pTutorialHand->stop();
    if (m_level == 0) addAnalyticsByTutorial("Complete");
}

std::optional<int> ShikakuLayer_Logic::nextHint() const {
    const int group = m_chains->pickHint(Random::shared());
    return group < 0 ? std::nullopt : std::optional<int>(group);
}

void ShikakuLayer_Logic::layHint(int hint) {
    if (hint >= 0 && hint < std::ssize(m_board->answer)) m_chains->layHint(hint);
}

std::string ShikakuLayer_Logic::position() const {
    return withoutLevel(m_chains->save(m_level));
}

Status ShikakuLayer_Logic::restore(std::string_view text) {
    auto position = Chains::restore(*m_board, m_level, withLevel(text));
    // A text that can't be restored leaves the chains as they were.
    if (!position) return position.failure();
    m_chains.emplace(*std::move(position));
    // The view may still be following a finger on the replaced chains; it may also not exist yet.
    if (m_view) m_view->follow(std::nullopt);
    return {};
}

void ShikakuLayer_Logic::tutorial() {
    if (!m_lesson || !m_pTutorialHand) return;
    m_pTutorialHand->stop();
    const bool drawing = m_lesson->kind() == ChainLesson::Kind::DrawArms;
    // Set before the check for a finished lesson, so the flag is also cleared for a lesson that is
    // over or isn't about drawing.
    runtime().setIfTutorialStart(drawing && m_lesson->step() == 0);
    if (m_lesson->over()) return;
    if (m_pTutorialText) game_ui::setTextKey(*m_pTutorialText, drawing ? "shi_tip_arm" : "shi_tip_pull_back");
    if (drawing && m_lesson->step() > 0) addAnalyticsByTutorial(fmt::format("Step_{}", m_lesson->step()));
    std::vector<Vec2> points;
    for (const int cell : m_lesson->handPath()) points.push_back(m_geometry->centreOf(cell));
    m_pTutorialHand->trace(points, kHandStepSeconds);
}

std::vector<frame::ProbeStroke> ShikakuLayer_Logic::solvingStrokes() const {
    std::vector<frame::ProbeStroke> strokes;
    if (!m_view || m_ifSuccess || m_chains->current()) return strokes;
    // Each planned stroke is also played on this copy, so later strokes are worked out from the
    // position that the earlier ones leave.
    Chains planned = *m_chains;
    // Frees only the copy, whose strokes go beyond what the lesson's gates let through.
    planned.setGates({}, {});
    const ::regions::Grid& grid = m_board->grid;
    const auto play = [&](const std::vector<int>& cells, int part) {
        frame::ProbeStroke stroke{.part = part};
        // The first cell is pressed and the others are dragged to, so the list must not be empty.
        planned.press(cells.front());
        for (const int cell : cells) {
            stroke.points.push_back(toWorld(centreOf(cell)));
            if (cell != cells.front()) planned.drag(grid.columnOf(cell), grid.rowOf(cell));
        }
        planned.lift();
        strokes.push_back(std::move(stroke));
    };
    // An unfinished pull back lesson gets its own stroke first, as the gates on the real chains
    // still hold.
    if (m_lesson && m_lesson->kind() == ChainLesson::Kind::PullBack && !m_lesson->over()) {
        play(m_lesson->handPath(), 0);
    }
    // Finds the answer group that starts at the number's cell and leaves it in this direction, or
    // -1 if the answer has none there.
    const auto groupOf = [&](int number, Direction direction) -> int {
        for (int g = 0; g < std::ssize(m_board->answer); ++g) {
            const std::vector<int>& group = m_board->answer[g];
            if (group.size() >= 2 && group.front() == m_board->cells[number] &&
                grid.directionTo(group[0], group[1]) == direction) {
                return g;
            }
        }
        return -1;
    };
    const auto drawnAsAnswer = [&](int g) {
        const std::vector<int>& group = m_board->answer[g];
        // Follows the links only, so a group of three cells needs two matches. An arm running on
        // past the group's end passes too.
        for (std::size_t i = 1; i < group.size(); ++i) {
            if (planned.beforeOf(group[i]) != group[i - 1]) return false;
        }
        return true;
    };
    for (int number = 0; number < m_board->numberCount(); ++number) {
        if (planned.isHinted(m_board->cells[number])) continue;
        const std::vector<Direction> drawn = planned.armOrder(number);
        for (const Direction direction : drawn) {
            const int g = groupOf(number, direction);
            const std::vector<int>& arm = planned.arm(number, direction);
            // The arm doesn't count the number's own cell, so a group of four cells fits an arm of
            // three. An arm of four that covers it is too long and gets a stroke.
            if (g >= 0 && drawnAsAnswer(g) && arm.size() + 1 == m_board->answer[g].size()) continue;
            // A stroke from the number to the arm's first cell deals with a wrong arm; one without
            // a group is filed under part 0.
            play({m_board->cells[number], arm.front()}, std::max(g, 0));
        }
    }
    // Runs after the wrong arms are dealt with and draws whatever the copy still lacks, so groups
    // already in place get no stroke.
    for (int g = 0; g < std::ssize(m_board->answer); ++g) {
        if (m_board->answer[g].size() >= 2 && !drawnAsAnswer(g)) play(m_board->answer[g], g);
    }
    return strokes;
}

std::optional<Vec2> ShikakuLayer_Logic::whereIs(std::string_view thing) const {
    const auto cell = frame::probeIndex(thing, "cell");
    if (!m_view || !cell || !m_board->grid.contains(*cell)) return std::nullopt;
    return toWorld(centreOf(*cell));
}

int ShikakuLayer_Logic::marksShown(std::string_view kind) const {
    int count = 0;
    // Counts numbers, not cells, and any other kind gives 0.
    for (int number = 0; number < m_board->numberCount(); ++number) {
        if (kind == "hint" && m_chains->isHinted(m_board->cells[number])) ++count;
        if (kind == "met" && m_chains->met(number)) ++count;
    }
    return count;
}

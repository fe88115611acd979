/*
 * Lets the player drag blocks on a board until the key can slide out. A touch picks a block, moves
 * shift its picture within the run that m_game allows, and the release rounds that shift to whole
 * cells and hands it to the rules; a key with a clear way leaves in mid-drag instead. A hint sends
 * the board as text to the solver and turns the answer into steps, and both these steps and the
 * lesson limit which block may be touched. load() has to succeed before build(), which
 * dereferences m_game.
 */
#include "games/sliding/escape/UnblockLayer.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "core/data/LevelTables.h"
#include "core/state/RuntimeParam.h"
#include "core/text/Localization.h"
#include "engine/graphics/Label.h"
#include "frame/TutorialHand.h"
#include "games/sliding/solvers/EscapeSolver.h"

namespace {

/// The lesson's line stands under the dimming of the hint's search.
constexpr int kTipZ = 99;
constexpr float kEscapeShare = 0.25f;  ///< Of a cell: how far the key is pulled towards a clear exit before it goes.
constexpr int kLessonLevel = 0;
// Indexes blocks() without a check, so the lesson's level needs a second block, a vertical one
// that can come down to row 0.
constexpr int kLessonBlock = 1;

}  // namespace

UnblockLayer::UnblockLayer()
    : BoughtHintCore({.gameName = "Escape", .table = "UnblockData", .resumeSeparator = '^', .countsHints = false},
                     runtime().getUnblockLevel(), runtime().getUnblockLevel() == kLessonLevel) {}

UnblockLayer::~UnblockLayer() = default;

Status UnblockLayer::load() {
    const auto record = findLevel(g_mapUnblockData, m_level);
    if (!record) return record.failure();
    const UnblockData& data = *record;
    auto level =
        sliding::EscapeLevel::parse({data.size, data.firstCells, data.horizontal, data.lengths, data.keyBlock});
    if (!level) return level.failure();
    m_game.emplace(*std::move(level));
    m_gridSize1 = m_gridSize2 = m_game->side();
    const escape::BoardGeometry geometry = escape::geometryOf(m_game->side(), m_visibleSize);
    runtime().setUnblockItemSize({geometry.cell, geometry.cell});
    return {};
}

void UnblockLayer::build() {
    m_board = addChild(engine::make<escape::EscapeBoard>(*m_game, escape::geometryOf(m_game->side(), m_visibleSize)));
    startPendingHint();
}

void UnblockLayer::show() {
    if (m_board) m_board->show(true);
}

void UnblockLayer::refreshSkin() {
    if (m_board) m_board->refreshSkin();
}

// Dragging a block.

int UnblockLayer::blockAt(Vec2 point) const {
    const escape::BoardGeometry& geometry = m_board->geometry();
    const Vec2 local = (point - geometry.origin) / geometry.cell;
    // Tested before the cast, which cuts towards zero and would turn -0.4 into cell 0. Past the
    // far edges no block covers the cell and the rules answer -1. With cells of 100, a point 250
    // right and 130 up from the origin is column 2, row 1.
    if (local.x < 0 || local.y < 0) return -1;
    return m_game->blockAt(static_cast<int>(local.y), static_cast<int>(local.x));
}

bool UnblockLayer::onTouchBegan(const engine::Touch& touch) {
    if (!m_board || m_solving || m_leaving) return false;
    const int block = blockAt(touch.position);
    if (block < 0) return false;
    // While hint steps remain, only the current step's block may be moved. The steps are relative,
    // so the later ones fit only if the other blocks stay where the solver left them.
    if (m_step < m_steps.size() && block != m_steps[m_step].block) return false;
    // Asked last because it has side effects: it stops the lesson's hand or reports a wrong
    // choice.
    if (!tutorialAllows(block)) return false;
    m_board->show(false);
    m_held = block;
    m_touchStart = touch.position;
    m_fingerAt = touch.position;
    m_offset = 0;
    return true;
}

void UnblockLayer::onTouchMoved(const engine::Touch& touch) {
    if (!m_held || m_leaving) return;
    const int block = *m_held;
    const sliding::Block& rest = m_game->blocks()[block];
    const float cell = m_board->geometry().cell;
    m_fingerAt = touch.position;
    const float along = rest.horizontal ? touch.position.x - m_touchStart.x : touch.position.y - m_touchStart.y;
    // The rules decide how far the block may go: never through another block, nor off the board.
    const sliding::FreeRun run = m_game->freeRun(block);
    // Measured from where the drag began, as the block in the rules does not move before the
    // release. With cells of 100 and a run of 1 back and 2 forward, a finger 260 along gives 200,
    // and 150 the other way gives -100.
    m_offset = std::clamp(along, -run.back * cell, run.forward * cell);
    // Tests the finger's way, not the clamped offset: a key that already rests against the right
    // edge has a forward run of 0, so its offset could never pass the quarter cell.
    if (rest.key && m_game->keyCanEscape() && along > cell * kEscapeShare) return leave();
    m_board->drag(block, m_offset);
}

void UnblockLayer::onTouchEnded(const engine::Touch& /*touch*/) {
    release();
}

void UnblockLayer::endMove() {
    release();
}

void UnblockLayer::release() {
    // Emptying m_held first makes a second call do nothing, so endMove(), startHint() and the
    // touch's end can all come here.
    const std::optional<int> held = std::exchange(m_held, std::nullopt);
    if (!held || m_leaving) return;
    const float cell = m_board->geometry().cell;
    // Rounds halves away from zero: with cells of 100, an offset of 140 slides 1 cell and 150
    // slides 2.
    const int moved = m_game->slide(*held, static_cast<int>(std::lround(m_offset / cell)));
    if (moved != 0) runtime().playEffectUnblockTaiqi();
    m_offset = 0;
    m_board->show(true);
    checkStep(*held);
    if (m_ifTutorial) checkTutorial(*held);
    // The local count hides the inherited moved(), hence the explicit this. The call follows
    // checkTutorial(), which may have put the block back.
    this->moved();
    // A block pushed where it cannot go is told; a lesson tells its own refusals.
    const Vec2 pushed = m_fingerAt - m_touchStart;
    const bool lessonTells = m_ifTutorial && m_tutorialStep <= 1;
    // A finger that ended half a cell or less from its start, in whatever direction, counts as a
    // tap and gets no refusal.
    if (moved != 0 || lessonTells || glm::length(pushed) <= cell / 2) return;
    // One that went part of the way glides back by itself; one that could not move at all leans that way and back.
    escape::UnblockItem& item = m_board->item(*held);
    if (item.hasActions()) return refuseMove();
    refuseMove(item, pushed);
}

// The key's way is clear: it slides out under the strip, and only then is the level solved.
void UnblockLayer::leave() {
    // From here touches, moves and releases are ignored, so no drag can shift a block while the
    // key slides out. In the rules the key still rests where the drag began, so escape() finds its
    // way clear in the callback.
    m_leaving = true;
    m_held.reset();
    m_board->markTarget(nullptr);
    m_preSuccessFunc();
    runtime().playEffectUnblockSuccessMove();
    if (m_ifTutorial) {
        m_tutorialStep = 2;
        tutorial();
    }
    m_board->leave([this] {
        m_game->escape();
        moved();
    });
}

void UnblockLayer::celebrate() {
    if (m_level == kLessonLevel && m_teaches) addAnalyticsByTutorial("Complete");
}

// The hint: the solver's way out from here, shown one block at a time. The key's last slide is left to the player.

void UnblockLayer::startHint() {
    // A held block comes to rest first, so that the solver's text shows settled positions. Touches
    // are refused while m_solving is set, so the answer still fits the board when it arrives.
    release();
    showSolving();
    m_solving = true;
    solveAside(
        [text = m_game->solverText(), side = m_game->side()](std::stop_token stop) {
            const sliding::Solve solve(sliding::Board(text, side), stop);
            std::vector<sliding::Slide> slides;
            for (const sliding::SlideAction& action : solve.actions) slides.push_back({action.letter, action.distance});
            return std::pair{solve.found, slides};
        },
        [this](std::pair<bool, std::vector<sliding::Slide>> answer) {
            answered(answer.first, std::move(answer.second));
        });
}

void UnblockLayer::answered(bool found, std::vector<sliding::Slide> slides) {
    m_solving = false;
    hideSolving();
    if (!found || slides.empty()) return;
    slides.pop_back();
    m_steps = m_game->hintSteps(slides);
    m_step = 0;
    showStep();
}

void UnblockLayer::showStep() {
    for (std::size_t block = 0; block < m_game->blocks().size(); ++block) m_board->item(block).hideHintUI();
    if (m_step >= m_steps.size()) {
        m_target.reset();
        m_board->markTarget(nullptr);
        return;
    }
    const sliding::HintStep& step = m_steps[m_step];
    sliding::Block target = m_game->blocks()[step.block];
    (target.horizontal ? target.column : target.row) += step.cells;
    // Kept as a member so that the pointer given to the board outlives this call and checkStep()
    // has a fixed place to compare with. A horizontal block in column 1 with a step of 2 has its
    // target in column 3.
    m_target = target;
    m_board->item(step.block).showHintUI(step.cells > 0);
    m_board->markTarget(&*m_target);
}

void UnblockLayer::checkStep(int block) {
    if (m_step >= m_steps.size() || !m_target || block != m_steps[m_step].block) return;
    const sliding::Block& now = m_game->blocks()[block];
    const int at = now.horizontal ? now.column : now.row;
    const int wanted = m_target->horizontal ? m_target->column : m_target->row;
    if (at == wanted) {
        ++m_step;
        showStep();
        return;
    }
    // A block let go elsewhere keeps its step and its target, and the hint is shown for the way
    // that remains: at 4 with 3 wanted the argument is false, which means backwards.
    m_board->item(block).showHintUI(at < wanted);
}

// The lesson of level 0: the block across the key's way slides down to the bottom row, and then the key leaves.

bool UnblockLayer::tutorialAllows(int block) {
    if (!m_ifTutorial || m_tutorialStep > 1) return true;
    const int taught = m_tutorialStep == 0 ? kLessonBlock : m_game->level().key;
    if (block == taught) {
        m_pTutorialHand->stop();
        return true;
    }
    addAnalyticsByTutorial("Try_To_Move_Other");
    refuseLessonMove();
    return false;
}

// Judges a finished drag of the taught block. In step 1 any release is a mistake, even after a
// mere tap, because a key that gets out goes through leave() and does not come here.
void UnblockLayer::checkTutorial(int block) {
    if (m_tutorialStep == 0 && block == kLessonBlock && m_game->blocks()[block].row == 0) {
        ++m_tutorialStep;
        tutorial();
        return;
    }
    if (m_tutorialStep > 1) return;
    addAnalyticsByTutorial("Move_Step_But_Error");
    // The block goes back where the lesson put it.
    const sliding::Block& start = m_game->level().blocks[block];
    const sliding::Block& now = m_game->blocks()[block];
    m_game->slide(block, start.horizontal ? start.column - now.column : start.row - now.row);
    m_board->show(true);
    tutorial();
    refuseLessonMove();
}

void UnblockLayer::tutorial() {
    for (const auto& mark : std::exchange(m_tutorialSprites, {})) mark->removeFromParent();
    if (m_tutorialStep > 1) {
        m_pTutorialHand->stop();
        return;
    }
    auto tip =
        engine::Label::create(game_ui::localized(m_tutorialStep == 0 ? "escape_tip_down" : "escape_tip_out"), 44);
    tip->setBox({900, 110});
    tip->setWrapping(true);
    tip->setTextColor(m_pTutorialText->textColor());
    tip->setPosition(m_visibleSize.width / 2, m_board->geometry().origin.y - 110);
    m_tutorialSprites.push_back(addChild(tip, kTipZ));
    runtime().setIfTutorialStart(m_tutorialStep == 0);
    reportLessonStep(m_tutorialStep);
    const float cell = m_board->geometry().cell;
    if (m_tutorialStep == 0) {
        const Vec2 from = m_board->geometry().centreOf(m_game->blocks()[kLessonBlock]);
        m_pTutorialHand->drag(from, from - Vec2(0, 2 * cell), 1);
    } else {
        const Vec2 from = m_board->geometry().centreOf(m_game->keyBlock());
        m_pTutorialHand->drag(from, from + Vec2(3 * cell, 0), 1);
    }
}

// The probe.

std::vector<frame::ProbeStroke> UnblockLayer::solvingStrokes() const {
    if (m_ifSuccess || m_leaving || m_solving || !m_board) return {};
    std::vector<sliding::HintStep> steps;
    if (m_ifTutorial && m_tutorialStep == 0) {
        steps.push_back({kLessonBlock, -m_game->blocks()[kLessonBlock].row});
    } else if (m_step < m_steps.size()) {
        steps.assign(m_steps.begin() + static_cast<std::ptrdiff_t>(m_step), m_steps.end());
    } else if (!m_game->keyCanEscape()) {
        const sliding::Solve solve(sliding::Board(m_game->solverText(), m_game->side()), {});
        if (!solve.found) return {};
        std::vector<sliding::Slide> slides;
        for (const sliding::SlideAction& action : solve.actions) slides.push_back({action.letter, action.distance});
        // The last slide is dropped because the key's stroke out is added at the end in all cases.
        if (!slides.empty()) slides.pop_back();
        steps = m_game->hintSteps(slides);
    }
    // Each step is played on a copy of the rules, so that the next one starts where it ends.
    sliding::Escape plan = *m_game;
    const escape::BoardGeometry& geometry = m_board->geometry();
    std::vector<frame::ProbeStroke> strokes;
    const auto dragOf = [&](const sliding::Block& block, Vec2 way) {
        const Vec2 from = geometry.centreOf(block);
        return frame::ProbeStroke{
            {toWorld(from), toWorld(from + way * 0.25f), toWorld(from + way * 0.6f), toWorld(from + way)}, 0};
    };
    for (const sliding::HintStep& step : steps) {
        const sliding::Block& block = plan.blocks()[step.block];
        const float length = step.cells * geometry.cell;
        strokes.push_back(dragOf(block, block.horizontal ? Vec2{length, 0} : Vec2{0, length}));
        plan.slide(step.block, step.cells);
    }
    const sliding::Block& key = plan.keyBlock();
    // Ends with the key's first cell past the edge: from column 2 on a side of 6 that is 4 cells.
    // onTouchMoved() lets the key go after just over a quarter of one.
    strokes.push_back(dragOf(key, {(plan.side() - key.column) * geometry.cell, 0}));
    return strokes;
}

std::optional<Vec2> UnblockLayer::whereIs(std::string_view thing) const {
    if (!m_board) return std::nullopt;
    if (const auto block = frame::probeIndex(thing, "block"); block && *block < std::ssize(m_game->blocks())) {
        return toWorld(m_board->geometry().centreOf(m_game->blocks()[*block]));
    }
    if (thing == "exit") {
        const escape::BoardGeometry& geometry = m_board->geometry();
        return toWorld(geometry.corner(m_game->level().exitRow(), geometry.side) + Vec2(0, geometry.cell / 2));
    }
    return std::nullopt;
}

int UnblockLayer::marksShown(std::string_view kind) const {
    if (kind == "hint") return hintBought() ? 1 : 0;
    if (kind == "solving") return m_solving ? 1 : 0;
    if (kind == "steps") return static_cast<int>(m_steps.size() - std::min(m_step, m_steps.size()));
    return 0;
}

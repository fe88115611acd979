/*
 * Plays one board of Connect by passing touches to the puzzle, which holds the state, and then
 * having the view draw that state. A stroke runs through onTouchBegan, onTouchMoved and endStroke;
 * in endStroke the tutorial judges it, the unfilled warning is checked, success is tested and the
 * position is saved. load must succeed before build, as view, warning and tutorial are made from
 * the puzzle. The variant supplies what differs between the screens of the board kinds. The probe
 * methods at the end read the screen without changing it.
 */
#include "games/connect/FlowLayer.h"

#include <algorithm>

#include "core/state/RuntimeParam.h"
#include "engine/graphics/Label.h"
#include "frame/TutorialHand.h"
#include "frame/skin/SkinRows.h"
#include "game_ui/common/Dressing.h"
#include "games/connect/UnfilledWarning.h"
#include "games/connect/Variant.h"
#include "games/connect/view/Palette.h"

using namespace flow;
using TouchPhase = BoardView::TouchPhase;

namespace {

frame::PuzzleCore::Setup setupOf(BoardKind kind) {
    const Variant& variant = variantOf(kind);
    // The table name loses everything from its first dot, so "a.b" becomes "a"; without a dot,
    // find returns npos and substr keeps the whole name.
    const std::string_view table = factsOf(kind).table;
    return {
        .gameName = std::string(variant.gameName),
        .table = std::string(table.substr(0, table.find('.'))),
        .resumeSeparator = '|',
        .countsHints = variant.countsHints,
    };
}

}  // namespace

// The base is initialised before m_variant, so setupOf looks the variant up for itself. The level
// is whatever the runtime holds at this moment.
FlowLayer::FlowLayer(BoardKind kind)
    : PuzzleCore(setupOf(kind), runtime().getFlowLevel(), isLesson(kind, runtime().getFlowLevel())),
      m_variant(variantOf(kind)) {}

FlowLayer::~FlowLayer() {
    runtime().clearFlowColourId();
}

Status FlowLayer::load() {
    auto level = m_variant.loadLevel(m_level);
    // On failure m_puzzle stays empty, and the methods that dereference it must not run.
    if (!level) return level.failure();
    m_puzzle.emplace(*std::move(level));
    return {};
}

void FlowLayer::build() {
    m_view = addChild(m_variant.createView(*m_puzzle, m_visibleSize));
    const bool tips = offersTips(m_puzzle->board().kind(), m_level);
    m_warning = addChild(engine::make<UnfilledWarning>(*m_view, m_variant.firstWarning, tips, m_showBtnActionFunc));
    if (m_ifTutorial) m_tutorial.emplace(*m_puzzle);
}

void FlowLayer::show() {
    m_view->showPuzzle();
}

void FlowLayer::refreshSkin() {
    if (m_view) m_view->refreshSkin();
}

bool FlowLayer::onTouchBegan(const engine::Touch& touch) {
    const std::optional<Target> touched = m_view->targetAt(touch.position, TouchPhase::Began);
    if (!touched) return false;
    const bool usable = m_puzzle->canStart(*touched);
    // On a MarksOnly board a touch that cannot start a stroke leaves the marks in place; on the
    // others a touch on a target clears them.
    if (!usable && m_variant.firstWarning == FirstWarning::MarksOnly) return false;
    m_warning->clearFloorWeiman();
    // The tutorial is asked first, so that a wrong touch in a lesson is refused aloud even where
    // no stroke could start.
    if (!tutorialAllowsStart(*touched) || !usable) return false;

    m_warning->fadeText();
    play(m_puzzle->touchDown(*touched));
    m_view->moveFinger(m_view->centreOf(*touched));
    m_view->showPuzzle();
    return true;
}

void FlowLayer::onTouchMoved(const engine::Touch& touch) {
    // The Began phase serves here as the test that the finger is still over a target; the view's
    // finger then follows it even where the Moved phase finds no target.
    if (!m_puzzle->isDrawing() || !m_view->targetAt(touch.position, TouchPhase::Began)) return;
    m_view->moveFinger(touch.position);
    const std::optional<Target> target = m_view->targetAt(touch.position, TouchPhase::Moved);
    if (!target || (m_tutorial && !m_tutorial->allowsMove(*target))) return;
    m_puzzle->moveTo(*target);
    m_view->showPuzzle();
}

void FlowLayer::onTouchEnded(const engine::Touch& /*touch*/) {
    endStroke();
}

void FlowLayer::endStroke() {
    if (!m_puzzle->isDrawing()) return;
    // Read before lift, while a stroke is known to be in progress.
    const Colour colour = m_puzzle->drawingColour();
    play(m_puzzle->lift());
    if (m_tutorial) {
        if (m_tutorial->check(colour)) {
            tutorial();
        } else {
            // The stroke springs back, and the hand shows the lesson again from its start.
            addAnalyticsByTutorial("Move_Step_But_Error");
            refuseStroke();
        }
    }
    m_view->showPuzzle();
    m_warning->checkFloorWeiman(m_puzzle->paths());
    checkSuccess();
    saveLastStr();
}

void FlowLayer::celebrate() {
    if (m_teaches) addAnalyticsByTutorial("Complete");
}

void FlowLayer::play(Tone tone) const {
    if (tone == Tone::Cancel) runtime().playEffectFlowCancelConnection();
    // The puzzle has made its move before this runs, so the count is the one after it.
    if (tone == Tone::Joined) runtime().playEffectFlowColour(m_puzzle->paths().getCountByConnect());
}

void FlowLayer::hinted() {
    // checkFloorWeiman clears the marks too, so this call matters for MarksOnly boards, where no
    // check follows.
    m_warning->clearFloorWeiman();
    if (m_variant.firstWarning != FirstWarning::MarksOnly) m_warning->checkFloorWeiman(m_puzzle->paths());
}

void FlowLayer::tutorial() {
    m_pTutorialHand->stop();
    if (m_tutorial->finished()) return;

    const Lesson lesson = m_tutorial->lesson();
    m_tutorialStep = lesson.step;
    // A lesson that goes on from the one before is not reported as a new step, and leaves the
    // tutorial-start flag alone.
    if (!lesson.continues()) {
        runtime().setIfTutorialStart(lesson.step == 0);
        reportLessonStep(lesson.step);
    }
    std::vector<Vec2> points;
    for (const Target target : lesson.gesture) points.push_back(m_view->centreOf(target));
    constexpr int kTrailAlpha = 110;
    const Colour colour = m_puzzle->paths().colourAt(lesson.drawn.front());
    if (colour != kNoColour)
        m_pTutorialHand->setTrailColor(colorOf(m_puzzle->board().kind(), colour).withAlpha(kTrailAlpha));
    m_pTutorialHand->trace(points);
    if (m_pTutorialText) game_ui::setTextKey(*m_pTutorialText, lessonLine(lesson));
}

std::string_view FlowLayer::lessonLine(const Lesson& lesson) const {
    // The last stroke fills the board, so the rule that every cell is used is taught before any level needs it.
    if (m_tutorial->isLast()) return "help_connect_2";
    const Board& board = m_puzzle->board();
    const Path& path = m_puzzle->level().answer[lesson.step];
    // The bridge is looked for before the warp, so a path with both gets the bridge line.
    if (std::ranges::any_of(path, [&](NodeId node) { return board.isBridge(node); })) return "help_connect_bridge";
    for (std::size_t i = 1; i < path.size(); ++i) {
        if (board.isWarp(path[i - 1], path[i])) return "help_connect_warp";
    }
    return "help_connect_1";
}

void FlowLayer::refuseStroke() {
    refuseMoveAloud();
    tutorial();
}

bool FlowLayer::tutorialAllowsStart(Target touched) {
    if (!m_tutorial || m_tutorial->allowsStart(touched)) return true;
    if (!m_tutorial->lesson().continues()) addAnalyticsByTutorial("Try_To_Move_Other");
    refuseStroke();
    return false;
}

void FlowLayer::closeTutorial() {
    if (m_tutorial) m_tutorial->skip();
    // With m_tutorial empty, later touches are no longer held to a lesson.
    m_tutorial.reset();
    IGameBase::closeTutorial();
}

Vec2 FlowLayer::worldOf(Target target) const {
    return m_view->toWorld(m_view->centreOf(target));
}

std::vector<frame::ProbeStroke> FlowLayer::solvingStrokes() const {
    std::vector<frame::ProbeStroke> strokes;
    if (!m_view || m_ifSuccess) return strokes;
    const std::vector<Path>& answer = m_puzzle->level().answer;
    for (int part = 0; part < std::ssize(answer); ++part) {
        // Skipping drawn paths makes the list fit a level already partly played; part keeps its
        // index in the answer.
        if (m_puzzle->isDrawn(answer[part])) continue;
        // A gesture goes on from where the one before it ended; the first may start on a part that a lesson locked,
        // and is then left out.
        bool goesOn = false;
        for (const Gesture& gesture : gesturesFor(m_puzzle->board(), answer[part])) {
            if (!goesOn && !m_puzzle->canStart(gesture.front())) continue;
            goesOn = true;
            frame::ProbeStroke& stroke = strokes.emplace_back(frame::ProbeStroke{.part = part});
            for (const Target target : gesture) stroke.points.push_back(worldOf(target));
            // A path on the far side of a warp takes one more move to get past.
            if (gesture.back().warpCell) stroke.points.push_back(stroke.points.back() + Vec2(1, 1));
        }
    }
    return strokes;
}

std::optional<Vec2> FlowLayer::whereIs(std::string_view thing) const {
    if (!m_view) return std::nullopt;
    const Board& board = m_puzzle->board();
    // An index past the last node falls through to nullopt, as does a name of neither sort.
    if (const auto node = frame::probeIndex(thing, "cell"); node && *node < board.nodeCount()) {
        return worldOf({*node});
    }
    if (const auto warp = frame::probeIndex(thing, "warp"); warp && *warp < std::ssize(board.warpCells())) {
        return worldOf(Target::ofWarpCell(board, *warp));
    }
    return std::nullopt;
}

int FlowLayer::marksShown(std::string_view kind) const {
    if (!m_view) return 0;
    if (kind == "hint") return picturesShown(frame::kHintStarPicture);
    if (kind == "unfilled") {
        // The marks are the children of a node named "marks"; while the view has none, the count
        // is 0.
        const engine::Node* marks = m_view->find("marks");
        return marks ? static_cast<int>(marks->children().size()) : 0;
    }
    if (kind == "warp") return picturesShown(RuntimeParam::getSkinParamByName("flowoffset").frame);
    if (kind == "wood") return picturesShown(frame::kWoodPicture);
    return 0;
}

#include "games/weave/WeaveLayer.h"

#include "base/Log.h"
#include "core/data/LevelTables.h"
#include "core/state/RuntimeParam.h"
#include "core/text/Localization.h"
#include "engine/graphics/Label.h"
#include "frame/TutorialHand.h"
#include "frame/hud/UndoTab.h"
#include "game_ui/common/FloatingTip.h"
#include "games/weave/view/BoardView.h"

using namespace weave;
using game_ui::localized;

namespace {

constexpr int kTutorialLevel = 0;
constexpr float kHandSeconds = 0.5f;
constexpr float kTapWindow = 1;
/// A little longer than the tap window, in the probe's steps of one tick.
constexpr int kHoldTicks = 42;
constexpr int kUndoZ = 99;
constexpr frame::UndoTab::Look kUndoLook{.tabRow = "rope_undo",
                                         .textRow = "rope_undo_text",
                                         .arrowX = 62,
                                         .wordX = 218,
                                         .wordWidth = 250,
                                         .wordSize = 44,
                                         .easesIn = false};
/// The undo button stands beside the preview; that of the mirror and two-rope boards a little higher.
constexpr float kUndoAboveBoard = 630;
constexpr float kUndoAboveBoardOfTwo = 660;
/// How long the tip that a touch on the mirror rope brings stays, and no second one comes.
constexpr char kMirrorTipTimer[] = "mirrorTip";
constexpr float kMirrorTipSeconds = 2;
constexpr float kMirrorTipGap = 20;

const char* gameNameOf(Variant variant) {
    switch (variant) {
        case Variant::Plain: return "Rope";
        case Variant::Mirror: return "Rope_Mirror";
        case Variant::Two: break;
    }
    return "Rope_Double";
}

/// The level's row from its table, read by the variant's record.
Result<Level> loadLevel(Variant variant, int id) {
    switch (variant) {
        case Variant::Plain: {
            const auto record = findLevel(g_mapWeaveData, id);
            if (!record) return record.failure();
            return Level::parse(
                variant,
                {.size = record->size, .start = record->start, .target = record->target, .steps = record->steps});
        }
        case Variant::Mirror: {
            const auto record = findLevel(g_mapWeaveData_Mirror, id);
            if (!record) return record.failure();
            return Level::parse(variant, {.size = record->size,
                                          .start = record->start,
                                          .secondStart = record->secondStart,
                                          .target = record->target,
                                          .secondTarget = record->secondTarget,
                                          .steps = record->steps});
        }
        case Variant::Two: break;
    }
    const auto record = findLevel(g_mapWeaveData_Two, id);
    if (!record) return record.failure();
    return Level::parse(variant, {.size = record->size,
                                  .start = record->start,
                                  .secondStart = record->secondStart,
                                  .target = record->target,
                                  .secondTarget = record->secondTarget,
                                  .steps = record->steps,
                                  .secondSteps = record->secondSteps});
}

/// Whether the level is the first of its table whose answer has a rope catch on a peg that it passes: the one that
/// tells of it.
bool firstToCatch(Variant variant, int id, const Level& level) {
    if (id == kTutorialLevel || !answerCatches(level)) return false;
    for (int earlier = kTutorialLevel + 1; earlier < id; ++earlier) {
        const auto other = loadLevel(variant, earlier);
        if (other && answerCatches(*other)) return false;
    }
    return true;
}

const char* tableOf(Variant variant) {
    switch (variant) {
        case Variant::Plain: return "WeaveData";
        case Variant::Mirror: return "WeaveData_Mirror";
        case Variant::Two: break;
    }
    return "WeaveData_Two";
}

}  // namespace

WeaveLayer::WeaveLayer(Variant variant)
    : PuzzleCore({.gameName = gameNameOf(variant), .table = tableOf(variant), .countsHints = false},
                 runtime().getWeaveLevel(), runtime().getWeaveLevel() == kTutorialLevel),
      m_variant(variant) {}

Status WeaveLayer::load() {
    auto level = loadLevel(m_variant, m_level);
    if (!level) return level.failure();
    m_gridSize1 = m_gridSize2 = level->size;
    m_puzzle.emplace(*std::move(level));
    m_layout.emplace(m_visibleSize, m_puzzle->size(), m_variant);
    runtime().setWeaveItemSize({m_layout->item(), m_layout->item()});
    return {};
}

void WeaveLayer::build() {
    m_view = addChild(engine::make<BoardView>(*m_puzzle, *m_layout));
    addUndoButton();
    if (m_ifTutorial) m_puzzle->startTutorial();
    if (firstToCatch(m_variant, m_level, m_puzzle->level())) tellOfCatching();
    if (m_variant == Variant::Two) setUpdating(true);
    // A hint bought before a replay guides the new board too.
    if (m_puzzle->hinted()) guide();
}

void WeaveLayer::tellOfCatching() {
    addLessonHand();
    if (!m_pTutorialText) return;
    m_pTutorialText->setText(localized("rope_tip_catch"));
    m_pTutorialText->setVisible(true);
}

void WeaveLayer::show() {
    if (!m_view) return;
    m_view->showPuzzle();
    if (m_puzzle->guided()) guide();
}

void WeaveLayer::addUndoButton() {
    const float height =
        m_layout->boardCenter().y + (m_variant == Variant::Plain ? kUndoAboveBoard : kUndoAboveBoardOfTwo);
    m_undoButton = addChild(engine::make<frame::UndoTab>(kUndoLook), kUndoZ);
    m_undoButton->slideIn(m_visibleSize.width, height);
}

Vec2 WeaveLayer::undoButtonCentre() const {
    return m_undoButton->visibleCentre();
}

void WeaveLayer::update(float seconds) {
    m_tapClock += seconds;
    if (m_tapClock >= kTapWindow) {
        m_tapClock = 0;
        m_tapped = false;
    }
}

void WeaveLayer::refreshSkin() {
    if (!m_view) return;
    m_view->refreshSkin();
    m_undoButton->refreshSkin();
}

bool WeaveLayer::tapSwitches() {
    if (m_variant != Variant::Two) return false;
    if (!m_tapped) {
        m_tapped = true;
        return false;
    }
    // A refused switch leaves the window open, so that every touch until it closes is refused too.
    if (!m_puzzle->canSwitch()) return true;
    m_tapped = false;
    switchRope();
    return true;
}

void WeaveLayer::switchRope() {
    if (!m_puzzle->switchRope()) return;
    m_view->showPuzzle();
    if (m_puzzle->guided()) {
        m_tutorialStep = 0;
        guide();
    }
}

bool WeaveLayer::onTouchBegan(const engine::Touch& touch) {
    if (!m_view || !m_ready || m_ifSuccess) return false;
    const Vec2 point = touch.position;
    if (m_undoButton->holds(point)) {
        if (m_puzzle->guided() || !m_puzzle->canUndo()) return false;
        m_undoButton->press();
        return true;
    }
    if (tapSwitches()) return false;
    const int line = m_layout->pick(*m_puzzle, point);
    if (line < 0) pointToTheMovingRope(point);
    if (line < 0 || !m_puzzle->canPick(line)) {
        // A lesson's touch on the rope that does not answer now is refused where it is seen.
        const int otherRope = 1 - m_puzzle->activeRope();
        if (m_puzzle->guided() && (line >= 0 || m_layout->pick(*m_puzzle, point, otherRope) >= 0)) refuseLessonMove();
        return false;
    }
    m_held = line;
    m_hover = -1;
    m_fingerAt = point;
    m_view->lift(heldLines());
    m_view->bend(bendsAt(point), {point}, std::nullopt, {});
    return true;
}

void WeaveLayer::pointToTheMovingRope(Vec2 point) {
    if (m_variant != Variant::Mirror || m_puzzle->guided()) return;
    const int mirrored = m_layout->pick(*m_puzzle, point, 1);
    if (mirrored < 0) return;
    const auto& lines = m_puzzle->position().lines;
    for (int line = 0; line < std::ssize(lines); ++line) {
        if (m_puzzle->twinOf(line) == mirrored) m_view->beckon(line);
    }
    // Once while the tip shows, however often the finger comes back.
    if (isScheduled(kMirrorTipTimer)) return;
    // Above the board, so that it hides neither rope.
    const Vec2 boardTop = m_layout->boardCenter() + Vec2(0, weave::Layout::kBoardSide / 2 + kMirrorTipGap);
    game_ui::showFloatingTipAbove(*this, "rope_tip_mirror", toWorld(boardTop).y);
    after(kMirrorTipSeconds, kMirrorTipTimer, [] {});
}

std::vector<int> WeaveLayer::heldLines() const {
    std::vector<int> lines{m_held};
    if (m_variant == Variant::Mirror) lines.push_back(m_puzzle->twinOf(m_held));
    return lines;
}

std::vector<Bend> WeaveLayer::bendsAt(Vec2 point) const {
    std::vector<Bend> bends{{m_held, point}};
    if (m_variant == Variant::Mirror) {
        // The twin bends at the reflection of the point, and so lands on the reflection of the player's peg.
        const float axis = m_layout->boardCenter().y;
        bends.push_back({m_puzzle->twinOf(m_held), {point.x, 2 * axis - point.y}});
    }
    return bends;
}

void WeaveLayer::onTouchMoved(const engine::Touch& touch) {
    if (m_held < 0) return;
    const Segment held = m_puzzle->position().lines[m_held];
    m_fingerAt = touch.position;
    m_hover = m_layout->hover(touch.position, held.a, held.b);
    const Vec2 at = m_hover >= 0 ? m_layout->board(m_hover) : touch.position;
    std::vector<Vec2> markers;
    for (const Bend& bend : bendsAt(at)) markers.push_back(bend.at);
    std::vector<GridSpot> marks;
    if (m_hover >= 0) marks = m_puzzle->marks(m_held, m_hover);
    m_view->bend(bendsAt(at), markers, m_hover >= 0 ? std::optional<Vec2>(m_layout->board(m_hover)) : std::nullopt,
                 marks);
}

void WeaveLayer::onTouchEnded(const engine::Touch& touch) {
    if (m_undoButton->pressed()) {
        m_undoButton->letGo();
        if (m_undoButton->holds(touch.position)) runRollBack();
        return;
    }
    if (m_held < 0) return;
    // Where the finger lets go counts as a last move, for a peg that lies under the very point it pressed.
    onTouchMoved(touch);
    m_view->letGo();
    const Refusal refusal = m_hover >= 0 ? m_puzzle->drop(m_held, m_hover) : Refusal::OffBoard;
    if (refusal != Refusal::None) {
        if (refusal == Refusal::OffStep && !m_puzzle->hinted()) addAnalyticsByTutorial("Try_To_Move_Other");
        swingBack(touch.position);
        // A lesson keeps the order of its pulls: it sounds the one out of turn and shows its own again.
        refuseMove();
        // A wrong step of a lesson or a hint leaves the file alone; any other refusal writes it again.
        if (refusal != Refusal::OffStep) saveLastStr();
        return;
    }
    m_held = -1;
    if (m_puzzle->guided()) m_tutorialStep = m_puzzle->guideIndex();
    moved();
    if (!m_puzzle->caught().empty()) m_view->showCatches(m_puzzle->caught());
}

void WeaveLayer::onTouchCancelled(const engine::Touch& /*touch*/) {
    if (m_undoButton->pressed()) return m_undoButton->letGo();
    if (m_held < 0) return;
    m_view->letGo();
    swingBack(m_fingerAt);
}

void WeaveLayer::swingBack(Vec2 from) {
    m_ready = false;
    const std::vector<Bend> bends = bendsAt(from);
    m_held = -1;
    m_hover = -1;
    m_view->swingBack(bends, [this] { m_ready = true; });
}

void WeaveLayer::endMove() {
    if (m_held < 0) return;
    m_view->letGo();
    m_held = -1;
    m_hover = -1;
    m_view->showPuzzle();
}

void WeaveLayer::celebrate() {
    m_undoButton->slideOut();
    if (m_pTutorialHand) m_pTutorialHand->stop();
    if (m_level == kTutorialLevel) addAnalyticsByTutorial("Complete");
}

bool WeaveLayer::undo() {
    endMove();
    if (!m_ready || !m_puzzle->undo()) return false;
    runtime().playEffectSokobanUndo();
    return true;
}

std::optional<int> WeaveLayer::nextHint() const {
    // One hint guides to the end; none is given while a rope swings back or while guided.
    if (!m_ready || m_puzzle->guided() || m_puzzle->solved()) return std::nullopt;
    return 0;
}

void WeaveLayer::layHint(int hint) {
    if (hint == 0) m_puzzle->startHint();
}

std::vector<int> WeaveLayer::hints() const {
    if (m_puzzle->hinted()) return {0};
    return {};
}

void WeaveLayer::closeTutorial() {
    PuzzleCore::closeTutorial();
    if (m_puzzle) m_puzzle->endGuidance();
}

void WeaveLayer::tutorial() {
    guide();
}

void WeaveLayer::guide() {
    if (addLessonHand()) return;
    m_pTutorialHand->stop();
    if (!m_puzzle->guided()) return;
    const int step = m_puzzle->guideIndex();
    if (!m_puzzle->hinted()) {
        const bool first = step == 0 && !m_puzzle->secondPhase();
        runtime().setIfTutorialStart(first);
        if (first) {
            addAnalyticsByTutorial("Start");
        } else if (!m_puzzle->secondPhase()) {
            addAnalyticsByTutorial(fmt::format("Step_{}", step));
        } else if (step == 0) {
            addAnalyticsByTutorial("Step_2");
        }
    }
    if (m_pTutorialText) m_pTutorialText->setVisible(true);
    if (m_puzzle->awaitingSwitch()) {
        if (m_pTutorialText) m_pTutorialText->setText(localized("rope_help_2"));
        m_pTutorialHand->tap(m_layout->boardCenter(), 2);
        return;
    }
    const auto next = m_puzzle->guideStep();
    if (!next) return;
    // The mirror lesson says what the second rope does, for as long as it lasts.
    const bool mirrorLesson = m_variant == Variant::Mirror && m_level == kTutorialLevel;
    if (m_pTutorialText) m_pTutorialText->setText(localized(mirrorLesson ? "rope_help_3" : "rope_tip_pull"));
    const Vec2 from = (m_layout->board(next->a) + m_layout->board(next->b)) / 2.f;
    m_pTutorialHand->drag(from, m_layout->board(next->peg), kHandSeconds);
}

std::vector<frame::ProbeStroke> WeaveLayer::solvingStrokes() const {
    std::vector<frame::ProbeStroke> strokes;
    if (!m_view || m_ifSuccess || m_held >= 0) return strokes;
    const auto plan = planAnswer(*m_puzzle);
    if (!plan) return strokes;
    for (int undo = 0; undo < plan->undos; ++undo) strokes.push_back({.points = {toWorld(undoButtonCentre())}});
    int active = m_puzzle->activeRope();
    int part = static_cast<int>(m_puzzle->level().steps[0].size() + m_puzzle->level().steps[1].size()) -
               static_cast<int>(plan->moves.size());
    for (const Plan::Move& move : plan->moves) {
        if (move.rope != active) {
            for (int tap = 0; tap < 2; ++tap) strokes.push_back({.points = {toWorld(clearSpot())}, .part = part});
            active = move.rope;
        }
        const Vec2 middle = toWorld((m_layout->board(move.step.a) + m_layout->board(move.step.b)) / 2.f);
        frame::ProbeStroke stroke{.points = {middle}, .part = part++};
        // With two ropes a second touch within the tap window changes ropes, so each pull holds on past it.
        if (m_variant == Variant::Two) stroke.points.insert(stroke.points.end(), kHoldTicks, middle);
        stroke.points.push_back(toWorld(m_layout->board(move.step.peg)));
        strokes.push_back(std::move(stroke));
    }
    return strokes;
}

std::optional<Vec2> WeaveLayer::whereIs(std::string_view thing) const {
    if (!m_view) return std::nullopt;
    if (thing == "undo") return toWorld(undoButtonCentre());
    if (const auto peg = frame::probeIndex(thing, "peg"); peg && onBoard(*peg, m_puzzle->size())) {
        return toWorld(m_layout->board(*peg));
    }
    const auto& lines = m_puzzle->position().lines;
    if (const auto line = frame::probeIndex(thing, "segment"); line && *line < static_cast<int>(lines.size())) {
        return toWorld((m_layout->board(lines[*line].a) + m_layout->board(lines[*line].b)) / 2.f);
    }
    return std::nullopt;
}

Rect WeaveLayer::pictureArea() const {
    if (!m_layout) return PuzzleCore::pictureArea();
    constexpr float kFramed = 960;
    return Rect::around(m_layout->boardCenter(), {kFramed, kFramed});
}

int WeaveLayer::marksShown(std::string_view kind) const {
    if (!m_view) return 0;
    if (kind == "crossing") return static_cast<int>(find("marks")->children().size());
    if (kind == "peg") return static_cast<int>(find("pegs")->children().size());
    return 0;
}

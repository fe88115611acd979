#include "games/weave/WeaveLayer.h"

#include "base/Log.h"
#include "core/data/LevelTables.h"
#include "core/state/RuntimeParam.h"
#include "core/text/Localization.h"
#include "engine/animation/Skeleton.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Action.h"
#include "frame/TutorialHand.h"
#include "frame/skin/SkinRows.h"
#include "games/weave/view/BoardView.h"

using namespace weave;
using game_ui::localized;

namespace {

constexpr char kResumeSeparator = '|';
constexpr int kTutorialLevel = 0;
constexpr float kHandSeconds = 0.5f;
constexpr float kTapWindow = 1;
constexpr int kUndoZ = 99;
constexpr Size kUndoSize{406.5f, 141};
/// How far the undo button slides in from beyond the right edge.
constexpr float kUndoSlide = 300;
/// The plain board's undo button keeps its distance from the top of the screen, beside the preview; those of the mirror
/// and two-rope boards keep theirs from the board, a little higher.
constexpr float kUndoBelowTop = 595;
constexpr float kUndoAboveBoard = 660;

RuntimeParam& runtime() {
    return *RuntimeParam::getInstance();
}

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
    : IGameBase(gameNameOf(variant), RuntimeParam::getInstance()->getWeaveLevel()), m_variant(variant) {
    m_ifTutorial = m_level == kTutorialLevel;
    if (m_ifTutorial && !runtime().getIfEnterExpandModel()) runtime().clearArray();
}

bool WeaveLayer::init() {
    auto level = loadLevel(m_variant, m_level);
    if (!level) {
        Log::error("{} level {}: {}", tableOf(m_variant), m_level, level.error());
        return false;
    }
    m_gridSize1 = m_gridSize2 = level->size;
    m_puzzle.emplace(*std::move(level));
    m_layout.emplace(m_visibleSize, m_puzzle->size(), m_variant);
    runtime().setWeaveItemSize({m_layout->item(), m_layout->item()});
    return IGameBase::init();
}

void WeaveLayer::onEnter() {
    if (m_view) return;
    m_view = addChild(engine::make<BoardView>(*m_puzzle, *m_layout));
    addUndoButton();
    if (m_ifTutorial) m_puzzle->startTutorial();
    initTutorial();
    if (m_variant == Variant::Two) setUpdating(true);
}

void WeaveLayer::addUndoButton() {
    const float height = m_variant == Variant::Plain ? m_visibleSize.height - kUndoBelowTop
                                                     : m_layout->boardCenter().y + kUndoAboveBoard;
    auto button = engine::Node::create();
    button->setSize(kUndoSize);
    button->setAnchor({0.5f, 0.5f});
    button->setPosition(m_visibleSize.width - 80 + kUndoSlide, height);
    auto tab = engine::Sprite::create("ropeUndoTab.png");
    tab->setAnchor({0, 0});
    tab->setSize(kUndoSize);
    tab->setName("tab");
    frame::paintAs(*tab, "rope_undo");
    button->addChild(tab);
    auto icon = engine::Skeleton::create("animation/yx_back.skel");
    icon->setPosition(70.5f, 65);
    icon->play("static");
    icon->setColor(frame::skinColor("rope_undo_text"));
    icon->setName("icon");
    button->addChild(icon, 1);
    auto label = engine::Label::create(localized("sokoban_back"), 30);
    label->setBox({140, 100});
    label->setMinFontSize(22);
    label->setPosition(205, 65);
    label->setTextColor(frame::skinColor("rope_undo_text"));
    label->setName("label");
    button->addChild(label, 1);
    button->run(engine::act::moveBy(0.2f, {-kUndoSlide, 0}));
    m_undoButton = addChild(button, kUndoZ);
}

Vec2 WeaveLayer::undoButtonCentre() const {
    // The tab reaches beyond the right edge; press it where it shows.
    return m_undoButton->position() - Vec2(kUndoSize.width / 4, 0);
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
    if (auto* tab = m_undoButton->child<engine::Sprite>("tab")) frame::paintAs(*tab, "rope_undo");
    if (auto* label = m_undoButton->child<engine::Label>("label"))
        label->setTextColor(frame::skinColor("rope_undo_text"));
    if (auto* icon = m_undoButton->child<engine::Node>("icon")) icon->setColor(frame::skinColor("rope_undo_text"));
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
        tutorial();
    }
}

bool WeaveLayer::onTouchBegan(const engine::Touch& touch) {
    if (!m_view || !m_ready || m_ifSuccess) return false;
    const Vec2 point = touch.position;
    if (m_undoButton->bounds().contains(point) && point.x >= m_undoButton->bounds().x + 20) {
        if (m_puzzle->guided() || !m_puzzle->canUndo()) return false;
        m_pressingUndo = true;
        m_undoButton->run(engine::act::scaleTo(0.05f, 0.97f));
        return true;
    }
    if (tapSwitches()) return false;
    const int line = m_layout->pick(*m_puzzle, point);
    if (line < 0 || !m_puzzle->canPick(line)) return false;
    m_held = line;
    m_hover = -1;
    m_fingerAt = point;
    m_view->lift(heldLines());
    m_view->bend(bendsAt(point), {point}, std::nullopt, {});
    return true;
}

std::vector<int> WeaveLayer::heldLines() const {
    std::vector<int> lines{m_held};
    if (m_variant == Variant::Mirror) lines.push_back(m_puzzle->twinOf(m_held));
    return lines;
}

std::vector<Bend> WeaveLayer::bendsAt(Vec2 point) const {
    std::vector<Bend> bends{{m_held, point}};
    if (m_variant == Variant::Mirror) {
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
    if (m_pressingUndo) {
        m_pressingUndo = false;
        m_undoButton->stopAllActions();
        m_undoButton->setScale(1);
        if (m_undoButton->bounds().contains(touch.position)) undo();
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
        if (refusal != Refusal::OffStep) saveLastStr();
        return;
    }
    m_held = -1;
    m_view->showPuzzle();
    afterMove();
}

void WeaveLayer::onTouchCancelled(const engine::Touch& /*touch*/) {
    if (m_pressingUndo) {
        m_pressingUndo = false;
        m_undoButton->stopAllActions();
        m_undoButton->setScale(1);
        return;
    }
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

void WeaveLayer::dropHeld() {
    if (m_held >= 0) m_view->letGo();
    m_held = -1;
    m_hover = -1;
    m_view->settle();
    m_view->showPuzzle();
    m_ready = true;
}

void WeaveLayer::afterMove() {
    if (m_puzzle->guided()) {
        m_tutorialStep = m_puzzle->guideIndex();
        tutorial();
    }
    if (m_puzzle->solved()) {
        m_undoButton->run(engine::act::moveBy(0.1f, {kUndoSlide, 0}));
        if (m_pTutorialHand) m_pTutorialHand->stop();
        successEvent();
        if (m_level == kTutorialLevel) addAnalyticsByTutorial("Complete");
        return;
    }
    saveLastStr();
}

void WeaveLayer::undo() {
    if (!m_view || m_ifSuccess) return;
    dropHeld();
    if (!m_puzzle->undo()) return;
    runtime().playEffectSokobanUndo();
    m_view->showPuzzle();
}

void WeaveLayer::runRollBack() {
    undo();
}

int WeaveLayer::showHint() {
    if (!m_puzzle || !m_view || m_ifSuccess || m_puzzle->guided() || !m_ready) return kHintRefused;
    dropHeld();
    if (!m_puzzle->startHint()) return kHintRefused;
    m_view->showPuzzle();
    m_ifTutorial = true;
    m_tutorialStep = 0;
    initTutorial();
    return kHintApplied;
}

void WeaveLayer::saveLastStr() {
    if (m_puzzle && m_puzzle->savable()) writeResume(kResumeSeparator, m_puzzle->resume());
}

void WeaveLayer::initLastByStr() {
    if (!m_puzzle || !m_view || m_puzzle->guided()) return;
    const bool restored =
        readResume(kResumeSeparator, [this](std::string_view text) { return m_puzzle->restore(text); });
    if (!restored) return;
    dropHeld();
    if (m_puzzle->guided()) {
        m_ifTutorial = true;
        m_tutorialStep = m_puzzle->guideIndex();
        initTutorial();
    }
}

void WeaveLayer::closeTutorial() {
    IGameBase::closeTutorial();
    if (m_puzzle) m_puzzle->endGuidance();
}

void WeaveLayer::tutorial() {
    if (!m_pTutorialHand || !m_puzzle) return;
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

#include "games/connect/FlowLayer.h"

#include "base/Log.h"
#include "core/state/RuntimeParam.h"
#include "frame/TutorialHand.h"
#include "games/connect/UnfilledWarning.h"
#include "games/connect/Variant.h"

using namespace flow;
using TouchPhase = BoardView::TouchPhase;

namespace {

constexpr char kResumeSeparator = '|';

RuntimeParam& runtime() {
    return *RuntimeParam::getInstance();
}

}  // namespace

FlowLayer::FlowLayer(BoardKind kind)
    : IGameBase(std::string(variantOf(kind).gameName), runtime().getFlowLevel()),
      m_variant(variantOf(kind)),
      m_teaches(Tutorial::teaches(kind, m_level)) {
    m_ifTutorial = m_teaches;
    if (m_teaches && !runtime().getIfEnterExpandModel()) runtime().clearArray();
}

FlowLayer::~FlowLayer() {
    runtime().clearFlowColourId();
}

bool FlowLayer::init() {
    auto level = m_variant.loadLevel(m_level);
    if (!level) {
        Log::error("{} level {}: {}", m_variant.table, m_level, level.error());
        return false;
    }
    m_puzzle.emplace(*std::move(level));
    return IGameBase::init();
}

void FlowLayer::onEnter() {
    if (m_view) return;
    showUseHint();
    m_view = addChild(m_variant.createView(*m_puzzle, m_visibleSize));
    const bool tips = offersTips(m_puzzle->board().kind(), m_level);
    m_warning = addChild(engine::make<UnfilledWarning>(*m_view, m_variant.firstWarning, tips, m_showBtnActionFunc));
    if (m_ifTutorial) m_tutorial.emplace(*m_puzzle);
    initTutorial();
}

void FlowLayer::refreshSkin() {
    if (m_view) m_view->refreshSkin();
}

bool FlowLayer::onTouchBegan(const engine::Touch& touch) {
    const std::optional<Target> touched = m_view->targetAt(touch.position, TouchPhase::Began);
    if (!touched) return false;
    const bool usable = m_puzzle->canStart(*touched);
    if (!usable && m_variant.firstWarning == FirstWarning::MarksOnly) return false;
    m_warning->clearFloorWeiman();
    if (!tutorialAllowsStart(*touched) || !usable) return false;

    m_warning->fadeText();
    play(m_puzzle->touchDown(*touched));
    m_view->moveFinger(m_view->centreOf(*touched));
    m_view->showPuzzle();
    return true;
}

void FlowLayer::onTouchMoved(const engine::Touch& touch) {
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
    play(m_puzzle->lift());
    if (m_tutorial) {
        if (m_tutorial->check()) {
            tutorial();
        } else {
            addAnalyticsByTutorial("Move_Step_But_Error");
        }
    }
    m_view->showPuzzle();
    m_warning->checkFloorWeiman(m_puzzle->paths());
    checkSuccess();
    saveLastStr();
}

void FlowLayer::checkSuccess() {
    if (m_ifSuccess || !m_puzzle->paths().solved()) return;
    successEvent();
    if (m_teaches) addAnalyticsByTutorial("Complete");
}

void FlowLayer::play(Tone tone) const {
    if (tone == Tone::Cancel) runtime().playEffectFlowCancelConnection();
    if (tone == Tone::Joined) runtime().playEffectFlowColour(m_puzzle->paths().getCountByConnect());
}

void FlowLayer::runRollBack() {
    if (!m_ifTutorial && !m_ifSuccess && m_puzzle->runRollBack()) m_view->showPuzzle();
}

int FlowLayer::showHint() {
    if (m_ifTutorial) return kHintRefused;
    endStroke();
    const std::optional<int> hint = m_puzzle->nextHint();
    if (m_ifSuccess || !hint) return kHintRefused;

    runtime().m_vecUseHintIds.push_back(*hint);
    m_puzzle->layHint(*hint);
    m_view->showPuzzle();
    m_warning->clearFloorWeiman();
    if (m_variant.firstWarning != FirstWarning::MarksOnly) m_warning->checkFloorWeiman(m_puzzle->paths());
    checkSuccess();
    return m_variant.countsHints ? static_cast<int>(m_puzzle->hints().size()) : kHintApplied;
}

void FlowLayer::showUseHint() {
    for (const int hint : runtime().m_vecUseHintIds) m_puzzle->layHint(hint);
}

void FlowLayer::saveLastStr() {
    if (!m_ifTutorial) writeResume(kResumeSeparator, m_puzzle->save());
}

void FlowLayer::initLastByStr() {
    if (m_ifSuccess || m_ifTutorial) return;
    const auto restore = [this](std::string_view text) { return m_puzzle->restore(text); };
    if (readResume(kResumeSeparator, restore)) m_view->showPuzzle();
}

void FlowLayer::tutorial() {
    m_pTutorialHand->stop();
    if (m_tutorial->finished()) return;

    const Lesson& lesson = m_tutorial->lesson();
    m_tutorialStep = lesson.step;
    if (!lesson.continues()) {
        runtime().setIfTutorialStart(lesson.step == 0);
        addAnalyticsByTutorial(lesson.step == 0 ? "Start" : fmt::format("Step_{}", lesson.step));
    }
    std::vector<Vec2> points;
    for (const Target target : lesson.gesture) points.push_back(m_view->centreOf(target));
    m_pTutorialHand->trace(points);
}

bool FlowLayer::tutorialAllowsStart(Target touched) const {
    if (!m_tutorial || m_tutorial->allowsStart(touched)) return true;
    if (!m_tutorial->lesson().continues()) addAnalyticsByTutorial("Try_To_Move_Other");
    return false;
}

void FlowLayer::closeTutorial() {
    if (m_tutorial) m_tutorial->skip();
    m_tutorial.reset();
    IGameBase::closeTutorial();
}

/*
 * Warns by text, marks and a popup when each pair is joined but the board is not solved.
 * checkFloorWeiman starts a warning. The first one raises the popup unless the variant is
 * MarksOnly, and goes on in notFillMsg when kFlowNotFill arrives; later ones end by a timer. A
 * flag that the first warning clears tells the two apart.
 */
#include "games/connect/UnfilledWarning.h"

#include <utility>

#include "core/state/Messages.h"
#include "core/state/RuntimeParam.h"
#include "engine/widgets/Widget.h"
#include "frame/ErrorLayer.h"
#include "frame/TutorialHand.h"
#include "games/connect/FlowTipsLayer.h"

namespace flow {
namespace {

namespace act = engine::act;

constexpr char kClearMarksTimer[] = "clearFloorWeiman";
constexpr float kMarkSeconds = 2;
constexpr float kFadeSeconds = 0.3f;
/// Among the in-game screen's children.
constexpr int kTipsZ = 105;

}  // namespace

UnfilledWarning::UnfilledWarning(BoardView& view, FirstWarning first, bool offersTips, std::function<void()> nudge)
    : m_view(view), m_first(first), m_offersTips(offersTips), m_nudge(std::move(nudge)) {}

bool UnfilledWarning::init() {
    build({.layout = "InGame/FlowWarning.csb"});
    m_pErrorText = &get("errorText");
    m_pTipsBt = &get<engine::Widget>("tips");
    m_pTipsHand = addChild(engine::make<frame::TutorialHand>(), 1);
    onTap(*m_pTipsBt, [this] { openTips(); });
    if (m_first != FirstWarning::MarksOnly) observe(msg::kFlowNotFill, [this] { notFillMsg(); });
    return true;
}

void UnfilledWarning::checkFloorWeiman(const Paths& paths) {
    // Also cancels the timer of an earlier warning, which would otherwise take the new marks away
    // too soon.
    clearFloorWeiman();
    if (!paths.allJoined() || paths.solved()) return;

    m_pErrorText->stopAllActions();
    m_pErrorText->setVisible(true);
    m_pErrorText->run(act::fadeIn(kFadeSeconds));
    m_view.showMarks();
    // exchange answers the old flag and clears it, so the first warning takes the else branch; on
    // a MarksOnly board it sets no timer and its marks stay.
    if (!std::exchange(m_ifFirstWeiman, false)) {
        clearMarksLater();
    } else if (m_first != FirstWarning::MarksOnly) {
        ErrorLayer::raise(ErrorLayer::ErrorType::FlowNotFilled);
    }
}

void UnfilledWarning::clearFloorWeiman() {
    cancel(kClearMarksTimer);
    m_view.clearMarks();
}

void UnfilledWarning::clearMarksLater() {
    after(kMarkSeconds, kClearMarksTimer, [this] { clearFloorWeiman(); });
}

void UnfilledWarning::fadeText() {
    if (!m_pErrorText->isVisible()) return;
    m_pErrorText->stopAllActions();
    m_pErrorText->run(act::sequence({act::fadeOut(kFadeSeconds), act::hide()}));
}

void UnfilledWarning::notFillMsg() {
    if (!isInScene()) return;
    if (m_first == FirstWarning::PopupWithMarks) {
        clearFloorWeiman();
    } else {
        clearMarksLater();
    }
    addBtnHintAction();
    if (m_offersTips && !m_pTipsBt->isVisible()) showTipsButton();
}

void UnfilledWarning::addBtnHintAction() {
    // The nudge is emptied before it is called, so it runs at most once; while getIfPushErrorLayer
    // is true it is kept unspent.
    if (m_nudge && !RuntimeParam::getInstance()->getIfPushErrorLayer()) std::exchange(m_nudge, nullptr)();
}

void UnfilledWarning::showTipsButton() {
    constexpr Vec2 kBesideLabel{96, -20};
    m_pTipsHand->tap(toLocal(m_pTipsBt->worldBounds().center()) + kBesideLabel);
    m_pTipsBt->setVisible(true);
    m_pTipsBt->setScale(0.6f);
    m_pTipsBt->run(act::scaleTo(kFadeSeconds, 1.f, engine::Ease::BackOut));
}

void UnfilledWarning::openTips() {
    m_pTipsHand->stop();
    // This screen is a child of the puzzle screen, so the tips go two levels up, into the in-game
    // screen.
    engine::Node& inGameLayer = *parent()->parent();
    inGameLayer.addChild(engine::make<FlowTipsLayer>(), kTipsZ);
}

}  // namespace flow

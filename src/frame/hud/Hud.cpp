/*
 * Arranges the bars, curtain, ground and themed backdrop around a puzzle and plays their
 * timelines. The constructor shifts the bars by the banner and notch heights and opens the
 * curtain; setThemeSkin then builds what depends on the theme and can be called again for another
 * one. Whether the moon stands beside the chest is remembered, so placeMoon and setThemeSkin may
 * come in either order.
 */
#include "frame/hud/Hud.h"

#include <utility>

#include "core/state/UIGlobalData.h"
#include "engine/graphics/ColorRect.h"
#include "engine/graphics/Label.h"
#include "game_ui/common/MainLayer.h"
#include "game_ui/common/SafeArea.h"
#include "game_ui/common/ThemeBackdrop.h"
#include "platform/MySdkTool.h"

namespace frame {
namespace {

namespace act = engine::act;
using game_ui::globalData;

constexpr float kTallScreenFoot = 50;
constexpr int kHopTag = 1;
/// The chest stands in the top bar where the moon would, so beside it the moon keeps between it and the ask-a-friend
/// button. Without it the moon stays clear of the lessons' wider skip button.
constexpr float kMoonBesideChest = -270;

}  // namespace

Hud::Hud(engine::Node& screen, const Layouts& layouts)
    : m_screen(screen),
      m_pTopRoot(layouts.top),
      m_pTopBoxRoot(layouts.topBox),
      m_pBottomRoot(layouts.bottom),
      m_pSkipBt(layouts.top.get("skip")),
      m_pReplayBt(layouts.bottom.get("replay/1")),
      m_topTimeline(engine::Timeline::create(layouts.top)),
      m_topBoxTimeline(engine::Timeline::create(layouts.topBox)),
      m_bottomTimeline(engine::Timeline::create(layouts.bottom)),
      m_maskTimeline(engine::Timeline::create(layouts.mask)),
      m_ground(screen.addChild(engine::ColorRect::create({}, screen.size()))),
      m_replayRest(m_pReplayBt.position()) {
    m_pBottomRoot.setPositionY(game_ui::bannerHeight());
    m_pTopRoot.setPositionY(-game_ui::notchHeight());
    m_pTopBoxRoot.setPositionY(-game_ui::notchHeight());
    m_maskTimeline->play("open");
    m_ground->setName("paper");
    // The screen before shows through until the puzzle has come in, so that no frame is bare paper.
    m_ground->setOpacity(0);
    m_ground->run(engine::act::fadeIn(kGroundFadeSeconds));
}

void Hud::slideIn() {
    for (const auto& timeline : {m_topBoxTimeline, m_topTimeline, m_bottomTimeline}) timeline->play("open");
}

void Hud::slideOut() {
    for (const auto& timeline : {m_topBoxTimeline, m_topTimeline, m_bottomTimeline}) timeline->play("close");
}

void Hud::closeCurtain() {
    m_maskTimeline->play("close");
}

void Hud::bottomDown() {
    m_pBottomRoot.setPositionY(sdkTool().myIsIphoneX() ? kTallScreenFoot : 0);
}

void Hud::placeMoon(bool besideChest) {
    m_moonBesideChest = besideChest;
    // The cast gives null while there is no backdrop; setThemeSkin then applies the choice stored
    // above when it makes one.
    if (auto* backdrop = dynamic_cast<game_ui::ThemeBackdrop*>(m_backdrop.get()))
        backdrop->shiftMoon(besideChest ? kMoonBesideChest : 0);
}

void Hud::setLevelText(const std::string& text) {
    m_pTopRoot.get<engine::Label>("title/level").setText(text);
}

void Hud::setThemeSkin(bool ownBackground) {
    m_ground->setColor(globalData().getThemeColor(kGroundColor));
    m_ground->setVisible(!ownBackground);
    if (auto* main = game_ui::mainLayer(); main && ownBackground) main->ShowBgColor(false);

    if (m_backdrop) m_backdrop->removeFromParent();
    m_backdrop = nullptr;
    // The list holds plain pointers, so it is emptied as its nodes are removed. A puzzle with its
    // own background gets no new ones, and the list then stays empty.
    for (engine::Node* falling : std::exchange(m_falling, {})) falling->removeFromParent();
    if (auto* backdrop = m_screen.addChild(game_ui::ThemeBackdrop::create())) {
        m_backdrop = backdrop;
        backdrop->slideTreeIn();
        backdrop->shiftMoon(m_moonBesideChest ? kMoonBesideChest : 0);
        if (auto* boards = backdrop->child("halloweenBg")) boards->setVisible(!ownBackground);
    }
    // Over the backdrop and under the puzzle, so that no flake or leaf lands on a piece. They come in with the ground.
    if (!ownBackground) m_falling = game_ui::ThemeBackdrop::addFalling(m_screen, 0);
    for (engine::Node* falling : m_falling) {
        falling->setOpacity(0);
        falling->run(act::fadeIn(kGroundFadeSeconds));
    }

    const bool carved = globalData().theme() == Theme::Wood && globalData().language() == Language::English;
    // The label outlives a change of theme, so the font is set in both cases and the carved one
    // does not linger.
    m_pTopRoot.get<engine::Label>("title/level").setFont(carved ? "uiRes/wood.TTF" : "");
}

void Hud::showSkipButton(bool skippable) {
    m_pSkipBt.setVisible(skippable);
    m_pBottomRoot.setVisible(!skippable);
    m_pTopBoxRoot.get("ask").setVisible(!skippable);
    m_pTopBoxRoot.get("giftroot").setVisible(!skippable);
}

bool Hud::endSkip() {
    // The button's own visibility is the state: a second call finds it hidden and returns false
    // without playing the bar's timeline again.
    if (!m_pSkipBt.isVisible()) return false;
    hideSkipButton();
    m_pTopBoxRoot.get("ask").setVisible(true);
    m_pBottomRoot.setVisible(true);
    m_bottomTimeline->play("open");
    return true;
}

void Hud::hideSkipButton() {
    m_pSkipBt.setVisible(false);
}

void Hud::showReplayAction() {
    // Stopping first keeps repeated calls to a single hop action, started from the rest position.
    stopReplayAction();
    // One cycle takes 2.5 seconds: 2 of waiting and a jump of 0.5 that lands where it began.
    m_pReplayBt.run(act::forever(act::sequence({act::delay(2), act::jumpBy(0.5f, {0, 0}, 150)})), kHopTag);
}

void Hud::stopReplayAction() {
    m_pReplayBt.stopActions(kHopTag);
    // A hop cut short leaves the button in mid-air, so it goes back to the place noted in the
    // constructor, before any hop.
    m_pReplayBt.setPosition(m_replayRest);
}

}  // namespace frame

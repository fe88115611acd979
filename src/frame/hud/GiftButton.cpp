/*
 * Decides at the start of a level whether the chest shows, and opens either the mission page or
 * the in-game box when it is tapped. The choice is made anew through missionsOn on each call, and
 * both paths share show, the stored tapped flag and the full or idle animation. The back callbacks
 * of the page and the box refresh the chest and the coins in the purse.
 */
#include "frame/hud/GiftButton.h"

#include <fmt/core.h>

#include "core/store/Keys.h"
#include "core/store/UserFileData.h"
#include "engine/animation/Skeleton.h"
#include "frame/hud/Purse.h"
#include "game_ui/common/Dressing.h"
#include "game_ui/common/PointingHand.h"
#include "game_ui/progression/MissionLayer.h"
#include "game_ui/progression/rules/MissionLogic.h"
#include "game_ui/rewards/IngameBoxLayer.h"
#include "platform/MySdkTool.h"

namespace frame {
namespace {

constexpr Key<bool> kChestTapped{"id_78"};
constexpr int kStepsToFill = 10;
constexpr int kGroupWithoutBox = 2;
constexpr int kOverlayZ = 30;

}  // namespace

GiftButton::GiftButton(engine::Node& screen, engine::Node& button, Purse& purse, std::function<void()> goHome)
    : m_screen(screen),
      m_pGiftBt(button),
      m_pGiftNum(button.get("badge")),
      m_pGiftSpine(button.get<engine::Skeleton>("spine")),
      m_purse(purse),
      m_goHome(std::move(goHome)) {
    m_pGiftBt.setVisible(false);
    m_pGiftNum.setVisible(false);
}

void GiftButton::prompt(bool levelPassed) {
    missionsOn() ? ifShowMission(levelPassed) : ifShowInGameBox(levelPassed);
}

bool GiftButton::isShown() const {
    return m_pGiftBt.isVisible();
}

void GiftButton::giftCallBackFunc() {
    core::store().set(kChestTapped, true);
    // The handle is weak and may be empty, as the hand is made only when the chest shows before
    // its first tap.
    if (m_pGiftHand) m_pGiftHand->removeFromParent();
    missionsOn() ? openMissions() : openBox();
}

void GiftButton::ifShowMission(bool levelPassed) {
    show(levelPassed, missions().getCurTaskChainInfo(ChainType::Solves).progress);
    if (m_pGiftBt.isVisible()) gameBoxState();
}

void GiftButton::ifShowInGameBox(bool levelPassed) {
    // Returning before show leaves the chest as it was: hidden since the constructor, unless the
    // mission path has shown it.
    if (sdkTool().myGetFirebaseABTestValue(platform::remote::kVersionBack) == kGroupWithoutBox) return;
    show(levelPassed, core::store().get(key::kInGameBoxSteps));
    if (m_pGiftBt.isVisible()) updateProgress();
}

void GiftButton::show(bool levelPassed, int progress) {
    const bool known = core::store().get(kChestTapped);
    // Before the first tap, a progress of 9 keeps the chest hidden and 10 shows it with the
    // pointing hand; once tapped, it shows even at 0. A passed level hides it in both cases.
    m_pGiftBt.setVisible(!levelPassed && (known || progress >= kStepsToFill));
    if (m_pGiftBt.isVisible() && !known && !m_pGiftHand) {
        m_pGiftHand = m_pGiftBt.get("finger").addChild(game_ui::createPointingHand(0.4f));
    }
}

void GiftButton::gameBoxState() {
    setFull(missions().ifHaveClaimChain());
}

void GiftButton::updateProgress() {
    const int steps = core::store().get(key::kInGameBoxSteps);
    // At 7 steps the badge reads 7/10; from 10 on it is hidden and the animation turns to the full
    // one.
    m_pGiftNum.setVisible(steps < kStepsToFill);
    game_ui::setFixedText(m_pGiftNum.get("num"), fmt::format("{}/{}", steps, kStepsToFill));
    setFull(steps >= kStepsToFill);
}

void GiftButton::setFull(bool full) {
    m_pGiftSpine.play(full ? "yx_standby" : "yx_static", full);
}

void GiftButton::openMissions() {
    const engine::Ref<game_ui::MissionLayer> page = game_ui::MissionLayer::create();
    if (!page) return;
    page->otherToMissionLayer();
    page->setBackFunc([this] {
        gameBoxState();
        m_purse.upDateCoins();
    });
    page->setHomeFunc(m_goHome);
    m_screen.addChild(page, kOverlayZ);
}

void GiftButton::openBox() {
    auto* box = m_screen.addChild(game_ui::IngameBoxLayer::create(), kOverlayZ);
    if (!box) return;
    box->setBackFunc([this](int before, int added) {
        updateProgress();
        m_purse.getCoinsAnim(before, added);
    });
}

}  // namespace frame

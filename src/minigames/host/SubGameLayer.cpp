/*
 * Hosts one mini game between two animated bars and steers what follows the end of a run. The
 * setup loads the bars first, because the purse, the offers and the buttons live in their nodes,
 * and adds the game near the end. A message with the game-over text starts the ending, and the
 * player's choice comes back as a call to the game's Replay or Revive, or as leaving. Taps depend
 * on two shared flags, the hub's m_canClick and the global m_ifClick. The frame update looks for a
 * video to offer and pays for one that was watched.
 */
#include "minigames/host/SubGameLayer.h"

#include "core/sound/SoundManager.h"
#include "core/state/Messages.h"
#include "core/state/UIGlobalData.h"
#include "core/store/Keys.h"
#include "core/store/UserFileData.h"
#include "engine/graphics/ColorRect.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Notifications.h"
#include "engine/widgets/Widget.h"
#include "frame/hud/OfferBoxes.h"
#include "frame/hud/Purse.h"
#include "game_ui/common/Dressing.h"
#include "game_ui/common/SafeArea.h"
#include "game_ui/common/ThemeBackdrop.h"
#include "game_ui/common/WhileAlive.h"
#include "game_ui/rewards/GetCoinsLayer.h"
#include "game_ui/shop/ShopLayer.h"
#include "minigames/base/HubState.h"
#include "minigames/base/MiniGames.h"
#include "minigames/base/SubGameBase.h"
#include "minigames/base/catalogue/Catalogue.h"
#include "minigames/host/SubGameReviveLayer.h"
#include "minigames/host/SubPauseLayer.h"
#include "minigames/host/SubscribeGameOverLayer.h"
#include "platform/MySdkTool.h"

namespace game_ui {
namespace {

using minigames::hub;
using platform::VideoPlace;
using platform::VideoRequest;

constexpr ThemeColor kGroundColor{15};
// At 30 the curtain lies above the pause menu at 10 and the dialogs at 20, so it covers them when
// the screen is left. The shop at 60 opens above it.
constexpr int kCurtainZ = 30;
constexpr int kBottomBarZ = 3;
constexpr int kTopBarZ = 1;
constexpr int kPauseZ = 10;
constexpr int kDialogZ = 20;
constexpr int kShopZ = 60;
constexpr float kSettleSeconds = 0.5f;
constexpr float kLeaveSeconds = 0.5f;
constexpr float kVideoPollSeconds = 1;
constexpr float kTallScreenFoot = 50;
constexpr char kPlacement[] = "sub";

}  // namespace

SubGameLayer::SubGameLayer() = default;
SubGameLayer::SubGameLayer(engine::Ref<SubGameBase> game) : m_givenGame(std::move(game)) {}
// Defined here and not in the header, because the header only declares Purse and OfferBoxes, and a
// unique_ptr needs the complete type to destroy what it holds.
SubGameLayer::~SubGameLayer() = default;

bool SubGameLayer::init() {
    setName(kName);
    build({.layer = kName, .back = msg::kSubGameBack});
    setUpdating(true);
    m_ground = addChild(engine::ColorRect::create({}, size()), -1);
    // Nothing of the home screen under it may take a tap.
    m_ground->listenForTouches({.began = [](const engine::Touch&) { return true; }, .swallows = true});

    engine::Node& mask = addLayout("gameUI/mask_layer.csb", kCurtainZ);
    m_maskTimeline = engine::Timeline::create(mask);
    m_maskTimeline->play("open");
    // Sets both tap flags half a second after the curtain starts to open.
    after(kSettleSeconds, "m_ifClick_ingame", [] {
        hub().m_canClick = true;
        globalData().m_ifClick = true;
    });

    m_bottomNode = &addLayout("subUI/SubGameLayerBottom.csb", kBottomBarZ);
    m_bottomTimeline = engine::Timeline::create(*m_bottomNode);
    m_bottomTimeline->show(0);
    // Lifts the bar by the banner's height; bottomDown takes this lift away once kSuccessNoAds
    // arrives.
    m_bottomNode->setPositionY(bannerHeight());

    m_topNode = &addLayout("subUI/SubGameLayerTop.csb", kTopBarZ);
    m_topNode->setPositionY(-notchHeight());
    m_topTimeline = engine::Timeline::create(*m_topNode);
    m_topTimeline->show(0);

    m_purse = std::make_unique<frame::Purse>(*this, m_topNode->get("money/panel"));
    m_offers = std::make_unique<frame::OfferBoxes>(*this, m_topNode->get("giftroot/gift"), *m_purse, kTopBarZ);
    bindButtons();
    setGameTitle();

    // The button starts in its unavailable look, since CheckVideoState does nothing to the look
    // until it finds a video. Passing a whole poll interval makes the first check run at once: 0 +
    // 1 is not below 1.
    SetVideoState(false);
    CheckVideoState(kVideoPollSeconds);

    setThemeSkin();
    observe(msg::kSuccessNoAds, [this] { bottomDown(); });
    observe(msg::kUpdateGameCoins, [this] { m_purse->upDateCoins(); });
    observe(msg::kRefreshVideo, [this] { RefreshVideo(); });
    observe(msg::kSubGameOver, [this](const std::string& text) { ShowReviveLayer(text); });
    observe(msg::kSubShowGameBot, [this] { ShowBottom(); });

    // Must come before the next line, because it decides m_showGuide. While a tutorial is still to
    // be played, the bottom bar stays closed until kSubShowGameBot calls ShowBottom.
    CreateGameLayer();
    if (!m_showGuide) m_bottomTimeline->play("open");
    m_topTimeline->play("open");
    sdkTool().myReachPlacementRewardVideo(kPlacement);
    return true;
}

void SubGameLayer::bindButtons() {
    // Bound without the guard, so replayCallBackFunc itself refuses once the screen is leaving.
    onTap(m_bottomNode->get<engine::Widget>("replay/1"), [this] { replayCallBackFunc(); }, {.guarded = false});
    onTap(m_bottomNode->get<engine::Widget>("home/1"), [this] { homeCallBackFunc(); }, {.sound = std::nullopt});
    onTap(m_bottomNode->get<engine::Widget>("set/1"), [this] { setCallBackFunc(); }, {.sound = std::nullopt});
    m_videoBtn = &m_bottomNode->get("video/1");
    onTap(static_cast<engine::Widget&>(*m_videoBtn), [this] { videoCallBackFunc(); }, {.sound = std::nullopt});
    // The purse and gift buttons ask the global m_ifClick instead of takesTaps, which is why
    // HomeCallfunc has to clear that flag too.
    for (const char* purse : {"money/panel/addcoins", "money/panel/addcoins2"}) {
        bindTap(
            m_topNode->get<engine::Widget>(purse), [this] { addCoinsCallBackFunc(); }, {.sound = Sfx::CoinPlus},
            [] { return globalData().m_ifClick; });
    }
    bindTap(
        m_topNode->get<engine::Widget>("giftroot/gift/newbox"), [this] { m_offers->newplayCallBackFunc(); }, {},
        [] { return globalData().m_ifClick; });
}

bool SubGameLayer::takesTaps() const {
    return !m_leaving && Screen::takesTaps() && hub().m_canClick;
}

void SubGameLayer::CreateGameLayer() {
    const std::string& name = hub().currentName();
    const minigames::MiniGame* known = minigames::miniGameNamed(name);
    // A game given to the constructor goes first, and the exchange empties the member so that it
    // is handed over just once. Otherwise the game is made from the hub's current name.
    const engine::Ref<SubGameBase> game =
        m_givenGame ? std::exchange(m_givenGame, nullptr) : minigames::createSubGame(name);
    // m_gameLayer stays null and m_showGuide false, so the bottom bar still opens and the
    // callbacks check for the missing game.
    if (!game) return;
    // A given game whose current name is not in the list takes the bottom bar's depth and counts
    // as having no tutorial.
    m_gameLayer = addChild(game, known ? known->hostZ : kBottomBarZ);
    m_showGuide = known && !core::store().get(known->tutorialDone);
}

void SubGameLayer::setGameTitle() {
    setTextKey(m_topNode->get("title/level"), hub().currentName() + "_low");
}

void SubGameLayer::replayCallBackFunc() {
    if (m_leaving) return;
    if (m_gameLayer) m_gameLayer->Replay();
}

void SubGameLayer::homeCallBackFunc() {
    hub().m_canClick = false;
    core::play(Sfx::Button);
    HomeCallfunc();
}

void SubGameLayer::setCallBackFunc() {
    hub().m_canClick = false;
    core::play(Sfx::Button);
    const engine::Ref<SubPauseLayer> pause = SubPauseLayer::create();
    if (!pause) {
        // No menu exists to open the gate again, so it is opened here; otherwise the screen would
        // stay deaf to taps.
        hub().m_canClick = true;
        return;
    }
    pause->setPauseLayerFunc([this] { HomeCallfunc(); });
    addChild(pause, kPauseZ);
}

void SubGameLayer::onBack() {
    // The back key opens the pause menu instead of leaving, under the same conditions as a guarded
    // tap.
    if (takesTaps()) setCallBackFunc();
}

void SubGameLayer::HomeCallfunc() {
    // The home button, the pause menu and the game-over screen all end here. The first call marks
    // the screen as leaving and later ones return, so the curtain closes once and kGameToMain is
    // sent once.
    if (std::exchange(m_leaving, true)) return;
    hub().m_canClick = false;
    globalData().m_ifClick = false;
    m_maskTimeline->play("close");
    after(kLeaveSeconds, "homeCallBackFunc", [this] {
        // Taking the screen off its parent may drop the last reference to it, so this one keeps it
        // alive until the message is out.
        const engine::Ref<SubGameLayer> keepAlive(this);
        removeFromParent();
        engine::notify(msg::kGameToMain);
    });
}

void SubGameLayer::ShowReviveLayer(const std::string& gameOver) {
    // Without a game there is nothing to revive.
    if (m_reviveShown || !m_gameLayer) {
        m_reviveShown = false;
        return ShowGameOverLayer(gameOver);
    }
    m_reviveShown = true;
    const engine::Ref<SubGameReviveLayer> offer = SubGameReviveLayer::create();
    if (!offer) return ShowGameOverLayer(gameOver);
    // Both callbacks end in this screen: paying revives the same run, declining passes the
    // unchanged text on to the game-over screen.
    offer->SetReviveFunc(
        gameOver, [this] { ReviveGame(); }, [this](const std::string& text) { ShowGameOverLayer(text); });
    addChild(offer, kDialogZ);
}

void SubGameLayer::ReviveGame() {
    if (m_gameLayer) m_gameLayer->Revive();
}

void SubGameLayer::ShowGameOverLayer(const std::string& gameOver) {
    // The bars close for the dialog, and ReplayGame opens them again with the next run.
    m_topTimeline->play("close");
    m_bottomTimeline->play("close");
    const minigames::GameOverParts parts = minigames::splitGameOverText(gameOver);
    const engine::Ref<SubscribeGameOverLayer> over = SubscribeGameOverLayer::create();
    // Without a dialog there would be no button to go on with, so a new run starts at once and
    // brings the bars back.
    if (!over) return ReplayGame();
    over->SetReplayFunc([this] { ReplayGame(); }, [this] { HomeCallfunc(); });
    over->SetScore(parts.score, minigames::bestAfterRun(parts));
    addChild(over, kDialogZ);
}

void SubGameLayer::ReplayGame() {
    if (m_gameLayer) m_gameLayer->Replay();
    m_topTimeline->play("open");
    m_bottomTimeline->play("open");
}

void SubGameLayer::ShowBottom() {
    m_bottomTimeline->play("open");
}

void SubGameLayer::bottomDown() {
    m_bottomNode->setPositionY(sdkTool().myIsIphoneX() ? kTallScreenFoot : 0);
}

void SubGameLayer::addCoinsCallBackFunc() {
    const engine::Ref<ShopLayer> shop = ShopLayer::create();
    if (!shop) return;
    shop->otherToShop();
    addChild(shop, kShopZ);
}

void SubGameLayer::SetVideoState(bool available) {
    m_videoBtn->get<engine::Sprite>("icon").setPicture(available ? "subRes/videoicon.png" : "subRes/yx_novideo.png");
    m_videoBtn->get("tipbg").setVisible(available);
}

void SubGameLayer::CheckVideoState(float seconds) {
    // Polling stops as soon as a video is found; RefreshVideo and a paid reward start it again.
    if (!m_videoWaiting) return;
    // Frame times add up to one second between questions to the SDK: at 0.25 seconds a frame, each
    // fourth call asks.
    m_videoTimer += seconds;
    if (m_videoTimer < kVideoPollSeconds) return;
    m_videoTimer = 0;
    if (!sdkTool().myFetchIncentivizedVideo()) return;
    m_videoWaiting = false;
    SetVideoState(true);
}

void SubGameLayer::RefreshVideo() {
    m_videoWaiting = true;
    SetVideoState(sdkTool().myFetchIncentivizedVideo());
}

void SubGameLayer::videoCallBackFunc() {
    MySdkTool& sdk = sdkTool();
    // These two calls come before the check, so they are made even for a tap that finds no video.
    sdk.triggerVideoRate(platform::CoverageStep::Due);
    sdk.myTriggerPlacementRewardVideo(kPlacement);
    if (!sdk.myFetchIncentivizedVideo()) {
        core::play(Sfx::Refused);
        return;
    }
    core::play(Sfx::VideoButton);
    sdk.myShowIncentivizedVideo(VideoRequest::MiniGame, VideoPlace::Sub);
}

void SubGameLayer::GameVideoBack() {
    // Runs from the frame update, so a reward is noticed when the SDK reports it for this kind of
    // request, not inside the tap that started the video.
    if (!sdkTool().takeVideoReward(VideoRequest::MiniGame)) return;
    SetVideoState(false);
    m_videoWaiting = true;
    // A full interval is passed so that the next video is looked for now and not a second later.
    CheckVideoState(kVideoPollSeconds);
    constexpr int kReward = 25;
    // The balance is read before paying, because the purse animation needs the old amount: with
    // 200 coins the store goes to 225 at once, while the animation gets 200 and 25.
    const int before = core::store().get(key::kCoins);
    core::store().add(key::kCoins, kReward);
    const Vec2 from = m_videoBtn->worldPosition();
    // The callback uses this screen after the coin layer is done, so it is tied to the screen's
    // life.
    GetCoinsLayer::show(
        kReward, whileAlive(this, [this, from, before] { m_purse->getCoinsAnim(toLocal(from), before, kReward); }));
}

void SubGameLayer::update(float seconds) {
    m_offers->update();
    CheckVideoState(seconds);
    GameVideoBack();
}

void SubGameLayer::setThemeSkin() {
    // Needs the ground and the top bar, so the setup calls it after both are loaded. An earlier
    // backdrop is removed first, so that a change of theme does not stack them.
    m_ground->setColor(Themes::getThemeColor(kGroundColor));
    if (m_backdrop) m_backdrop->removeFromParent();
    m_backdrop = addChild(ThemeBackdrop::create(), 0);
    if (m_backdrop) m_backdrop->slideTreeIn();
    // The carved font is for the wood theme in English alone.
    const bool carved = globalData().theme() == Theme::Wood && globalData().language() == Language::English;
    m_topNode->get<engine::Label>("title/level").setFont(carved ? "uiRes/wood.TTF" : "");
}

}  // namespace game_ui

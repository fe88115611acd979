/*
 * Turns a press of the back key, or the platform's request to go back, into a message for the
 * screen that was opened last. Both arrive in `onKeyReleased`, which first checks the global
 * locks, then hides a push ad if one is showing, and only then looks at the open-layer list. A
 * screen reacts by observing its message, as the tab bar does with `kBackToHome`.
 */
#include "game_ui/home/BackKey.h"

#include <algorithm>
#include <utility>

#include "core/state/Messages.h"
#include "core/state/UIGlobalData.h"
#include "engine/scene/Notifications.h"
#include "frame/FamilyRow.h"
#include "platform/MySdkTool.h"

namespace game_ui {
namespace {

struct BackRow {
    std::string_view layer;
    std::string_view message;
};

// The names must match those in `m_openLayers` exactly. Screens may share a message: the shop, the
// settings and the missions all send the player home.
constexpr BackRow kBackMessages[] = {
    {"ShopLayer", msg::kBackToHome},
    {"DetailsLayer", msg::kDetailBack},
    {"SetLayer", msg::kBackToHome},
    {"GetCoinsLayer", msg::kGetCoinBack},
    {"getLevelPanel", msg::kLevelBack},
    {"SelectModelPackage", msg::kSelectLevelBack},
    {"InGameLayer", msg::kGameBack},
    {"PauseLayer", msg::kPauseBack},
    {"createBoxPanel", msg::kBoxPanelBack},
    {"otherToShop", msg::kOtherShopBack},
    {"notUseHit", msg::kHitErrorBack},
    {"GameOverLayer", msg::kGameOverBack},
    {"getBoxCoins", msg::kGetBoxBack},
    {"HelpLayer", msg::kHelpBack},
    {"EveryDayCoins", msg::kEveryDayBack},
    {"RateStars", msg::kRateStarsBack},
    {"RateStarsMail", msg::kRateStarsMailBack},
    {"News", msg::kNewsBack},
    {"firstShowVideo", msg::kFirstVideoBack},
    {"LockGame", msg::kLockGameBack},
    {"LockGameLevel", msg::kLockGameLevelBack},
    {"LockGameNews", msg::kLockGameNewsBack},
    {"UnlockGame", msg::kUnlockGameBack},
    {"NewPlayerBoxLayer", msg::kNewPlayerBoxBack},
    {"ErrorLayer", msg::kGameErrorLayerBack},
    {"LanguageLayer", msg::kLanguageLayerBack},
    {"CloudDataManager", msg::kCloudManagerBack},
    {"InfoboxUpdate", msg::kInfoBoxBack},
    {"LogoutTip", msg::kLogoutBack},
    {"ThemeLayer", msg::kThemeLayerBack},
    {"ThemeTip", msg::kThemeTipBack},
    {"ChristmasTip", msg::kChristmasBack},
    {"IngameBoxLayer", msg::kInGameBoxBack},
    {"LockThemeLayer", msg::kLockThemeBack},
    {"PreviewTheme", msg::kPreviewThemeBack},
    {"MissionLayer", msg::kBackToHome},
    {"otherToMissionLayer", msg::kOtherMissionBack},
    {"VideoTip", msg::kVideoTipBack},
    {"HitToVideo", msg::kHitToVideoBack},
    {"IfContinue", msg::kIfContinueBack},
    {"NEWPUSHAD", msg::kIfContinueBack},
    {"HalloweenGift", msg::kHalloweenBack},
    {"NetTip", msg::kNetTipBack},
    {"SaveTroubleTip", msg::kSaveTroubleBack},
    {"SubPauseLayer", msg::kSubPauseBack},
    {"SubGameLayer", msg::kSubGameBack},
    {"SubGameReviveLayer", msg::kSubReviveBack},
    {"SubscribeGameOverLayer", msg::kSubGameOverBack},
    {"SubGameContinue", msg::kSubContinueBack},
    {"SubDaily", msg::kSubDailyBack},
    {"ExitLayer", msg::kExitLayer},
    {"PrivacyPolicy", msg::kPolicyLayer},
    {"DeleteDataLayer", msg::kDeleteLayer},
};

}  // namespace

BackKey::BackKey(std::function<void()> askToQuit) : m_askToQuit(std::move(askToQuit)) {
    // The handler answers true for the back key even when `onKeyReleased` ignores the press, and
    // false for other keys.
    listenForKeys([this](engine::Key key) {
        if (key == engine::Key::Back) onKeyReleased();
        return key == engine::Key::Back;
    });
    setUpdating(true);
}

void BackKey::update(float /*seconds*/) {
    // Reading the flag clears it, so one request makes one press. A request that comes while input
    // is locked is dropped, not kept for later.
    if (std::exchange(globalData().m_ifBannerClicked, false)) onKeyReleased();
}

std::string_view BackKey::messageFor(std::string_view layer) {
    // The table here has precedence, and the family's table is asked only for names it lacks.
    const auto* row = std::ranges::find(kBackMessages, layer, &BackRow::layer);
    return row == std::end(kBackMessages) ? frame::familyTable().backMessageFor(layer) : row->message;
}

void BackKey::onKeyReleased() {
    const UIGlobalData& global = globalData();
    // `m_ifClick` is off while an identity request is out, for instance. The test for an empty
    // list must stay ahead of the call to `back()` below.
    if (!global.m_ifClick || !global.getCanKeyBack() || global.m_openLayers.empty()) return;
    // The ad uses up this press, so the screen beneath it hears nothing until the next one.
    if (sdkTool().getShowPushADNew()) return sdkTool().myHidePushAD();

    const std::string layer = global.m_openLayers.back();
    // These two screens have nothing behind them, so the press asks about quitting. `m_askToQuit`
    // must hold a function, as calling an empty one throws.
    if (layer == "StartLayer" || layer == "SubMainLayer") return m_askToQuit();
    // A screen without a message lets the press pass with no effect.
    if (const std::string_view message = messageFor(layer); !message.empty()) engine::notify(message);
}

}  // namespace game_ui

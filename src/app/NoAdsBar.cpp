/*
 * Draws the strip that offers to remove ads, sized from the banner's height, and stores the
 * purchase once it is reported. The label is created in `init` and replaced on a language change,
 * so the theme has to be applied to whichever label is current.
 */
#include "app/NoAdsBar.h"

#include <utility>

#include "core/state/Messages.h"
#include "core/state/UIGlobalData.h"
#include "core/store/Keys.h"
#include "core/store/UserFileData.h"
#include "engine/graphics/Label.h"
#include "engine/scene/Notifications.h"
#include "engine/scene/Stage.h"
#include "platform/MySdkTool.h"

namespace app {
namespace {

using game_ui::globalData;

/// The part of the banner's height that the bar leaves free.
constexpr int kBannerGap = 20;
/// Without a banner the bridge still keeps this much of a tall screen free.
constexpr int kTallScreenInset = 50;
constexpr float kFontSize = 45;
constexpr float kTextMargin = 40;
constexpr Color kTintAfterLanguageChange = Color::rgb(238, 200, 159);

}  // namespace

bool NoAdsBar::init() {
    const int bannerHeight = sdkTool().getBannerHight();
    // A height of 50 or less gives no bar, and the caller has to cope with that. A height of 51
    // gives a bar 31 high.
    if (bannerHeight <= kTallScreenInset) return false;
    setName("NoAdsBar");
    setAnchor({0, 0});
    setSize(Size(engine::Stage::get().size().width, bannerHeight - kBannerGap));
    createText();
    return true;
}

void NoAdsBar::setThemeSkin() {
    setBackground(globalData().getThemeColor(ThemeColor::NoAdsBar));
    m_noAdsText->setTextColor(globalData().getThemeColor(ThemeColor::NoAdsText));
}

void NoAdsBar::changeLanguage() {
    // `createText` points `m_noAdsText` at a new label straight away, so the member does not keep
    // the removed one.
    m_noAdsText->removeFromParent();
    createText();
    m_noAdsText->setColor(kTintAfterLanguageChange);
}

void NoAdsBar::createText() {
    const char* font = globalData().language() == Language::English ? "uiRes/micross.ttf" : "";
    m_noAdsText = addChild(engine::Label::create(game_ui::localized("zy_bannerStr"), kFontSize, font));
    // Leaves the margin on both sides: a bar 1080 wide gives the text 1000.
    m_noAdsText->setMaxWidth(size().width - 2 * kTextMargin);
    m_noAdsText->setPosition(size().center() + Vec2(0, kBannerGap));
}

void storeNoAdsPurchase() {
    // Runs each frame and before each save. Taking the flag makes one purchase store and announce
    // itself once.
    if (!std::exchange(globalData().m_ifNoAdsBought, false)) return;
    // Stored before the message goes out, so an observer that reads the key finds it set.
    core::store().set(key::kNoAds, true);
    engine::notify(msg::kSuccessNoAds);
}

}  // namespace app

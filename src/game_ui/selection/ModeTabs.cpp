/*
 * Runs the two tab panels above a package list, one for each mode, with the new badge, the dot and
 * the pointing hand that lead to the extension. Visibility and opacity are separate: show picks
 * the panel of the mode, while the fades and hide treat both panels alike. The constructor leaves
 * everything transparent and untouchable, so both show and fadeIn are needed before tabs can be
 * used. createExtensionTip must run before noteChoice, which relies on the mode that it records.
 */
#include "game_ui/selection/ModeTabs.h"

#include "core/state/Messages.h"
#include "core/state/UIGlobalData.h"
#include "core/store/Keys.h"
#include "core/store/UserFileData.h"
#include "core/text/Localization.h"
#include "core/util/Format.h"
#include "engine/scene/Notifications.h"
#include "engine/widgets/Widget.h"
#include "frame/Analytics.h"
#include "game_ui/common/Dressing.h"
#include "game_ui/common/PointingHand.h"

namespace game_ui {
namespace {

constexpr Key<int> kExtensionOpened{"hl5_"};
/// The plain openings of a list, up to `kOpeningsBeforeHint`; then `kExtensionKnown`.
constexpr Key<int> kListOpenings{"id_82"};
constexpr int kOpeningsBeforeHint = 2;
constexpr int kExtensionKnown = 100;

constexpr float kFadeSeconds = 0.4f;
constexpr float kHandScale = 0.3f;
constexpr float kWordGap = 14;

/// Tabs that have faded away still lie over the first row of levels, and must let its touches through.
void setTouchable(engine::Node& panel, bool touchable) {
    for (const char* tab : {"model1", "model2"}) panel.get<engine::Widget>(tab).setTouchEnabled(touchable);
}

}  // namespace

ModeTabs::ModeTabs(engine::Node& root, int game) : m_panels{&root.get("model_1"), &root.get("model_2")}, m_game(game) {
    const bool isNew = core::NewContent::checkUpdateConfigGameIfNew(globalData().gameName(game));
    // The tab that leads to the extension sits on the classic panel, so its badge, dot and hand
    // are all looked up there.
    engine::Node& extensionTab = m_panels[kClassicMode]->get("model2");
    extensionTab.get("updateNew").setVisible(isNew);
    // The dot gives way to the new badge, and it is gone for good once the extension has been
    // opened.
    extensionTab.get("Image_dot").setVisible(!isNew && core::store().get(kExtensionOpened) < 1);
    updateCoins();
    hide();
}

void ModeTabs::show(int mode) {
    const bool hasTabs = globalData().gameInfo(m_game)->modes() > 1;
    for (int panel = 0; panel < kModeCount; ++panel) m_panels[panel]->setVisible(hasTabs && panel == mode);
}

void ModeTabs::createExtensionTip(int mode) {
    m_openedInExtension = mode == kExtensionMode;
    if (m_openedInExtension) return;
    const int openings = core::store().get(kListOpenings);
    if (openings < kOpeningsBeforeHint) core::store().set(kListOpenings, openings + 1);
    // The first two openings only raise the count to 2. From the third on the hand appears, and
    // the count stays at 2 until a choice sets it to 100, which matches neither test.
    if (openings == kOpeningsBeforeHint) m_panels[kClassicMode]->get("hint").addChild(createPointingHand(kHandScale));
}

void ModeTabs::noteChoice(int mode) {
    const bool extension = mode == kExtensionMode;
    frame::reportButton((extension ? "SelectPackage_extension_" : "SelectPackage_classic_") +
                        globalData().gameTitle(m_game));
    // Picking classic also counts when the list was opened in the extension, since the player has
    // then seen both.
    if (extension || m_openedInExtension) core::store().set(kListOpenings, kExtensionKnown);
    if (extension) noteExtensionOpened();
}

void ModeTabs::noteExtensionOpened() {
    engine::Node& tab = m_panels[kClassicMode]->get("model2");
    tab.get("Image_dot").setVisible(false);
    tab.get("hint").removeAllChildren();
    core::store().set(kExtensionOpened, 1);

    const std::string game = globalData().gameName(m_game);
    if (!core::NewContent::checkUpdateConfigGameIfNew(game)) return;
    // Cleared before the message goes out, so a listener that reads the mark again finds it
    // already off.
    core::NewContent::setUpdateNew(game, false);
    engine::notify(msg::kSetZyGameNew, game);
}

void ModeTabs::fadeIn() {
    for (engine::Node* panel : m_panels) {
        // Stops a fade that is still running, which would otherwise work against this one on the
        // same opacity.
        panel->stopAllActions();
        panel->run(engine::act::fadeIn(kFadeSeconds));
        setTouchable(*panel, true);
    }
}

void ModeTabs::fadeOut() {
    for (engine::Node* panel : m_panels) {
        panel->stopAllActions();
        panel->run(engine::act::fadeOut(kFadeSeconds));
        // Touches go off as the fade starts, not when it ends.
        setTouchable(*panel, false);
    }
}

void ModeTabs::hide() {
    for (engine::Node* panel : m_panels) {
        panel->setOpacity(0);
        setTouchable(*panel, false);
    }
}

void ModeTabs::updateCoins() {
    engine::Node& display = m_panels[kExtensionMode]->get("coins");
    const int coins = core::store().get(key::kCoins);
    setFixedText(display.get("num"), std::to_string(coins));
    setFixedText(display.get("coin"), core::fillMarkers(localized("shop_haveEnd"), {coins}));
    // The words line up from the right, whatever their lengths.
    float right = 0;
    // Runs after the texts are set, because it uses their new widths. Widths of 30, 50 and 20 put
    // the middles at -15, -69 and -118, with a gap of 14 between neighbours.
    for (const char* name : {"coin", "num", "text"}) {
        engine::Node& word = display.get(name);
        word.setPositionX(right - word.size().width / 2);
        right -= word.size().width + kWordGap;
    }
}

}  // namespace game_ui

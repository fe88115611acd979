/*
 * Builds the pause menu and binds its buttons. There are two ways out: pauseBack(), which the
 * resume button and dismiss() share, and leave(), which hands the opener's callback to the
 * closing. Help and themes open as children above the menu instead.
 */
#include "frame/popups/PauseLayer.h"

#include "core/sound/SoundManager.h"
#include "core/state/Messages.h"
#include "core/state/UIGlobalData.h"
#include "frame/Analytics.h"
#include "frame/HelpLayer.h"
#include "frame/LevelRef.h"
#include "game_ui/common/Dressing.h"
#include "game_ui/shop/ThemeLayer.h"
#include "platform/MySdkTool.h"

namespace game_ui {
namespace {

using frame::reportMenuButton;

constexpr int kOverlayZ = 10;
constexpr float kStepAsideSeconds = 0.4f;

}  // namespace

bool PauseLayer::init() {
    if (!open({.layout = "gameUI/pause_Layer_nosync.csb",
               .layer = "PauseLayer",
               .back = msg::kPauseBack,
               .openAfter = 1})) {
        return false;
    }
    onTap("resume", [this] {
        pauseBack();
        reportMenuButton("Puase_Resume");
    });
    onTap("help", [this] { showHelp(); });
    onTap("sound", [this] { toggleSound(); }, {.sound = std::nullopt, .guarded = false});
    // The callback is read at the tap, not here, so setPauseLayerFunc() may be called after
    // init().
    onTap("back", [this] { leave(m_selectLevelFunc, platform::AdPlace::PauseBack, "Puase_SelectLevel"); });
    onTap("home", [this] { leave(m_homeFunc, platform::AdPlace::PauseHome, "Puase_Home"); });
    onTap("theme", [this] {
        addChild(ThemeLayer::create(), kOverlayZ);
        frame::reportButton("Puase_Theme");
    });
    core::play(Sfx::PauseIn);
    setSoundBt();
    return true;
}

void PauseLayer::setPauseLayerFunc(Callback selectLevel, Callback home, Callback resume) {
    m_selectLevelFunc = std::move(selectLevel);
    m_homeFunc = std::move(home);
    m_resumeFunc = std::move(resume);
}

void PauseLayer::pauseBack() {
    core::play(Sfx::PauseOut);
    if (m_resumeFunc) m_resumeFunc();
    close();
}

void PauseLayer::showHelp() {
    globalData().m_ifClick = false;
    timeline().play("aside");
    after(kStepAsideSeconds, [this] {
        const auto helpBack = [this] { timeline().play("return"); };
        // If no help layer could be added, the menu comes back at once; otherwise it would stay
        // aside with nothing to bring it back.
        if (HelpLayer* help = addChild(HelpLayer::create(), kOverlayZ)) return help->setHelpBack(helpBack);
        helpBack();
    });
    reportMenuButton("Puase_Help_" + frame::LevelRef::current().gameTitle());
}

void PauseLayer::toggleSound() {
    SoundManager::getInstance()->ChangeSoundAndMusic();
    // The button has no sound of its own, so a click is heard only when sound has just been turned
    // on.
    if (setSoundBt()) core::play(Sfx::Button);
}

// Runs from init() too, so opening the menu reports the sound state just as a toggle does.
bool PauseLayer::setSoundBt() {
    const bool on = SoundManager::getInstance()->getisSoundOn();
    showSoundButton(*this, on, "uiRes");
    reportMenuButton(on ? "Puase_Sound_On" : "Puase_Sound_Off");
    return on;
}

void PauseLayer::leave(const Callback& exit, platform::AdPlace adPlace, std::string_view event) {
    reportMenuButton(event);
    // What follows the closing uses only `adPlace`, a copy, and no member of this layer.
    closeAtOnce(exit);
    sdkTool().offerBigAd(adPlace);
}

}  // namespace game_ui

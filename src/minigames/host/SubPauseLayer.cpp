/*
 * Runs the pause menu over a mini game and keeps the hub's m_canClick in step with its movements.
 * The flag is cleared when the menu starts to close or steps aside for the help page, and set
 * again by a callback when that is over. Going home is left to the callback that the host sets
 * after creation.
 */
#include "minigames/host/SubPauseLayer.h"

#include "core/sound/SoundManager.h"
#include "core/state/Messages.h"
#include "core/state/UIGlobalData.h"
#include "engine/widgets/Widget.h"
#include "frame/HelpLayer.h"
#include "game_ui/common/Dressing.h"
#include "game_ui/shop/ThemeLayer.h"
#include "minigames/base/HubState.h"
#include "minigames/host/HubHelp.h"

namespace game_ui {
namespace {

using minigames::hub;

constexpr int kOverlayZ = 10;
constexpr float kOpenSeconds = 1;
constexpr float kStepAsideSeconds = 0.4f;

}  // namespace

bool SubPauseLayer::init() {
    if (!open({.layout = "subUI/SubGamePauseLayer.csb",
               .layer = "SubPauseLayer",
               .back = msg::kSubPauseBack,
               .openAfter = kOpenSeconds})) {
        return false;
    }
    // Taps start once the opening second is over, as takesTaps asks for this flag too.
    after(kOpenSeconds, "m_ifClick_pause", [] { hub().m_canClick = true; });
    onTap("resume", [this] {
        hub().m_canClick = false;
        pauseBack();
    });
    onTap("help", [this] { showHelp(); });
    onTap("sound",
          [this] {
              // The sound is switched first, so setSoundBt shows and returns the new state. The
              // click is heard when the sound was turned on, not when it was turned off.
              SoundManager::getInstance()->ChangeSoundAndMusic();
              if (setSoundBt()) core::play(Sfx::Button);
          },
          {.sound = std::nullopt, .guarded = false});
    onTap("home",
          [this] {
              hub().m_canClick = false;
              // The menu does not close itself here, since the host removes it along with the
              // screen.
              if (m_homeFunc) m_homeFunc();
          },
          {.sound = std::nullopt});
    onTap("theme", [this] { addChild(ThemeLayer::create(), kOverlayZ); });
    core::play(Sfx::PauseIn);
    setSoundBt();
    return true;
}

bool SubPauseLayer::takesTaps() const {
    return Popup::takesTaps() && hub().m_canClick;
}

void SubPauseLayer::dismiss() {
    hub().m_canClick = false;
    pauseBack();
}

void SubPauseLayer::pauseBack() {
    core::play(Sfx::PauseOut);
    // The flag comes back when the closing is done, so the game gets no taps under a menu that is
    // still moving.
    close([] { hub().m_canClick = true; });
}

void SubPauseLayer::showHelp() {
    hub().m_canClick = false;
    globalData().m_ifClick = false;
    timeline().play("aside");
    // Waits 0.4 seconds for the menu to move aside before the help page is added.
    after(kStepAsideSeconds, "HelpLayerIn", [this] {
        const int game = hub().m_curGameIndex;
        const engine::Ref<HelpLayer> help =
            engine::make<HelpLayer>(minigames::helpTitle(game), minigames::helpOf(game));
        const auto comeBack = [this] { timeline().play("return"); };
        if (!help) {
            comeBack();
            // With no help page to call back, the menu returns at once and both flags cleared
            // above are set again here.
            hub().m_canClick = globalData().m_ifClick = true;
            return;
        }
        help->setHelpBack(comeBack);
        help->setCloseFunc([] { hub().m_canClick = true; });
        addChild(help, kOverlayZ);
    });
}

bool SubPauseLayer::setSoundBt() {
    const bool on = SoundManager::getInstance()->getisSoundOn();
    showSoundButton(*this, on, "subRes");
    return on;
}

}  // namespace game_ui

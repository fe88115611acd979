#include "game_ui/home/HomeView.h"

#include <array>

#include "core/state/UIGlobalData.h"
#include "engine/graphics/Texture.h"
#include "engine/graphics/TextureCache.h"
#include "game_ui/home/BottomLayer.h"
#include "game_ui/home/TopLayer.h"
#include "game_ui/selection/SelectGame.h"
#include "platform/MySdkTool.h"

namespace game_ui {
namespace {

namespace act = engine::act;

constexpr int kGridZ = 19;
constexpr int kTabBarZ = 20;
constexpr int kStepsTag = 1;
constexpr float kStepSeconds = 0.2f;
/// The sheets that the home screen draws. They stay with the graphics driver while a level or a mini game hides the
/// home screen, which every player comes back to, so that its first frame back decodes none of them: some 35 ms in
/// one frame with the software rasteriser. At the window's size they hold 2.6 MB there.
constexpr std::array kSheets{"plist/kit.png", "plist/startPlist_1.png", "plist/sy_gift.png", "animation/theme.png"};

}  // namespace

HomeView::HomeView(engine::Node& screen)
    : twoColumns(sdkTool().myGetFrieBaseCfgLong_real(platform::remote::kMainUi) == 1),
      top(*screen.addChild(engine::make<TopLayer>())),
      bottom(*screen.addChild(engine::make<BottomLayer>(), kTabBarZ)),
      grid(*screen.addChild(engine::make<SelectGame>(twoColumns), kGridZ)),
      m_screen(screen) {
    for (const char* sheet : kSheets) {
        if (const std::shared_ptr<engine::Texture> texture = engine::textures().get(sheet)) texture->setKept(true);
    }
}

void HomeView::inScene() {
    m_away = false;
    globalData().m_ifClick = false;
    showGames(true);
    bottom.setVisible(true);
    runSteps([this] { top.inGameAnimation(); }, [this] { grid.gotoSelectGame(); },
             [this] { bottom.inGameAnimation(); });
}

void HomeView::outScene() {
    m_away = true;
    globalData().m_ifClick = false;
    top.disable();
    grid.disable();
    bottom.disable();
    runSteps([this] { bottom.outLayerAnimation(); }, [this] { grid.outSelectGame(); },
             [this] { top.outLayerAnimation(); });
}

void HomeView::showGames(bool shown) {
    top.setVisible(shown);
    grid.setVisible(shown);
}

void HomeView::hide() {
    showGames(false);
    bottom.setVisible(false);
}

void HomeView::runSteps(std::function<void()> first, std::function<void()> second, std::function<void()> third) {
    m_screen.stopActions(kStepsTag);
    m_screen.run(act::sequence({act::call(std::move(first)), act::delay(kStepSeconds), act::call(std::move(second)),
                                act::delay(kStepSeconds), act::call(std::move(third))}),
                 kStepsTag);
}

}  // namespace game_ui

#include "frame/result/ResultPictures.h"

#include <fmt/core.h>

#include "core/sound/SoundManager.h"
#include "core/state/UIGlobalData.h"
#include "engine/animation/Skeleton.h"
#include "engine/layout/Layout.h"
#include "frame/LevelRef.h"
#include "game_ui/common/Dressing.h"

namespace frame {

namespace act = engine::act;
using game_ui::setFixedText;

engine::Ref<engine::Node> createSharePng(int design, bool forButton) {
    const LevelRef level = LevelRef::current();
    const int highest = game_ui::globalData().getLastGamePassedLevelIndex(level.game, level.mode, level.package) + 1;

    const engine::Ref<engine::Node> card = engine::loadLayout(fmt::format("gameUI/share_card_{}.csb", design));
    game_ui::setTextKey(card->get("title"), forButton ? "js_share" : "js_join");
    card->get("icon").setVisible(forButton);
    game_ui::setTextKey(card->get("game"), level.gameTitle());
    engine::Node& package = card->get("package");
    setFixedText(package, level.packageName() + std::string(package.property("suffix")));
    setFixedText(card->get("level"), fmt::format("Lv {}", highest));
    return card;
}

engine::Ref<engine::Node> getMedalAnim(int mode) {
    const engine::Ref<engine::Node> panel = engine::loadLayout("beta3/overGetMedal.csb");
    game_ui::applyTheme(*panel);
    game_ui::applyTexts(*panel);

    auto& medal = panel->get<engine::Skeleton>("holder/spine");
    auto& stars = panel->get<engine::Skeleton>("star");
    auto& light = panel->get<engine::Skeleton>("light");
    medal.setSkin(mode == kClassicMode ? "Medal1" : "Medal2");
    medal.play("sy_medal");
    medal.queue("static");
    medal.setScale(2);
    const auto land = [&stars, &light] {
        stars.setVisible(true);
        stars.play("star");
        light.setVisible(true);
        light.play("appear");
        light.queue("standby", true);
    };
    medal.run(act::sequence({act::delay(0.5f), act::call([] { core::play(Sfx::MedalIn); }), act::show(),
                             act::scaleTo(0.2f, 1, engine::Ease::BackIn), act::call(land)}));
    return panel;
}

}  // namespace frame

#include "game_ui/home/StartLayer.h"

#include "core/state/UIGlobalData.h"
#include "game_ui/home/BackKey.h"

namespace game_ui {

bool StartLayer::init() {
    setName(kName);
    build({.layer = kName});
    globalData().m_homeTabStack.emplace_back(kName);
    addChild(engine::make<BackKey>([] {}));
    globalData().m_ifClick = true;
    return true;
}

}  // namespace game_ui

/*
 * Swaps the running main scene for a new one through a bare scene in between. `rebuildGame` quiets
 * the old scene and fades here, `onEnter` waits until the old scene is gone, and only then is the
 * shared state rebuilt and the new game scene made from it.
 */
#include "app/RestoreScene.h"

#include "app/GameScene.h"
#include "app/Scenes.h"
#include "core/data/ConfigTables.h"
#include "core/state/UIGlobalData.h"
#include "core/store/Keys.h"
#include "core/store/UserFileData.h"
#include "engine/graphics/ColorRect.h"
#include "engine/scene/Stage.h"
#include "game_ui/progression/rules/MissionLogic.h"
#include "platform/MySdkTool.h"

namespace app {
namespace {

using game_ui::globalData;

Color groundColor() {
    return game_ui::Themes::getThemeColor(ThemeColor::Background);
}

void rebuildSharedState() {
    // The level tables are not read again, so the record of what they hold is carried over.
    const MapDataPaths levelFiles = globalData().m_mapDataPath;
    LoadMapGameLockData();
    MissionLogic::purgeMissionLogic();
    game_ui::UIGlobalData::purgeGlobalData();

    // Fetched only after the purge, so that the reference is to the new state.
    game_ui::UIGlobalData& global = globalData();
    global.initGlobaldata();
    global.LoadMapSkinDef();
    global.changeGameDataStr(levelFiles);
}

void startNewMainScene() {
    rebuildSharedState();
    fadeToScene(GameScene::createScene(), groundColor());
    if (core::store().get(key::kNoAds)) sdkTool().myRemoveBanner();
    sdkTool().checkAutoShowAds();
    sdkTool().mySetFirebaseReplaceDataComplete();
    sdkTool().setCanUpLoad(true);
}

}  // namespace

void RestoreScene::rebuildGame() {
    sdkTool().resetWaitAdsNode();
    Node& old = *engine::Stage::get().scene();
    old.stopAllObserving();
    // The old scene stays alive until the fade ends, so its timers would otherwise go on running
    // during it.
    old.forEachNode([](Node& node) { node.stopSchedule(); });
    fadeToScene(sceneWith(engine::make<RestoreScene>(), "RestoreScene"), groundColor());
}

void RestoreScene::onEnter() {
    addChild(engine::ColorRect::create(groundColor(), size()));
    afterFadeIn(*this, startNewMainScene);
}

}  // namespace app

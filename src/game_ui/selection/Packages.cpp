/*
 * Answers questions about a package from the global data and the lock rules, and plays a medal win
 * on a layout. Nothing is kept here between calls, so an answer goes stale once a lock or a trial
 * changes. A tile or a list asks again instead of storing it.
 */
#include "game_ui/selection/Packages.h"

#include "base/Log.h"
#include "core/data/ConfigRecords.h"
#include "core/state/UIGlobalData.h"
#include "engine/animation/Skeleton.h"
#include "game_ui/common/FloatingTip.h"
#include "game_ui/progression/rules/Locks.h"

namespace game_ui::selection {

std::optional<frame::LevelRef> readNotice(std::string_view text) {
    const UIGlobalData& global = globalData();
    frame::LevelRef named;
    // The call fills `named` field by field. A name that resolves but has no levels is turned away
    // like an unreadable one.
    if (global.getNotificationPackInfo(text, named.game, named.mode, named.package) && named.levelCount() > 0) {
        return named;
    }
    Log::warning("\"{}\" names no package", text);
    return std::nullopt;
}

PackageAccess accessTo(const frame::LevelRef& package, bool gameOnTrial) {
    // `info` may be null, and the fields read from it then become false.
    const PackageInfo* info = globalData().getPackInfo(package.game, package.mode, package.package);
    return {.extension = package.mode == kExtensionMode,
            .hasOwnLock = info && info->lock != 0,
            .locked = locks().isGameLocked(package.game, package.mode, package.package),
            .triedByVideo = info && info->trial == PackageInfo::kVideoTrial,
            .videoWatched = locks().isGameVideoTryWatched(package.game, package.mode, package.package),
            .gameOnTrial = gameOnTrial};
}

bool checkPlayable(const frame::LevelRef& package) {
    if (package.row()) return true;
    showFloatingTip(runningScene(), "zy_comming");
    return false;
}

std::string progressText(int passed, int levels) {
    return fmt::format("{}/{}", passed, levels);
}

const char* medalPicture(int mode) {
    return mode == kClassicMode ? "uiRes/xb_medal1.png" : "uiRes3/xb_medal1_1.png";
}

void playMedal(engine::Node& medal, int mode, std::string_view animation, float scale) {
    constexpr char kName[] = "wonMedal";
    engine::Node* holder = medal.parent();
    if (!holder) return;
    medal.setVisible(false);
    // A second win would otherwise stack its skeleton on the first.
    holder->removeChild(kName);
    engine::Skeleton* won = holder->addChild(engine::Skeleton::create("animation/js_medal.skel", scale));
    won->setName(kName);
    won->setPosition(medal.position());
    won->setSkin(mode == kClassicMode ? "Medal1" : "Medal2");
    won->play(animation);
    // The still picture stays hidden, so this closing animation keeps a medal in view.
    won->queue("static");
}

}  // namespace game_ui::selection

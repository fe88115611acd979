/*
 * Plugs the locks, missions and theme preview into the layers below through hooks and function
 * slots. Construction registers this object and the two local functions; destruction empties the
 * same slots. The hooks keep a plain pointer to this object until the destructor clears it.
 * Level-ups and watched videos both end in a mission trigger.
 */
#include "app/ProgressionWiring.h"

#include "frame/PuzzleTable.h"
#include "game_ui/progression/PreviewTheme.h"
#include "game_ui/progression/rules/Locks.h"
#include "game_ui/progression/rules/MissionLogic.h"
#include "game_ui/progression/rules/Playable.h"
#include "game_ui/shop/ThemeLayer.h"
#include "platform/MySdkTool.h"

namespace app {
namespace {

using namespace game_ui;

bool hasPuzzle(std::string_view game, int mode, int package) {
    return frame::puzzleTable().find(game, mode, package) != nullptr;
}

engine::Ref<engine::Node> makeThemePreview(int theme, ThemeLayer::LockFunc bought, ThemeLayer::PreviewFunc tried) {
    const engine::Ref<PreviewTheme> dialog = PreviewTheme::create(theme);
    if (!dialog) return nullptr;
    dialog->setLockFunc(std::move(bought));
    dialog->setPreviewFunc(std::move(tried));
    return dialog;
}

}  // namespace

ProgressionWiring::ProgressionWiring()
    : m_videoWatched(engine::subscribe(msg::kVideoWatched,
                                       [](const std::string&) { missions().triggerTask(ChainType::Videos); })) {
    core::setProgressionHooks(this);
    setPlayableTest(hasPuzzle);
    ThemeLayer::setPreviewMaker(makeThemePreview);
}

// The missions are purged while the hooks and the playable test are still in place. The video
// subscription is a member, so it ends after this body.
ProgressionWiring::~ProgressionWiring() {
    MissionLogic::purgeMissionLogic();
    ThemeLayer::setPreviewMaker({});
    setPlayableTest({});
    core::setProgressionHooks(nullptr);
}

void ProgressionWiring::onPlayerLevelUp() {
    missions().triggerTask(ChainType::PlayerLevel);
}

// The body is empty because the call does the work. It repeats until the answer is `kNoLock`, so
// one level can open several locks.
void ProgressionWiring::openLocksReachedBy(int playerLevel) {
    while (GetUnlockGameIDByLevel(playerLevel, false, true) != LockRules::kNoLock) {
    }
}

}  // namespace app

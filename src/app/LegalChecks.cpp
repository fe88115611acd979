/*
 * Opens the identity, consent and tracking dialogs over the main scene. `checkCNID` runs once when
 * the scene is built and may leave a timer or an observer on it, while `pollConsent` is called
 * each frame and waits for its conditions.
 */
#include "app/LegalChecks.h"

#include "app/SceneDepth.h"
#include "core/state/Messages.h"
#include "core/store/Keys.h"
#include "core/store/UserFileData.h"
#include "game_ui/dialogs/AttLayer.h"
#include "game_ui/dialogs/PrivacyPolicy.h"
#include "game_ui/dialogs/identity/CheckIDLayer.h"
#include "platform/MySdkTool.h"

namespace app {
namespace {

using game_ui::CheckIDLayer;

void openIdentityCheck(engine::Node& scene, CheckIDLayer::Type type, int z) {
    scene.addChild(CheckIDLayer::create(), z)->setType(type);
}

// Waits for the number of seconds that the platform gives, then opens the closed notice.
void updateYoungPlayerCNEnter(engine::Node& scene) {
    scene.after(static_cast<float>(sdkTool().checkYoungPlayerCNCountTime()), "playWindow",
                [&scene] { openIdentityCheck(scene, CheckIDLayer::Type::Closed, depth::kDialog); });
}

}  // namespace

void checkCNID(engine::Node& scene) {
    MySdkTool& sdk = sdkTool();
    if (!sdk.isChinaByNet()) return;
    // Registered before the returns below, so it is in place while the identity dialog is open.
    scene.observe(msg::kYoungPlayerCnEnter, [&scene] { updateYoungPlayerCNEnter(scene); });

    if (!core::store().get(key::kIdentityChecked))
        return openIdentityCheck(scene, CheckIDLayer::Type::Input, depth::kIdentityCheck);
    // An adult gets neither a timer nor a notice. For others, an open play window starts the timer
    // and a closed one brings the notice at once.
    if (sdk.checkPlayerAge() == platform::AgeBucket::Adult) return;
    if (sdk.checkYoungPlayerCNEnter()) return updateYoungPlayerCNEnter(scene);
    openIdentityCheck(scene, CheckIDLayer::Type::Closed, depth::kIdentityCheck);
}

void pollConsent(engine::Node& scene) {
    MySdkTool& sdk = sdkTool();
    // The request stays pending until the tracking state allows it. Clearing it then keeps the
    // dialog from opening again in the next frame.
    if (!sdk.m_gdprDialogPending || sdk.m_attState != platform::AttState::NoPromptNeeded) return;
    sdk.m_gdprDialogPending = false;
    scene.addChild(game_ui::PrivacyPolicy::create(), depth::kPrivacyDialog);
}

void AttTip(engine::Node& scene) {
    scene.addChild(game_ui::AttLayer::create(), depth::kPrivacyDialog);
}

}  // namespace app

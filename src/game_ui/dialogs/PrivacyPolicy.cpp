/*
 * Opens the consent board, links to the two documents and records the answer. The stored state has
 * two steps: `kConsentShown` is set on opening and `kConsentGiven` on accepting, so a player who
 * leaves in between has only the first.
 */
#include "game_ui/dialogs/PrivacyPolicy.h"

#include "core/state/Messages.h"
#include "core/store/Keys.h"
#include "core/store/UserFileData.h"
#include "game_ui/common/Dressing.h"
#include "game_ui/dialogs/WaysOut.h"
#include "platform/MySdkTool.h"

namespace game_ui {
namespace {

constexpr int kConsent = 1;

constexpr std::pair<const char*, const char*> kTexts[] = {
    {"title", "policy_title"},     {"tip", "policy_tip"},         {"service/label", "policy_service"},
    {"policy/label", "policy_po"}, {"videoStr", "policy_accept"},
};

}  // namespace

bool PrivacyPolicy::init() {
    if (!open({.layout = "version7.0/PrivacyPolicy.csb", .layer = "PrivacyPolicy", .back = msg::kPolicyLayer}))
        return false;
    onTap("videoBtn", [this] { accept(); }, {.sound = Sfx::Close});
    // The two links leave the board open; only `accept` closes it here.
    onTap("service", openTermsOfService, {.sound = std::nullopt});
    onTap("policy", openPrivacyPolicy, {.sound = std::nullopt});

    // Texts are set by key, with the path of the node on the left of each pair.
    for (const auto& [path, key] : kTexts) setTextKey(get<Node>(path), key);
    core::store().set(key::kConsentShown, true);
    sdkTool().mySetTGAUserProperties({"gga_GDPR_show"}, {"1"});
    return true;
}

// The platform gets the result before the board starts to close.
void PrivacyPolicy::accept() {
    sdkTool().mySetGDPRResult(kConsent);
    close();
    core::store().set(key::kConsentGiven, true);
    sdkTool().mySetTGAUserProperties({"gga_GDPR_accept"}, {"1"});
}

}  // namespace game_ui

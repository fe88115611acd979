/*
 * Lets the player pick one of seven reasons and reports it in two analytics events once the popup
 * has closed. Each tap goes to `select`, which keeps the choice in `m_reason` and moves the mark.
 * `confirm` turns that choice into a code.
 */
#include "game_ui/dialogs/RateStarsMail.h"

#include <fmt/core.h>

#include "core/state/Messages.h"
#include "platform/MySdkTool.h"

namespace game_ui {
namespace {

constexpr int kReasonCount = 7;
/// Reasons are reported from 1001 on.
constexpr int kReasonCodeBase = 1000;

std::string inReason(int reason, std::string_view child) {
    return fmt::format("Node_tip{}/{}", reason, child);
}

}  // namespace

bool RateStarsMail::init() {
    if (!open({.layout = "beta2/Layer_rate_mail.csb",
               .layer = "RateStarsMail",
               .back = msg::kRateStarsMailBack,
               .dismissSound = Sfx::Button}))
        return false;
    onTap("ok", [this] { confirm(); });
    for (int reason = 1; reason <= kReasonCount; ++reason)
        onTap(inReason(reason, "Panel"), [this, reason] { select(reason); });
    return true;
}

void RateStarsMail::select(int reason) {
    // Unmarking the old reason first keeps a single mark; tapping the same reason again hides its
    // mark and shows it once more.
    if (m_reason != 0) get<Node>(inReason(m_reason, "selected")).setVisible(false);
    m_reason = reason;
    get<Node>(inReason(m_reason, "selected")).setVisible(true);
    get<Node>("prompt").setVisible(false);
    get<Node>("ok").setVisible(true);
}

void RateStarsMail::confirm() {
    // The code is captured by value, so the callback needs nothing of the popup: reason 3 is sent
    // as "1003".
    close([code = std::to_string(kReasonCodeBase + m_reason)] {
        sdkTool().myGameAnalyticsEvent("Process:Rate:Opinion_1:" + code);
        sdkTool().myTGAEvent("Rate", {"Opinion"}, {code});
    });
}

}  // namespace game_ui

/*
 * Opens the privacy page as a panel and reports its buttons to the game as the matching native
 * calls. The game hears "1" before the page opens and "0" when it is cancelled.
 */
#include "platform/desktop/Panel.h"
#include "platform/desktop/Service.h"
#include "platform/desktop/StandIn.h"

namespace platform::desktop {
namespace {

/// The confirmation opens under the pointer, so a double click must not answer it.
constexpr float kArmingSeconds = 0.5f;

void send(Native request, const sdk::Text& text = {}) {
    sdk::report(request, {text});
}

void confirmDeletion() {
    Panel& panel = Panel::open(kDeletePanel, {});
    // Until the timer runs, "ok" has no action at all. If the panel was cancelled meanwhile, the
    // late binding is ignored.
    panel.after(kArmingSeconds, [&panel] { panel.answerBy("ok", [] { send(Native::deletePlayerData); }); });
}

void openPage() {
    if (healthOf("privacy") != Health::Works || Panel::named(kPrivacyPanel)) return;
    send(Native::openWebState, "1");
    Panel& page = Panel::open(kPrivacyPanel, [] { send(Native::openWebState, "0"); });
    page.onTap("mail", [] { send(Native::openEmail); });
    page.onTap("delete", confirmDeletion);
}

}  // namespace

void addPrivacyPage(Routes& routes) {
    routes.on(sdk::openPrivacyWeb, openPage);
    routes.on(sdk::closeHtml, [] {
        // Going through cancelPanel() sends the same "0" as the page's own button.
        if (Panel* page = Panel::named(kPrivacyPanel)) page->cancelPanel();
    });
}

}  // namespace platform::desktop

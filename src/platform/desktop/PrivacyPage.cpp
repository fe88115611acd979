#include "platform/desktop/Panel.h"
#include "platform/desktop/Service.h"
#include "platform/desktop/StandIn.h"

namespace platform::desktop {
namespace {

void send(Native request, const sdk::Text& text = {}) {
    sdk::report(request, {text});
}

void confirmDeletion() {
    Panel::open(kDeletePanel, {}).answerBy("ok", [] { send(Native::deletePlayerData); });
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
        if (Panel* page = Panel::named(kPrivacyPanel)) page->cancelPanel();
    });
}

}  // namespace platform::desktop

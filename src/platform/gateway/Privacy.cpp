/*
 * Turns the platform's consent and privacy messages into changes of the banner, the open layers
 * and the stored data. start registers the handlers, which keep `this`, so the object must outlive
 * their use. A request for deletion closes the web page first and then runs deleteData, which ends
 * in a delayed quit.
 */
#include "platform/gateway/Privacy.h"

#include <algorithm>

#include "base/Log.h"
#include "core/state/UIGlobalData.h"
#include "core/store/UserFileData.h"
#include "platform/GatewayState.h"
#include "platform/gateway/Accounts.h"
#include "platform/gateway/Banner.h"
#include "platform/gateway/CloudSave.h"
#include "platform/gateway/Later.h"
#include "platform/gateway/ResultInbox.h"
#include "platform/gateway/Sharing.h"
#include "platform/wire/Sdk.h"

namespace platform {
namespace {

using sdk::Arguments;
using sdk::Native;

enum Consent { kSettled, kMustAsk };

/// While this is the last open layer the back key does nothing in the game.
constexpr char kPageLayer[] = "choiceLayer";
constexpr float kQuitDelay = 2;  // seconds for the Java side to finish deleting

// State "1" adds the page's layer and "0" removes the first one found. A close without a matching
// open changes nothing, since erasing the end iterator is not allowed.
void ChoiceOpenWebCallBack(const Arguments& state) {
    auto& layers = game_ui::globalData().m_openLayers;
    const auto page = std::ranges::find(layers, kPageLayer);
    if (state.text(0) == "0" && page != layers.end()) layers.erase(page);
    if (state.text(0) == "1") layers.emplace_back(kPageLayer);
}

}  // namespace

void Privacy::start(ResultInbox& inbox) {
    inbox.on(Native::nativeShowGDPRDialog,
             [this](const Arguments& result) { showGDPRDialogCallBack(result.number(0)); });
    inbox.on(Native::openWebState, ChoiceOpenWebCallBack);
    inbox.on(Native::openEmail, [] { sharing::sendMail(account::kPrivacyMail.get(), "PrivacyFeedBack"); });
    inbox.on(Native::deletePlayerData, [this] {
        sdk::closeHtml();
        deleteData();
    });
}

void Privacy::openChoiceWeb() {
    sdk::openPrivacyWeb("#", sdk::isGDPRRegion() ? "1" : "0", "#", account::kPrivacyPolicy.get());
}

void Privacy::deleteData() {
    // Saving and uploading stop first, so that nothing writes the data back.
    m_state.setCanUpLoad(false);
    core::store().ClearAll();
    sharing::deletePictures();
    CloudSave::deleteAccountData();
    sdk::clearQLSDKAllData();
    // The timer sits on the overlay and not on a scene, so a change of scene during the wait does
    // not cancel the quit.
    later(kQuitDelay, [] { engine::Stage::get().quit(); });
}

// A settled consent lets the banner appear at once, while kMustAsk only leaves a mark in the
// shared state. Other results are just logged.
void Privacy::showGDPRDialogCallBack(int result) {
    if (result == kSettled) m_banner.allow();
    if (result == kMustAsk) m_state.m_gdprDialogPending = true;
    Log::info("+++++++showGDPRDialogCallBack+++++++++++++++{}", result);
}

}  // namespace platform

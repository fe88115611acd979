/*
 * Answers the SDK's questions about the device, its language, the time and remote values from
 * settings and the environment. addDevice binds each call to a function that returns its answer at
 * once, so a remote or time service that does not work shows as 0 or as no text, not as a report.
 * Remote values look for a setting named "remote." plus the key and otherwise take a built-in
 * default.
 */
#include <cstdlib>
#include <cstring>

#include "base/Clock.h"
#include "platform/desktop/Service.h"

namespace platform::desktop {
namespace {

constexpr core::NumberSetting kMemory{"standin.memory_mb", 4096, 1, 1 << 20};
constexpr core::SwitchSetting kNotch{"standin.notch", false};
constexpr core::SwitchSetting kNotifications{"standin.notifications", true};
constexpr core::NumberSetting kVersionCode{"standin.version_code", 294, 0};
constexpr core::TextSetting kVersionName{"standin.version_name", "1.0"};
constexpr core::TextSetting kLanguages{"standin.languages", "en,de,es,fr,it,ja,ko,pt,ru,zh_TW,zh_CN"};

constexpr int kNextLevelEntry = 4;
/// The packages that count as installed, by commas.
constexpr core::TextSetting kInstalled{"standin.installed", ""};
/// The promotion's server: with one named, the promotion is switched on, as a phone's remote value would.
constexpr core::TextSetting kPromotionUrl{"promotion.url", ""};

bool isInstalled(const std::string& package) {
    // Commas at both ends make only whole names match: "a.b" is not found in "a.bc,d". An empty
    // name is turned away, as its ",," would match an empty list.
    const std::string list = "," + kInstalled.get() + ",";
    return !package.empty() && list.find("," + package + ",") != std::string::npos;
}

/// Such as "pt_BR": the environment's locale without its encoding.
std::string systemLocale() {
    // The first variable that is set and not empty wins, so the order matters.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value) continue;
        // Cut before the comparison: "de_DE.UTF-8" becomes "de_DE", and "C.UTF-8" becomes "C" and
        // so "en".
        const std::string name(value, std::strcspn(value, ".@"));
        return name == "C" || name == "POSIX" ? "en" : name;
    }
    return "en";
}

std::string language() {
    // Built and read in one expression, while the temporary string with the locale still lives.
    return core::TextSetting{"standin.language", systemLocale()}.get();
}

std::string country() {
    const std::string name = language();
    const std::size_t separator = name.find('_');
    // "pt_BR" gives "BR". Since the name comes from language(), a language setting moves the
    // country too, unless standin.country is set.
    return core::TextSetting{"standin.country", separator == std::string::npos ? "" : name.substr(separator + 1)}.get();
}

int remoteValue(const Arguments& call) {
    static const std::map<std::string, int> defaults = {{"mission", 1},    {"cloudopen", 1}, {"saleopen", 1},
                                                        {"videofix_2", 1}, {"placement", 1}, {"infoboxopen", 2}};
    // Settings are not looked at either while the service is down, so "cloudopen", 1 by default,
    // is 0 then.
    if (healthOf("remote") != Health::Works) return 0;
    const auto found = defaults.find(call.text(0));
    int fallback = found != defaults.end() ? found->second : 0;
    // Changes only the fallback, so a setting "remote.ifpushad_local_an" still decides.
    if (call.text(0) == "ifpushad_local_an" && !kPromotionUrl.get().empty()) fallback = 1;
    return core::NumberSetting{"remote." + call.text(0), fallback}.get();
}

std::string remoteText(const std::string& name, std::string_view fallback = {}) {
    return healthOf("remote") == Health::Works ? core::TextSetting{"remote." + name, fallback}.get() : "";
}

void addRemoteValues(Routes& routes) {
    routes.on(sdk::getFireBaseCfgLong, remoteValue);
    routes.on(sdk::getFireBaseCfgString, [](const Arguments& call) { return remoteText(call.text(0)); });
    routes.on(sdk::getFirebaseTestGroupID, [] { return remoteText("test_group"); });
    routes.on(sdk::getFirebaseTestTestID, [] { return remoteText("test_id"); });
    routes.on(sdk::getFirebaseTestVaule1, [](const Arguments& call) {
        // Entry 4 is "1" unless the setting "remote.test_state.4" says otherwise; other entries
        // have no text by default.
        return remoteText("test_state." + std::to_string(call.number(0)), call.number(0) == kNextLevelEntry ? "1" : "");
    });
    // The game's own default of 140 s lies above its timers' ceiling, and would never show an interstitial.
    routes.on(sdk::getFirebaseTestVaule2, [](const Arguments& call) {
        return remoteText("test_interval." + std::to_string(call.number(0)), "120");
    });
}

}  // namespace

void addDevice(Routes& routes) {
    routes.on(sdk::getAvailMemory, [] { return kMemory.get(); });
    routes.on(sdk::getTotalMemory, [] { return kMemory.get(); });
    routes.on(sdk::isIphoneX, [] { return kNotch.get(); });
    routes.on(sdk::isNetworkConnected, [] { return kOnline.get(); });
    routes.on(sdk::isNotificationEnabled, [] { return kNotifications.get(); });
    // myCopyFileFromAssetsToSDCard compares this number with the stored one, so a changed setting
    // makes it copy again.
    routes.on(sdk::getVersion, [] { return kVersionCode.get(); });
    routes.on(sdk::getVersionName, [] { return kVersionName.get(); });
    // Offline, failing and silent all give 0, which stands for no time known.
    routes.on(sdk::getNetUTCTimeSec,
              [] { return kOnline.get() && healthOf("time") == Health::Works ? Clock::now() : 0; });
    routes.on(sdk::getLocalLanguage, language);
    routes.on(sdk::ifInstallSoftware, [](const Arguments& call) { return isInstalled(call.text(0)) ? 1 : 0; });
    routes.on(sdk::getCountryCode, country);
    routes.on(sdk::getAllLocalLanguage, [] { return kLanguages.get(); });
    addRemoteValues(routes);
}

}  // namespace platform::desktop

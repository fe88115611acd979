#pragma once

#include <functional>
#include <map>
#include <type_traits>

#include "core/config/Setting.h"
#include "platform/wire/Natives.h"
#include "platform/wire/Sdk.h"

/// What the stand-in's services have in common.
namespace platform::desktop {

using sdk::Arguments;
using sdk::Native;

/// A desktop has nothing to advertise, so interstitials, the banner and the consent question are off unless asked for.
inline constexpr core::SwitchSetting kAds{"ads", false};
inline constexpr core::SwitchSetting kOnline{"standin.online", true};

/// How a service behaves: the switches "standin.<service>.fails" and "standin.<service>.silent" choose.
enum class Health { Works, Fails, Silent };

inline Health healthOf(const std::string& service) {
    if (core::SwitchSetting{"standin." + service + ".silent"}.get()) return Health::Silent;
    return core::SwitchSetting{"standin." + service + ".fails"}.get() ? Health::Fails : Health::Works;
}

/// Which function stands in for which Java method.
class Routes {
public:
    using Handler = std::function<sdk::Value(const Arguments&)>;

    /// `handler` takes the arguments, or nothing, and returns the wrapper's answer.
    template <class Answer, class... Parameters, class Function>
    void on(sdk::Wrapper<Answer(Parameters...)> wrapper, Function handler) {
        if constexpr (std::is_invocable_v<Function>) {
            on(wrapper, [handler](const Arguments&) { return handler(); });
        } else if constexpr (std::is_void_v<Answer>) {
            m_handlers[wrapper.method] = [handler](const Arguments& call) {
                handler(call);
                return sdk::Value();
            };
        } else {
            m_handlers[wrapper.method] = [handler](const Arguments& call) { return Answer(handler(call)); };
        }
    }

    /// The handler of a method, or null.
    const Handler* find(sdk::Method method) const {
        const auto found = m_handlers.find(method);
        return found != m_handlers.end() ? &found->second : nullptr;
    }

private:
    std::map<sdk::Method, Handler> m_handlers;
};

class LocalState;

/// Whether the stand-in's folder in the writable folder could be used. If not, as when a link stands at its name, it
/// keeps its state in memory only and writes nothing there.
bool keepsFiles();

// Each service adds its routes. `state` outlives them.

/// Prices, purchases and the products that are owned for good.
void addStore(Routes& routes, LocalState& state);
/// Videos, interstitials, the banner, their consent and their revenue.
void addAds(Routes& routes, LocalState& state);
/// The login, the cloud copy and the news box.
void addCloud(Routes& routes, LocalState& state);
/// The page of privacy choices.
void addPrivacyPage(Routes& routes);
/// Device facts and remote values.
void addDevice(Routes& routes);

}  // namespace platform::desktop

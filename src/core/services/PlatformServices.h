#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace core {

/// What the shared state needs of the platform bridge, under the bridge's own names.
/// This class itself answers as an English device without network, logins or analytics.
class PlatformServices {
public:
    using Texts = std::vector<std::string>;

    virtual ~PlatformServices() = default;

    /// The platform's name, for analytics.
    virtual std::string myGetPlatform() { return {}; }
    /// The device's language code, such as "pt_BR".
    virtual std::string myGetLocalLanguage() { return "en"; }
    /// The network's time in seconds since the epoch; 0 when it is not known.
    virtual std::int64_t mygetNetUTCTimeSec() { return 0; }
    /// The two root checks, each 0 or 1.
    virtual int myIsRootSystem() { return 0; }
    virtual int myIsDeviceRooted() { return 0; }
    /// Whether the device is in the region that requires the identity check.
    virtual bool isChinaByNet() { return false; }

    /// Whether the player is logged in to the social network, or with an Apple ID.
    virtual bool myIsLogIn() { return false; }
    virtual bool myIsAppleIDAlreadyLogin() { return false; }

    /// The player's group in an A-B test.
    virtual int myGetFirebaseABTestValue(const std::string& /*name*/) { return 0; }
    /// 2 after the game was rebuilt from a cloud copy.
    virtual int getReFreshGame() { return -1; }
    /// Moves an entry of the bridge's own list of games to the front.
    virtual void myDeepLinkSort(int /*position*/) {}

    /// Analytics. `mySetTGAUserProperties` is called on whichever thread changes the coins.
    virtual void myGameAnalyticsEvent(const std::string& /*event*/) {}
    virtual void myTGAEvent(const std::string& /*event*/, const Texts& /*names*/, const Texts& /*values*/) {}
    virtual void mySetTGAUserProperties(const Texts& /*names*/, const Texts& /*values*/) {}
    virtual void mySetTGAEventPublicProperties(const Texts& /*names*/, const Texts& /*values*/) {}
    virtual void myFirebaseEventProperty(const std::string& /*event*/, const Texts& /*names*/,
                                         const Texts& /*values*/) {}
    virtual void myFirebaseSetUserProperty(const std::string& /*name*/, const std::string& /*value*/) {}
};

/// The services in use.
PlatformServices& platformServices();

/// Wires the services before the store is first used. They must outlive their use; null restores the plain ones.
void setPlatformServices(PlatformServices* services);

}  // namespace core

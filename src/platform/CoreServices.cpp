/*
 * Forwards the calls of core::PlatformServices to sdkTool(), so that core code can reach the
 * platform through an interface of its own. The object holds no state and asks for the gateway
 * anew at each call.
 */
#include "platform/CoreServices.h"

#include "platform/MySdkTool.h"

namespace platform {
namespace {

class CoreServices final : public core::PlatformServices {
    using Text = const std::string&;

    std::string myGetPlatform() override { return sdkTool().myGetPlatform(); }
    std::string myGetLocalLanguage() override { return sdkTool().myGetLocalLanguage(); }
    std::int64_t mygetNetUTCTimeSec() override { return sdkTool().mygetNetUTCTimeSec(); }
    bool isChinaByNet() override { return sdkTool().isChinaByNet(); }
    bool myIsLogIn() override { return sdkTool().myIsLogIn(); }
    // Core receives the state as a plain int. The values of Refresh run from -1 for NeverEntered
    // to 2 for Done, so reordering that enum would change what core reads.
    int getReFreshGame() override { return static_cast<int>(sdkTool().getReFreshGame()); }
    void myDeepLinkSort(int position) override { sdkTool().myDeepLinkSort(position); }

    int myGetFirebaseABTestValue(Text name) override {
        return static_cast<int>(sdkTool().myGetFirebaseABTestValue(name));
    }
    void myTGAEvent(Text event, const Texts& names, const Texts& values) override {
        sdkTool().myTGAEvent(event, names, values);
    }
    void mySetTGAUserProperties(const Texts& names, const Texts& values) override {
        sdkTool().mySetTGAUserProperties(names, values);
    }
    void mySetTGAEventPublicProperties(const Texts& names, const Texts& values) override {
        sdkTool().mySetTGAEventPublicProperties(names, values);
    }
    void myFirebaseEventProperty(Text event, const Texts& names, const Texts& values) override {
        sdkTool().myFirebaseEventProperty(event, names, values);
    }
    void myFirebaseSetUserProperty(Text name, Text value) override { sdkTool().myFirebaseSetUserProperty(name, value); }
};

}  // namespace

core::PlatformServices& coreServices() {
    // Built on the first call and kept until the program ends, so the returned reference may be
    // stored by whoever registers it.
    static CoreServices services;
    return services;
}

}  // namespace platform

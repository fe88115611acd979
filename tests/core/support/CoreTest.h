#pragma once

#include <map>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "base/TempFolder.h"
#include "core/services/PlatformServices.h"
#include "core/services/ProgressionHooks.h"
#include "support/LogCapture.h"

/// The layers above the shared state: answers what a test sets, and notes what it is told.
struct FakeServices : core::PlatformServices, core::ProgressionHooks {
    std::string myGetLocalLanguage() override { return deviceLanguage; }
    std::int64_t mygetNetUTCTimeSec() override { return networkTime; }
    bool myIsLogIn() override { return loggedIn; }
    int myGetFirebaseABTestValue(const std::string& name) override { return abValues[name]; }
    void myDeepLinkSort(int position) override { events.push_back("deep link " + std::to_string(position)); }
    void myGameAnalyticsEvent(const std::string& event) override { events.push_back(event); }
    void myTGAEvent(const std::string& event, const Texts&, const Texts&) override { events.push_back(event); }
    void mySetTGAUserProperties(const Texts& names, const Texts& values) override { properties[names[0]] = values[0]; }
    void onPlayerLevelUp() override { events.emplace_back("mission"); }
    void openLocksReachedBy(int level) override { events.push_back("locks up to " + std::to_string(level)); }
    bool hasMiniGameHub() override { return hub; }

    std::string deviceLanguage = "en_US";
    std::int64_t networkTime = 0;
    bool loggedIn = false;
    bool hub = false;
    std::map<std::string, int> abValues;
    Texts events;
    std::map<std::string, std::string> properties;
};

/// A new device: empty writable and asset folders, and a clock that stands at kNow in universal time.
class CoreTest : public testing::Test {
protected:
    /// 2024-03-10, 12:00.
    static constexpr int kNow = 1710072000;
    static constexpr int kHour = 3600;
    static constexpr int kDay = 24 * kHour;

    CoreTest();
    ~CoreTest() override;

    /// Takes a POSIX zone such as "JST-9".
    static void setTimeZone(const char* zone);
    void writeAsset(const std::string& name, std::string_view bytes) const;

    TempFolder m_folder;
    TempFolder m_assets;
    FakeServices m_services;
    LogCapture m_log;
};

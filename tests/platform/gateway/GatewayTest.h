#pragma once

#include <gmock/gmock.h>

#include "base/FileIO.h"
#include "base/TempFolder.h"
#include "core/data/ConfigTables.h"
#include "core/state/UIGlobalData.h"
#include "core/store/Keys.h"
#include "core/store/UserFileData.h"
#include "engine/files/Files.h"
#include "engine/scene/Stage.h"
#include "platform/CoreServices.h"
#include "platform/MySdkTool.h"
#include "platform/PaidResults.h"
#include "platform/wire/Natives.h"
#include "support/LogCapture.h"
#include "support/standin/StandInDriver.h"

using core::overrideSetting;
using core::store;
using engine::files::writablePath;
using game_ui::globalData;
using platform::sdk::Native;
using platform::sdk::report;
using testing::ElementsAre;
using testing::IsEmpty;

/// The real gateway, store and stand-in under a scene that only runs the gateway's frame.
class GatewayTest : public testing::Test {
protected:
    class Scene : public engine::Node {
    public:
        Scene() {
            setUpdating(true);
            // The count is raised before the comparison, so the handler returns true for each
            // touch and the tests can read how many got through to the scene.
            listenForTouches({.began = [this](const engine::Touch&) { return ++touches > 0; }});
        }

        int touches = 0;

    private:
        void update(float dt) override {
            sdkTool().ifUpLoadData(dt);
            sdkTool().sdkUpdate(dt);
        }
    };

    GatewayTest() {
        core::loadSettingsFile(home / core::kSettingsFileName);
        overrideSetting("standin.language", "en_GB");
        // One cloud folder serves both installs, which is what lets a save travel from home to
        // second.
        overrideSetting("standin.cloud_folder", cloud.path());
        overrideSetting("standin.pictures", cloud.path() + "/Pictures");
    }

    void TearDown() override {
        // The host closes first, while the gateway and the store still exist for anything that
        // runs on the way out. Purging both gives the next test new instances.
        host.close();
        MySdkTool::purgeMySdkTool();
        UserFileData::purgeInstance();
    }

    /// Starts up; settings that start-up reads must be in place.
    void start() {
        core::setPlatformServices(&platform::coreServices());
        LoadMapPackageInfo();
        LoadMapGameConfig();
        LoadMapFirebaseConfig();
        load(home);
        sdkTool().initSDKTool();
        changeScene();
    }

    /// Drops the game's and the stand-in's state, and reads them from an install's files.
    void load(const TempFolder& install) {
        // Old state goes before the folder changes, so nothing held from one install is carried
        // into the other. MySdkTool is not purged here, only in TearDown.
        game_ui::UIGlobalData::purgeGlobalData();
        UserFileData::purgeInstance();
        ASSERT_TRUE(engine::files::openWritableFolder(install.path()));
        platform::desktop::install();
        globalData().loadGameStr();
    }

    void changeScene() {
        scene = engine::make<Scene>();
        engine::Stage::get().setScene(scene);
        // One tick gives the new scene its first frame before the test goes on.
        host.tick();
    }

    void answer(const char* panel, const char* button) { standin::answer(host, panel, button); }

    static std::vector<platform::PurchaseResult> takePaid() {
        std::vector<platform::PurchaseResult> results;
        platform::PaidResults::creditAll([&](platform::PurchaseResult result) { results.push_back(result); });
        return results;
    }

    // Members are destroyed in reverse order, so scene and host are gone before the folders they
    // worked in.
    TempFolder home;
    TempFolder second;  // another install
    TempFolder cloud;
    engine::HeadlessHost host;
    engine::Ref<Scene> scene;
};

#include <filesystem>

#include "core/config/Setting.h"
#include "core/store/UserFileData.h"
#include "platform/MySdkTool.h"
#include "support/game/GameTest.h"
#include "support/standin/StandInDriver.h"

namespace {

using drive::Driver;
namespace fs = std::filesystem;

void logIn(Driver& game) {
    ASSERT_TRUE(game.home());
    sdkTool().myLoginFB(platform::LoginPlace::Home);
    standin::answer(game.host(), standin::kLoginPanel, "ok");
    game.wait(10);
}

void upload(Driver& game) {
    sdkTool().setCanUpLoad(true);
    sdkTool().forceUpLoadAndReset();
    game.wait(2);
}

using CloudCopy = GameTest;

TEST_F(CloudCopy, ARelativeFolderLiesInTheDataFolderWhereverTheGameStarts) {
    core::overrideSetting("standin.cloud_folder", "shared/cloud");
    logIn(game());
    upload(game());
    EXPECT_TRUE(fs::is_directory(folder / "shared/cloud"));
    EXPECT_FALSE(fs::exists("shared/cloud"));
}

}  // namespace

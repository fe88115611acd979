#include <cstdlib>

#include <gmock/gmock.h>

#include "base/FileIO.h"
#include "base/TempFolder.h"
#include "core/config/Setting.h"
#include "support/LogCapture.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr core::TextSetting kAddress{"help.address", "built in"};
constexpr core::NumberSetting kMemory{"memory", 2048};
constexpr core::SwitchSetting kAds{"ads", false};

void loadLines(std::string_view lines) {
    const TempFolder folder;
    ASSERT_TRUE(file::write(folder / "test.conf", lines));
    core::loadSettingsFile(folder / "test.conf");
}

TEST(Setting, TheEnvironmentBeatsTheFileWhichBeatsTheDefault) {
    core::loadSettingsFile("/no/such/file");
    EXPECT_EQ(kAddress.get(), "built in");

    loadLines("# a comment\r\n\r\n help.address = a=b#c \r\nmemory=-5\nads = on");
    EXPECT_EQ(kAddress.get(), "a=b#c");
    EXPECT_EQ(kMemory.get(), -5);
    EXPECT_TRUE(kAds.get());

    setenv("ZEPHYRNOOK_HELP_ADDRESS", "outside", 1);
    EXPECT_EQ(kAddress.get(), "outside");
}

TEST(Setting, ABadLineIsLoggedOnceByNumberAndNeverQuoted) {
    const LogCapture log;
    loadLines("secret\nmemory = 12secret\nads = secret\n");
    EXPECT_EQ(kMemory.get(), 2048);
    EXPECT_FALSE(kAds.get());
    EXPECT_FALSE(kAds.get());
    EXPECT_THAT(log.problems(), ElementsAre(HasSubstr("conf:1"), HasSubstr("conf:2"), HasSubstr("conf:3")));
    EXPECT_FALSE(log.contains("secret"));
}

}  // namespace

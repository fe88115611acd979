/*
 * Loads small settings files and checks the value that each typed setting gives, along with the
 * problems that reach the log. A setting is a constant with a name and a default, and get() looks
 * up its current value, so the same constants serve several tests. A LogCapture has to exist
 * before the lines are loaded, because some problems are logged at loading.
 */
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "base/FileIO.h"
#include "base/TempFolder.h"
#include "core/config/Setting.h"
#include "support/LogCapture.h"

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr core::TextSetting kAddress{"mail.support", "built in"};
constexpr core::NumberSetting kMemory{"standin.memory_mb", 2048};
constexpr core::SwitchSetting kAds{"ads", false};
// The last two arguments are the lowest and highest values accepted, both included.
constexpr core::NumberSetting kSeconds{"standin.video_seconds", 3, 0, 600};

// The messages name the file as test.conf and count its lines from 1. A failed ASSERT_TRUE leaves
// only this helper, and the calling test goes on.
void loadLines(std::string_view lines) {
    const TempFolder folder;
    ASSERT_TRUE(file::write(folder / "test.conf", lines));
    core::loadSettingsFile(folder / "test.conf");
}

TEST(Setting, TheEnvironmentBeatsTheFileWhichBeatsTheDefault) {
    core::loadSettingsFile("/no/such/file");
    EXPECT_EQ(kAddress.get(), "built in");

    // Blanks around name and value are dropped, and the value starts after the first "=", so later
    // "=" and "#" signs belong to it. The last line needs no line end.
    loadLines("# a comment\r\n\r\n mail.support = a=b#c \r\nstandin.memory_mb=-5\nads = on");
    EXPECT_EQ(kAddress.get(), "a=b#c");
    EXPECT_EQ(kMemory.get(), -5);
    EXPECT_TRUE(kAds.get());

    // The variable's name is the setting's in capitals, with the dot as an underscore, after a
    // prefix. It counts even though the file was loaded earlier.
    setenv("ZEPHYRNOOK_MAIL_SUPPORT", "outside", 1);
    EXPECT_EQ(kAddress.get(), "outside");
}

TEST(Setting, ABadLineIsLoggedOnceByNumberAndNeverQuoted) {
    const LogCapture log;
    loadLines("secret\nstandin.memory_mb = 12secret\nads = secret\n");
    EXPECT_EQ(kMemory.get(), 2048);
    EXPECT_FALSE(kAds.get());
    // Read again on purpose: a second report would add a fourth entry. "12secret" is refused
    // whole, not read as 12.
    EXPECT_FALSE(kAds.get());
    EXPECT_THAT(log.problems(), ElementsAre(HasSubstr("conf:1"), HasSubstr("conf:2"), HasSubstr("conf:3")));
    EXPECT_FALSE(log.contains("secret"));
}

TEST(Setting, AnUnknownNameIsLoggedOnceWithItsFileAndLine) {
    const LogCapture log;
    loadLines(
        "ads = on\nstandin.vidoe_seconds = 5\nstandin.store.silent = on\nstandin.price.noads = $1\n"
        "remote.mission = 0\nstandin.store.slow = on\n");
    EXPECT_EQ(kSeconds.get(), 3);
    EXPECT_THAT(log.problems(), ElementsAre(AllOf(HasSubstr("test.conf:2"), HasSubstr("standin.vidoe_seconds")),
                                            AllOf(HasSubstr("test.conf:6"), HasSubstr("standin.store.slow"))));
}

TEST(Setting, AnUnknownNameOfGarbageReachesTheLogAsPlainShortText) {
    const LogCapture log;
    loadLines("\x1b]0;title\x07 = 1\nads\x1b[2J = on\n\xff\xfe\\ = 2\n" + std::string(5000, 'n') + " = 3\n");
    const std::vector<std::string> problems = log.problems();
    ASSERT_EQ(problems.size(), 4U);
    EXPECT_THAT(problems[0], HasSubstr("\"\\x1B]0;title\\x07\""));
    // The backslash is escaped too, so an escape in the log cannot be mistaken for text from the
    // file.
    EXPECT_THAT(problems[2], HasSubstr("\"\\xFF\\xFE\\x5C\""));
    for (const std::string& problem : problems) {
        EXPECT_TRUE(std::ranges::all_of(problem, [](char c) { return c >= ' ' && c <= '~'; })) << problem;
        // The name of 5000 letters must be cut short for this to hold.
        EXPECT_LT(problem.size(), 200U);
    }
}

TEST(Setting, ANumberOutOfItsRangeIsLoggedOnceAndGivesTheDefault) {
    // One step past each bound, then a number too large for an int.
    for (const char* line :
         {"standin.video_seconds = 601", "standin.video_seconds = -1", "standin.video_seconds = 99999999999"}) {
        SCOPED_TRACE(line);
        const LogCapture log;
        loadLines(line);
        EXPECT_EQ(kSeconds.get(), 3);
        EXPECT_EQ(kSeconds.get(), 3);
        EXPECT_THAT(log.problems(), ElementsAre(AllOf(HasSubstr("test.conf:1"), HasSubstr("from 0 to 600"))));
    }
    loadLines("standin.video_seconds = 600");
    EXPECT_EQ(kSeconds.get(), 600);
}

TEST(Setting, AnOutOfRangeNumberWithoutAnUpperBoundIsToldTheRangeItMissed) {
    constexpr core::NumberSetting kVersion{"standin.news_version", 0, 0};
    // The message depends on the side that was missed. Too low, even beyond what an int holds,
    // names only the lower bound; too high names the largest int as the upper one.
    const std::pair<const char*, const char*> cases[] = {
        {"standin.news_version = -5", "must be a whole number of at least 0;"},
        {"standin.news_version = -99999999999", "must be a whole number of at least 0;"},
        {"standin.news_version = 99999999999", "must be a whole number from 0 to 2147483647;"},
    };
    for (const auto& [line, reason] : cases) {
        SCOPED_TRACE(line);
        const LogCapture log;
        loadLines(line);
        EXPECT_EQ(kVersion.get(), 0);
        EXPECT_THAT(log.problems(), ElementsAre(HasSubstr(reason)));
    }
}

TEST(Setting, ANameGivenTwiceIsLoggedOnceAndTheLaterLineIsUsed) {
    const LogCapture log;
    loadLines("standin.video_seconds = 5\n# a comment\nstandin.video_seconds = 7\n");
    EXPECT_EQ(kSeconds.get(), 7);
    EXPECT_THAT(log.problems(),
                ElementsAre(AllOf(HasSubstr("test.conf:3"), HasSubstr("\"standin.video_seconds\" is given again"),
                                  HasSubstr("test.conf:1"))));
}

}  // namespace

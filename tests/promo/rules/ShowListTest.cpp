/*
 * Checks which games GenRandShow picks and in which order, and the file lists that LoadGameFiles
 * builds for them. The helpers turn a string of letters into a configuration and a show list back
 * into letters, so that each case reads as short strings. Kept rotation positions go in through a
 * Rotation, and the ones to keep next come out in plan.write. Each Random has a fixed seed.
 */
#include <set>

#include <gtest/gtest.h>

#include "base/Random.h"
#include "promo/rules/Config.h"
#include "promo/rules/ShowList.h"

namespace promo {
namespace {

/// A configuration of games named by letters; upper case is always shown, '-' before a letter is never shown.
Config games(const std::string& names) {
    std::string data;
    for (std::size_t i = 0; i < names.size(); ++i) {
        int always = 0;
        // The '-' is stepped over here, so a letter must follow it: "a-bc" gives a with 0, b with
        // -1 and c with 0.
        if (names[i] == '-') {
            always = -1;
            ++i;
        } else if (std::isupper(static_cast<unsigned char>(names[i]))) {
            always = 1;
        }
        const std::string name(1, names[i]);
        if (!data.empty()) data += ",";
        // The package name ends in the game's letter, which is what installed() looks at.
        data += R"({"name": ")" + name + R"(", "packageName": "pkg.)" + name + R"(", "awaysShow": )" +
                std::to_string(always) +
                R"(, "smallWH": 100, "widthOffset": 12, "bottomOffset": 8, "nameSmall": "", "playAnim": "play",
                "bgImage": "bg.png", "playImage": "", "closeImage": "x.png", "privacyImage": "",
                "scrollBgImage": "", "smallBgImage": ""})";
    }
    auto config = Config::parseDocument(R"({"data": [)" + data + "]}");
    EXPECT_TRUE(config) << config.error();
    return *std::move(config);
}

std::string names(Config& config, const std::vector<int>& list) {
    std::string text;
    // Each name is one letter, so the text has one character per place, in show order.
    for (const int game : list) text += *config.GetCfgDataString(game, "name");
    return text;
}

ShowPlan places(int count) {
    ShowPlan plan;
    plan.showNumber = count;
    return plan;
}

// Compares only the last character of the package, case included: "pkg.b" counts as installed when
// the list holds 'b'. The list is captured by value, so the returned function does not depend on
// the argument's lifetime.
IsInstalled installed(std::string packages) {
    return [packages](const std::string& package) { return packages.find(package.back()) != std::string::npos; };
}

TEST(PromoShowList, OrdinaryGamesAreDrawnAtRandomAndTheRotationFileIsNotTouched) {
    Random random(7);
    auto config = games("abcde");
    const ShowPlan plan = GenRandShow(config, places(3), nullptr, random, {});
    ASSERT_TRUE(plan.ok) << plan.message;
    // The set drops repeats, so a size of 3 shows that no game was drawn twice.
    EXPECT_EQ(std::set<int>(plan.showList.begin(), plan.showList.end()).size(), 3u);
    EXPECT_EQ(plan.curIndex, 0);
    EXPECT_FALSE(plan.write.loop);
    EXPECT_FALSE(plan.write.always);
    EXPECT_FLOAT_EQ(plan.smallWH, 100);
    EXPECT_FLOAT_EQ(plan.widthOffset, 12);
}

TEST(PromoShowList, AnAlwaysShownGameComesFirstAndKeepsThePresentedPlace) {
    Random random(3);
    auto config = games("Abc");
    for (int run = 0; run < 5; ++run) {
        // With a single always-shown game, position 0 is the only valid one. The 1 written after
        // it is already out of range, so each later run starts at 0 again.
        const ShowPlan plan = GenRandShow(config, places(2), nullptr, random, {.loop = run});
        ASSERT_EQ(plan.showList.size(), 2u);
        EXPECT_EQ(names(config, plan.showList)[0], 'A');
        EXPECT_EQ(plan.curIndex, 0);
        EXPECT_EQ(plan.write.loop, 1);
    }
}

TEST(PromoShowList, AlwaysShownGamesTakeEveryPlaceAndRotateByOne) {
    Random random(1);
    auto config = games("ABC");
    Rotation files;
    std::vector<std::string> shown;
    std::vector<int> written;
    // Each run feeds the next: no position gives AB and writes 1, 1 gives BC and writes 2, 2 wraps
    // round to CA and writes 3, and 3 is out of range, so AB comes back and 1 is written.
    for (int run = 0; run < 4; ++run) {
        const ShowPlan plan = GenRandShow(config, places(2), nullptr, random, files);
        shown.push_back(names(config, plan.showList));
        written.push_back(*plan.write.always);
        files.always = plan.write.always;
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"AB", "BC", "CA", "AB"}));
    EXPECT_EQ(written, (std::vector<int>{1, 2, 3, 1}));
}

TEST(PromoShowList, InstalledGamesAreLeftOut) {
    Random random(5);
    auto config = games("abc");
    const ShowPlan plan = GenRandShow(config, places(5), installed("b"), random, {});
    EXPECT_EQ(names(config, plan.showList), "ac");
    // The number of places shrinks from 5 to the two games that are left.
    EXPECT_EQ(plan.showNumber, 2);
}

TEST(PromoShowList, AnInstalledAlwaysShownGameNeverPushesThePresentedPlacePastTheList) {
    Random random(5);
    auto config = games("ABc");
    // Position 1 would be valid for two always-shown games, but only c is left in the list, so the
    // presented place has to be 0.
    const ShowPlan plan = GenRandShow(config, places(5), installed("AB"), random, {.loop = 1});
    EXPECT_EQ(names(config, plan.showList), "c");
    EXPECT_EQ(plan.curIndex, 0);
}

TEST(PromoShowList, EveryGameInstalledGivesAnEmptyListThatHasNothingToLoad) {
    Random random(5);
    auto config = games("abc");
    const ShowPlan plan = GenRandShow(config, places(2), installed("abc"), random, {});
    // An empty list is still a valid plan here; the failure comes only when files are asked for.
    EXPECT_TRUE(plan.ok);
    EXPECT_TRUE(plan.showList.empty());
    const GameFilesResult files = LoadGameFiles(config, plan.showList, "/data/");
    EXPECT_FALSE(files.ok);
    EXPECT_EQ(files.message, "--unitypushad-- config data error, no data to show");
}

TEST(PromoShowList, NoPlacesShowsNothingWhateverTheLogLevel) {
    Random random(5);
    auto config = games("ab");
    const ShowPlan plan = GenRandShow(config, places(0), nullptr, random, {});
    // Unlike a list emptied by installed games, zero places already fail the plan itself.
    EXPECT_FALSE(plan.ok);
    EXPECT_EQ(plan.message, "--unitypushad-- set not show");
    EXPECT_TRUE(plan.messageAlways);
}

TEST(PromoShowList, AKeptPositionOutOfRangeRestartsAtZero) {
    Random random(5);
    auto config = games("ABCd");
    // Three games are always shown, so positions 0 to 2 are valid: 7 restarts at 0 and writes 1,
    // while 2 is used as it stands and writes 3.
    const ShowPlan plan = GenRandShow(config, places(4), nullptr, random, {.loop = 7});
    EXPECT_EQ(plan.curIndex, 0);
    EXPECT_EQ(plan.write.loop, 1);
    const ShowPlan next = GenRandShow(config, places(4), nullptr, random, {.loop = 2});
    EXPECT_EQ(next.curIndex, 2);
    EXPECT_EQ(next.write.loop, 3);
}

TEST(PromoShowList, NeverShownGamesMoveTheIndicesDown) {
    Random random(5);
    auto config = games("a-bc");
    const ShowPlan plan = GenRandShow(config, places(3), nullptr, random, {});
    EXPECT_EQ(names(config, plan.showList), "ac");
    // Indices count only the games that may show, so c, third in the text, has index 1.
    EXPECT_EQ(plan.showList, (std::vector<int>{0, 1}));
}

TEST(PromoShowList, RotationFilesReadTheirLeadingDigits) {
    EXPECT_EQ(readRotation("3"), 3);
    EXPECT_EQ(readRotation("12abc"), 12);
    EXPECT_EQ(readRotation("abc"), 0);
    // A sign is not a digit, so nothing is read; a number too large for an int gives 0 as well.
    EXPECT_EQ(readRotation("-4"), 0);
    EXPECT_EQ(readRotation(""), 0);
    EXPECT_EQ(readRotation("99999999999999999999"), 0);
}

TEST(PromoShowList, TheFileListsHoldOneEntryPerListedGame) {
    auto config = games("ab");
    // Entries follow the show list, not the configuration: with {1, 0}, entry 0 belongs to b and
    // entry 1 to a. A key with an empty value keeps its place as an empty entry instead of
    // becoming a bare folder path.
    const GameFilesResult result = LoadGameFiles(config, {1, 0}, "/data/");
    ASSERT_TRUE(result.ok) << result.message;
    EXPECT_EQ(result.files.anim[0], GameFiles::Anim("b", "/data/b/b"));
    EXPECT_EQ(result.files.playAnim[1], GameFiles::Anim("play", "/data/a/play"));
    EXPECT_EQ(result.files.smallAnim[0], GameFiles::Anim());
    EXPECT_EQ(result.files.bgImages[0], "/data/b/bg.png");
    EXPECT_EQ(result.files.playImages[0], "");
    EXPECT_EQ(result.files.closeImages.size(), 2u);
}

TEST(PromoShowList, AGameMissingAFileKeyFailsTheLists) {
    // Parsing accepts a game that has only a name; the missing keys come to light when its files
    // are listed.
    auto config = Config::parseDocument(R"({"data": [{"name": "a"}]})");
    ASSERT_TRUE(config);
    const GameFilesResult result = LoadGameFiles(*config, {0}, "/data/");
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.message, "--unitypushad-- config data error, no name or snamesmall or");
}

}  // namespace
}  // namespace promo

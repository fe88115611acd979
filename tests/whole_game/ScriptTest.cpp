/*
 * Runs one-line steps through drive::runStep against a running game and checks the text that comes
 * back: the output of a step that works, or the error of one that does not. Outputs are compared
 * whole, closing line break included, while errors are only searched for the part that names the
 * reason.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "drive/driver/Script.h"
#include "support/game/GameTest.h"

namespace {

using Script = GameTest;

TEST_F(Script, WhatIsSetSurvivesARestart) {
    // An untouched ui_coins reads 100, as the comment test below expects, so 345 can only come
    // from the earlier run.
    earlierRun([](drive::Driver& game) { EXPECT_TRUE(drive::runStep(game, "set ui_coins 345")); });
    EXPECT_EQ(*drive::runStep(game(), "get ui_coins"), "345\n");
}

TEST_F(Script, AWrongStepSaysWhatWasExpected) {
    // Some lines pin which word gets the blame: "tap 1e8 1e8" is wrong twice and names X, while
    // "tap 10 -1" has a good X and names Y. The six-number drag shows that points after the second
    // are checked too, and level 50 is one past the last, 49.
    const std::pair<const char*, const char*> cases[] = {{"jump", "no step \"jump\""},
                                                         {"wait soon", "wait SECONDS"},
                                                         {"drag 1 2 3 4 5", "drag X Y"},
                                                         {"tap", "tap X Y"},
                                                         {"wait -10", "SECONDS must be a number of at least 0"},
                                                         {"monkey -5", "COUNT must be a whole number from 0"},
                                                         {"monkey 1e12", "COUNT must be a whole number from 0"},
                                                         {"level FLOW 0 0 2.7", "INDEX must be a whole number"},
                                                         {"level FLOW 0 9 1", "FLOW has no package 9 in mode 0"},
                                                         {"level FLOW 0 0 50", "has levels 0 to 49"},
                                                         {"level NOPE 0 0 0", "there is no game NOPE"},
                                                         {"tap 1e8 1e8", "X must be a number from 0 to 1080"},
                                                         {"tap 10 -1", "Y must be a number from 0 to 1920"},
                                                         {"drag 0 0 10 10 5000 1", "X must be a number from 0 to 1080"},
                                                         {"get", "get takes 1 word, not 0"},
                                                         {"set a", "set takes 2 words, not 1"}};
    for (const auto& [line, reason] : cases)
        EXPECT_THAT(drive::runStep(game(), line).error(), testing::HasSubstr(reason));
}

TEST_F(Script, AWordOfOtherBytesIsShownAsCodes) {
    // The doubled backslash in the expected text stands for one real backslash, so the byte 0xff
    // has to come back as the four characters \xFF.
    const std::pair<const char*, const char*> cases[] = {
        {"jump\xff", "no step \"jump\\xFF\""}, {"wait \x1b]0;\x07", "not \\x1B]0;\\x07"}, {"tap \xff 3", "not \\xFF"}};
    for (const auto& [line, reason] : cases) {
        const std::string error = drive::runStep(game(), line).error();
        EXPECT_THAT(error, testing::HasSubstr(reason));
        // Finding the reason is not enough: every byte of the message must lie from 0x20 to 0x7e,
        // so a raw copy of the word elsewhere in it fails.
        EXPECT_TRUE(std::ranges::all_of(error, [](unsigned char c) { return c >= 0x20 && c < 0x7f; })) << error;
    }
}

TEST_F(Script, ACommentMayCloseALineButATagIsNoComment) {
    EXPECT_EQ(*drive::runStep(game(), "# a whole line"), "");
    EXPECT_EQ(*drive::runStep(game(), "get ui_coins # the purse"), "100\n");
    // Taken for a comment, "#3" would leave get without its word, which is an error. Taken as a
    // name, it has no value and prints a bare line break.
    const Result<std::string> tagged = drive::runStep(game(), "get #3");
    EXPECT_TRUE(tagged && *tagged == "\n") << "the word was taken for a comment";
}

}  // namespace

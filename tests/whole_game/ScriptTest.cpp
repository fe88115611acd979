#include <gmock/gmock.h>

#include "drive/driver/Script.h"
#include "support/game/GameTest.h"

namespace {

using Script = GameTest;

TEST_F(Script, WhatIsSetSurvivesARestart) {
    earlierRun([](drive::Driver& game) { EXPECT_TRUE(drive::runStep(game, "set ui_coins 345")); });
    EXPECT_EQ(*drive::runStep(game(), "get ui_coins"), "345\n");
}

TEST_F(Script, AWrongStepSaysWhatWasExpected) {
    const std::pair<const char*, const char*> cases[] = {{"jump", "no step \"jump\""},
                                                         {"wait soon", "wait SECONDS"},
                                                         {"drag 1 2 3 4 5", "drag X Y"},
                                                         {"tap", "tap X Y"}};
    for (const auto& [line, reason] : cases)
        EXPECT_THAT(drive::runStep(game(), line).error(), testing::HasSubstr(reason));
}

}  // namespace

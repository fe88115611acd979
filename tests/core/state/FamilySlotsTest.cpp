/*
 * Checks the storage per puzzle family: a slot comes into being on first use, keeps its value for
 * later calls with the same type, and is shared with the fixed names of RuntimeParam, so both ways
 * in see one state.
 */
#include <gtest/gtest.h>

#include "core/state/RuntimeParam.h"

namespace {

struct Counter {
    int count = 0;
};

TEST(FamilySlots, EachFamilyKeepsItsOwnStateAndTheFixedNamesReadIt) {
    FamilySlots slots;
    slots.slot<Counter>(PuzzleFamily::Weave).count = 3;
    EXPECT_EQ(slots.slot<Counter>(PuzzleFamily::Weave).count, 3);
    EXPECT_EQ(slots.slot<Counter>(PuzzleFamily::Hue).count, 0);

    RuntimeParam& runtime = *RuntimeParam::getInstance();
    runtime.setPipesWeimanCount(2);
    runtime.m_vecPipesHintOrder = {4, 1};
    EXPECT_EQ(runtime.pipes().unfilledWarnings, 2);
    EXPECT_EQ(runtime.pipes().hintOrder, (std::vector<int>{4, 1}));
    runtime.clearArray();
    EXPECT_TRUE(runtime.m_vecPipesHintOrder.empty());
    EXPECT_EQ(runtime.getPipesWeimanCount(), 2) << "counted over the whole run";
}

TEST(FamilySlots, AnotherTypeStartsTheSlotAfresh) {
    FamilySlots slots;
    slots.slot<Counter>(PuzzleFamily::Fill).count = 5;
    // Asking for another type drops the Counter for good: the next line finds 0 and not 5.
    EXPECT_TRUE(slots.slot<std::vector<int>>(PuzzleFamily::Fill).empty());
    EXPECT_EQ(slots.slot<Counter>(PuzzleFamily::Fill).count, 0);
}

}  // namespace

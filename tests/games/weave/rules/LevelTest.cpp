/*
 * Checks that Level::parse refuses bad rows in the three variants and says why. The plain cases
 * start from one small level and change a single field, and the mirror and two rope cases spell
 * out their rows.
 */
#include <gmock/gmock.h>

#include "Levels.h"

namespace weave {
namespace {

struct BadRow {
    Variant variant;
    LevelRow row;
    const char* reason;
};

TEST(Level, ABadRowIsRefusedWithItsReason) {
    // On a board of 3 the bottom row 0–2 is pulled over the middle peg 4, which leaves the
    // segments 4–0 and 4–2.
    const LevelRow plain{.size = 3, .start = "0^2", .target = "4^0|4^2", .steps = "0^2^4"};
    // Changes a copy, so no case carries over into the next.
    const auto with = [&plain](auto change) {
        LevelRow row = plain;
        change(row);
        return row;
    };
    // Ids on a board of 3 end at 8, so 9 is off it. 0–8 and 2–6 are its diagonals and cross at 4.
    // A step over 5 is a legal pull but misses the target's corner at 4. In the mirror row of size
    // 3, 0–1 reflects to 6–7, not to 6–8.
    const BadRow rows[] = {
        {Variant::Plain, with([](LevelRow& r) { r.size = 2; }), "size"},
        {Variant::Plain, with([](LevelRow& r) { r.size = 10; }), "size"},
        {Variant::Plain, with([](LevelRow& r) { r.start = "0^x"; }), "not a number"},
        {Variant::Plain, with([](LevelRow& r) { r.start = "0^9"; }), "off the board"},
        {Variant::Plain, with([](LevelRow& r) { r.start = "0^1^2"; }), "not two points"},
        {Variant::Plain, with([](LevelRow& r) { r.start = "0^0"; }), "to itself"},
        {Variant::Plain, with([](LevelRow& r) { r.start = "0^2|2^0"; }), "twice"},
        {Variant::Plain, with([](LevelRow& r) { r.start = ""; }), "empty"},
        {Variant::Plain, with([](LevelRow& r) { r.target = ""; }), "target is empty"},
        {Variant::Plain, with([](LevelRow& r) { r.start = "0^8|2^6"; }), "crosses itself"},
        {Variant::Plain, with([](LevelRow& r) { r.steps = "0^1^4"; }), "no segment"},
        {Variant::Plain, with([](LevelRow& r) { r.steps = "0^2^5"; }), "do not solve"},
        {Variant::Plain, with([](LevelRow& r) { r.steps = "0^2^2"; }), "refused"},
        {Variant::Plain, with([](LevelRow& r) { r.target = "0^2"; }), "start solves"},
        {Variant::Mirror,
         {.size = 4, .start = "0^1", .secondStart = "12^13", .target = "5^0", .secondTarget = "9^12"},
         "odd size"},
        {Variant::Mirror,
         {.size = 3,
          .start = "0^1",
          .secondStart = "6^8",
          .target = "4^0|4^1",
          .secondTarget = "4^6|4^7",
          .steps = "0^1^4"},
         "no reflections"},
        {Variant::Two,
         {.size = 4, .start = "0^3", .secondStart = "", .target = "5^0|5^3", .secondTarget = "", .steps = "0^3^5"},
         "second rope is empty"},
    };
    for (const BadRow& bad : rows) {
        const auto level = Level::parse(bad.variant, bad.row);
        ASSERT_FALSE(level) << bad.reason;
        // Only a part of the message is compared, so the rest of its wording may change.
        EXPECT_THAT(level.error(), testing::HasSubstr(bad.reason));
    }
}

}  // namespace
}  // namespace weave

/*
 * Dresses the week's slots and plays today's claim as a chain of timed actions: a pause, a
 * count-up in ten steps, then the stamp. The number of claimed days doubles as the index of
 * today's slot, so with 2 days claimed the slot "day3" plays. The caller's callback is timed
 * separately on the board and therefore also runs when the week is over and nothing plays.
 */
#include "game_ui/rewards/CalendarSlots.h"

#include "core/sound/SoundManager.h"
#include "core/text/Localization.h"
#include "core/util/Format.h"
#include "engine/graphics/Label.h"
#include "game_ui/common/Dressing.h"
#include "game_ui/rewards/rules/DailyRewards.h"

namespace game_ui {
namespace {

namespace act = engine::act;

constexpr int kCountSteps = 10;
constexpr float kCountStartSeconds = 0.4f;
constexpr float kCountStepSeconds = 0.07f;
constexpr float kStampSeconds = 0.3f;

engine::Node& slotOf(engine::Node& board, int day) {
    return board.get("day" + std::to_string(day + 1));
}

void stamp(engine::Node& tick) {
    core::play(Sfx::Select);
    tick.setVisible(true);
    tick.setScale(4);
    tick.run(act::scaleTo(kStampSeconds, 1, engine::Ease::BackOut));
}

void playToday(engine::Node& slot, int coins) {
    setTextKey(slot.get("day"), "ed_today");
    slot.get("today").setVisible(true);
    auto& number = slot.get<engine::Label>("num");
    number.setText("0");

    std::vector<engine::Action> steps{act::delay(kCountStartSeconds)};
    for (int step = 1; step <= kCountSteps; ++step) {
        steps.push_back(act::delay(kCountStepSeconds));
        // Multiplying before dividing keeps the steps even and makes the last one exact: 25 coins
        // show 2, 5, 7 and so on up to 25.
        steps.push_back(act::call([&number, shown = coins * step / kCountSteps] {
            number.setText(std::to_string(shown));
            core::play(Sfx::CoinCount);
        }));
    }
    steps.push_back(act::call([&slot] { stamp(slot.get("right")); }));
    slot.run(act::sequence(std::move(steps)));
}

}  // namespace

engine::Node* playCalendarSlots(engine::Node& board, int claimedDays, std::function<void()> stamped) {
    for (int day = 0; day < rewards::kCalendarDays; ++day) {
        engine::Node& slot = slotOf(board, day);
        setFixedText(slot.get("day"), core::fillMarkers(localized("ed_day"), {day + 1}));
        slot.get("right").setVisible(day < claimedDays);
        slot.get("mask").setVisible(day < claimedDays);
    }
    // The sum is the length of playToday with its stamp, 0.4 + 10 * 0.07 + 0.3 = 1.4 seconds. A
    // step added there must be added here too, or the callback comes early.
    board.after(kCountStartSeconds + kCountSteps * kCountStepSeconds + kStampSeconds, std::move(stamped));
    if (claimedDays >= rewards::kCalendarDays) return nullptr;

    engine::Node& today = slotOf(board, claimedDays);
    playToday(today, rewards::calendarCoins(claimedDays));
    return &today.get("num");
}

}  // namespace game_ui

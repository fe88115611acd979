#pragma once

#include <functional>

namespace engine {
class Node;
}

namespace game_ui {

/// Labels the slots "day1" to "day7" below `board` and ticks off the first `claimedDays`. Today's amount then counts up
/// and is stamped, after which `stamped` runs. Answers today's amount text; null once the week is over.
engine::Node* playCalendarSlots(engine::Node& board, int claimedDays, std::function<void()> stamped);

}  // namespace game_ui

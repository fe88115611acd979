#pragma once

#include <array>
#include <functional>
#include <string_view>

#include "game_ui/rewards/rules/DailyRewards.h"

namespace engine {
class Node;
class Skeleton;
}  // namespace engine

namespace game_ui {

/// The three presents "g1" to "g3" of a layout, each the component `pickBox`, of which the player picks one.
class GiftBoxes {
public:
    /// Finds them below `root`, which must outlive this.
    void attach(engine::Node& root);

    /// The button that holds a present and its prize; `box` counts from 0.
    engine::Node& group(int box) const { return *m_groups[box]; }
    engine::Skeleton& present(int box) const;

    void playAll(std::string_view animation, bool loop = false) const;
    /// Lifts the lid, and leaves the box shining.
    void open(int box) const;

    /// Lets the next tap on a box, and only that, run `picked`.
    void allowPick(std::function<void(int box)> picked) { m_picked = std::move(picked); }

private:
    std::array<engine::Node*, rewards::kGiftBoxCount> m_groups{};
    std::function<void(int)> m_picked;
};

}  // namespace game_ui

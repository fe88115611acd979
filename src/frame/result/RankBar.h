#pragma once

#include <functional>

#include "frame/rules/ExperienceFill.h"

namespace engine {
class Label;
class LoadingBar;
class Node;
class Skeleton;
}  // namespace engine

namespace frame {

/// The head of the level-complete panel: the player's level, the experience bar, and the gift that opens when the level
/// rises. It only shows; the experience and the coins were stored with the solve.
class RankBar {
public:
    /// Shows the rank before the solve, and soon starts to fill. `giftOpens` runs only if the level has risen.
    RankBar(engine::Node& board, std::function<void()> giftOpens);

    /// Runs as the coins rise from the open gift.
    void setLevelUpFunc(std::function<void()> callback) { m_levelUpFunc = std::move(callback); }
    bool levelRose() const { return m_levelRose; }

private:
    void levelAnimation();
    void openGift();
    void showPrize();

    engine::Node& m_board;
    engine::Label& m_rank;
    engine::LoadingBar& m_bar;
    engine::Skeleton& m_giftAnim;
    std::function<void()> m_giftOpens;
    std::function<void()> m_levelUpFunc;
    PlayerRank m_before;
    PlayerRank m_after;
    ExperienceFill m_fill;
    bool m_levelRose;
};

}  // namespace frame

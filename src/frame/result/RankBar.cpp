/*
 * Plays the change of the player's level at the head of the result panel. The constructor takes
 * the ranks from the global data, shows the old one and schedules two independent timers:
 * levelAnimation fills the bar, and openGift follows if the level rose. The gift's skeleton then
 * calls showPrize through its "open" event. The timers agree only because both rest on the times
 * in ExperienceFill.
 */
#include "frame/result/RankBar.h"

#include "core/sound/SoundManager.h"
#include "core/state/UIGlobalData.h"
#include "engine/animation/Skeleton.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Particles.h"
#include "engine/widgets/LoadingBar.h"
#include "engine/widgets/SliderTo.h"

namespace frame {
namespace {

namespace act = engine::act;
using game_ui::globalData;

constexpr float kFillDelay = 0.4f;
// ExperienceFill counts a pause of the same length in lastFillStart, so the two must change
// together.
constexpr float kPause = 0.1f;
constexpr float kFull = 100;

}  // namespace

// The old rank is copied before the body overwrites it with the new one. m_fill is built from
// m_before and m_after, so they must stay declared ahead of it. The exchange clears the level-up
// flag, so the next panel does not open the gift again.
RankBar::RankBar(engine::Node& board, std::function<void()> giftOpens)
    : m_board(board),
      m_rank(board.get<engine::Label>("rank")),
      m_bar(board.get<engine::LoadingBar>("loadingbar")),
      m_giftAnim(board.get<engine::Skeleton>("gift/spine")),
      m_giftOpens(std::move(giftOpens)),
      m_before{globalData().m_playerLevelBefore, globalData().m_levelExpBefore},
      m_after{globalData().m_playerLevel, globalData().m_levelExp},
      m_fill(ExperienceFill::between(m_before, m_after, core::PlayerLevel::getLevelUpExp)),
      m_levelRose(std::exchange(globalData().m_ifLevelUp, false)) {
    // The next panel starts from here.
    globalData().m_playerLevelBefore = m_after.level;
    globalData().m_levelExpBefore = m_after.experience;

    m_rank.setText(std::to_string(m_before.level));
    m_bar.setPercent(m_fill.from * kFull);
    m_giftAnim.onEvent([this](const std::string& name) {
        if (name == "open") showPrize();
    });
    if (m_fill.moves) m_bar.after(kFillDelay, [this] { levelAnimation(); });
    // From a bar at 0.6 with one level gained, the last fill starts after 0.4 + 0.1 = 0.5 s, so
    // the gift opens at 0.4 + 0.5 + 0.1 = 1 s.
    if (m_levelRose) m_bar.after(kFillDelay + m_fill.lastFillStart() + kPause, [this] { openGift(); });
}

void RankBar::levelAnimation() {
    const auto showLevel = [this](int level) {
        return act::call([this, level] { m_rank.setText(std::to_string(level)); });
    };
    std::vector<engine::Action> steps;
    for (int bar = 0; bar < m_fill.fullBars; ++bar) {
        // The first bar takes only the time for its missing part, 0.4 s from 0.6; later ones take
        // a whole second. The slide to 0 in no time empties the bar for the next level.
        steps.push_back(act::sliderTo(bar == 0 ? 1 - m_fill.from : 1, kFull));
        steps.push_back(showLevel(m_before.level + bar + 1));
        steps.push_back(act::sliderTo(0, 0));
    }
    steps.push_back(act::delay(kPause));
    // The number of full bars is capped at 10, so the loop can stop short: from level 1 to 50 it
    // counts to 11, and this step sets 50.
    steps.push_back(showLevel(m_after.level));
    steps.push_back(act::sliderTo(m_fill.to, m_fill.to * kFull));
    m_bar.run(act::sequence(std::move(steps)));

    const engine::Action tick = act::call([] { core::play(Sfx::RankRun); });
    // Runs beside the fill as a second action. From 0.6 over one full bar to 0.5 the time is 1.1
    // s, which gives 8 ticks.
    m_bar.run(act::repeat(act::sequence({tick, act::delay(ExperienceFill::kTickSeconds)}), m_fill.ticks()));
}

void RankBar::openGift() {
    m_giftAnim.play("open");
    m_giftAnim.queue("openstatic", true);
    m_giftOpens();
}

// Waits for the skeleton's event rather than for openGift, so the coins appear when the animation
// says the gift is open.
void RankBar::showPrize() {
    m_board.get("gift").addChild(engine::Particles::create("animation/money.plist"))->setRemovesWhenDone(true);
    if (m_levelUpFunc) m_levelUpFunc();

    engine::Node& prize = m_board.get("prize");
    prize.get<engine::Label>("coins").setText("+" + std::to_string(globalData().m_levelUpCoins));
    prize.setVisible(true);
    prize.setOpacity(0);
    prize.run(act::together({act::fadeIn(0.2f), act::moveBy(0.5f, {0, 50}, engine::Ease::QuadOut)}));
    core::play(Sfx::ChestOpen);
}

}  // namespace frame

/*
 * Plays the Slices board on screen while m_rules decides the outcome of a tap. FillItem lets the
 * rules make the move, stores the result and sends the slice flying; land then hands the slice to
 * its target, shows a burst and deals the next pair. During the flight the rules are therefore one
 * move ahead of the picture, and m_flying keeps further taps out. Replay and Revive first call
 * stopMoving, then change the rules, then redraw targets and slices from them.
 */
#include "minigames/slices/SlicesGameLayer.h"

#include <algorithm>

#include "base/Clock.h"
#include "core/sound/SoundManager.h"
#include "core/state/Messages.h"
#include "core/state/UIGlobalData.h"
#include "core/store/UserFileData.h"
#include "engine/scene/Action.h"
#include "engine/scene/Notifications.h"
#include "engine/scene/Stage.h"
#include "minigames/base/HubState.h"
#include "minigames/base/MiniGames.h"
#include "platform/MySdkTool.h"

namespace minigames::slices {
namespace {

namespace act = engine::act;

constexpr int kMoveTag = 72;
constexpr float kRingOffset = 350;
constexpr float kFlightSeconds = 0.2f;
constexpr float kEndingSeconds = 0.5f;

struct DiscColors {
    Color outer;
    Color inner;
    Color preview;
};
// Indexed by the theme index, 0 to 7. Both users check the range first; with another index the
// colours stay as they are.
constexpr std::array<DiscColors, 8> kDiscs{{
    {Color::rgb(205, 195, 170), Color::rgb(48, 58, 60), Color::rgb(219, 211, 190)},
    {Color::rgb(82, 133, 176), Color::rgb(17, 49, 77), Color::rgb(82, 133, 176)},
    {Color::rgb(97, 97, 97), Color::rgb(48, 58, 60), Color::rgb(74, 74, 74)},
    {Color::rgb(205, 195, 170), Color::rgb(48, 58, 60), Color::rgb(229, 213, 180)},
    {Color::rgb(158, 226, 195), Color::rgb(48, 58, 60), Color::rgb(158, 226, 195)},
    {Color::rgb(168, 220, 241), Color::rgb(48, 58, 60), Color::rgb(168, 220, 241)},
    {Color::rgb(73, 55, 109), Color::rgb(21, 9, 39), Color::rgb(73, 55, 109)},
    {Color::rgb(119, 74, 42), Color::rgb(75, 46, 21), Color::rgb(114, 71, 40)},
}};
constexpr std::array<const char*, 3> kTips = {"subRes/Slices/slice_mask_one.png",
                                              "subRes/Slices/slice_mask_two_tip.png",
                                              "subRes/Slices/slice_mask_three_tip.png"};

std::uint32_t clockSeed() {
    return static_cast<std::uint32_t>(Clock::nowMillis() % 1000 + 1000);
}

}  // namespace

SlicesGameLayer::SlicesGameLayer() : m_rules(Random(clockSeed())) {}

SlicesGameLayer::~SlicesGameLayer() = default;

// The targets must exist before LoadLastStep, which fills them through syncTargets, and the score
// is shown after it so that a restored score appears. If no run is restored, the board shows the
// pair dealt when m_rules was constructed.
bool SlicesGameLayer::init() {
    m_visibleSize = engine::Stage::get().size();
    setSize(m_visibleSize);
    setName(kSlices);
    const float w = m_visibleSize.width, h = m_visibleSize.height;
    m_center = {w / 2, h / 2 + 100};

    m_outerCircle = addChild(engine::Sprite::create("subRes/Slices/slice_circle.png"), 0);
    m_outerCircle->setPosition(m_center);
    m_outerCircle->setScale(1.13f);
    m_innerCircle = addChild(engine::Sprite::create("subRes/Slices/slice_circle.png"), 1);
    m_innerCircle->setPosition(m_center);

    m_scoreText = addChild(engine::Label::create("0", 75, "uiRes/micross.ttf"), 10);
    m_scoreText->setName("score");
    m_scoreText->setAnchor({1, 0.5f});
    m_scoreText->setPosition(w - 100, h - (sdkTool().myIsIphoneX() ? 320 : 250));

    const float d = kRingOffset;
    // Clockwise from the top in index order, so that neighbours in index, modulo 6, are also
    // neighbours on screen. A burst of target 0 thus reaches 5 at the upper left and 1 at the
    // upper right.
    const std::array<Vec2, kTargets> places = {{{0, d}, {d, d / 2}, {d, -d / 2}, {0, -d}, {-d, -d / 2}, {-d, d / 2}}};
    for (int i = 0; i < kTargets; ++i) {
        m_targets[i] =
            std::make_unique<SliceTargetItem>(i, m_center + places[i], *this, [this](int index) { FillItem(index); });
    }

    m_isHelp = !core::store().get(key::kSlicesTutorialDone);
    if (m_isHelp) {
        CreateHelp();
    } else {
        LoadLastStep();
        CreateItem();
        ShowNextItemAction();
    }
    showScore();
    setThemeSkin(false);

    observe(msg::kThemeChange, [this] { setThemeSkin(true); });
    observe(msg::kSub1010HelpSuc, [this] { HelpSuccess(); });
    return true;
}

void SlicesGameLayer::showScore() {
    m_scoreText->setText(std::to_string(m_rules.score()));
}

void SlicesGameLayer::CreateItem() {
    m_curSlice = std::make_unique<SliceItem>(m_rules.current(), m_center, *this);
    engine::Node& sprite = m_curSlice->sprite();
    sprite.setScale(0);
    sprite.run(act::sequence({act::scaleTo(0.1f, 1), act::scaleTo(0.05f, 0.9f), act::scaleTo(0.05f, 1)}));
}

// The delay of 0.2 s lets the pop of the current slice, 0.1 + 0.05 + 0.05 s, end before the
// preview appears.
void SlicesGameLayer::ShowNextItemAction() {
    if (m_nextTip) m_nextTip->removeFromParent();
    const Slice next = m_rules.next();
    m_nextTip = addChild(engine::Sprite::create(kTips[next.type - 1]), 0);
    m_nextTip->setName("next");
    m_nextTip->setPosition(m_visibleSize.width / 2, 450);
    m_nextTip->setRotation(static_cast<float>(next.angle));
    m_nextTip->setScale(0);
    m_nextTip->run(act::sequence(
        {act::delay(0.2f), act::scaleTo(0.1f, 0.6f), act::scaleTo(0.05f, 0.5f), act::scaleTo(0.05f, 0.6f)}));
    SetNextTipColor();
}

void SlicesGameLayer::SetNextTipColor() {
    const int theme = game_ui::globalData().getThemeIndex();
    if (m_nextTip && theme >= 0 && theme < static_cast<int>(kDiscs.size())) m_nextTip->setColor(kDiscs[theme].preview);
}

void SlicesGameLayer::setThemeSkin(bool all) {
    const int theme = game_ui::globalData().getThemeIndex();
    if (theme >= 0 && theme < static_cast<int>(kDiscs.size())) {
        m_outerCircle->setColor(kDiscs[theme].outer);
        m_innerCircle->setColor(kDiscs[theme].inner);
    }
    m_scoreText->setTextColor(game_ui::Themes::getThemeColor(13));
    if (!all) return;
    for (auto& target : m_targets) target->setThemeSkin();
    if (m_curSlice) m_curSlice->CreateSp();
    if (m_flying) m_flying->CreateSp();
    SetNextTipColor();
}

// In flight m_curSlice is null and m_flying is set, so taps are dropped. After a losing move the
// new current slice is shown but fits nowhere, so taps before the ending take the refused path and
// leave the rules unchanged.
void SlicesGameLayer::FillItem(int index) {
    if (!m_curSlice || m_flying) return;
    if (m_targets[index]->m_helpState == SliceTargetItem::kHelpTarget) engine::notify(msg::kSub1010HelpSuc);
    m_targets[index]->ClickAction();

    // Copied before the move, because a burst empties three masks in the rules while land still
    // needs their counts.
    std::array<int, kTargets> countsBefore{};
    for (int i = 0; i < kTargets; ++i) countsBefore[i] = m_rules.target(i).count();
    const Slice dropped = m_rules.current();
    const Move move = m_rules.tap(index);
    if (!move.placed) {
        core::play(Sfx::SlicesError);
        engine::Node& sprite = m_curSlice->sprite();
        // A tap may interrupt the pop or an earlier turn and leave scale and angle midway. A turn
        // restarted at 90 degrees ends at 450, so the closing call sets the angle back to 0.
        sprite.stopAllActions();
        sprite.setScale(1);
        sprite.run(act::sequence({act::rotateBy(0.1f, 360), act::call([&sprite] { sprite.setRotation(0); })}));
        return;
    }
    sdkTool().MyVibrate();
    core::play(Sfx::SlicesFill);
    // Stored before the slice flies, so that quitting meanwhile loses nothing. A best that has been passed is kept at
    // once, so that a run left or replayed before its end counts too.
    if (move.over) {
        // SaveGameStep would be no use for a finished run: its current slice fits nowhere, and
        // restore refuses such a text.
        core::store().set(key::kSlicesRun, "");
    } else {
        SaveGameStep();
    }
    const int bestToTell = std::max(storeBest(key::kSlicesBest, m_rules.score()), m_rules.score());

    hub().m_canClick = false;
    m_flying = std::move(m_curSlice);
    engine::Node& sprite = m_flying->sprite();
    sprite.stopAllActions();
    sprite.setRotation(0);
    sprite.setScale(1);
    m_targets[index]->showAdded(dropped.mask());
    sprite.run(act::sequence({act::moveTo(kFlightSeconds, m_targets[index]->position(), engine::Ease::QuadOut),
                              act::call([this, index, move, countsBefore, bestToTell] {
                                  land(index, move, countsBefore);
                                  if (move.over) {
                                      // Runs on the layer, not on the sprite, because the slice
                                      // has passed to its target by now. The tag lets stopMoving
                                      // cancel it during the half second.
                                      run(act::sequence({act::delay(kEndingSeconds), act::call([this, bestToTell] {
                                                             announceGameOver(m_rules.score(), bestToTell);
                                                         })}),
                                          kMoveTag);
                                  }
                              })}),
               kMoveTag);
}

// The slice is handed over before the bursts, so that the one that completed the target goes with
// the others. The rules moved on in tap, so CreateItem and ShowNextItemAction find the new pair.
void SlicesGameLayer::land(int index, const Move& move, const std::array<int, kTargets>& countsBefore) {
    m_flying->sprite().stopAllActions();
    m_targets[index]->ChangeFillItemParent(std::move(m_flying));
    if (move.burst) {
        core::play(Sfx::SlicesBoom);
        for (const int offset : {-1, 0, 1}) {
            // Adding kTargets keeps the remainder from being negative: for index 0, offset -1
            // gives 5.
            const int at = (index + offset + kTargets) % kTargets;
            // The completed target counts all six of its sectors.
            m_targets[at]->Boom(offset == 0 ? kSectors : countsBefore[at], offset == 0 ? 5.5f : 3.5f);
        }
    }
    CreateItem();
    ShowNextItemAction();
    showScore();
    hub().m_canClick = true;
}

// A delayed ending left running would announce a game over on the board that Replay or Revive has
// just dealt.
void SlicesGameLayer::stopMoving() {
    stopActions(kMoveTag);
    m_flying.reset();
}

// The rules hold only masks, not the slices that made them, so a slice of three sixths comes back
// as three single ones.
void SlicesGameLayer::syncTargets() {
    for (int i = 0; i < kTargets; ++i) {
        m_targets[i]->ResetTarget();
        m_targets[i]->LoadSlice(m_rules.target(i).filled);
    }
}

void SlicesGameLayer::SaveGameStep() {
    core::store().set(key::kSlicesRun, m_rules.saveText());
}

bool SlicesGameLayer::LoadLastStep() {
    if (!restoreRun(key::kSlicesRun, kSlices, [this](std::string_view text) { return m_rules.restore(text); })) {
        return false;
    }
    syncTargets();
    return true;
}

void SlicesGameLayer::Replay() {
    stopMoving();
    m_curSlice.reset();
    m_rules.replay();
    syncTargets();
    CreateItem();
    ShowNextItemAction();
    showScore();
    core::store().set(key::kSlicesRun, "");
    hub().m_canClick = true;
}

void SlicesGameLayer::Revive() {
    stopMoving();
    m_curSlice.reset();
    m_rules.revive();
    syncTargets();
    CreateItem();
    ShowNextItemAction();
    // A paid revive is stored at once, so that quitting before the next move keeps it.
    SaveGameStep();
}

// The pair must be set before it is shown. It covers sector 0 and then sector 1, so both slices
// fit into target 2, where the hand points, and two taps there finish the tutorial.
void SlicesGameLayer::CreateHelp() {
    m_rules.setSlices({1, 0}, {1, 60});
    CreateItem();
    ShowNextItemAction();
    m_hand = addChild(engine::Sprite::create("animation/hand1.png"), 10);
    m_hand->setName("hand");
    m_hand->setScale(0.3f);
    CreatHandTip(m_targets[2]->position());
    m_helpStep = 1;
    for (int i = 0; i < kTargets; ++i) {
        m_targets[i]->m_helpState = i == 2 ? SliceTargetItem::kHelpTarget : SliceTargetItem::kHelpIgnored;
    }
}

void SlicesGameLayer::CreatHandTip(Vec2 pos) {
    if (!m_hand) return;
    m_hand->setPosition(pos + Vec2(100, -100));
    engine::Sprite* hand = m_hand;
    m_hand->run(act::forever(
        act::sequence({act::delay(0.3f), act::call([hand] { hand->setPicture("animation/hand2.png"); }),
                       act::delay(0.3f), act::call([hand] { hand->setPicture("animation/hand1.png"); })})));
}

// The first tap on target 2 moves step 1 to 2, the second ends the tutorial, and a later message
// finds step 3 and returns. The done flag is stored only at the second, so quitting after the
// first starts the tutorial again.
void SlicesGameLayer::HelpSuccess() {
    if (m_helpStep == 1) {
        m_helpStep = 2;
        return;
    }
    if (m_helpStep != 2) return;
    if (m_hand) {
        m_hand->removeFromParent();
        m_hand = nullptr;
    }
    for (auto& target : m_targets) target->m_helpState = SliceTargetItem::kHelpNone;
    core::store().set(key::kSlicesTutorialDone, true);
    m_helpStep = 3;
    m_isHelp = false;
    engine::notify(msg::kSubShowGameBot);
}

}  // namespace minigames::slices

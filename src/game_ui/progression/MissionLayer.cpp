/*
 * Lists the mission chains, pays out their rewards and sends the player to where a mission can be
 * played. `initItem` builds the rows once, and `refreshChainState` refills them after each change.
 * A claim is paid into the store first; the flying coins only show what has already happened. The
 * same layer serves as a home tab or, after `otherToMissionLayer`, as an overlay on a puzzle, and
 * `m_inGame` decides how a go button leaves.
 */
#include "game_ui/progression/MissionLayer.h"

#include <fmt/core.h>

#include "core/state/Messages.h"
#include "core/state/UIGlobalData.h"
#include "core/store/Keys.h"
#include "core/store/UserFileData.h"
#include "engine/graphics/Label.h"
#include "engine/scene/Notifications.h"
#include "engine/widgets/Widget.h"
#include "game_ui/common/CoinEffects.h"
#include "game_ui/common/Dressing.h"
#include "game_ui/common/FloatingTip.h"
#include "game_ui/common/WhileAlive.h"
#include "game_ui/progression/MissionRow.h"
#include "game_ui/progression/rules/MissionLogic.h"
#include "game_ui/rewards/GetCoinsLayer.h"
#include "platform/MySdkTool.h"

namespace game_ui {
namespace {

constexpr float kRowPitch = 304;
/// Time for the home screen to come back before it scrolls to a game.
constexpr float kLeavePuzzleSeconds = 1;

/// Runs a claim and pays its reward in the same step, so that no save holds one without the other.
int claimAndPay(const std::function<int()>& claim) {
    int reward = 0;
    core::store().transaction([&] {
        reward = claim();
        core::store().add(key::kCoins, reward);
    });
    return reward;
}

/// The logic name of the game that a mission's button leads to; empty when it leads to no game.
std::string gameToGoTo(const Mission& mission) {
    // The daily target is a marker and not a game's name, so it is resolved before the lookup
    // below.
    if (mission.goTarget == go_target::kDailyGame) return missions().dailyGame();
    return findGameInfo(mission.goTarget) ? mission.goTarget : "";
}

// Tells whether the puzzle being played already counts for the mission. Classic package 6 is in
// group 6 % 5 = 1, so it matches a mission whose stem is "Regular".
bool isPlayingGroupOf(const Mission& mission) {
    const UIGlobalData& global = globalData();
    return global.m_curModel == kClassicMode &&
           mission.descriptionStem == kPackageGroups[packageGroup(global.m_curPackage)];
}

}  // namespace

MissionLayer::~MissionLayer() {
    // Done here and not in `onBack`, so that it also covers a layer that goes without its back
    // button.
    sdkTool().resetTriggerAds();
    sdkTool().m_missionAdShown = false;
}

bool MissionLayer::init() {
    buildPage({.layout = "version7.0/mission_layer.csb", .layer = "MissionLayer"});
    onTap("getAll/bt", [this] { getAllCallBack(); });
    initItem();
    updateGameCoins();
    return true;
}

void MissionLayer::otherToMissionLayer() {
    showAsOverlay();
    globalData().m_ifClick = true;
    // From here on a go button closes this overlay through `goFromPuzzle`.
    m_inGame = true;
    m_overlayLayer.enter("otherToMissionLayer");
    observe(msg::kOtherMissionBack, [this] { onBack(); });
}

void MissionLayer::onBack() {
    // The callback or the removal below may drop the last other reference, so this one keeps the
    // layer alive to the end of the method.
    const engine::Ref<MissionLayer> keepAlive(this);
    globalData().m_ifClick = true;
    // Stopped before the callback runs, so that a back message posted from there cannot start a
    // second close.
    stopObserving(msg::kOtherMissionBack);
    m_overlayLayer.leave();
    m_openLayer.leave();
    if (m_backFunc) m_backFunc();
    removeFromParent();
}

void MissionLayer::updateLocalizationStr() {
    // Filling a row looks its texts up by key again, which is enough to change the language.
    refreshChainState();
}

void MissionLayer::initItem() {
    std::vector<engine::Ref<engine::Node>> rows;
    for (const TaskChainState& state : missions().checkAllTaskChainState()) {
        const ChainType chain = state.chain();
        engine::Node& row = *rows.emplace_back(createMissionRow(chain));
        // Captures the chain and not its state, since the state changes with progress and with
        // claims.
        onTap(row.get<engine::Widget>("ok"), [this, chain] { itemBtCallBack(chain); });
        // `rows` lets go of its references when this method ends. After that these raw pointers
        // rely on the page to keep the rows.
        m_items[chain] = &row;
    }
    stackRows(rows, kRowPitch);
    refreshChainState();
}

void MissionLayer::refreshChainState() {
    for (const auto& [chain, row] : m_items) fillMissionRow(*row, missions().getCurTaskChainInfo(chain));
    updateMissionNum();
}

void MissionLayer::updateMissionNum() {
    const MissionLogic& logic = missions();
    setFixedText(get("getAll/text"), fmt::format("{}/{}", logic.getCompleteMissionNum(), logic.getAllMissionNum()));
    const bool claimable = logic.ifHaveClaimChain();
    get<engine::Widget>("getAll/bt").setEnabled(claimable);
    lightClaimPlate(get("getAll/bt/bg"), claimable);
    if (!claimable) engine::notify(msg::kHideMissionGetTip);
}

void MissionLayer::updateGameCoins() {
    setFixedText(get("money/num"), std::to_string(core::store().get(key::kCoins)));
}

void MissionLayer::itemBtCallBack(ChainType chain) {
    // Read anew at the tap, because the mission may have moved on since the row was last filled.
    const TaskChainState state = missions().getCurTaskChainInfo(chain);
    if (state.state == TaskChainState::State::Claimable) {
        itemGetBtCallBack(chain);
    } else if (state.mission->goTarget == go_target::kNowhere) {
        showFloatingTip(*this, "mission_tip");
    } else {
        itemGotoBtCallBack(*state.mission);
    }
}

void MissionLayer::itemGetBtCallBack(ChainType chain) {
    const int reward = claimAndPay([chain] { return missions().claimTask(chain); });
    ClaimAction(m_items.at(chain)->get("coin/icon").worldPosition(), reward);
    sdkTool().offerBigAd(platform::AdPlace::Mission);
}

void MissionLayer::getAllCallBack() {
    const int total = claimAndPay([] { return missions().claimAll(); });
    // The player may leave before the reward window is done, so the flight runs only if this layer
    // still exists. The coins are in the store either way.
    GetCoinsLayer::show(total, whileAlive(this, [this, total] { ClaimAction(size().center(), total); }));
    // Posted at once, since the refresh that could also post it waits for the reward window.
    engine::notify(msg::kHideMissionGetTip);
    sdkTool().offerBigAd(platform::AdPlace::Mission);
}

void MissionLayer::ClaimAction(Vec2 from, int reward) {
    engine::notify(msg::kUpdateGameCoins);
    // The store already holds the reward, so the count starts below it: with 130 coins after a
    // claim of 30, it runs from 100 and adds 30.
    flyCoins(*this, {.from = from,
                     .icon = get("money/icon"),
                     .number = get<engine::Label>("money/num"),
                     .before = core::store().get(key::kCoins) - reward,
                     .added = reward});
    refreshChainState();
}

void MissionLayer::itemGotoBtCallBack(const Mission& mission) {
    if (mission.goTarget == go_target::kShare) {
        sdkTool().myShareApp(localized("set_sharestr"));
        // The share counts as soon as the call returns, with no result awaited.
        missions().triggerTask(ChainType::Share);
        refreshChainState();
    } else if (m_inGame) {
        goFromPuzzle(mission);
    } else {
        goFromHome(mission);
    }
}

void MissionLayer::goFromHome(const Mission& mission) {
    const std::string game = gameToGoTo(mission);
    // The home screen comes up first, so that the messages after it find it in front.
    engine::notify(msg::kBackToHome);
    if (mission.goTarget == go_target::kLastGame) engine::notify(msg::kMissionGotoLast);
    if (!game.empty()) engine::notify(msg::kGotoItemInStart, game);
}

void MissionLayer::goFromPuzzle(const Mission& mission) {
    const std::string game = gameToGoTo(mission);
    // A mission for the game already being played needs no trip home: the overlay just closes and
    // the puzzle goes on. The same holds below for a package group that is being played.
    const bool otherGame = !game.empty() && game != globalData().gameName(globalData().m_curGame);
    const bool otherPackage = mission.goTarget == go_target::kHome && !isPlayingGroupOf(mission);
    // Runs ahead of the back callback, which `onBack` calls at the end.
    if ((otherGame || otherPackage) && m_homeFunc) m_homeFunc();
    // The timer belongs to the scene because `onBack` removes this layer before it fires. For the
    // same reason the name is captured by value.
    if (otherGame) runningScene().after(kLeavePuzzleSeconds, [game] { engine::notify(msg::kGotoItemInStart, game); });
    onBack();
}

}  // namespace game_ui

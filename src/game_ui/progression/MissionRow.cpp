/*
 * Builds the rows of the mission screen and shows the state of a chain in them. `createMissionRow`
 * sets what stays the same for a chain, its name and icon, while `fillMissionRow` sets all that
 * changes. A row is filled again after claims and language changes, so each helper sets both
 * outcomes of a choice and leaves nothing over from the mission before.
 */
#include "game_ui/progression/MissionRow.h"

#include <fmt/core.h>

#include "core/state/UIGlobalData.h"
#include "core/util/Format.h"
#include "engine/graphics/Sprite.h"
#include "engine/layout/Layout.h"
#include "engine/widgets/LoadingBar.h"
#include "game_ui/common/Dressing.h"
#include "game_ui/progression/LockPictures.h"
#include "game_ui/progression/rules/MissionLogic.h"

namespace game_ui {
namespace {

using State = TaskChainState::State;

constexpr ThemeColor kClaimPlate{1500};
constexpr ThemeColor kGoPlate{1501};
constexpr ThemeColor kIdlePlate{1502};
constexpr float kStarPitch = 50;

/// The game or the package group that the description names; empty for none.
std::string subjectKey(const Mission& mission) {
    // The group chains carry the group's key as their description stem, and the game chains carry
    // the game's key as their title stem. The daily game is looked up each time, as it is not
    // fixed by the mission.
    const ChainType chain{mission.chain};
    if (chain == ChainType::DailyGame)
        return globalData().gameTitle(globalData().getGameIndexByName(missions().dailyGame()));
    if (packageGroupOfChain(chain) >= 0) return mission.descriptionStem;
    // Mission 1090 gives 1090 - 1088 = 2, which is "Advanced".
    if (const int group = packageGroupOfMission(mission.id); group >= 0) return std::string(kPackageGroups[group]);
    return gameOfChain(chain).empty() ? "" : mission.titleStem;
}

/// A text takes only those of the two values that it has a marker for, in whichever order its language wants.
std::string missionDetail(const Mission& mission) {
    const bool countsGroup = packageGroupOfChain(ChainType{mission.chain}) >= 0;
    // The five group chains share the text "levels_2_dl" and differ only in the subject filled in.
    // Any other mission has a text of its own under its stem and "_dl".
    const std::string text = localized((countsGroup ? "levels_2" : mission.descriptionStem) + "_dl");
    const std::string subject = subjectKey(mission);
    return core::fillMarkers(text, {mission.target, subject.empty() ? "" : localized(subject)});
}

void createStar(engine::Node& holder, int stars, int filled) {
    // Clears the stars of the last fill, which would otherwise pile up.
    holder.removeAllChildren();
    for (int star = 0; star < stars; ++star) {
        const char* picture = star < filled ? "uiRes7/mission_xinxin2.png" : "uiRes7/mission_xinxin1.png";
        // Places the centre of each star: three stars stand at 25, 75 and 125.
        const float x = kStarPitch * (static_cast<float>(star) + 0.5f);
        holder.addChild(engine::Sprite::create(picture))->setPosition(x, kStarPitch / 2);
    }
}

void setBtType(engine::Node& button, const TaskChainState& chain) {
    // Only a running mission with a target gets the go look. A running one that leads nowhere
    // shows the claim text on an idle plate.
    const bool leadsOn = chain.state == State::Running && chain.mission->goTarget != go_target::kNowhere;
    setTextKey(button.get("str"), leadsOn ? "gonow" : "getcoin_claim");
    if (leadsOn) {
        setThemeColor(button.get("bg"), kGoPlate);
    } else {
        lightClaimPlate(button.get("bg"), chain.state == State::Claimable);
    }
}

void showProgress(engine::Node& progress, const TaskChainState& chain) {
    progress.setVisible(chain.state != State::Finished && chain.chain() != ChainType::DailyGift);
    // The repeating chain shows its surplus, which further claims will use.
    const bool capped = chain.state == State::Claimable && chain.chain() != ChainType::Solves;
    const int target = chain.mission->target;
    // A claimable chain with 12 of 10 reads "10/10", but `Solves` reads "12/10".
    setFixedText(progress.get("pro"), fmt::format("{}/{}", capped ? target : chain.progress, target));
    progress.get<engine::LoadingBar>("LoadingBar").setPercent(static_cast<float>(chain.percent));
}

}  // namespace

engine::Ref<engine::Node> createMissionRow(ChainType chain) {
    const engine::Ref<engine::Node> row = engine::loadLayout("version7.0/mission_item.csb");
    const int number = static_cast<int>(chain);
    row->setName(fmt::format("chain{}", number));
    // Chains 19 to 36 show the icon of their game. The others have a numbered picture, such as
    // "mission_chain8.png" for `Share`.
    if (const std::string_view game = gameOfChain(chain); !game.empty()) {
        row->get("gameIcon").addChild(createGamePicture(game));
    } else {
        row->get("chainIcon").addChild(engine::Sprite::create(fmt::format("uiRes7/mission_chain{}.png", number)));
    }
    return row;
}

void fillMissionRow(engine::Node& row, const TaskChainState& chain) {
    const Mission& mission = *chain.mission;
    setTextKey(row.get("name"), mission.titleStem + "_mt");
    setFixedText(row.get("detial"), missionDetail(mission));
    setFixedText(row.get("coin/num"), std::to_string(mission.reward));
    // `Solves` has no last claim to count towards, so it gets no stars. With a finish count of 3
    // and one claim, the first star is filled and two are empty.
    createStar(row.get("star"), chain.chain() == ChainType::Solves ? 0 : mission.finishCount, chain.claims);
    showProgress(row.get("progress"), chain);
    setBtType(row.get("ok"), chain);
    row.get("bt").setVisible(chain.state != State::Finished);
    row.get("done").setVisible(chain.state == State::Finished);
}

// Shared with the claim-all button of `MissionLayer`, so both kinds of plate look alike.
void lightClaimPlate(engine::Node& plate, bool claimable) {
    setThemeColor(plate, claimable ? kClaimPlate : kIdlePlate);
}

}  // namespace game_ui

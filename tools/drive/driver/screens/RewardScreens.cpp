/*
 * Registers the pictures of coins, daily rewards, gifts and the offer to continue. Where a dialog
 * depends on saved progress, its opener writes that to the store before making it; the gift
 * pictures then go on to tap a box.
 */
#include "core/store/Keys.h"
#include "core/store/UserFileData.h"
#include "drive/driver/screens/Screens.h"
#include "game_ui/rewards/EveryDayCoins.h"
#include "game_ui/rewards/FreeGiftLayer.h"
#include "game_ui/rewards/GetCoinsLayer.h"
#include "game_ui/rewards/HitToVideo.h"
#include "game_ui/rewards/IfContinue.h"
#include "game_ui/rewards/IngameBoxLayer.h"
#include "game_ui/rewards/VideoTip.h"

namespace drive {
namespace {

using namespace game_ui;
using Kind = EveryDayCoins::Kind;

void openDaily(Driver& game, Kind kind, int claimedDays) {
    // Stored before the layer is created and set to its kind, so that both steps see the right
    // day.
    core::store().set(key::kDailyRewardStep, claimedDays);
    game.mainLayer().addChild(EveryDayCoins::create(), 30)->initIndex(kind);
}

void pickBox(Driver& game, Kind kind) {
    // Counts the whole calendar as claimed, so that the gift boxes are what is left to show.
    openDaily(game, kind, rewards::kCalendarDays);
    // The boxes need this long to come in before one can be picked.
    game.wait(4.5f);
    game.tap("g1");
}

void pickFreeGift(Driver& game) {
    openOverHome<FreeGiftLayer>(game);
    game.ready();
    game.tap("g2");
}

void openInGameBox(Driver& game) {
    core::store().set(key::kInGameBoxSteps, 7);
    openOverHome<IngameBoxLayer>(game);
}

void openContinue(Driver& game) {
    core::store().set(key::kLastGame, "FLOW");
    // Three numbers in one string, split by "#", which go with the game stored above.
    core::store().set(key::kLastLevel, "0#0#3");
    openOverHome<IfContinue>(game);
}

const ScreenList kScreens{
    {"rewards-coins", [](Driver&) { GetCoinsLayer::show(1440); }},
    {"rewards-calendar", [](Driver& game) { openDaily(game, Kind::Calendar, 2); }, 2},
    {"rewards-gift-boxes", [](Driver& game) { openDaily(game, Kind::DailyGift, rewards::kCalendarDays); }},
    {"rewards-gift-coins", [](Driver& game) { pickBox(game, Kind::FreeGift); }},
    {"rewards-gift-discount", [](Driver& game) { pickBox(game, Kind::DailyGift); }},
    {"rewards-free-gift", pickFreeGift},
    {"rewards-in-game-box", openInGameBox},
    {"rewards-hint-video", openOverHome<HitToVideo>},
    {"rewards-video-tip", openOverHome<VideoTip>},
    {"rewards-continue", openContinue},
};

}  // namespace
}  // namespace drive

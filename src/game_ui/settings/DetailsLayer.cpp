/*
 * Builds an overlay with two sections: a row of medal counts for each game, then a row of passed
 * levels for each game, headed by a total. Both loops take a fresh row from addGameRow and hand it
 * to showMedals or showLevels, and stackRows places the collected rows once the last one is in.
 * The figures are read while the page is built and not refreshed afterwards.
 */
#include "game_ui/settings/DetailsLayer.h"

#include <fmt/core.h>

#include "core/state/Messages.h"
#include "core/state/UIGlobalData.h"
#include "engine/animation/Skeleton.h"
#include "engine/widgets/LoadingBar.h"
#include "game_ui/common/Dressing.h"
#include "game_ui/settings/Rows.h"

namespace game_ui {
namespace {

using engine::Node;

constexpr char kMedalRow[] = "beta3/details_item_2.csb";
constexpr char kLevelRow[] = "beta3/details_item_3.csb";
constexpr float kIconScale = 0.3f;

// The game's title is the text key of the row, while its name serves as both the node's name and
// the icon's skin.
Node& addGameRow(Rows& rows, const char* layout, const GameInfo& game) {
    Node& row = rows.add(layout, game.title);
    row.setName(game.name);
    engine::Skeleton& icon = *row.get("icon").addChild(engine::Skeleton::create("animation/game.skel", kIconScale));
    icon.setSkin(game.name);
    icon.play("static");
    return row;
}

// The layout counts its medal nodes from one, so mode 0 fills medalNum1 and xb_medal1. A mode
// without packages hides both nodes instead of showing "0 / 0".
void showMedals(Node& row, int index, const GameInfo& game) {
    for (const int mode : {kClassicMode, kExtensionMode}) {
        const int packages = game.packagesIn(mode);
        Node& count = row.get(fmt::format("medalNum{}", mode + 1));
        setFixedText(count, fmt::format("{} / {}", globalData().getOneModelMedal(index, mode), packages));
        count.setVisible(packages > 0);
        row.get(fmt::format("xb_medal{}", mode + 1)).setVisible(packages > 0);
    }
}

void showLevels(Node& row, int passed, int total) {
    setFixedText(row.get("num"), fmt::format("{}/{}", passed, total));
    // The comparison also catches a total of 0, which gives a full bar and avoids the division.
    // Multiplying by 100.f first keeps the fraction: 30 of 120 gives 25.
    row.get<engine::LoadingBar>("LoadingBar").setPercent(passed >= total ? 100 : 100.f * passed / total);
}

}  // namespace

bool DetailsLayer::init() {
    buildPage({.layout = "gameUI/details_layer.csb", .layer = "DetailsLayer"});
    showAsOverlay();
    clickOnBack(msg::kDetailBack);
    const UIGlobalData& global = globalData();

    Rows rows;
    rows.addSection("details_medal");
    for (int i = 0; i < global.gameCount(); ++i) {
        showMedals(addGameRow(rows, kMedalRow, *global.gameInfo(i)), i, *global.gameInfo(i));
    }

    rows.addSection("details_level");
    Node& total = rows.add(kLevelRow, "tj_total");
    total.setName("total");
    total.get("allGames").setVisible(true);
    showLevels(total, global.getAllPassLevel(), core::GameList::getLevelCount());
    for (int i = 0; i < global.gameCount(); ++i) {
        const GameInfo& game = *global.gameInfo(i);
        showLevels(addGameRow(rows, kLevelRow, game), global.getOneGamePassLevel(i), game.levels());
    }
    stackRows(rows.nodes(), Rows::kPitch);
    return true;
}

}  // namespace game_ui

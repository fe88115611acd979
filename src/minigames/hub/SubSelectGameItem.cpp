/*
 * Builds one tile from a layout part and fills it by the mini game's index and name. The
 * constructor runs createThemeSpine, refresh and setSkin once; the hub calls them again when the
 * language, the score or the theme may have changed, so each replaces what it made before. The
 * icon's animation depends on m_lastPlayed and m_standbyIndex, which playIcon joins into one name.
 */
#include "minigames/hub/SubSelectGameItem.h"

#include <fmt/core.h>

#include "core/state/UIGlobalData.h"
#include "core/store/UserFileData.h"
#include "engine/animation/Skeleton.h"
#include "engine/graphics/Sprite.h"
#include "engine/widgets/Widget.h"
#include "game_ui/common/Dressing.h"
#include "game_ui/common/LanguageSkins.h"
#include "game_ui/selection/LayoutPart.h"
#include "game_ui/selection/rules/TileLooks.h"
#include "minigames/base/HubState.h"
#include "minigames/base/MiniGames.h"

namespace game_ui {
namespace {

constexpr LanguageSkins kIconFiles{"en", "ja", "it", "fr", "es", "pt", "cn", "hk", "de", "ko", "ru"};
constexpr int kFigureOpacity = 51;
/// The faint figures of a tile, by its index: x, y, scale in percent and rotation.
constexpr selection::Decoration kFigures[][3] = {
    {{{551, 364}, 63, 20}, {{331, 178}, 73, -45}},
    {{{277, 186}, 73, -30}, {{677, 114}, 43, 30}, {{791, 300}, 100, -10}},
    {{{551, 364}, 63, 20}, {{331, 178}, 73, -45}},
};
// Each row of kFigures has room for three figures and the unlisted ones are zeroed, so setSkin
// stops at the tile's own count: 2 for tile 0, 3 for tile 1.
constexpr int kFigureCounts[] = {2, 3, 2};

}  // namespace

SubSelectGameItem::SubSelectGameItem(int index, int figure)
    : m_index(index),
      m_name(minigames::hub().m_gameNames[index]),
      m_figureIndex(figure),
      m_root(selection::loadPart("subUI/SubSelectGameItem.csb")) {
    m_root->setName(m_name);
    m_root->setTag(index);
    m_root->get<engine::Sprite>("bg").setPicture(fmt::format("subRes/sub_main_bg_{}.png", index));
    setTextKey(m_root->get("title/1"), m_name);
    engine::Skeleton& star = *m_root->get("xing").addChild(engine::Skeleton::create("subPlist/subxing/xing.skel"));
    // Neighbouring stars twinkle out of step: indices 0, 1 and 2 run at speeds 1, 0.8 and 0.6, and
    // index 3 starts over at 1.
    star.setTimeScale(1 - 0.2f * static_cast<float>(index % 3));
    star.play("animation", true);
    createThemeSpine();
    refresh();
    setSkin();
}

void SubSelectGameItem::refresh() {
    // A name that belongs to no mini game shows a score of 0.
    const minigames::MiniGame* game = minigames::miniGameNamed(m_name);
    setFixedText(m_root->get("over_cup/score"), std::to_string(game ? core::store().get(game->best) : 0));
}

void SubSelectGameItem::setLastPlay(bool lastPlayed) {
    // Plays only on a change, so an icon whose mark stays the same is not thrown back to the start
    // of its animation.
    if (std::exchange(m_lastPlayed, lastPlayed) != lastPlayed) playIcon();
}

void SubSelectGameItem::createThemeSpine() {
    m_standbyIndex = selection::nextStandby();

    engine::Node& holder = m_root->get("icon");
    holder.removeAllChildren();
    m_iconSpine = holder.addChild(
        engine::Skeleton::create(fmt::format("subPlist/submainicon/theme_{}.skel", languageSkin(kIconFiles)), 1.1f));
    m_iconSpine->setSkin(m_name);
    playIcon();
}

// Variant 2 plays "standby2", or "standby_played2" on the tile of the game played last.
void SubSelectGameItem::playIcon() {
    m_iconSpine->play(fmt::format("standby{}{}", m_lastPlayed ? "_played" : "", m_standbyIndex), true);
}

void SubSelectGameItem::setSkin() {
    const Theme theme = globalData().theme();
    engine::Node& snow = m_root->get("skin");
    snow.removeAllChildren();
    if (theme == Theme::Christmas) {
        snow.addChild(engine::Sprite::create(fmt::format("theme/sd/zy_sd_Snow{}.png", m_figureIndex)));
    }

    engine::Node& figures = m_root->get("star");
    figures.removeAllChildren();
    // The old figures are gone by now, so a tile that leaves here has none: that holds for the
    // Wood theme and for tiles from index 3 on, which have no row in kFigures.
    if (theme == Theme::Wood || m_index >= std::ssize(kFigures)) return;
    const std::string picture = fmt::format(
        "{}{}.png", theme == Theme::Spring ? "theme/spring/zy_spring_figure" : "uiResBeta2/zy_figure", m_figureIndex);
    for (int i = 0; i < kFigureCounts[m_index]; ++i) {
        const selection::Decoration& decoration = kFigures[m_index][i];
        engine::Sprite* figure = figures.addChild(engine::Sprite::create(picture));
        figure->setPosition(decoration.position);
        figure->setScale(decoration.scalePercent / 100);
        figure->setRotation(decoration.degrees);
        figure->setOpacity(kFigureOpacity);
    }
}

}  // namespace game_ui

/*
 * Builds a game's tile from its layout and keeps it in step with progress, locks, language and
 * theme. The icon's animation follows from three flags, locked, last played and moving. The
 * setters change a flag and leave the choice to playIcon(). A language change replaces the icon,
 * while a theme change replaces the snow and the figures around it.
 */
#include "game_ui/selection/SelectGameItem.h"

#include <fmt/core.h>

#include "core/state/UIGlobalData.h"
#include "engine/animation/Skeleton.h"
#include "engine/graphics/Sprite.h"
#include "engine/widgets/Button.h"
#include "game_ui/common/Dressing.h"
#include "game_ui/common/LanguageSkins.h"
#include "game_ui/progression/rules/Locks.h"
#include "game_ui/progression/rules/Playable.h"
#include "game_ui/selection/LayoutPart.h"
#include "game_ui/selection/Packages.h"
#include "game_ui/selection/rules/TileLooks.h"

namespace game_ui {
namespace {

namespace act = engine::act;

constexpr LanguageSkins kIconFiles{"en", "ja", "it", "fr", "es", "pt", "cn", "hk", "de", "ko", "ru"};
constexpr const char* kMedalGroups[kModeCount] = {"medal_1", "medal_2"};
constexpr ThemeColor kTileVeil{43};
constexpr float kMedalScale = 0.198f;
constexpr float kCountPulseSeconds = 0.3f;
constexpr int kFigureOpacity = 51;

/// A game that has no puzzle yet says so in the place of its counts.
void showComingSoon(engine::Node& tile) {
    for (const char* group : kMedalGroups) tile.get(group).setVisible(false);
    tile.get("passlevel").setVisible(false);
    tile.get("soon").setVisible(true);
}

}  // namespace

SelectGameItem::SelectGameItem(int game, int figure, bool twoColumns)
    : m_game(game),
      m_name(globalData().gameName(game)),
      m_figure(figure),
      m_twoColumns(twoColumns),
      m_root(selection::loadPart(twoColumns ? "beta2/selectGameItem_2column.csb" : "beta2/selectGameItem.csb")) {
    m_root->setName(m_name);
    m_root->setTag(game);
    m_root->get("bg").setColor(selection::tileColor(game));
    setTextKey(m_root->get("title/1"), globalData().gameTitle(game));
    // The mark is part of the layout and shows unless it is hidden here.
    if (!core::NewContent::checkUpdateConfigGameIfNew(m_name)) hideNewMark();
    // The lock comes before the icon, because createThemeSpine() ends in playIcon(), which reads
    // `m_locked`.
    ifLockItem();
    createThemeSpine();
    showMedals();
    upDateInfo();
    setSkin();
    // This comes last, since showMedals() makes the medal groups visible again.
    if (!isPlayable(m_name)) showComingSoon(*m_root);
}

void SelectGameItem::upDateInfo() {
    const UIGlobalData& global = globalData();
    setFixedText(m_root->get("passlevel/num"),
                 selection::progressText(global.getOneGamePassLevel(m_game), global.gameInfo(m_game)->levels()));
}

void SelectGameItem::getMedal(int mode) {
    engine::Node& group = m_root->get(kMedalGroups[mode]);
    selection::playMedal(group.get("medal"), mode, "sy_medal", kMedalScale);
    // The number changes at the peak of the pulse: 0.3 seconds up to 1.5 times the size, the new
    // count, then 0.3 seconds back.
    group.get("medalNum")
        .run(act::sequence({act::scaleTo(kCountPulseSeconds, 1.5f), act::call([this, mode] { showMedalCount(mode); }),
                            act::scaleTo(kCountPulseSeconds, 1)}));
}

void SelectGameItem::setLastPlay(bool lastPlayed) {
    // An unchanged value does nothing, so repeated calls do not restart the animation.
    if (std::exchange(m_lastPlayed, lastPlayed) != lastPlayed) playIcon();
}

void SelectGameItem::setMoving(bool moving) {
    if (std::exchange(m_moving, moving) != moving) playIcon();
}

void SelectGameItem::unlockItem() {
    selection::fadeAway(m_root->get("lock"));
    // Both flags go, so playIcon() falls back to the plain standby animation.
    m_locked = m_lastPlayed = false;
    playIcon();
    core::NewContent::setUpdateNew(m_name, false);
    hideNewMark();
}

void SelectGameItem::hideNewMark() {
    m_root->get("zy_updatenew").setVisible(false);
}

void SelectGameItem::createThemeSpine() {
    m_standby = selection::nextStandby();

    engine::Node& holder = m_root->get("icon");
    // `m_icon` points at a child of this node, so it must be set anew before anything plays it.
    holder.removeAllChildren();
    const engine::Ref<engine::Skeleton> icon =
        engine::Skeleton::create(fmt::format("animation/theme_{}.skel", languageSkin(kIconFiles)));
    m_icon = holder.addChild(icon);
    // One skeleton file per language serves all the games, and the skin named after the game picks
    // the right icon.
    m_icon->setSkin(m_name);
    playIcon();
}

void SelectGameItem::setSkin() {
    const Theme theme = globalData().theme();
    engine::Node& veil = m_root->get("mask");
    veil.setOpacity(Themes::getThemeColor_a(kTileVeil));
    // A theme whose veil is fully transparent gets no veil node to draw.
    veil.setVisible(veil.opacity() > 0);

    engine::Node& snow = m_root->get("skin");
    // The old picture goes before the theme is checked, so leaving Christmas also clears the snow.
    snow.removeAllChildren();
    if (theme == Theme::Christmas)
        snow.addChild(engine::Sprite::create(fmt::format("theme/sd/zy_sd_Snow{}.png", m_figure)));

    engine::Node& figures = m_root->get("star");
    // Cleared ahead of the return below, or a change to Wood would keep the former theme's
    // figures.
    figures.removeAllChildren();
    if (theme == Theme::Wood) return;
    // Figure 3 gives "theme/spring/zy_spring_figure3.png" in Spring and
    // "uiResBeta2/zy_figure3.png" in the other themes that get here.
    const std::string picture = fmt::format(
        "{}{}.png", theme == Theme::Spring ? "theme/spring/zy_spring_figure" : "uiResBeta2/zy_figure", m_figure);
    for (const selection::Decoration& decoration : selection::tileDecorations(m_game, m_twoColumns)) {
        // Beyond the edge of a narrow tile it would lie on the neighbour.
        if (!m_root->localBounds().contains(decoration.position)) continue;
        engine::Sprite* figure = figures.addChild(engine::Sprite::create(picture));
        figure->setPosition(decoration.position);
        figure->setScale(decoration.scalePercent / 100);
        figure->setRotation(decoration.degrees);
        figure->setOpacity(kFigureOpacity);
    }
}

// To be run once per tile. With one mode the classic group moves halfway to the extension's place,
// say from x 100 towards 200 to 150, and a second run would take it on to 175.
void SelectGameItem::showMedals() {
    const GameInfo& info = *globalData().gameInfo(m_game);
    for (int mode = 0; mode < kModeCount; ++mode) {
        engine::Node& group = m_root->get(kMedalGroups[mode]);
        group.setVisible(mode < info.modes());
        setFixedText(group.get("medalNumAll"), fmt::format(" / {}", info.packagesIn(mode)));
        showMedalCount(mode);
    }
    if (info.modes() > 1) return;
    engine::Node& only = m_root->get(kMedalGroups[kClassicMode]);
    only.setPosition((only.position() + m_root->get(kMedalGroups[kExtensionMode]).position()) / 2.f);
}

void SelectGameItem::showMedalCount(int mode) {
    setFixedText(m_root->get(kMedalGroups[mode]).get("medalNum"),
                 std::to_string(globalData().getOneModelMedal(m_game, mode)));
}

void SelectGameItem::ifLockItem() {
    // A game counts as locked when the first package of its first mode is.
    m_locked = locks().isGameLocked(m_game, 0, 0);
    if (!m_locked) return;
    m_root->get("lock").addChild(
        selection::loadPart(m_twoColumns ? "beta3/lockItem_2column.csb" : "beta3/lockItem.csb", "lock"));
}

void SelectGameItem::playIcon() {
    if (!m_moving) return m_icon->stop();
    // Last played wins over locked. With `m_standby` 2 the names are "standby_played2",
    // "standby_unlocked2" for a locked game, and "standby2" otherwise.
    m_icon->play(fmt::format("standby{}{}", m_lastPlayed ? "_played" : m_locked ? "_unlocked" : "", m_standby), true);
}

}  // namespace game_ui

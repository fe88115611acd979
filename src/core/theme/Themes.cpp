/*
 * Turns the theme index into what the player sees: table files, sprite sheets, colours and title
 * decorations. After setThemeIndex, LoadMapSkinDef has to run, because it swaps the sheets and
 * refills the shared skin and colour rows. The colour lookups are static and read those shared
 * rows, not the index. Until the load they therefore answer for the theme loaded before, while
 * setTitleSkin already picks its decoration by the new index.
 */
#include "core/theme/Themes.h"

#include <cstdint>

#include "core/data/ConfigTables.h"
#include "core/text/PlainTable.h"
#include "core/theme/SkinParam.h"
#include "core/util/CommUtils.h"
#include "engine/animation/NodeBuilder.h"
#include "engine/animation/Skeleton.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteFrameCache.h"

namespace game_ui {
namespace {

// The two table files of one theme. The entries of kTables stand in the order of the Theme
// enumerators, because a theme's number is used as the index.
struct ThemeTables {
    const char* colors;
    const char* skins;
};

/// By theme index.
constexpr ThemeTables kTables[kThemeCount] = {
    {"data/SkinDef.csv", "skin/ingameskin_normal.csv"},          {"data/SkinSD2.csv", "skin/ingameskin_christmas.csv"},
    {"data/SkinDark.csv", "skin/ingameskin_black.csv"},          {"data/SkinQT.csv", "skin/ingameskin_autumn.csv"},
    {"data/SkinSpring.csv", "skin/ingameskin_spring.csv"},       {"data/SkinSummer.csv", "skin/ingameskin_summer.csv"},
    {"data/SkinHalloween.csv", "skin/ingameskin_halloween.csv"}, {"data/SkinWood.csv", "skin/ingameskin_woody.csv"},
};

struct ThemeSheet {
    Theme theme;
    const char* file;
};

// Searched by theme rather than indexed, since a theme may have several sheets, as Wood has, or
// none, as Normal has.
constexpr ThemeSheet kSheets[] = {
    {Theme::Christmas, "plist/theme_sd.plist"},  {Theme::Autumn, "plist/theme_qt.plist"},
    {Theme::Spring, "plist/theme_spring.plist"}, {Theme::Halloween, "plist/theme_halloween.plist"},
    {Theme::Wood, "plist/theme_wood.plist"},     {Theme::Wood, "plist/theme_wood2.plist"},
    {Theme::Wood, "plist/theme_wood3.plist"},    {Theme::Wood, "plist/theme_wood4.plist"},
    {Theme::Dark, "plist/theme_night.plist"},    {Theme::Summer, "plist/theme_summer.plist"},
};

/// What a theme hangs on a popup's title: a picture, or a skeleton with the animation that it loops.
struct TitleDecoration {
    Theme theme;
    float y;
    const char* file;
    // Null marks a picture; createDecoration decides by this alone.
    const char* animation = nullptr;
    // Applies to skeletons only; a picture is created without it.
    float scale = 1;
    bool holidayOnly = false;
};

// Matching entries are added in this order, so on a holiday Christmas gets its picture first and
// then the skeleton. Normal and Dark have no entry, which leaves their holder empty.
constexpr TitleDecoration kDecorations[] = {
    {Theme::Christmas, -7, "theme/sd/js_sd_windows.png"},
    {Theme::Christmas, -120, "animation/christmas/Christmas1.skel", "animation", 1.11F, true},
    {Theme::Autumn, -7, "theme/qt/js_qt_windows.png"},
    {Theme::Spring, 20, "animation/skin/zy_spring_banner.skel", "standby"},
    {Theme::Summer, -12, "animation/skin/js_summer_banner.skel", "js_summer_banner"},
    {Theme::Halloween, -12, "animation/skin/Halloween_js.skel", "animation3"},
    {Theme::Wood, -45, "theme/woody/titlbg.png"},
};

engine::Ref<engine::Node> createDecoration(const TitleDecoration& decoration) {
    if (!decoration.animation) return engine::Sprite::create(decoration.file);
    auto skeleton = engine::Skeleton::create(decoration.file, decoration.scale);
    skeleton->play(decoration.animation, true);
    return skeleton;
}

void decorate(engine::Node& holder, Theme theme, bool holiday) {
    // Emptied first, so that styling the same popup again replaces the decoration instead of
    // adding a second one.
    holder.removeAllChildren();
    for (const TitleDecoration& decoration : kDecorations) {
        if (decoration.theme != theme || (decoration.holidayOnly && !holiday)) continue;
        holder.addChild(createDecoration(decoration))->setPositionY(decoration.y);
    }
}

}  // namespace

Theme Themes::theme() const {
    // The range check keeps the cast value usable as an index into kTables: both -1 and 8 give
    // Normal.
    return m_themeIndex >= 0 && m_themeIndex < kThemeCount ? static_cast<Theme>(m_themeIndex) : Theme::Normal;
}

void Themes::LoadMapSkinDef() {
    loadSkinPlist();
    createInGameSkinParam();
    loadSkinColors(kTables[static_cast<int>(theme())].colors);
}

// Works in two passes, so the sheets of all other themes are removed before the first one of the
// current theme is added. For Normal the second pass finds nothing to add.
void Themes::loadSkinPlist() {
    for (const ThemeSheet& sheet : kSheets) {
        if (sheet.theme != theme()) engine::spriteFrames().removeSheet(sheet.file);
    }
    for (const ThemeSheet& sheet : kSheets) {
        if (sheet.theme == theme()) engine::spriteFrames().addSheet(sheet.file);
    }
}

void Themes::createInGameSkinParam() {
    constexpr std::size_t kColumns = 8;
    // This split drops empty pieces, so every column of a skin row needs some text:
    // "1,a,,0,0,0,0,x" yields seven cells and is skipped as too short.
    const auto split = [](std::string_view line) { return CommUtils::split(line, ","); };
    // The callback only appends, so the previous theme's rows have to go first. If the file cannot
    // be read, the list stays empty.
    g_vectorSkinParam.clear();
    core::readPlainTable(kTables[static_cast<int>(theme())].skins, kColumns, split, [](const core::Cells& row) {
        // Reading up to row[7] stays in bounds because readPlainTable passes on only rows with at
        // least kColumns cells. A cell without a number counts as 0.
        const auto number = [&row](int column) { return CommUtils::stringToInt(row[column]); };
        g_vectorSkinParam.push_back({row[0], row[1], row[2], number(3), number(4), number(5), number(6), row[7]});
    });
}

Color Themes::getThemeColor(ThemeColor id) {
    const SkinDef* row = findRow(g_mapSkinDef, static_cast<int>(id));
    if (!row) return Color::white();
    return {static_cast<std::uint8_t>(row->red), static_cast<std::uint8_t>(row->green),
            static_cast<std::uint8_t>(row->blue)};
}

int Themes::getThemeColor_a(ThemeColor id) {
    const SkinDef* row = findRow(g_mapSkinDef, static_cast<int>(id));
    // Falls back to the alpha of white, in step with the colour that getThemeColor returns for the
    // same missing id.
    return row ? row->alpha : Color::white().a;
}

// The title bar is coloured even when it has no parent; the other parts are looked up by name
// among the parent's children.
void Themes::setTitleSkin(engine::Node* title, bool holiday) const {
    if (!title) return;
    title->setColor(getThemeColor(ThemeColor::TitleBar));
    const engine::Node* board = title->parent();
    if (!board) return;
    if (engine::Node* holder = board->child("titileSkinRoot")) decorate(*holder, theme(), holiday);
    for (const char* name : {"mid", "board_bottom"}) {
        if (engine::Node* part = board->child(name)) engine::paint(*part, getThemeColor(ThemeColor::PopupBody));
    }
}

}  // namespace game_ui

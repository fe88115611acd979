/*
 * Walks the languages, themes and sound tables in full and asks the shared state and the asset
 * lookup whether something stands behind each entry. The fixture opens a temporary folder for
 * writing, each test then drives globalData() or the file layer, and the destructor purges the
 * stored data and demands an empty problem log. A load that only logs a complaint therefore fails
 * its test as well.
 */
#include <gmock/gmock.h>

#include "base/TempFolder.h"
#include "core/data/ConfigTables.h"
#include "core/sound/SoundFiles.h"
#include "core/state/UIGlobalData.h"
#include "core/store/UserFileData.h"
#include "engine/files/Files.h"
#include "engine/scene/Node.h"
#include "support/LogCapture.h"

namespace game_ui {
namespace {

/// Whether the assets that the game ships with hold what the shared state asks for.
class SharedContent : public testing::Test {
protected:
    SharedContent() { EXPECT_TRUE(engine::files::openWritableFolder(m_folder.path())); }
    ~SharedContent() override {
        // Done in the body, while m_folder still exists: the members are destroyed after it.
        UserFileData::purgeInstance();
        EXPECT_THAT(m_log.problems(), testing::IsEmpty());
    }

    TempFolder m_folder;
    LogCapture m_log;
};

TEST_F(SharedContent, EveryLanguageNamesEveryGame) {
    for (int language = 1; language <= kLanguageCount; ++language) {
        globalData().setLanguage(language);
        for (const GameInfo& game : allGames()) EXPECT_NE(localized(game.title), "") << game.title << ' ' << language;
    }
}

TEST_F(SharedContent, EveryThemeLoadsAndDressesATitle) {
    const auto board = engine::Node::create();
    engine::Node* title = board->addChild(engine::Node::create());
    // Decorations go into a sibling found by this exact spelling; without it the title only gets
    // its colour.
    board->addChild(engine::Node::create())->setName("titileSkinRoot");
    for (int theme = 0; theme < kThemeCount; ++theme) {
        globalData().setThemeIndex(theme);
        globalData().LoadMapSkinDef();
        globalData().setTitleSkin(title, true);
        for (const ThemeColor id : {ThemeColor::Background, ThemeColor::TitleBar, ThemeColor::NoAdsBar,
                                    ThemeColor::NoAdsText, ThemeColor::PopupBody}) {
            EXPECT_TRUE(g_mapSkinDef.contains(static_cast<int>(id))) << static_cast<int>(id) << ' ' << theme;
        }
    }
}

TEST_F(SharedContent, EverySoundHasItsFile) {
    for (const SoundFiles* table : {&my_soundsEffect, &my_soundsBg}) {
        for (const auto& [id, file] : *table) EXPECT_TRUE(engine::files::hasAsset(file)) << file;
    }
}

}  // namespace
}  // namespace game_ui

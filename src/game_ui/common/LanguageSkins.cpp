/*
 * Picks a skin by the language's distance from English, which takes entry 0.
 */
#include "game_ui/common/LanguageSkins.h"

#include "core/state/UIGlobalData.h"

namespace game_ui {

std::string_view languageSkin(const LanguageSkins& skins) {
    return skins[static_cast<int>(globalData().language()) - static_cast<int>(Language::English)];
}

}  // namespace game_ui

#pragma once

#include <array>
#include <string_view>

#include "core/text/Language.h"

namespace game_ui {

/// The names of an animation's skins, in the order of `Language`.
using LanguageSkins = std::array<std::string_view, kLanguageCount>;

/// The skins of the offer boxes and the shop's animated items.
inline constexpr LanguageSkins kOfferSkins{"en", "JP", "IT", "FR", "es", "PT", "cn1", "cn2", "de", "ko", "ru"};

/// The skin for the player's language: `box.setSkin(languageSkin())`.
std::string_view languageSkin(const LanguageSkins& skins = kOfferSkins);

}  // namespace game_ui

/*
 * Maps a mini game's name to the layer that plays it, handing each out as the common base the host
 * knows.
 */
#include "minigames/base/catalogue/Catalogue.h"

#include <utility>

#include "minigames/base/MiniGames.h"
#include "minigames/blocks/Game1010Layer.h"
#include "minigames/slices/SlicesGameLayer.h"

namespace minigames {

engine::Ref<SubGameBase> createSubGame(std::string_view name) {
    using Maker = engine::Ref<SubGameBase> (*)();
    // A game is built when its entry matches, not when the table is. A new game in `kMiniGames`
    // needs an entry here too, or its name gives null.
    static const std::pair<std::string_view, Maker> kMakers[] = {
        {k1010, [] { return engine::Ref<SubGameBase>(engine::make<blocks::Game1010Layer>()); }},
        {k1010Color, [] { return engine::Ref<SubGameBase>(engine::make<blocks::Game1010ColorLayer>()); }},
        {kSlices, [] { return engine::Ref<SubGameBase>(engine::make<slices::SlicesGameLayer>()); }},
    };
    for (const auto& [known, make] : kMakers) {
        if (known == name) return make();
    }
    return nullptr;
}

}  // namespace minigames

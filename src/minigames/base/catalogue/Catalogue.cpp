#include "minigames/base/catalogue/Catalogue.h"

#include <functional>
#include <utility>

#include "minigames/base/MiniGames.h"

namespace minigames {

engine::Ref<SubGameBase> createSubGame(std::string_view name) {
    using Maker = engine::Ref<SubGameBase> (*)();
    static const std::pair<std::string_view, Maker> kMakers[] = {
        {"", nullptr},
    };
    for (const auto& [known, make] : kMakers) {
        if (make && known == name) return make();
    }
    return nullptr;
}

}  // namespace minigames

/*
 * Connects the three box buttons to one stored pick callback and plays their animations together
 * or singly. attach must come first, since the other methods use the nodes it finds.
 */
#include "game_ui/rewards/GiftBoxes.h"

#include <string>
#include <utility>

#include "core/sound/SoundManager.h"
#include "engine/animation/Skeleton.h"
#include "engine/widgets/Widget.h"

namespace game_ui {

void GiftBoxes::attach(engine::Node& root) {
    for (int box = 0; box < rewards::kGiftBoxCount; ++box) {
        auto& button = root.get<engine::Widget>("g" + std::to_string(box + 1));
        m_groups[box] = &button;
        // The handler keeps this, so the object must not move or go away while the buttons can be
        // tapped.
        button.onTap([this, box] {
            // Emptied before it runs, so a second tap does nothing and the callback may itself
            // allow a new pick.
            if (const auto picked = std::exchange(m_picked, nullptr)) picked(box);
        });
    }
}

engine::Skeleton& GiftBoxes::present(int box) const {
    return group(box).get<engine::Skeleton>("present");
}

void GiftBoxes::playAll(std::string_view animation, bool loop) const {
    for (int box = 0; box < rewards::kGiftBoxCount; ++box) present(box).play(animation, loop);
}

void GiftBoxes::open(int box) const {
    core::play(Sfx::GiftBox);
    present(box).play("open");
    present(box).queue("openstatic", true);
}

}  // namespace game_ui

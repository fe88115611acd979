#pragma once

#include <optional>
#include <span>

#include "engine/graphics/Sprite.h"

namespace flow {

/// The tint under a path in one cell. It fades in and out.
class FloorTile {
public:
    explicit FloorTile(engine::Sprite& sprite);

    /// Shows a colour after a delay, or none. It lies on `cell`, from which it stands out in every theme.
    void show(std::optional<Color> color, float delay, Color cell);

private:
    engine::Sprite* m_sprite;
    int m_opacity;
    std::optional<Color> m_color;
    int m_shownOpacity = 0;
};

/// One of a pair of dots. Its sprites lie in different layers of the board, which owns them.
class FlowItem {
public:
    enum class State { Free, Held, Joined, Hinted };

    struct Sprites {
        engine::Sprite* rim;  ///< Behind it, where it would be lost on a dark board.
        engine::Sprite* dot;
        engine::Sprite* centre;  ///< Lights up when the pair is joined.
        engine::Sprite* star;    ///< Marks a hint.
    };

    FlowItem(Sprites sprites, Color color);

    /// Pops onto the board after a delay.
    void appear(float delay);

    /// Eases into the look of a state, unless it has it.
    void show(State state);

    /// Rims the dot where it would be lost on one of its grounds.
    void refreshSkin(std::span<const Color> grounds);

private:
    Sprites m_sprites;
    Color m_color;
    State m_state = State::Free;
};

}  // namespace flow

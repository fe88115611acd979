#pragma once

#include "base/Random.h"
#include "engine/graphics/ParticleRecipe.h"
#include "engine/graphics/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace engine {

/// A recipe that would send for ever sends for this long, so that a screen left alone comes to rest once the last
/// particles have lived their lives. Restarted, it sends again.
inline constexpr float kEndlessSendingSeconds = 4;

/// Sends out particles from its position while it is in the scene. They live in its own space, so they move and scale
/// with it.
class Particles : public Node {
public:
    Particles();
    /// A missing or damaged file is logged and gives an emitter that sends out nothing, never null.
    static Ref<Particles> create(const std::string& file);

    /// Starts sending by this recipe.
    void setRecipe(ParticleRecipe recipe);
    /// Drops the living particles and starts again.
    void restart();
    /// Sends out no more; those alive live on.
    void stop() { m_sending = false; }
    /// Has the node remove itself when its last particle has died.
    void setRemovesWhenDone(bool removes) { m_removesWhenDone = removes; }

    int count() const { return static_cast<int>(m_particles.size()); }
    bool isDone() const { return !m_sending && m_particles.empty(); }

    void draw(Renderer& renderer, const Affine& world) override;

protected:
    void update(float seconds) override;

private:
    struct Particle {
        Vec2 position{};
        Vec2 velocity{};
        float age = 0;
        float life = 0;
        float scale = 1;
        float rotation = 0;
        float spin = 0;
        /// Where in its sway and flutter it starts, in turns.
        float phase = 0;
        Color color;
        int picture = 0;
    };

    void advance(float seconds);
    void send(float seconds);
    Particle spawn();
    float vary(Vec2 valueAndSpread);
    float opacityAt(float progress) const;

    ParticleRecipe m_recipe;
    std::vector<SpriteFrame> m_pictures;
    std::vector<Particle> m_particles;
    /// Its own generator, so that decoration never shifts the game's random choices.
    Random m_random;
    float m_elapsed = 0;
    float m_due = 0;
    bool m_sending = false;
    bool m_removesWhenDone = false;
};

}  // namespace engine

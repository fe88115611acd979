/*
 * Simulates a swarm of pictures from a recipe and paints them. While the node is updated,
 * advance() ages and moves the living, erases the dead and then lets send() spawn new ones up to
 * the recipe's limit. What changes with age alone, such as sway, flutter, size and fading, is not
 * stored but worked out in draw(). When sending has ended and the last particle has died, the node
 * turns its updates off, and restart() turns them on again.
 */
#include "engine/graphics/Particles.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/trigonometric.hpp>

#include "base/Log.h"
#include "engine/files/Files.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/SpriteFrameCache.h"

namespace engine {
namespace {

constexpr float kFullTurn = 2 * std::numbers::pi_v<float>;
// Also the shortest life that spawn() gives, so that draw() never divides an age by zero.
constexpr float kPrewarmStep = 0.1f;

// Counts up from 1, so emitters differ from one another, yet the same order of creation repeats
// the same swarms.
std::uint32_t nextSeed() {
    static std::uint32_t seed = 0;
    return ++seed;
}

}  // namespace

Particles::Particles() : m_random(nextSeed()) {}

Ref<Particles> Particles::create(const std::string& file) {
    Ref<Particles> particles = make<Particles>();
    const Result<std::string> text = files::readAsset(file);
    const Result<ParticleRecipe> recipe = text ? ParticleRecipe::parse(*text) : text.failure();
    if (recipe) {
        particles->setRecipe(*recipe);
    } else {
        Log::error("cannot load the particles {}: {}", file, recipe.error());
    }
    return particles;
}

void Particles::setRecipe(ParticleRecipe recipe) {
    m_recipe = std::move(recipe);
    m_pictures.clear();
    for (const std::string& name : m_recipe.pictures) {
        // Names without a frame are left out. This must come before restart(), which sends only if
        // a picture was found and may spawn at once.
        if (SpriteFrame frame = spriteFrames().get(name)) m_pictures.push_back(std::move(frame));
    }
    restart();
}

void Particles::restart() {
    m_particles.clear();
    m_elapsed = m_due = 0;
    m_sending = !m_pictures.empty();
    // Whole steps, so the time is rounded up: a prewarm of 0.25 runs three steps, 0.3 seconds.
    for (int step = 0; step * kPrewarmStep < m_recipe.prewarm; ++step) advance(kPrewarmStep);
    setUpdating(true);
    markChanged();
}

void Particles::update(float seconds) {
    // Looked at before the step too, so that the frame in which the last particle dies is still
    // repainted without it.
    const bool hadParticles = !m_particles.empty();
    advance(seconds);
    if (hadParticles || !m_particles.empty()) markChanged();
    if (!isDone()) return;
    setUpdating(false);
    // Comes last, as the parent may hold the last reference to this node.
    if (m_removesWhenDone) removeFromParent();
}

void Particles::advance(float seconds) {
    // An exponential keeps the loss of speed independent of the frame rate: two steps of 0.05
    // seconds keep the same share as one of 0.1.
    const float keptSpeed = std::exp(-m_recipe.drag * seconds);
    for (Particle& particle : m_particles) {
        particle.age += seconds;
        particle.velocity = (particle.velocity + m_recipe.gravity * seconds) * keptSpeed;
        particle.position += particle.velocity * seconds;
    }
    std::erase_if(m_particles, [](const Particle& particle) { return particle.age >= particle.life; });
    if (m_sending) send(seconds);
}

void Particles::send(float seconds) {
    const bool isBurst = m_recipe.rate <= 0;
    // Fractions carry over: a rate of 30 at 60 frames a second adds 0.5 a frame, so one particle
    // leaves every second frame. The cap keeps a full swarm from saving up a backlog that would
    // burst out later.
    m_due = std::min(isBurst ? m_recipe.max : m_due + m_recipe.rate * seconds, m_recipe.max - count());
    for (; m_due >= 1; --m_due) m_particles.push_back(spawn());
    m_elapsed += seconds;
    // Prewarming counts toward the elapsed time, so it is added here to leave the endless sender
    // its full time on screen.
    const float duration = m_recipe.duration >= 0 ? m_recipe.duration : m_recipe.prewarm + kEndlessSendingSeconds;
    if (isBurst || m_elapsed >= duration) m_sending = false;
}

Particles::Particle Particles::spawn() {
    const int picture = m_random.below(static_cast<int>(m_pictures.size()));
    const float angle = glm::radians(vary(m_recipe.angle));
    return {.position = {vary({m_recipe.origin.x, m_recipe.area.x}), vary({m_recipe.origin.y, m_recipe.area.y})},
            .velocity = Vec2(std::cos(angle), std::sin(angle)) * vary(m_recipe.speed),
            .life = std::max(kPrewarmStep, vary(m_recipe.life)),
            .scale = m_recipe.size.x > 0 ? vary(m_recipe.size) / m_pictures[picture].size.width : 1,
            .rotation = vary(m_recipe.rotation),
            .spin = vary(m_recipe.spin),
            .phase = m_random.real(),
            .color = m_recipe.colors.empty() ? Color::white() : m_random.pick(m_recipe.colors),
            .picture = picture};
}

// {90, 10} gives 80 to 100.
float Particles::vary(Vec2 valueAndSpread) {
    return valueAndSpread.x + valueAndSpread.y * m_random.real(-1, 1);
}

// With a fade of {0.2, 0.5}, both a progress of 0.1 and one of 0.75 give 0.5. Where the two
// overlap, the lower wins.
float Particles::opacityAt(float progress) const {
    const float fadingIn = m_recipe.fade.x > 0 ? progress / m_recipe.fade.x : 1;
    const float fadingOut = m_recipe.fade.y > 0 ? (1 - progress) / m_recipe.fade.y : 1;
    return std::min({1.f, fadingIn, fadingOut});
}

void Particles::draw(Renderer& renderer, const Affine& world) {
    const Blend blend = m_recipe.additive != 0 ? Blend::Additive : Blend::Normal;
    for (const Particle& particle : m_particles) {
        const auto wave = [&](float hertz) { return std::cos(kFullTurn * (particle.phase + hertz * particle.age)); };
        const float progress = particle.age / particle.life;
        const float width = particle.scale * std::lerp(1.f, m_recipe.endScale, progress);
        // A negative height shows the picture upside down, as the second half of a tumble does.
        const float height = m_recipe.flutter > 0 ? width * wave(m_recipe.flutter) : width;
        // Negated, so that positive rotations turn clockwise where y points up.
        const float angle = -glm::radians(particle.rotation + particle.spin * particle.age);
        const float cosine = std::cos(angle), sine = std::sin(angle);
        const Vec2 at = particle.position + Vec2(m_recipe.sway.x * wave(m_recipe.sway.y), 0);

        const SpriteFrame& picture = m_pictures[particle.picture];
        const Affine placed{cosine * width, sine * width, -sine * height, cosine * height, at.x, at.y};
        const Color color = particle.color.withAlpha(static_cast<int>(particle.color.a * opacityAt(progress)));
        renderer.drawFrame(world * placed, picture, Rect::around({}, picture.size), color, blend);
    }
}

}  // namespace engine

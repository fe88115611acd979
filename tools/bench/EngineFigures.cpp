/*
 * Measures a scene of many sprites that share one texture, first turning and then at rest. The
 * same scene passes through a warm-up and three meters in turn, and each run starts only if the
 * one before it succeeded.
 */
#include "bench/EngineFigures.h"

#include "base/Random.h"
#include "bench/Benchmark.h"
#include "bench/FrameMeter.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture.h"
#include "engine/scene/Stage.h"

namespace bench {
namespace {

using namespace engine;

// The reported names spell out 2000, so they have to change together with this number.
constexpr int kSprites = 2000;
constexpr int kWarmUpFrames = 5;
constexpr int kFrames = 400;
constexpr int kAtlasColumns = 16;
constexpr int kFrameSide = 48;

Ref<Node> scatteredSprites() {
    // A fixed seed gives the same positions and colours on each run, which keeps the figures
    // comparable.
    Random random(1);
    const auto atlas = Texture::fromImage(Image(kAtlasColumns * kFrameSide, kFrameSide, Color::white().withAlpha(200)));
    const Size screen = Stage::get().size();
    Ref<Node> scene = Node::create();
    for (int i = 0; i < kSprites; ++i) {
        const auto column = static_cast<float>(i % kAtlasColumns);
        // Each sprite shows one of 16 columns of the texture: column 3 spans 0.1875 to 0.25
        // across.
        Sprite* sprite = scene->addChild(Sprite::create(SpriteFrame{.texture = atlas,
                                                                    .uvBottomLeft = {column / kAtlasColumns, 1},
                                                                    .uvTopRight = {(column + 1) / kAtlasColumns, 0},
                                                                    .size = {kFrameSide, kFrameSide},
                                                                    .trimmed = {0, 0, kFrameSide, kFrameSide}}));
        sprite->setPosition(random.real(0, screen.width), random.real(0, screen.height));
        sprite->setColor(Color::hex(random.next()));
    }
    return scene;
}

}  // namespace

Status measureSprites() {
    HeadlessHost host;
    const Ref<Node> scene = scatteredSprites();
    Stage::get().setScene(scene);
    const auto turnAll = [&](int frame) {
        // The angle differs from the one before on every frame, also between runs, where 5 or 400
        // is followed by 1.
        for (const Ref<Node>& sprite : scene->children()) sprite->setRotation(frame + 1.f);
    };

    FrameMeter recorded(host, FrameMeter::Drawing::Recorded);
    FrameMeter moving(host);
    FrameMeter still(host);
    Status ran = FrameMeter(host).run(kWarmUpFrames, turnAll);
    if (ran) ran = recorded.run(kFrames, turnAll);
    if (ran) ran = moving.run(kFrames, turnAll);
    // Without input nothing here changes the scene, so this counts the frames that are drawn
    // regardless.
    if (ran) ran = still.run(kFrames);
    if (!ran) return ran;

    report("sprites_2000_draw_calls", moving.mostDrawCalls(), "calls");
    // Processor time comes from the recorded run, whose caches no rasteriser has disturbed; the
    // whole time needs the painted one.
    report("sprites_2000_frame_cpu_ms", percentile(recorded.cpuMs(), 99), "ms");
    report("sprites_2000_frame_ms", percentile(moving.wholeMs(), 99), "ms");
    report("idle_frames_drawn", still.framesDrawn(), "frames");
    return {};
}

}  // namespace bench
